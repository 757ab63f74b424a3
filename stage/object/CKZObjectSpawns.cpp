// Services of an object that spawn other objects: explosions and the start of a magic.
#include "engine/data/GameRecord.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Adds in 64 bits and clamps, so a spawn beside an object at the edge of the int range doesn't
// wrap round.
int Offset(int v, int d) { return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} + d, INT_MIN, INT_MAX)); }

}  // namespace

// The pattern number is also the count of explosions, 1 to 4. Any other number spawns nothing and
// returns null, but the object is still removed, marked exploded and heard. Only the last
// explosion is returned.
CKZObject* CKZObject::Explode(int pattern, float scale, BYTE grow) {
    // Position and stage are read again below, so removal must leave this object's fields in
    // place.
    if (m_pStage) m_pStage->RemoveObject(this);
    m_nHP = HP_EXPLODED;
    PlaySound(SOUND_EXPLOSION, 0, 0);
    struct At {
        int dx, dy;
    };
    // Row pattern - 1 holds that many offsets from the object's position; the unfilled entries of
    // shorter rows are zero and are not read.
    static const At kPatterns[4][4] = {{{50, 25}},
                                        {{0, 25}, {100, 25}},
                                        {{0, -25}, {-50, 25}, {50, 25}},
                                        {{0, 25}, {100, 25}, {50, -55}, {50, 105}}};
    if (pattern < 1 || pattern > 4 || !m_pStage) return nullptr;
    CKZObject* last = nullptr;
    for (int i = 0; i < pattern; ++i) {
        const At& at = kPatterns[pattern - 1][i];
        const ObjectPlacement placement{TYPE_EXPLOSION, Offset(m_nX, at.dx), Offset(m_nY, at.dy), 0, 0, 0, 0};
        last = m_pStage->ObjectGenerating(MAP_GAME, &placement, 0);
        last->m_fScale = scale;
        last->m_byFlag1 = grow;
    }
    return last;
}

// Returns 1 once a magic has been paid for and its mark spawned, otherwise 0 with nothing spent.
int CKZObject::StartMagic() {
    GameRecord* record = Record();
    if (!record || !m_pStage) return 0;
    for (int player = 0; player < 2; ++player) {
        // The player is found by hero type, and the first match settles the result.
        if (record->nHero[player] != m_nTypeId) continue;
        if (record->nMagic[player] < 1) return 0;
        --record->nMagic[player];
        // The mark's distance to the right of x depends on the facing: 102 facing right, 128
        // facing left.
        const int dx = m_byFacing == FACING_RIGHT ? 102 : m_byFacing == FACING_LEFT ? 128 : 0;
        const ObjectPlacement placement{TYPE_MAGIC_START, Offset(m_nX, dx), Offset(m_nY, 40), 0, 0, 0, 0};
        m_pStage->ObjectGenerating(MAP_GAME, &placement, 0)->m_pOwner = this;
        return 1;
    }
    return 0;
}
