// The key configuration dialog's behaviour, apart from the toolkit that draws it: it reads
// the settings file when it starts, keeps the lists' selections, writes the file on OK and
// closes on OK and Cancel. The toolkit side implements IKeyConfigView and forwards the
// dialog's messages (start, Enter and Esc from the keyboard hook, button commands, the user's
// choices in the lists).
#pragma once

#include "keytool/KeySettings.h"
#include "platform/Win32.h"

namespace keytool {

class IKeyConfigView {
public:
    virtual ~IKeyConfigView() = default;
    // Shows entry `entry` of KeyNameTable in list `list` (0..20), or no selection for -1.
    virtual void SelectEntry(int list, int entry) = 0;
};

class CKeyConfigDialog {
public:
    explicit CKeyConfigDialog(IKeyConfigView& view) : m_view(view) {}

    // WM_INITDIALOG, WM_KEYDOWN (Enter: OK, Esc: Cancel) and WM_COMMAND (IDOK, IDCANCEL,
    // IDC_DEFAULTKEYS); 0 for every other message.
    LRESULT DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The user chose entry `entry` in list `list`.
    void OnSelectionChanged(int list, int entry);

    const KeySettings& Settings() const { return m_settings; }
    // True once OK or Cancel has run: the program is on its way out and takes no more commands.
    bool IsClosing() const { return m_bClosing; }

private:
    LRESULT OnInitDialog();
    void OnOK();
    void OnCancel();
    void OnDefaultKeys();
    void ShowAll();
    void Box(const char* text, const char* caption, UINT type);

    IKeyConfigView& m_view;
    KeySettings m_settings;
    bool m_bClosing = false;
    bool m_bBoxOpen = false;  // Enter and Esc that dismiss one of our boxes are not meant for the dialog
};

}  // namespace keytool
