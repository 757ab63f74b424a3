/*
 * Starts a program by joining its name to the current folder.
 */
#include "engine/app/ProgramStart.h"

#include "platform/Platform.h"

#include <string>

bool StartProgramInCurrentFolder(const char* fileName) {
    if (!fileName || !*fileName) return false;
    char folder[4096];
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    // Zero means failure; a length of 4096 or more means the path did not fit.
    if (length == 0 || length >= sizeof folder) return false;
    const std::string path = std::string(folder) + (folder[length - 1] == '/' ? "" : "/") + fileName;
    return platform::StartProgram(path, {}, folder);
}
