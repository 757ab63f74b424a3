// The hero step: what every hero does in every call of its Process after its base (once for
// each contact object of the world step, so everything here may run several times a step:
// spawns and sounds are guarded by the one-shot and charge flags).
#include "engine/data/GameRecord.h"
#include "objects/heroes/HeroTraits.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Players.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>

namespace {

using kit::InAction;

constexpr int kFullSound = 1201;
// Where the charge marks appear beside the hero, by its facing.
constexpr kit::Beside kSteadyAt{.left = 80, .right = 80, .dy = 100, .none = 80};
constexpr kit::Beside kFireAt{.left = 110, .right = 120, .dy = 100};
constexpr kit::Beside kReadyAt{.left = 120, .right = 100, .dy = 100};
constexpr WORD kDropAfter = 10;   // steps in the air without a jump before the hero drops
constexpr int kCastGuard = 100;   // the start-magic guard while a cast has started
constexpr int kRevivedInvincible = 100;

// The member of an action pair the hero's facing picks.
int Facing(const CKZObject* o, int action) { return o->m_byFacing == FACING_LEFT ? action : action + 1; }

// A frame of the current action, at most its last: the hero's frame numbers stay within the
// frames its sprites have.
int FrameOf(const CKZObject* o, int frame) {
    const int count = o->m_pCharacter ? o->m_pCharacter->GetFrameCount(o->m_nAction) : 0;
    return std::clamp(frame, 0, std::max(count - 1, 0));
}

void SetFrame(CKZObject* o, int frame) { o->m_nFrame = FrameOf(o, frame); }

// Death starts, also from an action that refuses a change (a hurt, a jump attack, a cast).
void StartDeath(CKZObject* self) {
    self->SetAction(ACTION_DEATH);
    if (InAction(self, ACTION_DEATH)) return;
    self->m_bMayChange = 1;
    self->StartAction(Facing(self, ACTION_DEATH));
}

// The end of a death, decided once: the hero comes back with a life of its player's, or is out
// of the game.
void Decide(CKZObject* self, CKZStage* stage) {
    self->m_bDying = 0;
    GameRecord* record = kit::RecordOf(stage);
    const int player = kit::PlayerOf(stage, self);
    if (record && player && record->nLives[player - 1] >= 0) {
        --record->nLives[player - 1];
        self->m_bEnabled = 1;
        self->m_byAnimMode = 0;
        self->m_nInvincible = kRevivedInvincible;
        self->m_nHP = self->m_pCharacter->m_Default.m_nHP;
        return;
    }
    if (record && record->nPlayers > 0) --record->nPlayers;
    self->m_bActive = 0;
    self->m_bContact = 0;
    self->m_bDead = 1;
    self->m_bHidden = 1;
}

// Hit points at 0 or below start Death; a Death that ran out before its deciding frame (its
// frames skipped by a late drawing, or fewer than the hero's number) decides the revival now.
void Dying(CKZObject* self, CKZStage* stage) {
    if (self->m_nHP == 0) self->m_nHP = -1;
    if (self->m_nHP >= 0 || !self->m_bActive) return;
    if (InAction(self, ACTION_DEATH)) {
        self->m_bDying = 1;
    } else if (self->m_bDying) {
        Decide(self, stage);
    } else {
        StartDeath(self);
        self->m_bDying = 1;
    }
}

// A hero that walked off a ledge drops as from the top of a jump that can rise no more.
void Drop(CKZObject* self) {
    if (self->m_wAirTime <= kDropAfter || InAction(self, ACTION_JUMP) || InAction(self, ACTION_JUMP_ATTACK)) return;
    self->SetAction(ACTION_JUMP);
    if (!InAction(self, ACTION_JUMP)) return;  // refused (dying, hurt): nothing of the jump is written
    SetFrame(self, 1);
    self->m_bJumpDone = 1;
    self->m_wJumpTimer = 1000;
}

// The charge: the ready mark while the attack key is held past the ready threshold, the full
// mark and its flash past the full one.
void Charge(CKZObject* self, const HeroTraits& t) {
    using namespace kit;
    const int held = self->m_wAttackHold;
    if (held > t.fullAbove) {
        self->m_byFlag3 = 0;
        if (self->m_byFlag2) return;
        self->m_byFlag2 = 1;
        Sound(self, kFullSound);
        for (auto [type, at] : {std::pair{TYPE_HY_STEADY, kSteadyAt}, std::pair{TYPE_HY_FIRE, kFireAt}})
            if (CKZObject* mark = SpawnBeside(self, type, at)) mark->m_pOwner = self;
    } else if (held > t.readyAbove) {
        if (self->m_byFlag3) return;
        self->m_byFlag3 = 1;
        Sound(self, t.readySound);
        if (CKZObject* mark = SpawnBeside(self, TYPE_HY_READY, kReadyAt)) mark->m_pOwner = self;
    } else {
        self->m_byFlag3 = 0;
    }
}

// The key let go at full charge: the charged shot is due, fired by the attack it starts.
void Release(CKZObject* self, const HeroTraits& t) {
    if (!self->m_byFlag2 || self->m_wAttackHold != 0) return;
    self->m_byFlag1 = 1;
    self->m_wAttackHold = 0;
    const bool jumping = InAction(self, ACTION_JUMP);
    if (t.jumpRelease)
        self->SetAction(jumping ? ACTION_JUMP_ATTACK : ACTION_ATTACK);
    else if (!jumping)
        self->SetAction(ACTION_ATTACK);
}

void Attack(CKZObject* self, const HeroTraits& t) {
    if (self->m_nFrame >= t.shotFrom && self->m_nFrame <= t.shotTo)
        t.fire(self, t, ShotAction::Attack);
    else
        self->*t.outside = 0;
}

void JumpAttack(CKZObject* self, const HeroTraits& t) {
    const int frame = self->m_nFrame;
    if (t.jumpShots) {
        if (frame <= 1) {
            t.fire(self, t, ShotAction::JumpAttack);
        } else {
            self->m_bOnce = 0;
            self->m_bOnce2 = 0;
        }
    } else if (frame == 0) {
        self->m_bOnce = 0;
        self->m_bOnce2 = 0;
    } else if (frame >= 2) {
        self->m_bOnce = 0;
    }
    // Back on the ground: the jump attack stops where it is, once.
    if (frame != 0 && self->m_wAirTime == 0 && !self->m_bOnce2) {
        self->m_bOnce2 = 1;
        self->m_nHSpeed = 0;
        self->m_byAnimMode = 0;
    }
}

// The frames of a jump: held on the landing-wait frame while in the air, on to the landing
// frame once down, where the hero stops with its landing sound.
void Landing(CKZObject* self, const HeroTraits& t) {
    const int wait = FrameOf(self, t.landWait);
    const int land = FrameOf(self, t.land);
    if (self->m_wAirTime == 0 && self->m_nFrame != wait && self->m_nFrame != land && self->m_nFrame >= 2)
        self->m_nFrame = wait;
    if (self->m_nFrame < wait) {
        self->m_bOnce = 0;
        self->m_bOnce2 = 0;
        self->m_byAnimMode = 0;
    }
    if (self->m_nFrame == wait) {
        self->m_byAnimMode = 1;
        if (!self->m_bJumpDone) {
            self->m_nFrame = land;
            self->m_byAnimMode = 0;
        }
    }
    if (self->m_nFrame == land && self->m_wAirTime == 0) {
        self->m_nHSpeed -= self->m_nHSpeed / 2;
        if (!self->m_bOnce2) {
            self->m_bOnce2 = 1;
            self->m_nHSpeed = 0;
            kit::Sound(self, t.landSound);
            self->m_byAnimMode = 0;
        }
    }
}

// The start every cast shows, then the hero's spells.
void Magic(CKZObject* self, CKZStage* stage, const HeroTraits& t) {
    if (self->m_nFrame == 1 || self->m_nFrame == 2) {
        if (self->m_nParam2 == 0) {
            self->m_nParam2 = kCastGuard;
            kit::StartMagic(self);
        }
    } else {
        self->m_nParam2 = 0;
    }
    if (t.magic) t.magic(self, stage);
}

void Revival(CKZObject* self, CKZStage* stage, const HeroTraits& t) {
    self->m_bEnabled = 0;
    if (self->m_nHP < 0 && self->m_bActive && self->m_nFrame >= FrameOf(self, t.deathFrame)) Decide(self, stage);
}

}  // namespace

void HeroStep(CKZObject* self, CKZStage* stage, const HeroTraits& t) {
    Dying(self, stage);
    Drop(self);
    Charge(self, t);
    Release(self, t);
    switch (self->m_nAction) {
        case ACTION_ATTACK: case ACTION_ATTACK + 1: Attack(self, t); break;
        case ACTION_DEATH: case ACTION_DEATH + 1: Revival(self, stage, t); break;
        case ACTION_MAGIC: case ACTION_MAGIC + 1: Magic(self, stage, t); break;
        case ACTION_JUMP: case ACTION_JUMP + 1: Landing(self, t); break;
        case ACTION_JUMP_ATTACK: case ACTION_JUMP_ATTACK + 1: JumpAttack(self, t); break;
        default:
            if (t.idleClears) {
                self->m_bOnce = 0;
                self->m_bOnce2 = 0;
            }
            break;
    }
    if (t.watch && !InAction(self, ACTION_MAGIC)) t.watch(self, stage);
    if (self->m_nHP > 0) self->m_bEnabled = 1;
}
