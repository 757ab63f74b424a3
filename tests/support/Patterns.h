// Death-test patterns.
#pragma once

#include <string>
#include <string_view>

namespace kztest {

// A pattern matching `text` as it stands.
inline std::string Literally(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

}  // namespace kztest
