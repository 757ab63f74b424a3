/*
 * Turns counters, speeds and commands held on an object into changes of its position. Fall and
 * Settle set the contact bits, run the tile pass through ResolveTiles and then read the ground
 * bit, so that order matters. ApplySpeeds spends part of each speed as movement, while Patrol only
 * chooses a command, which the caller has to drive. Anchor and SetAnchor are inverses that convert
 * between world position and an offset from the game view.
 */
#include "objects/kit/Motion.h"

#include "objects/kit/Contact.h"
#include "stage/map/CKZMap.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <cstdint>

namespace kit {

namespace {

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

}  // namespace

void ResolveTiles(CKZObject* self) {
    // An object without a stage or a map gets no tile pass, and its contact bits stay as the
    // caller left them.
    CKZMap* map = self->m_pStage ? self->m_pStage->m_pMap : nullptr;
    if (!map) return;
    self->ResolveTileCollision(map->GetpBoundTileList(self->m_nTargetList, &self->m_rcBody));
}

void Fall(CKZObject* self, FallRule rule) {
    std::int64_t fall = std::int64_t{self->m_nFallCounter} + rule.add;
    // A counter of 14 with add 2 and limit 15 falls 15 this step.
    if (rule.limit > 0 && fall > rule.limit) fall = rule.limit;
    self->m_nFallCounter = Clamped(fall);
    // This must precede the tile pass: written afterwards, the bits would overwrite the contacts
    // just found, and the ground test below would read the wrong state.
    if (rule.bits) self->m_byTileBits = rule.bits;
    self->MoveDown(self->m_nFallCounter);
    ResolveTiles(self);
    if (self->m_byTileBits & CONTACT_GROUND) self->m_nFallCounter = 0;
}

void Settle(CKZObject* self) {
    self->m_byTileBits = CONTACT_AIR;
    ResolveTiles(self);
    if (self->m_byTileBits & CONTACT_GROUND) self->m_nFallCounter = 0;
}

void ApplySpeeds(CKZObject* self, SpeedRule rule) {
    const std::int64_t h = self->m_nHSpeed;
    if (rule.h > 0 && h != 0) {
        // With h -50 and divisor 20, d is 2: the object moves left 2 and the speed becomes -48.
        // Once the speed is within 19 of zero the quotient is 0 and it shrinks no further.
        const int d = Clamped(Abs(h) / rule.h);
        if (h < 0) {
            self->MoveLeft(d);
            self->m_nHSpeed = Shifted(self->m_nHSpeed, d);
        } else {
            self->MoveRight(d);
            self->m_nHSpeed = Shifted(self->m_nHSpeed, -std::int64_t{d});
        }
    }
    const std::int64_t v = self->m_nVSpeed;
    if (v < 0 && rule.up > 0) {
        const int d = Clamped(Abs(v) / rule.up);
        self->MoveUp(d);
        self->m_nVSpeed = Shifted(self->m_nVSpeed, d);
    } else if (v > 0 && rule.down > 0) {
        const int d = Clamped(v / rule.down);
        self->MoveDown(d);
        self->m_nVSpeed = Shifted(self->m_nVSpeed, -std::int64_t{d});
    }
}

void Drive(CKZObject* self, BYTE command) {
    self->m_byCommand = command;
    self->Control();
}

void DriveAt(CKZObject* self, BYTE command, float speed) {
    const float kept = self->m_fSpeedFactor;
    self->m_fSpeedFactor = speed;
    Drive(self, command);
    // The factor is put back, so the speed passed in does not leak into later control steps.
    self->m_fSpeedFactor = kept;
}

void Patrol(CKZObject* self, const CKZObject* other, int leg) {
    int& counter = self->m_nWalkCounter;
    // With leg 3 going left, the counter reads -3, -2, -1, 0 after four calls, each commanding
    // left; the fifth call picks a new direction. Without another object the leg goes right.
    if (counter == 0) {
        self->SelectTargetByHeight();
        const bool rightOfOther = other && self->m_nX > other->m_nX;
        counter = rightOfOther ? -leg : leg;
        self->m_byCommand = rightOfOther ? CMD_LEFT : CMD_RIGHT;
    } else if (counter < 0) {
        ++counter;
        self->m_byCommand = CMD_LEFT;
    } else {
        --counter;
        self->m_byCommand = CMD_RIGHT;
    }
}

// The stage is used unchecked here and in SetAnchor, so the object must already be on one. A spawn
// x of 100 with the view's left at 250 gives x 350.
void Anchor(CKZObject* self) {
    const RECT& view = self->m_pStage->m_rcView[LIST_GAME];
    self->m_nX = Shifted(self->m_nSpawnX, view.left);
    self->m_nY = Shifted(self->m_nSpawnY, view.top);
}

void SetAnchor(CKZObject* self) {
    const RECT& view = self->m_pStage->m_rcView[LIST_GAME];
    self->m_nSpawnX = Shifted(self->m_nX, -std::int64_t{view.left});
    self->m_nSpawnY = Shifted(self->m_nY, -std::int64_t{view.top});
}

void Grow(CKZObject* self, float by, float most) {
    if (self->m_fScale < most) self->m_fScale = std::min(self->m_fScale + by, most);
}

}  // namespace kit
