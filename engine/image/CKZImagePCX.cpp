/*
 * Recognises a PCX file by its first three bytes and unpacks it into m_Picture. Decode checks the
 * 128-byte header, sizes the picture, then expands one scan line at a time into a buffer and
 * copies it to the matching row. The colour table comes last, read straight from the end of the
 * input.
 */
#include "engine/image/CKZImagePCX.h"

#include "engine/image/ByteReader.h"

#include <cstring>
#include <vector>

int CKZImagePCX::IsType(const BYTE* head, int headLength, const BYTE*, int) {
    return headLength >= 3 && head[0] == 0x0A && head[1] == 0x05 && head[2] == 0x01;
}

bool CKZImagePCX::Decode(std::size_t size, const BYTE* bytes) {
    ByteReader in(bytes, size);
    const BYTE* header = in.Take(sizeof m_Header);
    if (!header) return false;
    std::memcpy(m_Header, header, sizeof m_Header);
    ByteReader h(m_Header, sizeof m_Header);
    h.Skip(3);
    const int bitsPerPlane = h.U8();
    const int xmin = h.S16LE(), ymin = h.S16LE(), xmax = h.S16LE(), ymax = h.S16LE();
    h.Seek(65);
    const int planes = h.U8();
    const int bytesPerLine = h.U16LE();

    if (bitsPerPlane != 8 || (planes != 1 && planes != 3)) return false;
    // Both corners belong to the picture: xmin 0 and xmax 319 make 320 columns.
    const int width = xmax - xmin + 1;
    const int height = ymax - ymin + 1;
    // A line shorter than the picture is wide would leave the row's end unread.
    if (bytesPerLine < width) return false;
    m_Picture.bTopDown = true;
    if (!SetSize(width, height, 8 * planes)) return false;
    BuildBitmapInfo();

    std::vector<BYTE> line(static_cast<std::size_t>(planes) * bytesPerLine + 1);
    for (int y = 0; y < height; ++y) {
        for (int p = 0; p < planes; ++p) {
            BYTE* out = line.data() + static_cast<std::size_t>(p) * bytesPerLine;
            int n = 0;
            while (n < bytesPerLine) {
                BYTE b = in.U8();
                int count = 1;
                // Two set top bits mark a run, with its count in the low six: 0xC5 0x07 gives five
                // bytes of 7. A plain value of 0xC0 or more must therefore be stored as a run of
                // one, after 0xC1.
                if (b >= 0xC0) {
                    count = b & 0x3F;
                    b = in.U8();
                }
                // A run may not cross into the next plane or line; this check also keeps memset
                // inside the buffer.
                if (!in.Ok() || n + count > bytesPerLine) return false;
                std::memset(out + n, b, static_cast<std::size_t>(count));
                n += count;
            }
        }
        BYTE* row = Row(y);
        if (planes == 1) {
            std::memcpy(row, line.data(), static_cast<std::size_t>(width));
        } else {
            const BYTE* red = line.data();
            const BYTE* green = red + bytesPerLine;
            const BYTE* blue = green + bytesPerLine;
            for (int x = 0; x < width; ++x) {
                // The planes lie bytesPerLine apart in the buffer, red first, while the DIB wants
                // blue first.
                row[3 * x] = blue[x];
                row[3 * x + 1] = green[x];
                row[3 * x + 2] = red[x];
            }
        }
    }

    // 256 colours keep their table in the last 768 bytes, after a marker byte 12.
    if (planes == 1 && size >= 769 && bytes[size - 769] == 12) {
        const BYTE* table = bytes + size - 768;
        for (int i = 0; i < 256; ++i) {
            m_Picture.pBitmapInfo->bmiColors[i].rgbRed = table[3 * i];
            m_Picture.pBitmapInfo->bmiColors[i].rgbGreen = table[3 * i + 1];
            m_Picture.pBitmapInfo->bmiColors[i].rgbBlue = table[3 * i + 2];
        }
    }
    return true;
}
