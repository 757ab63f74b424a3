/*
 * Holds the text in memory, with its line ends already converted, and moves a single position,
 * m_nPos, forward through it. The reads take from that position and leave it after what they
 * consumed, so the order of calls decides what each one sees. Scan is built on the same reads: it
 * walks a format string and hands each conversion to Int, Char or Word. Bounds are checked against
 * the text's size, not a terminator, so zero bytes in the text are ordinary characters.
 */
#include "engine/data/TextScanner.h"

#include "platform/Platform.h"

#include <climits>
#include <cstring>

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Only a '\r' directly before '\n' is dropped; a lone one stays in the text and counts as white
// space.
std::string TextMode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
    return out;
}

}  // namespace

TextScanner::TextScanner(std::string_view text) : m_Text(TextMode(text)) {}

TextScanner::TextScanner(const std::vector<unsigned char>& bytes)
    : TextScanner(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {}

// On failure `out` keeps its old text and position; on success both are replaced, so reading
// starts at the beginning.
bool TextScanner::Open(const char* path, TextScanner& out) {
    std::vector<unsigned char> bytes;
    if (!path || !platform::ReadWholeFile(path, bytes)) return false;
    out = TextScanner(bytes);
    return true;
}

void TextScanner::SkipSpace() {
    while (m_nPos < m_Text.size() && IsSpace(static_cast<unsigned char>(m_Text[m_nPos]))) ++m_nPos;
}

bool TextScanner::Int(int& out) {
    SkipSpace();
    // Works on a copy of the position, so that a sign with no digit after it stays unread.
    std::size_t p = m_nPos;
    bool negative = false;
    if (p < m_Text.size() && (m_Text[p] == '+' || m_Text[p] == '-')) negative = m_Text[p++] == '-';
    if (p >= m_Text.size() || m_Text[p] < '0' || m_Text[p] > '9') return false;
    long long value = 0;
    while (p < m_Text.size() && m_Text[p] >= '0' && m_Text[p] <= '9') {
        // Growth stops once the value is past INT_MAX + 1, which keeps it far inside long long
        // while the remaining digits are still consumed. 2147483648 itself must pass, because
        // negated it is exactly INT_MIN.
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (m_Text[p] - '0');
        ++p;
    }
    if (negative) value = -value;
    out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    m_nPos = p;
    return true;
}

bool TextScanner::Char(char& out) {
    if (AtEnd()) return false;
    out = m_Text[m_nPos++];
    return true;
}

bool TextScanner::Word(char* out, std::size_t size) {
    if (!out || size == 0) return false;
    SkipSpace();
    std::size_t n = 0;
    // The n + 1 keeps one byte free for the terminator.
    while (n + 1 < size && m_nPos < m_Text.size() && !IsSpace(static_cast<unsigned char>(m_Text[m_nPos])))
        out[n++] = m_Text[m_nPos++];
    out[n] = '\0';
    return n > 0;
}

bool TextScanner::SkipWord() {
    const std::size_t start = m_nPos;
    while (m_nPos < m_Text.size() && !IsSpace(static_cast<unsigned char>(m_Text[m_nPos]))) ++m_nPos;
    return m_nPos > start;
}

bool TextScanner::Line(char* out, std::size_t size) {
    if (!out || size == 0) return false;
    if (AtEnd()) {
        out[0] = '\0';
        return false;
    }
    std::size_t n = 0;
    while (n + 1 < size && m_nPos < m_Text.size()) {
        const char c = m_Text[m_nPos++];
        out[n++] = c;
        if (c == '\n') break;
    }
    out[n] = '\0';
    return true;
}

bool TextScanner::CodePageLine(std::string& out, std::size_t size) {
    out.clear();
    // Fewer than three bytes could not hold every character: nothing would ever be read.
    if (AtEnd() || size < 3) return false;
    std::size_t width = 0;
    while (m_nPos < m_Text.size()) {
        const auto lead = static_cast<unsigned char>(m_Text[m_nPos]);
        // A character beyond ASCII: its lead byte and the continuation bytes after it (at
        // most three), two bytes wide in the code page.
        std::size_t length = 1;
        // Continuation bytes have the top bits 10; the bound of four keeps a run of stray ones
        // from being taken as one character.
        if (lead >= 0x80)
            while (length < 4 && m_nPos + length < m_Text.size() &&
                   (static_cast<unsigned char>(m_Text[m_nPos + length]) & 0xC0) == 0x80)
                ++length;
        const std::size_t w = lead >= 0x80 ? 2 : 1;
        // Checked before the character is consumed, so one that does not fit waits for the next
        // call. With size 6 the limit is 5: two Korean characters take 4, and a third would make
        // 6.
        if (width + w > size - 1) break;
        width += w;
        out.append(m_Text, m_nPos, length);
        m_nPos += length;
        if (lead == '\n') break;
    }
    return true;
}

void TextScanner::SkipLine() {
    while (m_nPos < m_Text.size())
        if (m_Text[m_nPos++] == '\n') return;
}

int TextScanner::Scan(std::string_view format, std::initializer_list<Target> targets) {
    const Target* next = targets.begin();
    int made = 0;
    for (std::size_t f = 0; f < format.size(); ++f) {
        const char c = format[f];
        if (IsSpace(static_cast<unsigned char>(c))) {
            SkipSpace();
            continue;
        }
        if (c != '%' || f + 1 >= format.size() || format[f + 1] == '%') {
            // "%%" stands for one percent sign in the text, so its second half is stepped over; a
            // '%' that ends the format is matched as itself.
            if (c == '%') ++f;
            if (AtEnd()) return made ? made : -1;
            if (m_Text[m_nPos] != c) return made;
            ++m_nPos;
            continue;
        }
        const char conversion = format[++f];
        if (next == targets.end()) return made;
        const Target& t = *next++;
        if (conversion != 'd' && conversion != 'c' && conversion != 's') return made;
        // "%c" must be able to return a space or a line end, so white space is skipped only for
        // the other two.
        if (conversion != 'c') SkipSpace();
        if (AtEnd()) return made ? made : -1;
        bool ok = false;
        if (conversion == 'd' && t.kind == Target::INT) ok = Int(*static_cast<int*>(t.p));
        if (conversion == 'c' && t.kind == Target::CHAR) ok = Char(*static_cast<char*>(t.p));
        if (conversion == 's' && t.kind == Target::WORD) ok = Word(static_cast<char*>(t.p), t.size);
        // A target whose kind does not match the conversion leaves ok false and ends the scan
        // here, with nothing written through its pointer.
        if (!ok) return made;
        ++made;
    }
    return made;
}
