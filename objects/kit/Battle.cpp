/*
 * Drives a boss through its turn: show its bar, close in on the other object, strike within reach,
 * or leap on a clock tick. LeapOrStrike chooses between the jump and WalkAndStrike, and Leap
 * carries the jump out by animation frame. The life timer spaces strikes and leaps alike, since
 * both wait for it and set it, while m_bOnce keeps one landing place per leap.
 */
#include "objects/kit/Battle.h"

#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "platform/Platform.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace kit {

namespace {

constexpr int kGlideStep = 3;     // pixels a gliding boss moves a step
constexpr int kLeapLife = 50;     // the life timer a leap sets
constexpr int kLeapAgain = 13;    // the Jump frame from which it may leap again
constexpr int kLeapHeight = 200;  // it lands this far above its first place
constexpr int kLeapApart = 100;   // the five landing places lie this far apart

bool InWalkOrAttack(const CKZObject* self) { return self->m_nAction >= ACTION_ATTACK && self->m_nAction <= 4; }

}  // namespace

void ShowBossBar(CKZStage* stage, int maxHp, int hp) {
    CKZStageInterface* hud = stage->m_pInterface;
    if (!hud) return;
    hud->m_bShowBossBar = 1;
    hud->m_fBossMaxHP = static_cast<float>(maxHp);
    hud->m_fBossHP = static_cast<float>(hp);
}

void WalkAndStrike(CKZObject* self, const CKZObject* other, const StrikeRule& rule) {
    const bool hero = other->m_nTypeId >= 1 && other->m_nTypeId <= 3;
    // A hero 400 away is walked toward, one at 180 is struck and one at 601 makes the boss stand;
    // a non-hero at 400 is already too far.
    const int near = hero ? 180 : 200, far = hero ? 600 : 300;
    const int d = ScreenDx(other, self);
    const bool leftOfIt = self->m_nX > other->m_nX;
    if (d > near && d <= far) {
        if (rule.glide)
            self->m_nX = Shifted(self->m_nX, leftOfIt ? -kGlideStep : kGlideStep);
        else
            DriveAt(self, leftOfIt ? CMD_LEFT : CMD_RIGHT, rule.walk);
        return;
    }
    if (d > far) {
        self->m_byCommand = 0;
        return;
    }
    const CKZObject* target = self->m_pTargetHero;
    if (rule.needsTarget && !target) return;
    if (self->m_nLife > 0) {
        if (!rule.keepsCommand) self->m_byCommand = 0;
        return;
    }
    // Reach is measured to other, but the answer watches the target hero, which may be a different
    // object.
    const bool answers = target && InAction(target, ACTION_ATTACK) && (!rule.answerAbove || target->m_nY < self->m_nY);
    if (answers) {
        const bool sp = !rule.answerAbove || crt::rand() % 2 == 0;
        self->SetAction(sp ? ACTION_SP_ATTACK : ACTION_ATTACK);
        self->m_nLife = rule.answerLife;
    } else if (!InAction(self, ACTION_SP_ATTACK)) {
        self->SetAction(ACTION_ATTACK);
        self->m_nLife = rule.strikeLife;
    }
}

void LeapOrStrike(CKZObject* self, const CKZObject* other, int every, const StrikeRule& rule) {
    const bool jumping = InAction(self, ACTION_JUMP);
    // The test of every comes before the modulo, so 0 turns leaping off instead of dividing by
    // zero.
    if (!InWalkOrAttack(self) && every > 0 && timeGetTime() % static_cast<DWORD>(every) == 0) {
        if (jumping) return;
        if (self->m_nLife <= 0) {
            self->SetAction(ACTION_JUMP);
            self->m_nLife = kLeapLife;
        } else {
            self->m_byCommand = 0;
        }
    } else if (!jumping) {
        WalkAndStrike(self, other, rule);
    }
}

void Leap(CKZObject* self, int landFrame) {
    const int frame = self->m_nFrame;
    if (frame == 1 || frame == 2) {
        self->m_nVSpeed = -100;
        self->m_bOnce = 0;
    }
    // With a landFrame of 1, 2 or 13 and up, the flag would be cleared in each call at that frame,
    // so the place could change from call to call.
    if (frame == landFrame) {
        if (!self->m_bOnce) {
            self->m_bOnce = 1;
            crt::srand(timeGetTime());
            self->m_dwTypeField = static_cast<DWORD>(crt::rand() % 5);  // the landing place, kept for the frame
        }
        // Draws 0 to 4 become -2 to 2, so 0 lands 200 left of the first x and 4 lands 200 right.
        const std::int64_t place = std::int64_t{self->m_dwTypeField % 5} - 2;
        self->m_nX = Shifted(self->m_nSpawnX, place * kLeapApart);
        self->m_nY = Shifted(self->m_nSpawnY, -kLeapHeight);
    }
    if (frame >= kLeapAgain) self->m_bOnce = 0;
}

}  // namespace kit
