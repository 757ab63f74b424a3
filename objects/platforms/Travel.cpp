// The travelling platforms and the firebird.
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/Standing.h"
#include "objects/kit/TypeIds.h"
#include "objects/platforms/Platforms.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kPatterns = 40;
constexpr int kDropWait = 250;  // steps between two fires at least

struct Leg {
    int speed;      // pixels a step
    bool vertical;  // down first, else right first
    int length;     // the leg ends once more pixels than this are travelled
};

Leg LegOf(int p) { return Leg{(p / 5) % 4 + 1, p >= 20, (p % 5 + 1) * 100}; }

bool Travels(int p) { return p >= 0 && p < kPatterns; }

// `o` moves by the leg's speed along its axis: forward (right or down), or back on the way back.
void Along(CKZObject* o, const Leg& leg, bool back) {
    if (leg.vertical)
        back ? o->MoveUp(leg.speed) : o->MoveDown(leg.speed);
    else
        back ? o->MoveLeft(leg.speed) : o->MoveRight(leg.speed);
}

}  // namespace

bool TravelStep(CKZObject* self, CKZObject* other) {
    using namespace kit;
    self->SelectTarget();
    if (IsHeroAttack(other)) return false;
    const int p = self->m_nParam1;
    const Leg leg = LegOf(Travels(p) ? p : 0);
    if (Travels(p) && other == self->m_pTargetHero) {  // once a step
        self->m_nLife += leg.speed;
        Along(self, leg, self->m_bState);
        if (self->m_nLife > leg.length) {
            self->m_nLife = 0;
            self->m_bState = self->m_bState ? 0 : 1;
        }
    }
    if (BodyOverlaps(other, self->m_rcBody)) {
        other->m_bBlocked = 1;
        if (StandsOn(other, self)) {
            Stand(self, other, 14);
            if (Travels(p)) Along(other, leg, self->m_bState);  // the way it goes now, also at a turn
        }
    }
    return true;
}

void CFirebird::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    if (!TravelStep(self, other)) return;
    int& dropTimer = self->m_nSPSteps;
    if (other == self->m_pTargetHero && dropTimer > 0) --dropTimer;
    if (dropTimer > 0) return;
    // One fire at frame 0 of its animation, not one for each step the frame lasts.
    if (self->m_nFrame != 0) {
        self->m_bOnce = 0;
        return;
    }
    if (self->m_bOnce) return;
    self->m_bOnce = 1;
    kit::Spawn(self, TYPE_FIREBIRDFIRE, kit::Shifted(self->m_nX, -20), kit::Shifted(self->m_nY, 20));
    dropTimer = kDropWait;
}
