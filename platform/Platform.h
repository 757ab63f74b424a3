// What the platform layer offers beyond the Windows-named calls: the C runtime's
// random numbers, Windows-style paths, the fatal exit, SDL access for the device
// stand-ins, starting another program, and the controls of headless mode.
#pragma once

#include "platform/Win32.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

// The C runtime's random numbers: the classic linear congruential generator every
// random decision of the game was tuned against. Never the host C library's.
namespace crt {
constexpr int kRandMax = 0x7FFF;  // the C runtime's RAND_MAX
void srand(unsigned int seed);
int rand();
}  // namespace crt

namespace platform {

// ---------------------------------------------------------------- fatal exit
// Ends the process with exit code 1 after one line on stderr saying what failed.
[[noreturn]] void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------- paths
// A path as the game writes it ("Data\UI\MA_BG.bmp") made into a host path: backslashes
// become slashes, and each component that does not exist as spelled is matched without
// regard to case. Components that exist in no spelling are kept as given, so the result
// also names files that are about to be created.
std::string ResolvePath(std::string_view windowsPath);
// fopen through ResolvePath; the mode is the C library's ("rb", "wt", ...).
FILE* OpenFile(std::string_view windowsPath, const char* mode);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(std::string_view windowsPath, std::vector<unsigned char>& out);
// Writes a whole file through a temporary file beside it and a rename, so a failed write never
// leaves a half-written file behind. A symbolic link is written through to its target; an
// existing file keeps its permissions. A read-only file (no write permission, or none for
// anyone, as the read-only attribute) is left untouched and the write fails. Where no new file
// can be made beside an existing writable one (its folder is closed to writing), the file is
// written in place instead. False on any failure.
bool WriteFileAtomic(std::string_view windowsPath, const void* data, std::size_t size);

// ---------------------------------------------------------------- SDL
// Starts SDL's video and event subsystems once; false when no video driver works.
bool EnsureVideo();
// True when running on SDL's dummy or offscreen video driver: no display, no blocking boxes.
bool IsHeadless();
SDL_Window* GetSdlWindow(HWND hwnd);
// True while the window has the keyboard focus (it is "in front").
bool IsForeground(HWND hwnd);
// Reads pending SDL events into the message queue. Called by PeekMessageA and GetMessageA;
// devices that read SDL state directly may call it too.
void PumpEvents();
// Devices that need SDL events the window layer does not turn into messages (the
// joystick's arrival and removal) register here; the listener sees every event.
using EventListener = std::function<void(const void* sdlEvent)>;
int AddEventListener(EventListener listener);
void RemoveEventListener(int id);
// The virtual-key code of the key at this SDL scancode (0 for none); extended keys are flagged.
int VirtualKeyFromScancode(int sdlScancode, bool* extended = nullptr);

// ---------------------------------------------------------------- resources
// A program's icon resource: square 32-bit ARGB pixels, rows top first. A window whose class
// names the icon shows it.
void AddIconResource(int id, int size, std::vector<std::uint32_t> argb);

// ---------------------------------------------------------------- other programs
// Starts a program by absolute path with an argument vector (no shell involved), in the
// given working folder; the child is reaped when it ends. False when it cannot start.
bool StartProgram(const std::string& absolutePath, const std::vector<std::string>& args,
                  const std::string& workingFolder);

// ---------------------------------------------------------------- message boxes
// A program with its own toolkit (the key tool) shows MessageBoxA's boxes itself when there
// is a display; boxes are recorded either way, and headless mode still only prints them.
using MessageBoxPresenter = std::function<int(HWND owner, const char* text, const char* caption, UINT type)>;
void SetMessageBoxPresenter(MessageBoxPresenter presenter);

// ---------------------------------------------------------------- headless controls
// A module that keeps state of its own (devices, the mixer) registers how to forget it, so
// that test::Reset brings back a fresh platform however many tests one process runs.
void AddResetHook(void (*hook)());

namespace test {
// Replaces the monotonic clock with a virtual one that starts at 0 and moves only when a
// test advances it or the game sleeps. Sleep(0) moves it by the yield quantum.
void UseVirtualClock(bool on, double sleepZeroMilliseconds = 0.1);
void AdvanceClock(double milliseconds);
double ClockMilliseconds();
// Forget every window, class, hook, queued message and message box; back to the real clock.
void Reset();
// Called when GetMessageA would block on an empty queue; it should post something.
void SetIdleHook(std::function<void()> hook);
// Called once per frame-sized slice of Sleep; lets a test act at a given virtual time.
void SetSleepHook(std::function<void()> hook);
// The message boxes shown so far: caption, then text.
struct ShownMessageBox {
    std::string caption;
    std::string text;
    UINT type;
};
const std::vector<ShownMessageBox>& MessageBoxes();
// Puts SDL events as a player would make them: key by SDL scancode, window state.
void InjectKey(int sdlScancode, bool down, bool repeat = false, unsigned short sdlMods = 0);
void InjectMouseMotion(int x, int y);
void InjectMinimize(HWND hwnd);
void InjectRestore(HWND hwnd);
void InjectFocus(HWND hwnd, bool gained);
void InjectClose(HWND hwnd);
// How many windows of ours exist now.
int WindowCount();
// What an open movie device is doing. False when no device has that id.
struct MovieStatus {
    HWND window = nullptr;      // where its picture goes
    RECT destination{};         // {left, top, right, bottom} in that window's client area
    bool playing = false;
    double position = 0;        // seconds into the movie
    int picturesShown = 0;
    double shownTime = -1;      // movie time of the picture on show, -1 before the first
    long long soundFrames = 0;  // sound decoded for output so far, in 44100 Hz frames
};
bool GetMovieStatus(UINT deviceId, MovieStatus* status);
}  // namespace test

}  // namespace platform
