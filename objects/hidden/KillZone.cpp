#include "engine/data/GameRecord.h"
#include "objects/hidden/Hidden.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Players.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

void PutAt(CKZObject* hero, int x, int y) {
    hero->m_nX = x;
    hero->m_nY = y;
}

// The first respawn marker of the game list in view, or null.
CKZObject* MarkerInView(CKZStage* stage) {
    for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) {
        CKZObject* o = stage->GetListObject(MAP_GAME, i);
        if (o->m_bInView && o->m_nTypeId == TYPE_HIDDEN_0L) return o;
    }
    return nullptr;
}

// Back where the hero last left the ground, thrown up (and to the left when `h` is not 0).
void BackToGround(CKZObject* hero, int v, int h) {
    PutAt(hero, hero->m_nGroundX, hero->m_nGroundY);
    hero->m_nVSpeed = v;
    hero->m_nHSpeed = h;
}

// A partner standing on the ground, to put the hero beside; a partner out of play never counts.
bool Standing(const CKZObject* partner) { return kit::InPlay(partner) && partner->m_wAirTime < 1; }

}  // namespace

void KillZone(CKZObject* zone, CKZObject* other, CKZStage* stage, bool smoke) {
    using namespace kit;
    if (!BodyOverlaps(other, zone->m_rcBody)) return;
    if (other->m_nCategory == CATEGORY_ENEMY) {
        other->m_nHP = -1;
        return;
    }
    // A hero that is out of play (parked, fallen for good) is not brought back by a fall.
    if (!IsHero(other) || !InPlay(other)) return;
    if (!InAction(other, ACTION_DEATH)) other->SetAction(ACTION_DEATH);
    other->m_nHP = 0;
    other->m_nHSpeed = 0;
    other->m_nVSpeed = 0;

    if (CKZObject* marker = MarkerInView(stage)) {
        PutAt(other, marker->m_nX, marker->m_rcFrame.top);
        other->m_nVSpeed = -500;
        // The smoke shows where the hero comes back, and stays there: owned by nobody (smoke
        // follows its owner, and the zone would pull it back down into the pit).
        if (smoke) {
            if (CKZObject* puff = Spawn(zone, TYPE_EFFECT_SMOKE, other->m_nX, other->m_nY)) puff->m_fScale = 2.0f;
        }
        return;
    }
    const GameRecord* record = RecordOf(stage);
    if (!record || record->nPlayers != 2) {
        BackToGround(other, -500, -200);
        return;
    }
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    if (!h1) return;
    if (other == h1) {
        if (!h2 || h2 == other) return;
        if (Standing(h2))
            PutAt(other, h2->m_nX, h2->m_nY);
        else
            BackToGround(other, -600, other->m_nHSpeed);
        return;
    }
    if (Standing(h1))
        PutAt(other, h1->m_nX, h1->m_nY);
    else
        BackToGround(other, -500, -200);
}
