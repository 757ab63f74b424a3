// SDL scancodes (key positions) to Windows virtual-key codes, so keys mean the same
// whatever the keyboard layout.
#include "platform/Platform.h"

#include <SDL.h>

namespace platform {

// Contiguous runs of keys are mapped by arithmetic and the rest by the switch; ext stays false
// unless a case sets it.
int VirtualKeyFromScancode(int scancode, bool* extended) {
    bool ext = false;
    int vk = 0;
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // Virtual-key codes of letters are their capital ASCII codes: the third scancode of the
        // run gives 'A' + 2 = 'C'.
        vk = 'A' + (scancode - SDL_SCANCODE_A);
    } else if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        vk = '1' + (scancode - SDL_SCANCODE_1);
    } else if (scancode == SDL_SCANCODE_0) {
        // SDL places 0 after 9 while ASCII places it before 1, so zero cannot join the run above.
        vk = '0';
    } else if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        // F5 is four past F1, giving 0x70 + 4 = 0x74. The run ends at F12 because SDL numbers F13
        // and later elsewhere.
        vk = VK_F1 + (scancode - SDL_SCANCODE_F1);
    } else if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        // SDL's keypad run starts at 1, hence the extra 1: keypad 3 gives 0x60 + 1 + 2 = 0x63.
        // Keypad 0 follows 9 in SDL and is handled in the switch. Num Lock is not consulted, so
        // these keys give digit codes in either state.
        vk = VK_NUMPAD0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    } else {
        switch (scancode) {
            case SDL_SCANCODE_RETURN: vk = VK_RETURN; break;
            // Both Enter keys share one code; only the extended flag tells them apart.
            case SDL_SCANCODE_KP_ENTER: vk = VK_RETURN; ext = true; break;
            case SDL_SCANCODE_ESCAPE: vk = VK_ESCAPE; break;
            case SDL_SCANCODE_BACKSPACE: vk = VK_BACK; break;
            case SDL_SCANCODE_TAB: vk = VK_TAB; break;
            case SDL_SCANCODE_SPACE: vk = VK_SPACE; break;
            case SDL_SCANCODE_MINUS: vk = VK_OEM_MINUS; break;
            case SDL_SCANCODE_EQUALS: vk = VK_OEM_PLUS; break;
            case SDL_SCANCODE_LEFTBRACKET: vk = VK_OEM_4; break;
            case SDL_SCANCODE_RIGHTBRACKET: vk = VK_OEM_6; break;
            case SDL_SCANCODE_BACKSLASH: vk = VK_OEM_5; break;
            case SDL_SCANCODE_SEMICOLON: vk = VK_OEM_1; break;
            case SDL_SCANCODE_APOSTROPHE: vk = VK_OEM_7; break;
            case SDL_SCANCODE_GRAVE: vk = VK_OEM_3; break;
            case SDL_SCANCODE_COMMA: vk = VK_OEM_COMMA; break;
            case SDL_SCANCODE_PERIOD: vk = VK_OEM_PERIOD; break;
            case SDL_SCANCODE_SLASH: vk = VK_OEM_2; break;
            case SDL_SCANCODE_CAPSLOCK: vk = VK_CAPITAL; break;
            case SDL_SCANCODE_PRINTSCREEN: vk = VK_SNAPSHOT; ext = true; break;
            case SDL_SCANCODE_SCROLLLOCK: vk = VK_SCROLL; break;
            case SDL_SCANCODE_PAUSE: vk = VK_PAUSE; break;
            // The flag marks the separate navigation and arrow keys, as Windows does to
            // distinguish them from the keypad keys that can share their codes.
            case SDL_SCANCODE_INSERT: vk = VK_INSERT; ext = true; break;
            case SDL_SCANCODE_HOME: vk = VK_HOME; ext = true; break;
            case SDL_SCANCODE_PAGEUP: vk = VK_PRIOR; ext = true; break;
            case SDL_SCANCODE_DELETE: vk = VK_DELETE; ext = true; break;
            case SDL_SCANCODE_END: vk = VK_END; ext = true; break;
            case SDL_SCANCODE_PAGEDOWN: vk = VK_NEXT; ext = true; break;
            case SDL_SCANCODE_RIGHT: vk = VK_RIGHT; ext = true; break;
            case SDL_SCANCODE_LEFT: vk = VK_LEFT; ext = true; break;
            case SDL_SCANCODE_DOWN: vk = VK_DOWN; ext = true; break;
            case SDL_SCANCODE_UP: vk = VK_UP; ext = true; break;
            case SDL_SCANCODE_NUMLOCKCLEAR: vk = VK_NUMLOCK; ext = true; break;
            case SDL_SCANCODE_KP_DIVIDE: vk = VK_DIVIDE; ext = true; break;
            case SDL_SCANCODE_KP_MULTIPLY: vk = VK_MULTIPLY; break;
            case SDL_SCANCODE_KP_MINUS: vk = VK_SUBTRACT; break;
            case SDL_SCANCODE_KP_PLUS: vk = VK_ADD; break;
            case SDL_SCANCODE_KP_0: vk = VK_NUMPAD0; break;
            case SDL_SCANCODE_KP_PERIOD: vk = VK_DECIMAL; break;
            case SDL_SCANCODE_APPLICATION: vk = VK_APPS; ext = true; break;
            // Modifiers give the side-neutral codes, not VK_LCONTROL and its kin; for Ctrl and Alt
            // the flag marks the right-hand key.
            case SDL_SCANCODE_LCTRL: vk = VK_CONTROL; break;
            case SDL_SCANCODE_RCTRL: vk = VK_CONTROL; ext = true; break;
            case SDL_SCANCODE_LSHIFT: vk = VK_SHIFT; break;
            // Right Shift is not an extended key on Windows either, so the two Shifts give
            // identical results here.
            case SDL_SCANCODE_RSHIFT: vk = VK_SHIFT; break;
            case SDL_SCANCODE_LALT: vk = VK_MENU; break;
            case SDL_SCANCODE_RALT: vk = VK_MENU; ext = true; break;
            case SDL_SCANCODE_LGUI: vk = VK_LWIN; ext = true; break;
            case SDL_SCANCODE_RGUI: vk = VK_RWIN; ext = true; break;
            default: vk = 0; break;
        }
    }
    // Written for unmapped keys too, as false, so a caller's variable is set on every call.
    if (extended) *extended = ext;
    return vk;
}

}  // namespace platform
