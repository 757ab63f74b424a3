/*
 * Provides a log call that discards its text, the emptying of the log file, a formatted message
 * box and two rectangle helpers.
 */
#include "engine/app/KZLog.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

void KZLog(const char*, ...) {}

void ResetLogFile() {
    FILE* f = platform::OpenFile("Log.txt", "wt");
    if (!f) {
        MessageBoxA(nullptr, "[ERROR] Delete Log File Failed", "[ERROR]", MB_OK);
        return;
    }
    std::fclose(f);
}

int KZMessageBox(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);  // bounded: at most 255 characters
    va_end(args);
    KZLog(text);
    return MessageBoxA(nullptr, text, "KZMessageBox Service", MB_OKCANCEL);
}

int RectsOverlap(const RECT* a, const RECT* b) {
    // If a ends at 10 and b starts at 10, 10 < 10 fails and the result is 0.
    return b->left < a->right && a->left < b->right && b->top < a->bottom && a->top < b->bottom ? 1 : 0;
}

// Spans 0..10 and 5..15 give 5..10; spans 0..10 and 20..30 give left 20, right 10.
RECT* GetIntersectRect(const RECT* a, const RECT* b) {
    static RECT result;
    result.left = std::max(a->left, b->left);
    result.top = std::max(a->top, b->top);
    result.right = std::min(a->right, b->right);
    result.bottom = std::min(a->bottom, b->bottom);
    return &result;
}
