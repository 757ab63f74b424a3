/*
 * Turns the merged image of a Photoshop file into a 32-bit DIB. Decode checks the header, steps
 * over three sections by their stored lengths, and then reads the colour planes, which follow one
 * another in the file. Each plane is spread over every fourth byte of the pixels, whether it was
 * stored raw or packed.
 */
#include "engine/image/CKZImagePSD.h"

#include "engine/image/ByteReader.h"

#include <algorithm>
#include <cstring>

int CKZImagePSD::IsType(const BYTE* head, int headLength, const BYTE*, int) {
    // The fifth byte compared is the literal's closing zero, which matches the high byte of the
    // big-endian version number 1.
    return headLength >= 5 && std::memcmp(head, "8BPS", 5) == 0;
}

bool CKZImagePSD::Decode(std::size_t size, const BYTE* bytes) {
    ByteReader in(bytes, size);
    const BYTE* header = in.Take(sizeof m_Header);
    if (!header) return false;
    std::memcpy(m_Header, header, sizeof m_Header);
    ByteReader h(m_Header, sizeof m_Header);
    h.Skip(4);
    const int version = h.U16BE();
    h.Skip(6);
    const int channels = h.U16BE();
    const std::uint32_t height = h.U32BE();
    const std::uint32_t width = h.U32BE();
    const int depth = h.U16BE();
    const int mode = h.U16BE();
    // Red, green and blue are all needed; more than 24 channels is no Photoshop file.
    if (version != 1 || channels < 3 || channels > 24 || depth != 8 || mode != 3) return false;

    for (int section = 0; section < 3; ++section) {  // colour-mode data, resources, layers
        const std::uint32_t length = in.U32BE();
        if (!in.Ok() || !in.Skip(length)) return false;
    }
    const int compression = in.U16BE();
    if (!in.Ok() || (compression != 0 && compression != 1)) return false;

    m_Picture.bTopDown = true;
    if (!SetSize(width, height, 32)) return false;
    BuildBitmapInfo();

    // Red, green, blue, alpha of the file into blue, green, red, alpha of the DIB.
    static const int kPlace[4] = {2, 1, 0, 3};
    // Channels past the fourth are stored last, so they are simply left unread.
    const int present = std::min(channels, 4);
    // Four-byte pixels need no row padding, so pixel i starts at 4 * i across the whole picture.
    const std::size_t plane = static_cast<std::size_t>(m_Picture.nWidth) * static_cast<std::size_t>(m_Picture.nHeight);
    BYTE* pixels = m_Picture.pixels.data();
    if (present == 3)
        for (std::size_t i = 0; i < plane; ++i) pixels[4 * i + 3] = 255;

    if (compression == 0) {
        for (int c = 0; c < present; ++c) {
            const BYTE* data = in.Take(plane);
            if (!data) return false;
            for (std::size_t i = 0; i < plane; ++i) pixels[4 * i + kPlace[c]] = data[i];
        }
        return true;
    }
    // The row byte counts are not needed: each plane runs on until it is full.
    if (!in.Skip(static_cast<std::uint64_t>(channels) * m_Picture.nHeight * 2)) return false;
    for (int c = 0; c < present; ++c) {
        BYTE* out = pixels + kPlace[c];
        std::size_t done = 0;
        while (done < plane) {
            const BYTE n = in.U8();
            if (!in.Ok()) return false;
            // A control byte of 2 is followed by 3 literal bytes; 254 repeats the next byte 257 -
            // 254 = 3 times; 128 does nothing.
            if (n < 128) {
                const BYTE* literal = in.Take(n + 1u);
                if (!literal) return false;
                // The literal was taken from the input in full; only the copy is cut at the
                // plane's end, so the reader still stands behind the packet.
                const std::size_t count = std::min<std::size_t>(n + 1u, plane - done);
                for (std::size_t i = 0; i < count; ++i) out[4 * (done + i)] = literal[i];
                done += count;
            } else if (n > 128) {
                const BYTE value = in.U8();
                if (!in.Ok()) return false;
                const std::size_t count = std::min<std::size_t>(257u - n, plane - done);
                for (std::size_t i = 0; i < count; ++i) out[4 * (done + i)] = value;
                done += count;
            }
        }
    }
    return true;
}
