// The key configuration dialog as its resource describes it: size, caption and controls in
// dialog units, and their conversion to pixels.
#pragma once

#include <span>

namespace keytool {

constexpr int IDD_KEYCONFIG = 101;
constexpr int IDC_DEFAULTKEYS = 1021;
constexpr int IDC_FIRSTKEYLIST = 1000;  // lists 1000..1020 are key lines 2..22 of the file
constexpr int IDC_STATIC = -1;

constexpr int kDialogWidth = 304;   // dialog units
constexpr int kDialogHeight = 154;
extern const char* const kDialogCaption;

enum class ControlKind { DefaultButton, Button, GroupBox, DropDownList, Label };

struct DialogControl {
    int id;
    ControlKind kind;
    const char* caption;
    int x, y, cx, cy;  // dialog units
    bool visible;
};

// In the order of the resource, which is also the tab order.
std::span<const DialogControl> DialogControls();

// Dialog units to pixels with the base units of the dialog's font ("System", 8 points):
// 8 pixels across and 16 down per character, a dialog unit being a quarter and an eighth.
constexpr int kBaseUnitX = 8;
constexpr int kBaseUnitY = 16;
constexpr int DialogUnitsToPixelsX(int units) { return units * kBaseUnitX / 4; }
constexpr int DialogUnitsToPixelsY(int units) { return units * kBaseUnitY / 8; }

}  // namespace keytool
