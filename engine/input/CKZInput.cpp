/*
 * Owns the CKZDirectInput object from Initialize to Destroy and ends the process if the devices
 * cannot be set up.
 */
#include "engine/input/CKZInput.h"

#include "engine/input/CKZDirectInput.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"

CKZInput::CKZInput() { KZLog("[CKZInput] Constructor.\n"); }

CKZInput::~CKZInput() {
    Destroy();
    KZLog("[CKZInput] Destructor.\n");
}

int CKZInput::Initialize(CKZEngine* engine, HINSTANCE instance, HWND hwnd) {
    m_pEngine = engine;
    m_pDirectInput = new CKZDirectInput();
    const int result = m_pDirectInput->Init(instance, hwnd);
    if (result < 0) {
        KZLog("[CKZInput] Initialize() Error.");
        platform::fatal("the input devices could not be set up (error %08X)", static_cast<unsigned>(result));
    }
    // Copied once; a joystick lost later does not change it.
    m_bJoystick = m_pDirectInput->m_bJoystickAcquired;
    KZLog(m_bJoystick ? "죠이패드 발견." : "죠이패드가 없습니다.");
    return 1;
}

// Can be called again, as the destructor does, because deleting null has no effect.
void CKZInput::Destroy() {
    delete m_pDirectInput;
    m_pDirectInput = nullptr;
}
