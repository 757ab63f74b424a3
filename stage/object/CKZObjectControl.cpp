// Steering by the command byte: facing, impulses and the action a key asks for, the control
// block's timers, and the impulses turned into speeds.
#include "engine/data/GameRecord.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr WORD kTimerLimit = 1024;  // a control timer above this (an underflow too) starts again at 0
constexpr float kHeroWalkFactor = 2.5f;

// Actions in which up does not start a slide.
bool BlocksSlide(int action) {
    switch (action) {
        case 9: case 10: case 13: case 14: case 27: case 28: case 31: case 32: case 25: case 26: return true;
        default: return false;
    }
}

}  // namespace

GameRecord* CKZObject::Record() const { return m_pStage ? m_pStage->Record() : nullptr; }

// Turns keys into one action request. Keys are read in a fixed order and a later one overwrites
// the request of an earlier one, so jump replaces walk and magic replaces both. Impulses depend on
// the action running before SetAction is called.
void CKZObject::Control() {
    const BYTE facing = m_byFacing;
    // A timer at 0 wraps to 65535 here, and the loop below sets it back to 0. The jump timer's
    // 1000 stays under the limit, so it survives until something else clears it.
    --m_wSlideTimer;
    --m_wDownTimer;
    for (WORD* timer : {&m_wAttackHold, &m_wJumpTimer, &m_wSpecialLatch, &m_wSlideTimer, &m_wDownTimer, &m_wTimer6,
                        &m_wTimer7})
        if (*timer > kTimerLimit) *timer = 0;
    if (m_wJumpTimer == 0) m_bJumpDone = 0;
    if (m_wSlideTimer == 0) m_bSlideDone = 0;
    if (m_wDownTimer == 0) m_bDown = 0;

    const bool hero = m_nCategory == CATEGORY_HERO;
    const bool standing = (m_byTileBits & CONTACT_GROUND) != 0;
    const bool airborne = (m_byTileBits & CONTACT_AIR) != 0;
    const bool onFloorOrInAir = standing || airborne;
    int request = 0;
    int pending = 0;

    if ((m_byCommand & CMD_LEFT) && m_wDownTimer == 0) {
        m_byFacing = FACING_LEFT;
        if (onFloorOrInAir) {
            // The push needs the walk to be running already: the first step of a key press only
            // requests the action, and later steps accelerate.
            if (m_nAction == 3) m_fLeftImpulse += hero ? 1.5f : 1.0f;
            if (m_nAction == 12) m_fLeftImpulse += 1.0f;
            if (m_nAction == 11) m_fLeftImpulse += 1.9f;
        }
        // Both directions ask for 3, since SetAction picks 3 or 4 from the facing set above.
        request = pending = 3;
    }
    if ((m_byCommand & CMD_RIGHT) && m_wDownTimer == 0) {
        m_byFacing = FACING_RIGHT;
        if (onFloorOrInAir) {
            if (m_nAction == 4) m_fRightImpulse += hero ? 1.5f : 1.0f;
            if (m_nAction == 11) m_fRightImpulse += 1.0f;
            if (m_nAction == 12) m_fRightImpulse += 1.9f;
        }
        request = pending = 3;
    }
    if (m_byCommand & CMD_DOWN) {
        if (m_wAirTime == 0 && !m_bJumpDone) {
            m_wDownTimer = static_cast<WORD>(m_wDownTimer + 2);
            m_bDown = 1;
            request = pending = 33;
        }
    } else {
        m_wDownTimer = 0;
        m_bDown = 0;
    }
    if (m_byCommand & CMD_UP) {
        if (!BlocksSlide(m_nAction) && m_wAirTime == 0 && !m_bJumpDone && !m_bDown && !m_bSlideDone) {
            if (onFloorOrInAir) {
                (m_byFacing == FACING_LEFT ? m_fRightImpulse : m_fLeftImpulse) += 2.0f;
                request = 17;
            }
            // With the decrement at the top, the timer gains 1 per step while up is held. From 0
            // it reads 2, 3 and so on to 17 on the 16th step; it is then set to 30, blocking a new
            // slide until it has run down.
            m_wSlideTimer = static_cast<WORD>(m_wSlideTimer + 2);
            if (m_wSlideTimer > 16) {
                m_bSlideDone = 1;
                m_wSlideTimer = 30;
            }
        }
    } else if (m_byCommand & CMD_ATTACK) {
        auto choose = [&]() {
            if (airborne) return 29;
            if (m_nAction == 11 || m_nAction == 12) return (m_byCommand & CMD_JUMP) ? 0 : 29;
            if (standing && !m_bJumpDone) return m_nSPSteps > 0 ? 15 : 1;
            return 0;
        };
        if (!m_bChargeAttack) {
            request = choose();
        } else {
            // A charged attack is read once per press; the hold counts how long it is kept down.
            if (m_wAttackHold == 0) {
                if (const int chosen = choose()) pending = chosen;
                m_wAttackHold = 1;
            } else {
                // The bit is removed from the stored command so that DecideNextAction does not see
                // the held key as a new attack. The request falls back to the walk or crouch noted
                // in pending.
                m_byCommand &= static_cast<BYTE>(~CMD_ATTACK);
                m_wAttackHold = static_cast<WORD>(m_wAttackHold + 1);
            }
            request = pending;
        }
    } else {
        m_wAttackHold = 0;
    }
    if (m_byCommand & CMD_JUMP) {
        if (m_bJumpLatch) {
            m_byCommand &= static_cast<BYTE>(~CMD_SPECIAL);
        } else if (!m_bJumpDone) {
            if (onFloorOrInAir) request = 11;
            if (m_nAction == 11 || m_nAction == 12) {
                // Rising starts at the second frame. The timer goes 2, 4, 6, 8 and the impulses
                // are 30, 22, 14 and 6, each skipped if vertical speed is already -450 or less.
                // The latch then demands a release of the key before another jump.
                if (m_nFrame >= 1) {
                    m_wJumpTimer = static_cast<WORD>(m_wJumpTimer + 2);
                    if (m_nVSpeed > -450) m_fUpImpulse += static_cast<float>(38 - 4 * m_wJumpTimer);
                    if (m_wJumpTimer > 6) {
                        m_bJumpDone = 1;
                        m_wJumpTimer = 1000;
                        m_bJumpLatch = 1;
                    }
                }
            } else {
                m_bMayChange = 1;
                m_byAnimMode = 0;
            }
        }
    } else {
        m_bJumpLatch = 0;
    }
    bool magic = false;
    if (m_byCommand & CMD_SPECIAL) {
        // The latch is set even if the magic cannot start, so each press gives a single attempt.
        if (m_wSpecialLatch == 0) {
            m_wSpecialLatch = 1;
            if (!m_bJumpDone && !m_bCasting && CanStartMagic() == 1 && onFloorOrInAir) {
                request = 7;
                magic = true;
            }
        }
    } else {
        m_wSpecialLatch = 0;
    }
    // With no request, a walk turns into standing only from its third frame on, so a short tap
    // still shows some steps.
    if (!magic && request == 0 && onFloorOrInAir && (m_nAction == 3 || m_nAction == 4) && m_nFrame >= 2) request = 5;

    // A disabled object still runs its timers and latches, but its facing is restored and it gets
    // neither action nor speed.
    if (!m_bEnabled) {
        m_fLeftImpulse = m_fRightImpulse = m_fUpImpulse = m_fDownImpulse = 0.0f;
        m_byFacing = facing;
        return;
    }
    SetAction(request);
    ApplyVelocity();
}

// Up and left are negative. Each of the two steps truncates toward zero, so fractions are lost: a
// hero at speed 10 with left impulse 1.5 goes to 6.25 and keeps 6. The fixed walk factor replaces
// the speed factor only for a hero's horizontal speed.
void CKZObject::ApplyVelocity() {
    const float f = m_fSpeedFactor;
    const float k = m_nCategory == CATEGORY_HERO ? kHeroWalkFactor : f;
    m_nVSpeed = TruncToInt(static_cast<float>(TruncToInt(static_cast<float>(m_nVSpeed) - f * m_fUpImpulse)) +
                           f * m_fDownImpulse);
    m_nHSpeed = TruncToInt(static_cast<float>(TruncToInt(static_cast<float>(m_nHSpeed) - k * m_fLeftImpulse)) +
                           k * m_fRightImpulse);
    m_fLeftImpulse = m_fRightImpulse = m_fUpImpulse = m_fDownImpulse = 0.0f;
}

// Only checks; the stock is untouched. The player is found by matching the type id to the record's
// hero slots, and the first match decides.
int CKZObject::CanStartMagic() {
    if (m_nAction == 7 || m_nAction == 8) return 0;
    const GameRecord* record = Record();
    if (!record) return 0;
    for (int player = 0; player < 2; ++player)
        if (record->nHero[player] == m_nTypeId) return record->nMagic[player] > 0 ? 1 : 0;
    return 0;
}
