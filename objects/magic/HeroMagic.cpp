// The heroes' casts: what each hero's Magic action does in its frames after the start every
// cast shows (HeroStep.cpp), the spells chosen by the stage part, and the watch that ends a
// casting state whose spell is gone.
#include "objects/heroes/HeroTraits.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/magic/MagicKit.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"

#include <algorithm>

namespace {

using kit::Shifted;

// The spell of a stage part: by the part's number, the last of the ranges that reach it; a part
// outside 1..16 takes the fallback.
struct PartRange {
    int upTo;
    int value;
};
template <std::size_t N>
int ByPart(const PartRange (&ranges)[N], int part, int fallback) {
    if (part < 1 || part > 16) return fallback;
    for (const PartRange& r : ranges)
        if (part <= r.upTo) return r.value;
    return fallback;
}

POINT View(const CKZStage* stage) { return magic::GameView(stage); }

// ---- Tavro

enum TavroSpell { kSandstorm = 1, kLightning, kIce, kHugeflame, kWater, kAngel };
constexpr PartRange kTavroSpells[] = {{2, kSandstorm}, {4, kLightning}, {6, kIce}, {8, kHugeflame},
                                      {12, kWater},    {16, kAngel}};
constexpr int kHoldFrame = 4;      // the world holds from this frame of the cast
constexpr int kRunFrame = 8;       // and runs again from this one
constexpr int kEarlyFrame = 1;     // the lightning, the water and the angel come in this frame
constexpr int kLateFrame = 6;      // the sand storm and the huge flame in this one
constexpr int kIceShake = 80;      // the screen shakes this many steps while the ice comes

// A cast's spell in its frame, or in a later one when a late drawing skipped it, until the
// frame that clears the one-shot flag.
bool Due(const CKZObject* hero, int frame) {
    const int until = frame < kHoldFrame ? kHoldFrame : kRunFrame;
    return hero->m_nFrame >= frame && hero->m_nFrame < until && !hero->m_bOnce;
}

// Four of a chain's first members along the bottom of the screen, in random passes.
void Row(CKZObject* hero, CKZStage* stage, int type) {
    constexpr int kLeft = 140, kApart = 150, kBottom = 450;
    const POINT v = View(stage);
    for (int k = 0; k < 4; ++k) {
        CKZObject* spell =
            magic::SpawnAnchored(hero, type, Shifted(v.x, kLeft + kApart * k), Shifted(v.y, kBottom), hero);
        if (spell) magic::RandomOrder(spell, false);
    }
}

void Lightning(CKZObject* hero, CKZStage* stage) {
    constexpr int kX = 640, kY = 440, kLife = 600;
    const POINT v = View(stage);
    CKZObject* strike = kit::Spawn(hero, TYPE_TAVRO_LIGHTNING, Shifted(v.x, kX), Shifted(v.y, kY));
    if (!strike) return;
    magic::RandomOrder(strike, true);
    strike->m_nLife = kLife;
    strike->m_pOwner = hero;
}

// A wave of ice in frame `frame`: two rows of four blocks above the right of the screen, lower
// and heavier in each wave.
void IceWave(CKZObject* hero, CKZStage* stage, int frame) {
    const POINT v = View(stage);
    const int weight = frame == 2 ? 5 : frame == 4 ? 7 : frame == 6 ? 9 : 3;
    const int rows[][2] = {{400, 50}, {500, 10}};
    for (const auto& row : rows)
        for (int k = 0; k < 4; ++k) {
            CKZObject* ice = kit::Spawn(hero, TYPE_TAVRO_ICE1, Shifted(v.x, row[0] + 120 * k),
                                        Shifted(v.y, std::int64_t{20} * frame + row[1]));
            if (!ice) continue;
            ice->m_byFacing = FACING_LEFT;
            ice->m_pOwner = hero;
            ice->m_nParam1 = weight;
        }
}

// The ice: the screen shakes, then a wave in frames 2, 4 and 6 (the casting flag holds the
// frame of the next wave; a wave whose frame was skipped comes in the next frame drawn).
void Ice(CKZObject* hero, CKZStage* stage) {
    const int frame = hero->m_nFrame;
    if (frame <= 1) {
        hero->m_bCasting = 2;
        stage->m_pCamera->m_nShake = kIceShake;
    } else if (frame < kRunFrame) {
        if (frame >= std::max<int>(hero->m_bCasting, 2)) {
            hero->m_bCasting = static_cast<BYTE>(frame + 2);
            hero->m_bOnce = 1;
            kit::Sound(hero, 1021);
            IceWave(hero, stage, frame);
        }
    } else {
        if (hero->m_bOnce) {
            hero->m_nLife = 0;
            hero->m_bOnce = 0;
        }
        hero->m_bCasting = 0;
    }
}

void Water(CKZObject* hero, CKZStage* stage) {
    constexpr int kX = 840, kY = 430, kStrips = 22, kStripsLeft = -50, kStripWidth = 32, kStripsY = 460;
    const POINT v = View(stage);
    CKZObject* wave = magic::SpawnAnchored(hero, TYPE_TAVRO_WATER1, Shifted(v.x, kX), Shifted(v.y, kY), hero);
    if (!wave) return;
    for (int k = 0; k < kStrips; ++k)
        magic::SpawnAnchored(hero, TYPE_TAVRO_WATER_BACK, Shifted(v.x, kStripsLeft + kStripWidth * k),
                             Shifted(v.y, kStripsY), wave);
}

void Angel(CKZObject* hero, CKZStage* stage) {
    constexpr int kX = 600, kY = 430;
    const POINT v = View(stage);
    // The light that announces the angel comes on the game list (it appears with the spells,
    // whether or not the part has a front map).
    if (CKZObject* cue = kit::Spawn(hero, TYPE_TAVRO_ANGELISCOMMING, Shifted(v.x, kX), Shifted(v.y, kY)))
        cue->m_pOwner = hero;
}

// ---- Bexil

struct DragonCall {
    int type, sound;
};
constexpr PartRange kDragonParts[] = {{4, 0}, {8, 1}, {12, 2}, {16, 3}};
constexpr DragonCall kDragonCalls[] = {{TYPE_BEXIL_DRAGON1, 1046},
                                       {TYPE_BEXIL_DRAGON2, 1049},
                                       {TYPE_BEXIL_DRAGON3, 1052},
                                       {TYPE_BEXIL_DRAGON4, 1055}};
constexpr DragonCall kStrayDragon{TYPE_BEXIL_DRAGON3, 0};  // a part outside 1..16: no call heard

bool IsDragon(int type) {
    return type == TYPE_BEXIL_DRAGON1 || type == TYPE_BEXIL_DRAGON2 || type == TYPE_BEXIL_DRAGON3 ||
           type == TYPE_BEXIL_DRAGON4;
}

// The hero's dragon is still with it: active and in view.
bool DragonInView(const CKZObject* hero, CKZStage* stage) {
    for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) {
        const CKZObject* o = stage->GetListObject(MAP_GAME, i);
        if (o->m_pOwner == hero && IsDragon(o->m_nTypeId) && o->m_bActive && o->m_bInView) return true;
    }
    return false;
}

// ---- Sorrin

constexpr PartRange kSorrinLevels[] = {{4, 1}, {10, 2}, {16, 3}};

}  // namespace

void TavroMagic(CKZObject* hero, CKZStage* stage) {
    const int spell = ByPart(kTavroSpells, stage->m_nStage, kSandstorm);
    hero->m_byMagicLevel = static_cast<BYTE>(spell);
    CKZCamera* camera = stage->m_pCamera;
    const int frame = hero->m_nFrame;
    if (frame == kHoldFrame) {
        camera->m_bWorldRunning = 0;
        camera->FreezeEnemies(1);
        hero->m_bOnce = 0;
        if (spell != kIce) hero->m_bCasting = 0;
    }
    if (frame >= kRunFrame) camera->m_bWorldRunning = 1;
    if (spell == kIce) {
        Ice(hero, stage);
        return;
    }
    if (frame >= kRunFrame) {
        hero->m_bOnce = 0;
        return;
    }
    const bool early = spell == kLightning || spell == kWater || spell == kAngel;
    if (!Due(hero, early ? kEarlyFrame : kLateFrame)) return;
    hero->m_bOnce = 1;
    switch (spell) {
        case kSandstorm:
            kit::Sound(hero, 1019);
            Row(hero, stage, TYPE_TAVRO_SANDSTORM1);
            break;
        case kLightning:
            kit::Sound(hero, 1020);
            Lightning(hero, stage);
            break;
        case kHugeflame:
            kit::Sound(hero, 1022);
            Row(hero, stage, TYPE_TAVRO_HUGEFLAME1);
            break;
        case kWater:
            kit::Sound(hero, 1023);
            hero->m_bCasting = 1;
            Water(hero, stage);
            break;
        case kAngel:
            kit::Sound(hero, 1024);
            hero->m_bCasting = 1;
            Angel(hero, stage);
            break;
        default: break;
    }
}

void TavroWatch(CKZObject* hero, CKZStage*) {
    // The ice keeps the frame of its next wave in the casting flag: a cast that ended before
    // its frame 8 was drawn leaves nothing casting.
    if (hero->m_bCasting > 1) hero->m_bCasting = 0;
}

void BexilMagic(CKZObject* hero, CKZStage* stage) {
    const int part = ByPart(kDragonParts, stage->m_nStage, -1);
    const DragonCall& call = part < 0 ? kStrayDragon : kDragonCalls[part];
    CKZCamera* camera = stage->m_pCamera;
    const int frame = hero->m_nFrame;
    if (frame <= 1 && !hero->m_bOnce) {
        constexpr int kX = 520, kY = 390;
        hero->m_bOnce = 1;
        if (call.sound) kit::Sound(hero, call.sound);
        const POINT v = View(stage);
        CKZObject* dragon = kit::Spawn(hero, call.type, Shifted(v.x, kX), Shifted(v.y, kY));
        if (dragon) dragon->m_pOwner = hero;
        hero->m_bCasting = 1;
    }
    if (frame == 2 || frame == 3) {
        camera->m_bWorldRunning = 0;
        camera->FreezeEnemies(1);
    }
    if (frame >= 4) hero->m_bOnce2 = 0;
    if (frame >= 8 && hero->m_bOnce) {
        hero->m_bOnce = 0;
        camera->m_bWorldRunning = 1;
    }
}

void BexilWatch(CKZObject* hero, CKZStage* stage) {
    // The dragon ends the cast when it leaves; a dragon left behind out of view (the hero fell
    // and came back elsewhere) cannot, so the hero does.
    if (hero->m_bCasting && !DragonInView(hero, stage)) hero->m_bCasting = 0;
}

void SorrinMagic(CKZObject* hero, CKZStage* stage) {
    const int level = ByPart(kSorrinLevels, stage->m_nStage, 1);
    hero->m_byMagicLevel = static_cast<BYTE>(level);
    CKZCamera* camera = stage->m_pCamera;
    const int frame = hero->m_nFrame;
    if (level == 1) {  // the earthquake
        if (frame == 0) {
            hero->m_bOnce2 = 0;
        } else if (frame == 1) {
            hero->m_bOnce2 = 1;
        } else if (frame <= 5) {
            hero->m_bOnce2 = 0;
            camera->SaveLayerPositions();
            camera->Freeze();
        } else if (frame == 7) {
            if (!hero->m_bOnce2) {
                kit::Sound(hero, 1034);
                hero->m_bOnce2 = 1;
            }
            camera->Freeze();
            camera->Quake(2);
        } else {
            hero->m_bOnce2 = 0;
            camera->Resume();
            camera->RestoreLayerPositions();
        }
        return;
    }
    if (level == 2) hero->m_nSPSteps = 500;  // special attacks for a while
    if (frame <= 3) {
        if (level == 3) hero->m_bOnce = 0;
        camera->m_bWorldRunning = 0;
        camera->FreezeEnemies(1);
    } else if (frame >= 7) {
        camera->m_bWorldRunning = 1;
        BYTE& once = level == 2 ? hero->m_bOnce2 : hero->m_bOnce;
        if (once) return;
        once = 1;
        if (level == 2) {
            kit::Sound(hero, 1035);
            return;
        }
        kit::Sound(hero, 1036);
        hero->m_sUntouchable = 1000;
        if (CKZObject* blessing = kit::Spawn(hero, TYPE_SORRIN_GODBLESSYOU, hero->m_nX, hero->m_nY))
            blessing->m_pOwner = hero;
    }
}
