/*
 * Writes debug text to stderr if KZ_DEBUG_OUTPUT exists at the first call.
 */
#include "platform/Win32.h"

#include <cstdio>
#include <cstdlib>

void OutputDebugStringA(LPCSTR text) {
    static const bool listening = std::getenv("KZ_DEBUG_OUTPUT") != nullptr;
    if (listening && text) std::fputs(text, stderr);
}
