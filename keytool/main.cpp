// Bindwell, the key configuration program: one dialog over the settings file of the game in
// the current folder.
#include "keytool/Bindwell.h"
#include "keytool/CKeyConfigDialog.h"
#include "keytool/gtk/CGtkKeyConfigView.h"
#include "platform/Platform.h"

#include <gtk/gtk.h>

using namespace keytool;

int main(int argc, char** argv) {
    if (!BindwellGuard()) return 0;

    g_set_prgname("Bindwell");
    if (!gtk_init_check(&argc, &argv)) platform::fatal("Bindwell: no display to show the dialog on");

    CGtkKeyConfigView view;
    platform::SetMessageBoxPresenter(
        [&view](HWND, const char* text, const char* caption, UINT type) { return view.ShowMessageBox(text, caption, type); });

    HINSTANCE instance = GetModuleHandleA(nullptr);
    CreateMainWindow(instance, [&view] { view.Show(); });

    CKeyConfigDialog dialog(view);
    view.Create(dialog);
    dialog.DialogProc(WM_INITDIALOG, 0, 0);
    view.Show();

    // The toolkit's events and our own messages share the one thread: wait on the toolkit,
    // but never longer than a short tick, so posted messages are seen promptly.
    guint tick = g_timeout_add(20, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    const int exitCode = RunMessageLoop([] { g_main_context_iteration(nullptr, TRUE); });
    g_source_remove(tick);
    return exitCode;
}
