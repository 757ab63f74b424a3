// Text in the Korean Windows code page and in UTF-8: which bytes are UTF-8, and the
// conversions both ways.
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePage, Utf8IsRecognisedStrictly) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"", true},
        {"plain ASCII\r\n", true},
        {"한글 €", true},
        {"\xF0\x9F\x8E\xAE", true},        // beyond the basic plane
        {"\xC7\xD1\xB1\xDB", false},       // "한글" in CP949
        {"\xC0\xAF", false},               // overlong
        {"\xED\xA0\x80", false},           // a surrogate
        {"\xF4\x90\x80\x80", false},       // past U+10FFFF
        {"\xE2\x82", false},               // cut short
        {"\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(CodePage, Cp949AndUtf8ConvertBothWays) {
    const std::string utf8 = "*LOADIMG 타브로의 그림 (똠방각하)";
    std::string cp949;
    ASSERT_TRUE(platform::Utf8ToCp949(utf8, cp949));
    EXPECT_FALSE(platform::IsUtf8(cp949));
    EXPECT_EQ(cp949.substr(0, 9), "*LOADIMG ");
    EXPECT_EQ(cp949.substr(9, 6), "\xC5\xB8\xBA\xEA\xB7\xCE");  // 타브로
    EXPECT_EQ(platform::Cp949ToUtf8(cp949), utf8);
    EXPECT_EQ(platform::GameTextToUtf8(cp949), utf8);
    EXPECT_EQ(platform::GameTextToUtf8("\xEF\xBB\xBF" + utf8), utf8);

    // No CP949 form, or no UTF-8 to start with.
    std::string out = "x";
    EXPECT_FALSE(platform::Utf8ToCp949("\xF0\x9F\x8E\xAE", out));
    EXPECT_FALSE(platform::Utf8ToCp949("\xC7\xD1", out));
    // Bytes that start no CP949 character become U+FFFD, one each, and reading goes on.
    EXPECT_EQ(platform::Cp949ToUtf8("a\xFF" "b\xC7"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace
