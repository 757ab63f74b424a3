// Text in the Korean Windows code page (CP949) and UTF-8. The game's text files were written
// on Korean Windows; files edited on other systems may be UTF-8. Everything inside the game
// is UTF-8 (the font code draws UTF-8, file names on the host are UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view bytes);

// CP949 bytes as UTF-8 (through iconv). A byte that starts no CP949 character becomes
// U+FFFD and reading goes on with the next byte.
std::string Cp949ToUtf8(std::string_view bytes);

// UTF-8 as CP949 bytes; false when a character has no CP949 form or the text is not UTF-8.
bool Utf8ToCp949(std::string_view utf8, std::string& out);

// A game text file's bytes as UTF-8: UTF-8 as it stands (a leading byte-order mark dropped),
// anything else read as CP949.
std::string GameTextToUtf8(std::string_view bytes);

}  // namespace platform
