// A headless test world: SDL's dummy drivers, a virtual clock, a fresh temporary folder as
// the current folder, and the platform's state forgotten before and after.
#pragma once

#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kztest {

class Headless : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary folder that is the current folder during the test.
    const std::string& Folder() const { return folder_; }
    // Writes a file below the folder (slashes), creating its folders.
    void WriteFile(const std::string& relative, const std::string& content);
    std::string ReadFile(const std::string& relative);
    // File permissions bind every user but root. Runs `body` as a user without root rights:
    // right here when the tests run as one, else in a child process that has become the user
    // nobody and been given the test's folder with all it holds (the child prints its failures
    // and they fail the test here). Skips the test when no such user can be taken on.
    void AsUserWithoutRoot(const std::function<void()>& body);

private:
    std::string folder_;
    std::string previous_;
};

// Registers the class (once) and makes a window of it; null when that fails.
HWND MakeTestWindow(const char* className, const char* title, int width, int height,
                    WNDPROC proc = &DefWindowProcA, DWORD style = WS_POPUP, int x = 0, int y = 0);

// Runs a program and collects its exit code and standard error.
struct ProgramResult {
    int exitCode = -1;
    std::string standardError;
};
ProgramResult RunProgram(const std::string& path, const std::string& workingFolder, int timeoutSeconds = 30);

}  // namespace kztest
