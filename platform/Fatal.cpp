/*
 * Ends the program with std::exit after flushing output, either with a formatted error on stderr
 * or with the caller's exit code, and answers a few start-up calls with fixed results.
 */
#include "platform/Platform.h"

#include <cstdlib>

namespace platform {

void fatal(const char* format, ...) {
    // Stdout goes first so that earlier output comes before the message.
    std::fflush(stdout);
    std::fputs("game: fatal: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::exit(1);
}

}  // namespace platform

void ExitProcess(UINT exitCode) {
    std::fflush(nullptr);
    std::exit(static_cast<int>(exitCode));
}

HRESULT CoInitialize(void*) { return 0; }
void CoUninitialize() {}

struct ModuleObject {};

HINSTANCE GetModuleHandleA(LPCSTR) {
    static ModuleObject module;
    return &module;
}
