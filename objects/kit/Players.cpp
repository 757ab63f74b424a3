/*
 * Answers questions about heroes and the game record from stage pointers, telling players apart by
 * pointer identity.
 */
#include "objects/kit/Players.h"

#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <climits>

namespace kit {

int PlayerOf(const CKZStage* stage, const CKZObject* hero) {
    // A null hero has to leave here, or it would equal an empty hero slot and count as a player.
    if (!stage || !hero) return 0;
    if (hero == stage->m_pHero1) return 1;
    if (hero == stage->m_pHero2) return 2;
    return 0;
}

GameRecord* RecordOf(const CKZStage* stage) { return stage ? stage->Record() : nullptr; }

void CountUp(int& count) {
    if (count < INT_MAX) ++count;
}

bool InPlay(const CKZObject* hero) { return hero && hero->m_bActive && !hero->m_bDead; }

}  // namespace kit
