// The log every module calls and the message box and rectangle helpers.
#pragma once

#include "platform/Win32.h"

// Every module logs through this with a text that begins with its class name in brackets.
// The log writes nothing: the texts only name events.
void KZLog(const char* format, ...);

// Empties "Log.txt" in the current folder at start-up; on failure a notice and the game goes on.
void ResetLogFile();

// A formatted OK/Cancel box with the caption "KZMessageBox Service"; returns the button.
int KZMessageBox(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Strict overlap: rectangles that only share an edge do not overlap. Right and bottom are exclusive.
int RectsOverlap(const RECT* a, const RECT* b);

// The intersection of two rectangles in one static rectangle, overwritten by the next call.
// Not tested for emptiness: disjoint rectangles give right < left or bottom < top.
RECT* GetIntersectRect(const RECT* a, const RECT* b);
