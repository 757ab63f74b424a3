/*
 * Accepts Targa files that carry the footer and decodes them into an 8-bit DIB with a colour table
 * or a 24-bit one. Decode reads the header, the optional colour map and then the pixels, raw or in
 * packets. Both pixel paths go through PutPixel, which relies on the picture size and
 * m_nFileBytesPerPixel set earlier in Decode. Rows stay in file order, and bTopDown records which
 * way they run.
 */
#include "engine/image/CKZImageTGA.h"

#include "engine/image/ByteReader.h"

#include <algorithm>
#include <cstring>

int CKZImageTGA::IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) {
    static const char kFooter[] = "TRUEVISION-XFILE";
    // The signature starts 18 bytes before the end: 16 characters, then a full stop and a zero
    // that are not compared. The head must reach byte 16, the pixel depth.
    if (tailLength < 18 || headLength < 17) return 0;
    if (std::memcmp(tail + tailLength - 18, kFooter, 16) != 0) return 0;
    const BYTE depth = head[16];
    return depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

// One stored pixel into the DIB: an index stays an index; 16 bits (x-5-5-5) become blue,
// green, red with each 5-bit value moved to the top; 32 bits lose their alpha.
void CKZImageTGA::PutPixel(std::size_t index, const BYTE* value) {
    // The running index ignores row padding, so it is split before Row applies the padded row
    // size: with a width of 320, index 325 is row 1, column 5.
    const auto y = static_cast<int>(index / static_cast<std::size_t>(m_Picture.nWidth));
    const auto x = static_cast<std::size_t>(index % static_cast<std::size_t>(m_Picture.nWidth));
    BYTE* row = Row(y);
    switch (m_nFileBytesPerPixel) {
        case 1:
            row[x] = value[0];
            break;
        case 2: {
            // The low five bits are blue: 0x7C00 gives red 31 << 3 = 248 and zero for the others.
            // Full intensity is thus 248, not 255.
            const unsigned p = value[0] | value[1] << 8;
            row[3 * x] = static_cast<BYTE>((p & 0x1F) << 3);
            row[3 * x + 1] = static_cast<BYTE>(((p >> 5) & 0x1F) << 3);
            row[3 * x + 2] = static_cast<BYTE>(((p >> 10) & 0x1F) << 3);
            break;
        }
        default:
            std::memcpy(row + 3 * x, value, 3);
            break;
    }
}

bool CKZImageTGA::Decode(std::size_t size, const BYTE* bytes) {
    ByteReader in(bytes, size);
    const BYTE* header = in.Take(sizeof m_Header);
    if (!header) return false;
    std::memcpy(m_Header, header, sizeof m_Header);
    ByteReader h(m_Header, sizeof m_Header);
    const BYTE idLength = h.U8();
    const BYTE colorMapType = h.U8();
    const BYTE imageType = h.U8();
    const WORD firstEntry = h.U16LE();
    const WORD mapLength = h.U16LE();
    const BYTE entryBits = h.U8();
    h.Skip(4);  // origin
    const WORD width = h.U16LE();
    const WORD height = h.U16LE();
    const BYTE depth = h.U8();
    const BYTE descriptor = h.U8();

    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) return false;
    // Types 9, 10 and 11 are the packed forms of 1, 2 and 3: colour-mapped, true-colour and grey.
    const bool runLength = imageType >= 9;
    if (imageType != 1 && imageType != 2 && imageType != 3 && imageType != 9 && imageType != 10 && imageType != 11)
        return false;
    m_nFileBytesPerPixel = depth / 8;
    // Bit 5 of the descriptor is set when the first stored row is the top one.
    m_Picture.bTopDown = (descriptor & 0x20) != 0;
    if (!SetSize(width, height, depth == 8 ? 8 : 24)) return false;
    BuildBitmapInfo();

    if (!in.Skip(idLength)) return false;
    const std::size_t mapStart = in.Pos();
    if (depth == 8 && colorMapType != 0) {
        for (int i = firstEntry; i < std::min<int>(mapLength, 256); ++i) {
            if (entryBits == 24) {
                const BYTE* e = in.Take(3);
                if (!e) return false;
                // Map entries are stored blue first, while m_ColorMap is kept red first.
                m_ColorMap[i][0] = e[2];
                m_ColorMap[i][1] = e[1];
                m_ColorMap[i][2] = e[0];
            } else if (entryBits == 15 || entryBits == 16) {
                const WORD p = in.U16LE();
                if (!in.Ok()) return false;
                m_ColorMap[i][0] = static_cast<BYTE>(((p >> 10) & 0x1F) << 3);
                m_ColorMap[i][1] = static_cast<BYTE>(((p >> 5) & 0x1F) << 3);
                m_ColorMap[i][2] = static_cast<BYTE>((p & 0x1F) << 3);
            } else {
                break;  // other entry sizes are not read
            }
        }
        for (int i = 0; i < 256; ++i) {
            m_Picture.pBitmapInfo->bmiColors[i].rgbRed = m_ColorMap[i][0];
            m_Picture.pBitmapInfo->bmiColors[i].rgbGreen = m_ColorMap[i][1];
            m_Picture.pBitmapInfo->bmiColors[i].rgbBlue = m_ColorMap[i][2];
        }
    }
    const int entryBytes = (entryBits == 15 ? 16 : entryBits) / 8;
    // Seeking from the map's start reaches the pixels however much of the map was read, including
    // none for deeper pictures. A 15-bit entry takes two bytes, so 256 of them span 512.
    if (!in.Seek(mapStart + static_cast<std::uint64_t>(mapLength) * entryBytes)) return false;

    const std::size_t pixels = static_cast<std::size_t>(m_Picture.nWidth) * static_cast<std::size_t>(m_Picture.nHeight);
    const int bpp = m_nFileBytesPerPixel;
    if (!runLength) {
        const BYTE* data = in.Take(static_cast<std::uint64_t>(pixels) * bpp);
        if (!data) return false;
        for (std::size_t i = 0; i < pixels; ++i) PutPixel(i, data + i * bpp);
        return true;
    }
    // Packets may run on from one row into the next; the last one is cut at the picture's end.
    std::size_t done = 0;
    while (done < pixels) {
        const BYTE packet = in.U8();
        if (!in.Ok()) return false;
        // Packet 130 repeats one pixel 130 - 127 = 3 times; packet 2 is followed by 2 + 1 = 3
        // separate pixels.
        const std::size_t count = std::min<std::size_t>(packet >= 128 ? packet - 127u : packet + 1u, pixels - done);
        if (packet >= 128) {
            const BYTE* value = in.Take(bpp);
            if (!value) return false;
            for (std::size_t i = 0; i < count; ++i) PutPixel(done + i, value);
        } else {
            const BYTE* values = in.Take(static_cast<std::uint64_t>(count) * bpp);
            if (!values) return false;
            for (std::size_t i = 0; i < count; ++i) PutPixel(done + i, values + i * bpp);
        }
        done += count;
    }
    return true;
}
