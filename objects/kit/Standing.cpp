/*
 * Corrects the position and state of an object that meets a solid one. StandsOn is the test and
 * Stand the correction, so callers are expected to pair them; DoorBlock does its own overlap test
 * and falls back on PushAside.
 */
#include "objects/kit/Standing.h"

#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace kit {

bool StandsOn(const CKZObject* o, const CKZObject* platform) {
    return BodyOverlaps(o, platform->m_rcBody) && o->m_nY < platform->m_nY;
}

void Stand(const CKZObject* platform, CKZObject* o, int deepLift) {
    // Feet at 210 on a top at 200 give depth 10 and lift by 10; at 220 the depth is 20 and
    // deepLift applies.
    const std::int64_t depth = std::int64_t{o->m_rcBody.bottom} - platform->m_rcBody.top;
    o->m_nY = Shifted(o->m_nY, -(depth <= 15 ? depth : deepLift));
    // Upward speed is negative: -100 becomes -200, which then fails the -180 test, so it is not
    // doubled again.
    if (InAction(o, ACTION_JUMP) && o->m_nFrame <= 1 && o->m_nVSpeed > -180)
        o->m_nVSpeed = Clamped(std::int64_t{o->m_nVSpeed} * 2);
    o->m_byTileBits = CONTACT_GROUND;
    o->m_wJumpTimer = 0;
    o->m_bJumpDone = 0;
    o->m_wAirTime = 0;
    o->m_byAnimMode = 0;
}

void PushAside(const CKZObject* wall, CKZObject* o, int extra) {
    if (o->m_nX >= wall->m_nX) {
        // The overlap is measured towards the side the object leaves by: 40 pixels move it 2, so a
        // deep overlap takes several steps to clear.
        o->MoveRight(Clamped((std::int64_t{wall->m_rcBody.right} - o->m_rcBody.left) / 20));
        if (extra) o->MoveRight(extra);
    } else {
        o->MoveLeft(Clamped((std::int64_t{o->m_rcBody.right} - wall->m_rcBody.left) / 20));
        if (extra) o->MoveLeft(extra);
    }
}

void DoorBlock(const CKZObject* door, CKZObject* o, bool stopRise) {
    // The letter is tested here because BodyOverlaps ignores it.
    if (o->m_cBodyLetter == 'X' || !BodyOverlaps(o, door->m_rcBody)) return;
    if (o->m_nY > door->m_nY && InAction(o, ACTION_JUMP) && o->m_nX > door->m_rcBody.left &&
        o->m_nX < door->m_rcBody.right) {
        o->MoveDown(Clamped(std::int64_t{door->m_rcBody.bottom} - o->m_rcBody.top));
        if (stopRise) o->m_nVSpeed = 0;
        return;
    }
    PushAside(door, o, 1);
    o->m_nHSpeed = 0;
    o->m_bBlocked = 1;
}

}  // namespace kit
