// What type classes call on an object: sounds and the choice of a target hero.
#include "engine/data/GameRecord.h"
#include "engine/sound/CKZSoundResource.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {

// Without a game record the game counts as one-player.
int PlayersInPlay(const CKZStage* stage) {
    const GameRecord* record = stage->Record();
    return record ? record->nPlayers : 1;
}

bool Alive(const CKZObject* hero) { return hero && !hero->m_bDead; }
bool Enabled(const CKZObject* hero) { return hero && hero->m_bEnabled; }
// The hero picked, or the other one when the pick is absent from the part.
CKZObject* Either(CKZObject* pick, CKZObject* other) { return pick ? pick : other; }

// Works on 64-bit values so that two far-apart int positions can't overflow the difference.
std::int64_t Distance(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

}  // namespace

// Silently does nothing when the object has no stage or the stage has no sound resource.
void CKZObject::PlaySound(int soundId, int volume, int pan) {
    if (m_pStage && m_pStage->m_pSoundResource) m_pStage->m_pSoundResource->MixerAddPlay(soundId, volume, pan);
}

// Keeps a target as long as it is enabled. A lost target is replaced, in a two-player game
// preferably by the other hero; an object without one takes the nearer living hero. With one
// player, hero 1 is preferred while alive. The result is null only when the part has neither hero.
void CKZObject::SelectTarget() {
    if (!m_pStage) return;
    CKZObject* h1 = m_pStage->m_pHero1;
    CKZObject* h2 = m_pStage->m_pHero2;
    const bool two = PlayersInPlay(m_pStage) == 2;
    if (m_pTargetHero) {
        if (m_pTargetHero->m_bEnabled) return;
        // Drops the steering bits set while following the lost target.
        m_byCommand = 0;
        if (!two)
            m_pTargetHero = Alive(h1) ? h1 : Either(h2, h1);
        else if (m_pTargetHero == h1)
            m_pTargetHero = Enabled(h2) ? h2 : Either(h1, h2);
        else
            m_pTargetHero = !Enabled(h1) ? Either(h2, h1) : h1;
        return;
    }
    if (!two) {
        m_pTargetHero = Alive(h1) ? h1 : Either(h2, h1);
        return;
    }
    if (!h1 || !h2) {
        m_pTargetHero = Either(h1, h2);
        return;
    }
    // Distance is the sum of both axes, not a straight line: 30 across and 40 down count as 70.
    const std::int64_t d1 = Distance(m_nX, h1->m_nX) + Distance(m_nY, h1->m_nY);
    const std::int64_t d2 = Distance(m_nX, h2->m_nX) + Distance(m_nY, h2->m_nY);
    CKZObject* nearer = d2 <= d1 ? h2 : h1;  // a tie goes to hero 2
    CKZObject* farther = nearer == h2 ? h1 : h2;
    // The farther hero is taken without a test of its own, so with both dead there is still a
    // target.
    m_pTargetHero = nearer->m_bDead ? farther : nearer;
}

// Chooses by vertical distance alone. In a two-player game it only switches between heroes already
// targeted, so the first choice has to come from elsewhere, such as SelectTarget.
void CKZObject::SelectTargetByHeight() {
    if (!m_pStage) return;
    CKZObject* h1 = m_pStage->m_pHero1;
    CKZObject* h2 = m_pStage->m_pHero2;
    // An absent hero gets distance 0, so each use of these values has to check that the hero
    // exists.
    const std::int64_t d1 = h1 ? Distance(m_nY, h1->m_nY) : 0;
    const std::int64_t d2 = h2 ? Distance(m_nY, h2->m_nY) : 0;
    if (h1 && d1 == 0) return;
    if (PlayersInPlay(m_pStage) != 2) {
        if (Alive(h1))
            m_pTargetHero = h1;
        else if (Alive(h2))
            m_pTargetHero = h2;
        return;
    }
    if (h1 && m_pTargetHero == h1) {
        // The margin of 64 stops the target flipping back and forth between heroes at similar
        // heights: with hero 2 at 40, hero 1 is kept up to 104 and dropped at 105.
        if (Alive(h2) && d1 > d2 + 64) m_pTargetHero = h2;
    } else if (h2 && m_pTargetHero == h2) {
        if (Alive(h1) && d2 > d1 + 64) m_pTargetHero = h1;
    }
}
