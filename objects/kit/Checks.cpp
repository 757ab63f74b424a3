/*
 * Small tests and state changes on a single object, written to be called again on each step. The
 * tests read the object's fields directly, and the distances and clock comparison are plain
 * arithmetic. Touchdown and OnceAt remember an earlier true answer in a flag stored on the object,
 * so two uses of the same flag on one object would disturb each other.
 */
#include "objects/kit/Checks.h"

#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace kit {

// An exact comparison: ground contact combined with another bit gives false, whereas Fall and
// Settle test the ground bit alone.
bool Landed(const CKZObject* o) { return o->m_byTileBits == CONTACT_GROUND; }

void Die(CKZObject* o) {
    o->SetAction(ACTION_DEATH);
    o->m_nHSpeed = 0;
    o->m_nVSpeed = 0;
}

void Kill(CKZObject* o) {
    Die(o);
    o->m_nHP = -1;
}

void ZeroHpToDying(CKZObject* o) {
    if (o->m_nHP == 0) o->m_nHP = -1;
}

bool OffScreen(const CKZObject* o, const ScreenArea& area) {
    return o->m_nScreenX < area.left || o->m_nScreenX > area.right || o->m_nScreenY < area.top ||
           o->m_nScreenY > area.bottom;
}

bool OffScreenAhead(const CKZObject* o, int right) {
    return (o->m_byFacing == FACING_LEFT && o->m_nScreenX < 0) ||
           (o->m_byFacing == FACING_RIGHT && o->m_nScreenX >= right);
}

namespace {

int Apart(int a, int b) { return Clamped(a > b ? std::int64_t{a} - b : std::int64_t{b} - a); }

}  // namespace

int ScreenDx(const CKZObject* a, const CKZObject* b) { return Apart(a->m_nScreenX, b->m_nScreenX); }
int ScreenDy(const CKZObject* a, const CKZObject* b) { return Apart(a->m_nScreenY, b->m_nScreenY); }

bool Touchdown(CKZObject* o) {
    // Air times 12, 3, 4 in successive calls answer false, true, false: 12 clears the flag, 3 sets
    // it, 4 finds it set.
    if (o->m_wAirTime >= 10) {
        o->m_bOnce2 = 0;
        return false;
    }
    if (o->m_bOnce2) return false;
    o->m_bOnce2 = 1;
    return true;
}

bool OnceAt(CKZObject* o, int action, int frame) {
    if (!InAction(o, action) || o->m_nFrame != frame) {
        o->m_bOnce = 0;
        return false;
    }
    if (o->m_bOnce) return false;
    o->m_bOnce = 1;
    return true;
}

bool RemoveAtFrame(CKZObject* o, int frame) {
    if (o->m_nFrame < frame || !o->m_pStage) return false;
    o->m_pStage->RemoveObject(o);
    return true;
}

// Unsigned subtraction carries across the wrap: since 0xFFFFFFF0 and now 0x10 give 0x20, 32 ms.
bool ClockPassed(DWORD now, DWORD since, DWORD ms) { return static_cast<DWORD>(now - since) >= ms; }

}  // namespace kit
