// The engine's holder of the one CKZDirectInput, which does the work.
#pragma once

#include "platform/Win32.h"

class CKZDirectInput;
class CKZEngine;

class CKZInput {
public:
    CKZInput();
    virtual ~CKZInput();

    // Sets the devices up; a failure ends the process. Returns 1.
    int Initialize(CKZEngine* engine, HINSTANCE instance, HWND hwnd);
    void Destroy();

    CKZEngine* m_pEngine = nullptr;
    CKZDirectInput* m_pDirectInput = nullptr;
    int m_bJoystick = 0;  // 1 when a joystick was found and acquired at start-up
};
