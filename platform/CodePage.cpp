/*
 * Converts text between CP949 and UTF-8 through iconv. A strict UTF-8 check picks the path:
 * GameTextToUtf8 keeps text that passes and converts the rest from CP949, while Utf8ToCp949
 * refuses text that fails. Both directions share one conversion loop and differ in what follows a
 * refused sequence: towards UTF-8 a U+FFFD goes in and reading continues, towards CP949 the call
 * gives up.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>

namespace platform {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One iconv conversion handle for the length of a call.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        // After a failed iconv_open there is no handle to close.
        if (Valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`. A sequence iconv refuses is handed to `refused` (which returns
    // false to give up) and skipped by one byte.
    template <typename Refused>
    bool Run(std::string_view in, std::string& out, Refused refused) {
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[1024];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r != static_cast<std::size_t>(-1)) continue;
            // A full buffer is no error: its bytes are already in `out` and src stands after the
            // input used, so the next round continues there.
            if (errno == E2BIG) continue;
            // EILSEQ (not a character) or EINVAL (a character cut short by the end).
            if (!refused(out)) return false;
            ++src;
            --srcLeft;
            // Returns the handle to its initial state, so the refused bytes cannot affect what
            // follows.
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned int lowest = 0;
        unsigned int value = 0;
        // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2, lowest = 0x80, value = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, lowest = 0x800, value = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, lowest = 0x10000, value = c & 0x07u;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            value = (value << 6) | (d & 0x3Fu);
        }
        // The lead byte alone is not enough: E0 80 80 decodes to 0, below 0x800, and ED A0 80 to
        // the surrogate 0xD800.
        if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string Cp949ToUtf8(std::string_view bytes) {
    std::string out;
    // A two-byte Korean character takes three bytes in UTF-8, hence half as much again.
    out.reserve(bytes.size() + bytes.size() / 2);
    Converter cd("UTF-8", "CP949");
    if (!cd.Valid()) {
        // Without the converter only ASCII can be trusted.
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80)
                out.push_back(c);
            else
                out.append(kReplacement);
        }
        return out;
    }
    cd.Run(bytes, out, [](std::string& o) {
        o.append(kReplacement);
        return true;
    });
    return out;
}

bool Utf8ToCp949(std::string_view utf8, std::string& out) {
    out.clear();
    if (!IsUtf8(utf8)) return false;
    Converter cd("CP949", "UTF-8");
    // On false, `out` may hold the text converted before the refused character.
    return cd.Valid() && cd.Run(utf8, out, [](std::string&) { return false; });
}

std::string GameTextToUtf8(std::string_view bytes) {
    if (IsUtf8(bytes)) {
        if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
        return std::string(bytes);
    }
    return Cp949ToUtf8(bytes);
}

}  // namespace platform
