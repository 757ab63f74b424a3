// The debug overlay of an object, drawn only while the debug-draw flag is set (nothing in the
// game sets it): its rectangles, its contact state and its numbers.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Gdi.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

int Sat(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

// Reads the object without changing it, so switching the overlay on does not affect play.
void CKZObject::ShowDebugInfo(CKZSurface* dest) {
    if (!dest || !m_pCharacter || !m_pCharacter->m_pDevice) return;
    CKZDirectDraw* device = m_pCharacter->m_pDevice;
    // World rectangles onto the screen: the object's own screen offset.
    const std::int64_t dx = std::int64_t{m_nScreenX} - m_nX, dy = std::int64_t{m_nScreenY} - m_nY;
    // A rectangle's right and bottom edges lie outside it, hence the minus 1: left 10 and right 20
    // with an offset of 5 draw from 15 to 24.
    auto outline = [&](const RECT& r, COLORREF colour) {
        dest->DrawRect(Sat(r.left + dx), Sat(r.top + dy), Sat(r.right - 1 + dx), Sat(r.bottom - 1 + dy),
                       device->ConvertColor(colour, dest));
    };
    outline(m_rcFrame, RGB(255, 255, 255));
    // The letter X suppresses the outline of that box.
    if (m_cBodyLetter != 'X') outline(m_rcBody, RGB(0, 255, 255));
    if (m_cAttackLetter != 'X') outline(m_rcAttack, RGB(255, 0, 0));
    const DWORD mark = device->ConvertColor(RGB(255, 255, 0), dest);
    if (m_bContact)
        dest->FillCircle(m_nScreenX, m_nScreenY, 3, mark);
    else
        dest->DrawCircle(m_nScreenX, m_nScreenY, 3, mark);

    // The font stays with the surface, so it is created only when none is set.
    if (!dest->m_hFont) dest->CreateFont("Times New Roman", 0, 12, 400);
    char line[64];
    const int x = Sat(std::int64_t{m_rcFrame.left} + dx), y = Sat(std::int64_t{m_rcFrame.top} + dy);
    // A zero letter is printed as a space, because a zero character would end the string early and
    // hide the numbers after it.
    std::snprintf(line, sizeof line, "[%d,%d] %c %c [%d]", m_nSerial, m_nFrame, m_cBodyLetter ? m_cBodyLetter : ' ',
                  m_cAttackLetter ? m_cAttackLetter : ' ', m_wAirTime);
    dest->DrawText(x, Sat(std::int64_t{y} - 36), RGB(255, 255, 255), line);
    const char* name = ActionName(m_nAction);
    dest->DrawText(x, Sat(std::int64_t{y} - 24), RGB(255, 255, 255), name ? name : "UNKHOWN");
    // The health line appears only for the two known facings; with another value it is left out.
    if (m_byFacing == FACING_RIGHT || m_byFacing == FACING_LEFT) {
        std::snprintf(line, sizeof line, "%s %d", m_byFacing == FACING_RIGHT ? ">>>" : "<<<", m_nHP);
        dest->DrawText(x, Sat(std::int64_t{y} - 12), RGB(255, 255, 255), line);
    }
}
