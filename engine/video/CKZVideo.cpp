#include "engine/video/CKZVideo.h"

int CKZVideo::Open(HWND hwnd, const char* path, int width, int height) {
    m_hWnd = hwnd;
    MCI_DGV_OPEN_PARMSA open{};
    open.lpstrDeviceType = "AVIVideo";
    open.lpstrElementName = path;
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)) != 0) {
        m_wDeviceID = 0;
        return 0;
    }
    m_wDeviceID = open.wDeviceID;

    // Centred in the client area; a client area smaller than the movie cuts it at the edges.
    RECT client{};
    GetClientRect(hwnd, &client);
    MCI_DGV_RECT_PARMS put{};
    put.rc.left = (client.right - client.left - width) / 2;
    put.rc.top = (client.bottom - client.top - height) / 2;
    put.rc.right = width;  // the destination of a put is left, top, width, height
    put.rc.bottom = height;
    mciSendCommandA(m_wDeviceID, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT, reinterpret_cast<DWORD_PTR>(&put));

    MCI_DGV_WINDOW_PARMSA window{};
    window.hWnd = hwnd;
    mciSendCommandA(m_wDeviceID, MCI_WINDOW, MCI_DGV_WINDOW_HWND, reinterpret_cast<DWORD_PTR>(&window));
    return 1;
}

int CKZVideo::Play() {
    if (m_wDeviceID == 0) return 0;
    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(m_hWnd);
    mciSendCommandA(m_wDeviceID, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play));
    return 1;
}

void CKZVideo::Close() {
    if (m_wDeviceID == 0) return;
    // Closing also takes back the stop's answer to the play request, so the owner's end
    // handling (which is what called Close) does not run a second time.
    mciSendCommandA(m_wDeviceID, MCI_STOP, 0, 0);
    mciSendCommandA(m_wDeviceID, MCI_CLOSE, 0, 0);
    m_wDeviceID = 0;
}
