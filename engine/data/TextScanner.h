// Reads the game's text files (settings, sound lists, layer lists, scripts, quizzes) the way
// the C library's formatted input reads a file opened in text mode, over the whole file held
// in memory: numbers, words bounded to their buffer, single characters, whole lines, and
// formats made of those. Nothing it reads can run past a buffer or past the text.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TextScanner {
public:
    // Line ends "\r\n" read as "\n", as in a file opened in text mode.
    explicit TextScanner(std::string_view text);
    TextScanner(const std::vector<unsigned char>& bytes);

    // Reads a whole file by its Windows-style path into `out`; false when it cannot be read.
    static bool Open(const char* path, TextScanner& out);

    bool AtEnd() const { return m_nPos >= m_Text.size(); }
    std::size_t Pos() const { return m_nPos; }

    // A white-space directive: skips spaces, tabs and line ends.
    void SkipSpace();
    // "%d": white space, an optional sign, digits. Values beyond int saturate. False (nothing
    // consumed but the white space) when no digit follows.
    bool Int(int& out);
    // "%c": the next character, white space included.
    bool Char(char& out);
    // "%s" into a buffer of `size` bytes: white space, then at most size - 1 characters of one
    // word; a longer word leaves its rest for the next read. The buffer is always terminated.
    bool Word(char* out, std::size_t size);
    template <std::size_t N>
    bool Word(char (&out)[N]) {
        return Word(out, N);
    }
    // "%*s": skips the rest of a word, as what a word cut to its buffer left behind; true
    // when there was any.
    bool SkipWord();
    // A line as fgets reads it into `size` bytes: up to and including its line end, at most
    // size - 1 characters, terminated. False when the text has ended.
    bool Line(char* out, std::size_t size);
    template <std::size_t N>
    bool Line(char (&out)[N]) {
        return Line(out, N);
    }
    // A line of UTF-8 text read as fgets reads the same line of a file in the Korean Windows
    // code page into `size` bytes: every character beyond ASCII takes two of those bytes, as
    // it does there, and is never split. Up to and including its line end; false when the
    // text has ended (or `size` is below 3).
    bool CodePageLine(std::string& out, std::size_t size);
    // Skips the rest of the current line and its end.
    void SkipLine();

    // One target of a format conversion.
    struct Target {
        enum Kind { INT, CHAR, WORD } kind;
        void* p;
        std::size_t size;
    };
    static Target D(int& v) { return {Target::INT, &v, 0}; }
    static Target C(char& c) { return {Target::CHAR, &c, 1}; }
    static Target S(char* buffer, std::size_t size) { return {Target::WORD, buffer, size}; }
    template <std::size_t N>
    static Target S(char (&buffer)[N]) {
        return {Target::WORD, buffer, N};
    }

    // Reads a format of "%d", "%c", "%s", white space (any run of it in the text) and other
    // characters (matched as they stand), filling the targets in order. Like fscanf: the
    // number of conversions made, or -1 when the text ended before the first one.
    int Scan(std::string_view format, std::initializer_list<Target> targets);

private:
    std::string m_Text;
    std::size_t m_nPos = 0;
};
