// The key configuration dialog drawn with GTK: a fixed layout of the dialog's controls at
// their places, forwarding buttons, the close box, list choices and Enter and Esc to the
// dialog's behaviour.
#pragma once

#include "keytool/CKeyConfigDialog.h"

#include <gtk/gtk.h>

namespace keytool {

class CGtkKeyConfigView : public IKeyConfigView {
public:
    CGtkKeyConfigView();
    ~CGtkKeyConfigView() override;

    // Builds the window and its controls (the lists filled with every key name) for `dialog`,
    // and installs the keyboard hook. Not shown yet.
    void Create(CKeyConfigDialog& dialog);
    void Show();
    GtkWindow* Window() const { return GTK_WINDOW(m_window); }

    void SelectEntry(int list, int entry) override;

    // Shows one of MessageBoxA's boxes over the dialog; returns the button pressed.
    int ShowMessageBox(const char* text, const char* caption, UINT type);

private:
    // Enter in an open list: the item the user highlighted there becomes the list's choice
    // before the dialog acts on the key (the list itself would only take it afterwards).
    void CommitOpenList(GtkWidget* grab);
    static gint KeyboardHookProc(GtkWidget* grab, GdkEventKey* event, gpointer self);
    static void OnButton(GtkButton* button, gpointer self);
    static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void OnListChanged(GtkComboBox* combo, gpointer self);

    CKeyConfigDialog* m_dialog = nullptr;
    GtkWidget* m_window = nullptr;
    GtkWidget* m_lists[kKeyListCount] = {};
    GtkWidget* m_firstVisibleList = nullptr;
    guint m_hook = 0;
};

}  // namespace keytool
