#include "platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {
namespace {

// A progressive file can hold any number of scans, each one a pass over the whole picture;
// real pictures use about ten.
constexpr int kMaxScans = 500;

struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    jpeg_progress_mgr progress;
    std::jmp_buf failed;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<Decoder*>(cinfo->client_data)->failed, 1);
}

void Quiet(j_common_ptr) {}

// Warnings are let pass, except the one for data that ends before the picture does: a cut
// file is refused, not shown half grey.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnError(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kMaxScans) OnError(cinfo);
}

// Kept apart from DecodeJpeg so nothing with a destructor lives in the frame that longjmp
// leaves. `rows` belongs to the caller.
bool Decode(Decoder& d, const void* data, std::size_t size, std::size_t maxBytes, int& width, int& height,
            std::vector<BYTE>& rows) {
    if (setjmp(d.failed)) return false;
    jpeg_mem_src(&d.info, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) return false;
    d.info.out_color_space = JCS_EXT_BGR;
    const std::size_t stride = (static_cast<std::size_t>(d.info.image_width) * 3 + 3) / 4 * 4;
    if (d.info.image_width == 0 || d.info.image_height == 0 || stride * d.info.image_height > maxBytes) return false;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 3) return false;
    width = static_cast<int>(d.info.output_width);
    height = static_cast<int>(d.info.output_height);
    rows.assign(stride * d.info.output_height, 0);
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = rows.data() + stride * d.info.output_scanline;
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

bool DecodeJpeg(const void* data, std::size_t size, std::size_t maxBytes, int& width, int& height,
                std::vector<BYTE>& rows) {
    if (!data || size == 0) return false;
    Decoder d{};
    d.info.err = jpeg_std_error(&d.error);
    d.error.error_exit = OnError;
    d.error.output_message = Quiet;
    d.error.emit_message = OnMessage;
    d.info.client_data = &d;
    d.progress.progress_monitor = OnProgress;
    jpeg_create_decompress(&d.info);
    d.info.progress = &d.progress;
    std::vector<BYTE> decoded;
    int w = 0, h = 0;
    const bool ok = Decode(d, data, size, maxBytes, w, h, decoded);
    jpeg_destroy_decompress(&d.info);
    if (!ok) return false;
    width = w;
    height = h;
    rows.swap(decoded);
    return true;
}

}  // namespace platform
