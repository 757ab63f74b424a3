#include "engine/image/CKZImageBMP.h"

#include "engine/image/ByteReader.h"

#include <algorithm>
#include <cstring>

int CKZImageBMP::IsType(const BYTE* head, int headLength, const BYTE*, int) {
    return headLength >= 2 && head[0] == 'B' && head[1] == 'M';
}

bool CKZImageBMP::Decode(std::size_t size, const BYTE* bytes) {
    ByteReader in(bytes, size);
    m_FileHeader.bfType = in.U16LE();
    m_FileHeader.bfSize = in.U32LE();
    m_FileHeader.bfReserved1 = in.U16LE();
    m_FileHeader.bfReserved2 = in.U16LE();
    m_FileHeader.bfOffBits = in.U32LE();
    BITMAPINFOHEADER& h = m_InfoHeader;
    h.biSize = in.U32LE();
    h.biWidth = in.S32LE();
    h.biHeight = in.S32LE();
    h.biPlanes = in.U16LE();
    h.biBitCount = in.U16LE();
    h.biCompression = in.U32LE();
    h.biSizeImage = in.U32LE();
    h.biXPelsPerMeter = in.S32LE();
    h.biYPelsPerMeter = in.S32LE();
    h.biClrUsed = in.U32LE();
    h.biClrImportant = in.U32LE();
    if (!in.Ok()) return false;

    // Our rows count whole bytes per pixel: 1- and 4-bit pictures are not read.
    const int bits = h.biBitCount;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const std::int64_t width = h.biWidth < 0 ? -static_cast<std::int64_t>(h.biWidth) : h.biWidth;
    const std::int64_t height = h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight) : h.biHeight;
    m_Picture.bTopDown = h.biHeight < 0;
    if (!SetSize(width, height, bits)) return false;
    BuildBitmapInfo();

    if (bits <= 8) {
        // The table holds 2^bits entries; a colours-used count above that is a broken file.
        if (h.biClrUsed > (1u << bits)) return false;
        m_nColors = h.biClrUsed ? static_cast<int>(h.biClrUsed) : 1 << bits;
        in.Seek(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
        const BYTE* table = in.Take(static_cast<std::uint64_t>(m_nColors) * 4);
        if (!table) return false;
        for (int i = 0; i < m_nColors; ++i) {
            RGBQUAD& q = m_Picture.pBitmapInfo->bmiColors[i];
            q.rgbBlue = table[4 * i];
            q.rgbGreen = table[4 * i + 1];
            q.rgbRed = table[4 * i + 2];
            q.rgbReserved = 0;
        }
        m_Picture.pBitmapInfo->bmiHeader.biClrUsed = h.biClrUsed;
    }

    switch (h.biCompression) {
        case BI_RGB:
        case BI_BITFIELDS: {
            // Bit-field pictures are copied into the surface as they are, so their rows must
            // hold at least width 16-bit pixels.
            if (h.biCompression == BI_BITFIELDS) {
                if (RowSize() < static_cast<std::size_t>(m_Picture.nWidth) * 2) return false;
                m_Picture.bRawRows = true;
            }
            if (!in.Seek(m_FileHeader.bfOffBits)) return false;
            const BYTE* pixels = in.Take(m_Picture.pixels.size());
            if (!pixels) return false;
            std::memcpy(m_Picture.pixels.data(), pixels, m_Picture.pixels.size());
            return true;
        }
        case BI_RLE8:
            return bits == 8 && DecodeRunLength(size, bytes);
        default:
            return false;
    }
}

// Pairs of (count, value); count 0 starts an escape: 0 end of line, 1 end of picture,
// 2 a move, 3 and more a literal run padded to an even length. Rows come in the order the
// file stores them. What a packet skips stays 0. Image editors code every row out to its
// padded width (a multiple of 4 bytes), so runs, literals and moves may reach that far;
// what lies past the picture's width is dropped. A packet that would run past the padded
// row, or data that ends before the picture does, refuses the file.
bool CKZImageBMP::DecodeRunLength(std::size_t size, const BYTE* bytes) {
    ByteReader in(bytes, size);
    if (!in.Seek(m_FileHeader.bfOffBits)) return false;
    const int width = m_Picture.nWidth;
    const int rowWidth = static_cast<int>(RowSize());  // 8 bits a pixel: the padded width
    int row = 0;
    int x = 0;
    // Puts `count` pixels from x on, keeping the picture's own columns only.
    const auto put = [&](int count, auto&& write) {
        if (x < width) write(Row(row) + x, std::min(count, width - x));
        x += count;
    };
    while (row < m_Picture.nHeight) {
        const BYTE count = in.U8();
        const BYTE value = in.U8();
        if (!in.Ok()) return false;
        if (count > 0) {
            if (x + count > rowWidth) return false;
            put(count, [value](BYTE* to, int n) { std::memset(to, value, n); });
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++row;
                break;
            case 1:  // end of picture
                return true;
            case 2: {  // move right and up
                const BYTE dx = in.U8();
                const BYTE dy = in.U8();
                if (!in.Ok()) return false;
                row += dy;
                x += dx;
                if (row >= m_Picture.nHeight) return true;
                if (x > rowWidth) return false;
                break;
            }
            default: {  // literal run
                const BYTE* run = in.Take(value);
                if (!run || x + value > rowWidth) return false;
                put(value, [run](BYTE* to, int n) { std::memcpy(to, run, n); });
                if (value & 1) in.Skip(1);
                break;
            }
        }
    }
    // Every row has been given. The bitmap information already says uncompressed.
    return true;
}
