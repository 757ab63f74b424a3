#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/mechanisms/Mechanisms.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/script/CKZQuiz.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kNear = 350;          // screen pixels across
constexpr int kStartSound = 1210;
constexpr int kPrizes[] = {152, 153, 97, 96};  // by rand() & 3: gold, silver, blue potion, red potion

bool Living(const CKZObject* hero) { return hero && !hero->m_bDead; }

// A hero that does not hold the quiz back: near the trigger, dead, or not there at all.
bool Near(const CKZObject* hero, const CKZObject* trigger) {
    return !Living(hero) || kit::ScreenDx(hero, trigger) <= kNear;
}

// One prize thrown from `at` toward the middle, `hspeed` its way.
void Prize(CKZObject* trigger, int dx, int dy, int hspeed) {
    using namespace kit;
    const int type = kPrizes[crt::rand() & 3];
    CKZObject* item = Spawn(trigger, type, Shifted(trigger->m_nX, dx), Shifted(trigger->m_nY, dy), 6);
    if (!item) return;
    item->m_byFacing = trigger->m_byFacing;
    item->m_nVSpeed = -500;
    item->m_nLife = 20;  // not picked up at once
    item->m_nHSpeed = hspeed;
}

void Hurt(CKZObject* hero) {
    if (!Living(hero)) return;
    hero->SetAction(ACTION_DAMAGED);
    kit::LoseHp(hero, 1);
    hero->m_nInvincible = 100;
}

}  // namespace

void CQuiz::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) {
    using namespace kit;
    CKZObject* hero1 = stage->m_pHero1;
    CKZObject* hero2 = stage->m_pHero2;
    if (!self->m_bState && Near(hero1, self) && Near(hero2, self) && IsHero(other)) {
        Sound(self, kStartSound);
        self->m_bState = 1;
        stage->StartQuiz();
    }
    // The result, once, by every trigger of the part (its own start is not asked for).
    const CKZQuiz* quiz = stage->m_pQuiz;
    if (quiz && quiz->m_bAnswered == 1 && !self->m_bOnce) {
        self->m_bOnce = 1;
        if (quiz->m_byAnswer != quiz->m_byCorrect) {
            Hurt(hero1);
            Hurt(hero2);
        } else {
            if (Living(hero1)) Prize(self, -200, -10, 100);
            if (Living(hero2)) Prize(self, 0, 10, -100);
        }
    }
    self->m_nFrame = stage->m_bQuizMode == 1 ? 1 : 0;
}
