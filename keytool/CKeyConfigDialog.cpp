#include "keytool/CKeyConfigDialog.h"

#include "keytool/Bindwell.h"
#include "keytool/DialogLayout.h"
#include "platform/Platform.h"

namespace keytool {

LRESULT CKeyConfigDialog::DialogProc(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: return OnInitDialog();
        case WM_KEYDOWN:
            if (m_bBoxOpen) return 0;
            if (wParam == VK_RETURN) return DialogProc(WM_COMMAND, IDOK, 0);
            if (wParam == VK_ESCAPE) return DialogProc(WM_COMMAND, IDCANCEL, 0);
            return 0;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK: OnOK(); return 1;
                case IDCANCEL: OnCancel(); return 1;
                case IDC_DEFAULTKEYS: OnDefaultKeys(); return 1;
                default: return 0;
            }
        default: return 0;
    }
}

void CKeyConfigDialog::OnSelectionChanged(int list, int entry) {
    if (list < 0 || list >= kKeyListCount || entry < -1 || entry >= kKeyNameCount) return;
    m_settings.selection[list] = entry;
}

LRESULT CKeyConfigDialog::OnInitDialog() {
    std::FILE* file = platform::OpenFile(kSettingsPath, "rt");
    // Without a settings file there is nothing to edit: leave at once, quietly.
    if (!file) ExitProcess(1);
    m_settings = ReadKeySettings(file);
    std::fclose(file);
    ShowAll();
    if (!m_settings.allNamesKnown) {
        Box("키보드 설정 파일을 기본값으로 셋팅합니다", "[알림]", MB_OK);
        DialogProc(WM_COMMAND, IDC_DEFAULTKEYS, 0);
    }
    return 1;
}

void CKeyConfigDialog::OnOK() {
    if (m_bClosing) return;
    const std::string text = FormatKeySettings(m_settings);
    // A write that fails (a read-only file among them) leaves the old settings as they were.
    if (!platform::WriteFileAtomic(kSettingsPath, text.data(), text.size())) {
        Box("[오류] 셋팅을 적용하지 못하였습니다.", "[오류]", MB_ICONWARNING);
        ExitProcess(1);
    }
    OnCancel();
}

void CKeyConfigDialog::OnCancel() {
    if (m_bClosing) return;
    m_bClosing = true;
    ReturnToGame();
    PostQuitMessage(0);
}

void CKeyConfigDialog::OnDefaultKeys() {
    SetDefaultKeys(m_settings);
    ShowAll();
}

void CKeyConfigDialog::Box(const char* text, const char* caption, UINT type) {
    // The keyboard hook sees the keys of the box too: the Enter that closes the notice must not
    // also write a half-read file, nor the one that closes the error box try again.
    m_bBoxOpen = true;
    MessageBoxA(nullptr, text, caption, type);
    m_bBoxOpen = false;
}

void CKeyConfigDialog::ShowAll() {
    for (int i = 0; i < kKeyListCount; ++i) m_view.SelectEntry(i, m_settings.selection[i]);
}

}  // namespace keytool
