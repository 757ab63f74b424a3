// The text reader behind the settings file, sound lists, layer lists, scripts and quizzes.
#include "engine/data/TextScanner.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using T = TextScanner;

TEST(TextScanner, ScriptLinesReadAsTheirFormats) {
    TextScanner in("*LOADIMG\n3 Data\\Scene\\a.bmp\n\n\n1 0,7\n12 250\t 4 0 5,2\nnext");
    char line[255];
    ASSERT_TRUE(in.Line(line));
    EXPECT_STREQ(line, "*LOADIMG\n");
    int id = 0;
    char path[260];
    // The trailing "\n" of a format skips every blank line after it.
    EXPECT_EQ(in.Scan("%d %s\n", {T::D(id), T::S(path)}), 2);
    EXPECT_EQ(id, 3);
    EXPECT_STREQ(path, "Data\\Scene\\a.bmp");
    int hero = 0, a = 0, b = 0;
    char sep = 0;
    EXPECT_EQ(in.Scan("%d %d%c%d\n", {T::D(hero), T::D(a), T::C(sep), T::D(b)}), 4);
    EXPECT_EQ(hero, 1);
    EXPECT_EQ(sep, ',');
    EXPECT_EQ(b, 7);
    int n = 0, ticks = 0, voice = 0, sound = 0, c1 = 0, c2 = 0;
    EXPECT_EQ(in.Scan("%d %d\t %d%d %d%c%d\n", {T::D(n), T::D(ticks), T::D(voice), T::D(sound), T::D(c1),
                                                T::C(sep), T::D(c2)}),
              7);
    EXPECT_EQ(ticks, 250);
    EXPECT_EQ(c2, 2);
    ASSERT_TRUE(in.Line(line));
    EXPECT_STREQ(line, "next");  // the last line keeps its text without a line end
    EXPECT_FALSE(in.Line(line));
    EXPECT_EQ(in.Scan("%d", {T::D(n)}), -1);
}

TEST(TextScanner, WordsAndLinesStayInsideTheirBuffers) {
    TextScanner in("abcdefghijkl rest\n0123456789ABCDEF\n");
    char word[5];
    ASSERT_TRUE(in.Word(word));
    EXPECT_STREQ(word, "abcd");
    ASSERT_TRUE(in.Word(word));  // the rest of a cut word is the next word
    EXPECT_STREQ(word, "efgh");
    EXPECT_TRUE(in.SkipWord());  // or is skipped
    EXPECT_FALSE(in.SkipWord());
    ASSERT_TRUE(in.Word(word));
    EXPECT_STREQ(word, "rest");
    char small[8];
    in.SkipLine();
    ASSERT_TRUE(in.Line(small));
    EXPECT_STREQ(small, "0123456");
    ASSERT_TRUE(in.Line(small));
    EXPECT_STREQ(small, "789ABCD");
}

TEST(TextScanner, NumbersSaturateAndMismatchesStop) {
    struct Case {
        const char* text;
        const char* format;
        int made;
        int value;
    };
    const Case cases[] = {
        {"99999999999", "%d", 1, INT_MAX},
        {"-99999999999", "%d", 1, INT_MIN},
        {"+12", "%d", 1, 12},
        {"x12", "%d", 0, -5},
        {"", "%d", -1, -5},
        {"   \n\t", "%d", -1, -5},
        {"7;8", "%d,%d", 1, 7},
        {"-3\r\n", "%d\n", 1, -3},
    };
    for (const Case& c : cases) {
        TextScanner in(c.text);
        int v = -5, w = -5;
        EXPECT_EQ(in.Scan(c.format, {T::D(v), T::D(w)}), c.made) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(TextScanner, CarriageReturnLineEndsReadAsTextMode) {
    TextScanner in(std::string("one\r\ntwo\r\n"));
    char line[16];
    ASSERT_TRUE(in.Line(line));
    EXPECT_STREQ(line, "one\n");
    ASSERT_TRUE(in.Line(line));
    EXPECT_STREQ(line, "two\n");
}

TEST(TextScanner, CodePageLinesCountEveryCharacterBeyondAsciiAsTwoBytes) {
    struct Case {
        const char* text;
        std::size_t size;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab가나\nz", 255, {"ab가나\n", "z"}},
        {"ab가나\n", 5, {"ab가", "나\n"}},            // four bytes: a, b and the two of 가
        {"ab가나\n", 4, {"ab", "가", "나\n"}},          // a character is never split
        {"a€b\n", 4, {"a€", "b\n"}},                   // three UTF-8 bytes, two in the code page
        {"\x80\x80\x80\x80\x80x", 4, {"\x80\x80\x80\x80", "\x80x"}},  // stray bytes stay bounded
        {"abc", 2, {}},                                 // too small to hold a character
        {"", 255, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextScanner in(c.text);
        std::vector<std::string> lines;
        for (std::string line; in.CodePageLine(line, c.size);) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextScanner, AFormatWithMoreConversionsThanTargetsStopsAtTheTargets) {
    TextScanner in("1 2 3");
    int a = 0;
    EXPECT_EQ(in.Scan("%d %d %d", {T::D(a)}), 1);
    char c = 0;
    EXPECT_EQ(in.Scan("%s", {T::C(c)}), 0);  // a target of the wrong kind is never written
    EXPECT_EQ(c, 0);
}

}  // namespace
