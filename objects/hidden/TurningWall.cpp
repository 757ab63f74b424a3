/*
 * Decides who counts as a walker and turns it; the walker's own life timer is the cooldown, so one
 * turned by either wall is held off from both.
 */
#include "objects/hidden/TurningWall.h"

#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"

namespace hidden {

namespace {

constexpr int kTurnCooldown = 50;  // the walker's steps before it can turn again

}  // namespace

bool IsWalkerAt(const CKZObject* wall, const CKZObject* other) {
    const bool walker = other->m_nCategory == CATEGORY_ENEMY || other->m_nCategory == CATEGORY_VILLAGER;
    return walker && other->m_nInvincible == 0 && kit::BodyOverlaps(other, wall->m_rcBody);
}

void StepAway(CKZObject* other, bool left, int distance) {
    if (left)
        other->MoveLeft(distance);
    else
        other->MoveRight(distance);
}

void Turn(CKZObject* other, bool left, int leg, bool steps) {
    if (other->m_nLife > 0) return;
    other->m_nLife = kTurnCooldown;
    if (other->m_nCategory == CATEGORY_VILLAGER) {
        other->m_nParam1 = other->m_nParam1 == 0 ? 1 : 0;  // the way it runs off once rescued
        StepAway(other, left, 10);
        return;
    }
    // The sign alone picks the new leg: with a leg of 300, 120 becomes -300, -40 becomes 300, and
    // 0 counts as positive.
    other->m_nWalkCounter = other->m_nWalkCounter >= 0 ? -leg : leg;
    if (steps) StepAway(other, left, 10);
}

}  // namespace hidden
