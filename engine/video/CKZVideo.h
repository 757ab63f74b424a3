// Plays one movie file inside the game window through the media control interface.
#pragma once

#include "platform/Win32.h"

class CKZVideo {
public:
    CKZVideo() = default;
    // Deleting the player does not close its device: owners call Close first.
    ~CKZVideo() = default;

    // Opens the movie and centres a width x height picture in the window's client area.
    // 1 on success; 0 (device id 0) when the movie cannot be opened.
    int Open(HWND hwnd, const char* path, int width, int height);
    // Plays from the start, with MM_MCINOTIFY posted to the window when it ends or is
    // stopped. 1, or 0 when nothing is open.
    int Play();
    // Stops and closes the movie; does nothing when none is open.
    void Close();

    HWND m_hWnd = nullptr;
    MCIDEVICEID m_wDeviceID = 0;
    BYTE m_bFinished = 0;  // set by the owner when it stops the movie; the player never reads it
};
