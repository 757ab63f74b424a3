/*
 * Compresses a picture in memory with libjpeg, handing over one row at a time. The library calls
 * depend on their order: defaults before quality and progression, rows between start and finish,
 * and the output copied once finishing has flushed it.
 */
#include "tools/datawriter/Pictures.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace datawriter {

std::vector<std::uint8_t> EncodeJpeg(const Picture& p, const JpegFormat& f) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The standard error manager prints a message and exits the process on a fatal error, so a
    // failed encode does not return here.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates the output itself with malloc, hence the free after
    // the copy.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(p.width);
    info.image_height = static_cast<JDIMENSION>(p.height);
    info.input_components = f.grey ? 1 : 3;
    info.in_color_space = f.grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, f.quality, TRUE);
    if (f.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(p.width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t c = p.At(x, y);
            if (f.grey) {
                // The weights add up to 256, so white stays 255; pure red gives 255 * 77 >> 8 =
                // 76.
                row[x] = static_cast<unsigned char>(((c >> 16 & 0xFF) * 77 + (c >> 8 & 0xFF) * 150 + (c & 0xFF) * 29) >> 8);
            } else {
                row[3 * x] = static_cast<unsigned char>(c >> 16);
                row[3 * x + 1] = static_cast<unsigned char>(c >> 8);
                row[3 * x + 2] = static_cast<unsigned char>(c);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace datawriter
