// Message boxes: a real box when there is a display; in headless mode the text goes to
// stderr and the default button is the answer, so nothing ever blocks a test.
#include "platform/PlatformState.h"

#include <SDL.h>

// The call is recorded first and then answered by the presenter, by an SDL box, or by the default
// button with a line on stderr.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const char* t = text ? text : "";
    const char* c = caption ? caption : "";
    platform::State().messageBoxes.push_back({c, t, type});

    // The low four bits hold the button set and the next four the icon: MB_YESNO | MB_ICONERROR is
    // 0x14, giving 4 here and 0x10 below. Sets other than yes/no and OK/cancel show a lone OK.
    const UINT buttons = type & 0xF;
    const int defaultAnswer = buttons == MB_YESNO ? IDYES : IDOK;
    if (!platform::IsHeadless() && platform::State().messageBoxPresenter)
        return platform::State().messageBoxPresenter(owner, t, c, type);
    if (!platform::IsHeadless()) {
        SDL_MessageBoxButtonData data[2]{};
        int count = 0;
        if (buttons == MB_YESNO) {
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
            data[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
        } else {
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
            if (buttons == MB_OKCANCEL) data[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
        }
        Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
        if ((type & 0xF0) == MB_ICONERROR) flags = SDL_MESSAGEBOX_ERROR;
        if ((type & 0xF0) == MB_ICONWARNING) flags = SDL_MESSAGEBOX_WARNING;
        const SDL_MessageBoxData box{flags, nullptr, c, t, count, data, nullptr};
        int pressed = 0;
        // A negative id means the box was closed without a button; that counts as No or Cancel, or
        // as OK when it is the only button. If SDL fails, the stderr path below answers.
        if (SDL_ShowMessageBox(&box, &pressed) == 0) return pressed < 0 ? (count > 1 ? data[1].buttonid : IDOK) : pressed;
    }
    std::fprintf(stderr, "%s %s\n", c, t);
    return defaultAnswer;
}

namespace platform {
void SetMessageBoxPresenter(MessageBoxPresenter presenter) { State().messageBoxPresenter = std::move(presenter); }
}  // namespace platform
