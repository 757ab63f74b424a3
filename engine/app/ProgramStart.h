// Starting a program that lies in the game's current folder, as the main menu and the options
// screen start the key configuration tool.
#pragma once

// The key configuration program, beside the game.
constexpr const char* kKeyConfigProgram = "Bindwell";

// Starts `fileName` from the current folder, by its absolute path and without a shell, with
// the current folder as its own. False when it cannot be started (no such file, not a program).
bool StartProgramInCurrentFolder(const char* fileName);
