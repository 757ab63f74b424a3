/*
 * Runs one step of a boss from its BossRule: the boss bar and death check come first, then the
 * stun gate, the walk and strike, the rule's attack objects, and last the waking. m_bState marks a
 * boss awake, and m_bDying lets its death start only once. The helpers in the boss namespace also
 * serve the act functions and the boss parts, which keep their own steps.
 */
#include "objects/bosses/Bosses.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr BYTE kAllOnScreen = 100;  // what a dying boss takes from everything on the screen

// The moment it dies.
void Dies(CKZObject* self, CKZStage* stage, const BossRule& rule) {
    self->SetAction(ACTION_DEATH);
    self->m_bDying = 1;
    // With AtFrames the battle's end and the cheer are left to Dying, which waits for Death frames
    // 0 and 1.
    if (rule.end != BossEnd::AtOnce) return;
    if (rule.freesHero) self->m_byAnimMode = 0;
    stage->EndBossBattle();
    CKZObject* hero = boss::Cheering(self);
    if (!hero) return;
    if (rule.freesHero) hero->m_bMayChange = 1;
    hero->SetAction(ACTION_JOY);
}

// Every step of its Death action.
void Dying(CKZObject* self, CKZStage* stage, const BossRule& rule) {
    self->m_byAnimMode = 0;
    CKZObject* hero = boss::Cheering(self);
    if (rule.end == BossEnd::AtFrames) {
        if (self->m_nFrame == 0) stage->EndBossBattle();
        if (self->m_nFrame == 1 && hero) hero->SetAction(ACTION_JOY);
        return;
    }
    if (rule.hurtsAllWhileDying && stage->m_pCamera) stage->m_pCamera->DamageAllOnScreen(kAllOnScreen);
    if (rule.cheersWhileDying && hero) hero->SetAction(ACTION_JOY);
}

}  // namespace

void FallMove(CKZObject* self, CKZStage*) { CBossCharacter::Fall(self); }

// The bounds belong to the faster gait: exactly 20 hit points gives 4.0, exactly 10 gives 6.0.
float TekmorGait(const CKZObject* self) { return self->m_nHP > 20 ? 2.0f : self->m_nHP > 10 ? 4.0f : 6.0f; }

namespace boss {

void Wake(CKZObject* self, CKZStage* stage) {
    self->m_bState = 1;
    stage->BeginBossBattle();
}

CKZObject* Cheering(const CKZObject* self) {
    return kit::IsHero(self->m_pTargetHero) ? self->m_pTargetHero : nullptr;
}

int FireWindow(CKZObject* o, int action, std::initializer_list<Window> windows) {
    if (!kit::InAction(o, action)) return -1;
    int index = 0;
    for (const Window& w : windows) {
        if (o->m_nFrame >= w.first && o->m_nFrame <= w.last) {
            // One flag serves all windows, so two windows need a frame between them to rearm it.
            // With {0, 1} and {6, 8}, frame 0 returns 0, frame 1 returns -1, frames 2 to 5 clear
            // the flag and frame 6 returns 1.
            if (o->m_bOnce) return -1;
            o->m_bOnce = 1;
            return index;
        }
        ++index;
    }
    o->m_bOnce = 0;
    return -1;
}

}  // namespace boss

void BossStep(CKZObject* self, CKZObject* other, CKZStage* stage, const BossRule& rule) {
    using namespace kit;
    ShowBossBar(stage, self->m_pCharacter->m_Default.m_nHP, self->m_nHP);
    ZeroHpToDying(self);
    if (self->m_nHP < 0 && !self->m_bDying) Dies(self, stage, rule);
    // A stunned boss can still begin to die above, but its timer, attacks and Dying wait until the
    // stun ends.
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (self->m_bState && !(rule.holdsInTalk && stage->m_bTalkMode)) {
        // The rule is shared and constant, so the gait's speed goes into a copy made for this
        // step.
        StrikeRule strike = rule.strike;
        if (rule.gait) strike.walk = rule.gait(self);
        if (rule.leapEvery)
            LeapOrStrike(self, other, rule.leapEvery, strike);
        else
            WalkAndStrike(self, other, strike);
    }
    if (rule.act) rule.act(self, other, stage);
    if (InAction(self, ACTION_DAMAGED)) {
        if (!self->m_bState)
            boss::Wake(self, stage);
        else if (rule.damagedStays)
            return;
    }
    if (InAction(self, ACTION_DEATH)) Dying(self, stage, rule);
    if (!self->m_bState && IsHero(other)) boss::Wake(self, stage);
}
