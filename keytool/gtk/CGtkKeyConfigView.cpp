/*
 * Builds the key dialog from the table of controls as GTK widgets and turns what the user does
 * into the messages and calls the dialog expects. Create must run first: it stores the dialog,
 * builds the window and installs the key hook, and until then Show and SelectEntry do nothing.
 * Choices travel both ways: SelectEntry sets a list, and a list's change signal reports the new
 * entry back. Each control's widget carries its control id, from which the callbacks work out the
 * command or the list number.
 */
#include "keytool/gtk/CGtkKeyConfigView.h"

#include "keytool/DialogLayout.h"

#include <algorithm>
#include <iterator>

namespace keytool {
namespace {

// The dialog font is small and the lists sit 24 pixels apart: the theme's padding must go.
constexpr const char* kStyle =
    "* { font-family: \"NanumGothic\", \"NanumBarunGothic\", sans-serif; font-size: 12px; }\n"
    "button { min-height: 0; padding: 0 4px; }\n"
    "combobox button { padding: 0 1px 0 3px; }\n"
    "combobox button box { min-height: 0; }\n"
    "frame > label { padding: 0 2px; }\n";

constexpr const char* kControlId = "kz-control-id";

// A widget that was never given an id yields 0, because missing data comes back as a null pointer.
int ControlId(gpointer widget) { return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), kControlId)); }

}  // namespace

CGtkKeyConfigView::CGtkKeyConfigView() = default;

// The hook goes first, since it holds a pointer to this view and would go on being called for
// later keys. Destroying the window takes its child widgets with it.
CGtkKeyConfigView::~CGtkKeyConfigView() {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (m_hook) gtk_key_snooper_remove(m_hook);
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (m_window) gtk_widget_destroy(m_window);
}

void CGtkKeyConfigView::Create(CKeyConfigDialog& dialog) {
    // Set before any signal is connected, because the callbacks reach the dialog through this
    // pointer.
    m_dialog = &dialog;
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference to the provider, so this one can be dropped.
    g_object_unref(css);

    m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(m_window), kDialogCaption);
    gtk_window_set_resizable(GTK_WINDOW(m_window), FALSE);
    gtk_window_move(GTK_WINDOW(m_window), 0, 0);
    g_signal_connect(m_window, "delete-event", G_CALLBACK(OnDelete), this);

    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, DialogUnitsToPixelsX(kDialogWidth), DialogUnitsToPixelsY(kDialogHeight));
    gtk_container_add(GTK_CONTAINER(m_window), fixed);
    gtk_widget_show(fixed);

    GtkWidget* defaultButton = nullptr;
    for (const DialogControl& c : DialogControls()) {
        GtkWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::DefaultButton:
            case ControlKind::Button:
                w = gtk_button_new_with_label(c.caption);
                g_signal_connect(w, "clicked", G_CALLBACK(OnButton), this);
                if (c.kind == ControlKind::DefaultButton) defaultButton = w;
                break;
            case ControlKind::GroupBox:
                w = gtk_frame_new(c.caption);
                break;
            case ControlKind::Label:
                w = gtk_label_new(c.caption);
                gtk_label_set_xalign(GTK_LABEL(w), 0.0f);
                break;
            case ControlKind::DropDownList: {
                w = gtk_combo_box_text_new();
                // Names stay in table order, as the file's readers know them.
                for (const char* name : KeyNameTable) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(w), name);
                // Lists are numbered from the first list's id: IDC_FIRSTKEYLIST + 2 goes to
                // m_lists[2]. OnListChanged does the same subtraction, so the two must change
                // together.
                const int list = c.id - IDC_FIRSTKEYLIST;
                m_lists[list] = w;
                if (c.visible && !m_firstVisibleList) m_firstVisibleList = w;
                g_signal_connect(w, "changed", G_CALLBACK(OnListChanged), this);
                break;
            }
        }
        g_object_set_data(G_OBJECT(w), kControlId, GINT_TO_POINTER(c.id));
        gtk_widget_set_size_request(w, DialogUnitsToPixelsX(c.cx), DialogUnitsToPixelsY(c.cy));
        gtk_fixed_put(GTK_FIXED(fixed), w, DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y));
        // The one-player block is made, filled, read and written, but never shown.
        if (c.visible) gtk_widget_show(w);
    }
    if (defaultButton) {
        gtk_widget_set_can_default(defaultButton, TRUE);
        gtk_window_set_default(GTK_WINDOW(m_window), defaultButton);
    }

    // Enter and Esc reach the dialog through a hook on every key of the program, whichever
    // control (or open list) has the keyboard.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    m_hook = gtk_key_snooper_install(KeyboardHookProc, this);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void CGtkKeyConfigView::Show() {
    // main hands Show to the main window as a callback before it calls Create, so a call may come
    // while there is no window yet.
    if (!m_window) return;
    gtk_widget_show(m_window);
    if (m_firstVisibleList) gtk_widget_grab_focus(m_firstVisibleList);
    gtk_window_present(GTK_WINDOW(m_window));
}

void CGtkKeyConfigView::SelectEntry(int list, int entry) {
    if (list < 0 || list >= kKeyListCount || !m_lists[list]) return;
    // An entry of -1 clears the choice. A change made here also emits "changed", so it comes back
    // to the dialog through OnListChanged.
    gtk_combo_box_set_active(GTK_COMBO_BOX(m_lists[list]), entry);
}

int CGtkKeyConfigView::ShowMessageBox(const char* text, const char* caption, UINT type) {
    // The icon shares the value with the button choice: MB_ICONWARNING | MB_OKCANCEL is 0x31, and
    // the mask leaves 0x30, which matches MB_ICONWARNING. Other icons, or none, are shown as
    // information.
    const UINT icon = type & 0xF0;
    const GtkMessageType kind = icon == MB_ICONERROR     ? GTK_MESSAGE_ERROR
                                : icon == MB_ICONWARNING ? GTK_MESSAGE_WARNING
                                                         : GTK_MESSAGE_INFO;
    // The dialog is the parent only while it is on screen, as a message can come before it is
    // built. The "%s" keeps percent signs in the text from being read as format codes.
    GtkWidget* box = gtk_message_dialog_new(m_window && gtk_widget_get_visible(m_window) ? GTK_WINDOW(m_window) : nullptr,
                                            GTK_DIALOG_MODAL, kind, GTK_BUTTONS_OK, "%s", text);
    gtk_window_set_title(GTK_WINDOW(box), caption);
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    return IDOK;
}

gint CGtkKeyConfigView::KeyboardHookProc(GtkWidget* grab, GdkEventKey* event, gpointer self) {
    auto* view = static_cast<CGtkKeyConfigView*>(self);
    if (event->type != GDK_KEY_PRESS || !view->m_dialog) return FALSE;
    switch (event->keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            // The choice must be committed before the dialog sees Enter, or the dialog would act
            // on the entry that was active before the list was opened.
            view->CommitOpenList(grab);
            view->m_dialog->DialogProc(WM_KEYDOWN, VK_RETURN, 0);
            break;
        case GDK_KEY_Escape: view->m_dialog->DialogProc(WM_KEYDOWN, VK_ESCAPE, 0); break;
        default: break;
    }
    return FALSE;  // every key goes on to its control
}

void CGtkKeyConfigView::CommitOpenList(GtkWidget* grab) {
    // An open list holds the keyboard through its menu; the menu knows the list it belongs to.
    if (!grab || !GTK_IS_MENU(grab)) return;
    GtkWidget* list = gtk_menu_get_attach_widget(GTK_MENU(grab));
    if (std::find(std::begin(m_lists), std::end(m_lists), list) == std::end(m_lists)) return;
    GtkWidget* item = gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(grab));
    GtkWidget* row = item ? gtk_bin_get_child(GTK_BIN(item)) : nullptr;
    if (!row || !GTK_IS_CELL_VIEW(row)) return;
    // The path returned is a copy that must be freed, and its indices live inside it, so the free
    // comes last. With the seventh row highlighted it holds the single index 6, which becomes the
    // active entry.
    GtkTreePath* path = gtk_cell_view_get_displayed_row(GTK_CELL_VIEW(row));
    if (!path) return;
    if (gtk_tree_path_get_depth(path) == 1)
        gtk_combo_box_set_active(GTK_COMBO_BOX(list), gtk_tree_path_get_indices(path)[0]);  // "changed" tells the dialog
    gtk_tree_path_free(path);
}

void CGtkKeyConfigView::OnButton(GtkButton* button, gpointer self) {
    auto* view = static_cast<CGtkKeyConfigView*>(self);
    if (view->m_dialog) view->m_dialog->DialogProc(WM_COMMAND, static_cast<WPARAM>(ControlId(button)), 0);
}

gboolean CGtkKeyConfigView::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    // The close box is Cancel; the window goes when the program does.
    auto* view = static_cast<CGtkKeyConfigView*>(self);
    if (view->m_dialog) view->m_dialog->DialogProc(WM_COMMAND, IDCANCEL, 0);
    // TRUE keeps GTK from destroying the window, so m_window stays valid until the destructor.
    return TRUE;
}

void CGtkKeyConfigView::OnListChanged(GtkComboBox* combo, gpointer self) {
    auto* view = static_cast<CGtkKeyConfigView*>(self);
    if (view->m_dialog)
        view->m_dialog->OnSelectionChanged(ControlId(combo) - IDC_FIRSTKEYLIST, gtk_combo_box_get_active(combo));
}

}  // namespace keytool
