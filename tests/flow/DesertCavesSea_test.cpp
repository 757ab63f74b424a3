// The demo's stages 3 to 5 (the desert, the caves and the sea shore: parts 5 to 10) as the game
// loads them: each part holds its key character, once, and a hero gets from the start to it on
// foot over the part's own ground, pits, pools, walls, doors and platforms, and wakes it there. The player runs east,
// jumping and firing to a rhythm; waits on the bank of a wide gap for the platform that crosses
// it and rides it to the far bank; and, held up, steps back and fires ahead (at a door's
// switch). The hero is kept from harm on the way (its invincibility renewed, its lives topped
// up): what is tested is the way, not the fights.
#include "flow/CCycleStagePlay.h"
#include "objects/TypeTable.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/flow/FlowWorld.h"
#include "tools/datawriter/DemoPartKit.h"
#include "tools/datawriter/DemoStage.h"

#include <SDL.h>

#include <cstdlib>
#include <ostream>

namespace {

class DesertCavesSea : public kztest::FlowWorld {
protected:
    DesertCavesSea() { options.pictures = "-"; }
    void SetUp() override {
        FlowWorld::SetUp();
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoStages(Folder(), &SpawnsOf, error, {5, 6, 7, 8, 9, 10})) << error;
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
        GameRecord& r = Record();
        r.nPlayers = 1;
        r.nHero[0] = 1;
        r.nHero[1] = 2;
        r.nLives[0] = 9;
        r.nLives[1] = -1;
    }
    void TearDown() override {
        for (int key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_O, SDL_SCANCODE_I}) Hold(key, false);
        FlowWorld::TearDown();
        CKZStage::SetCharacterFactory(nullptr);
    }
    CKZStage* Stage() {
        auto* play = dynamic_cast<CCycleStagePlay*>(Current());
        return play ? play->GetStage() : nullptr;
    }
    void Hold(int scancode, bool down) {
        bool& held = held_[scancode];
        if (held == down) return;
        held = down;
        platform::test::InjectKey(scancode, down);
    }
    std::map<int, bool> held_;
};

// The objects of `type` in the stage's game list.
std::vector<const CKZObject*> ObjectsOf(CKZStage& stage, int type) {
    std::vector<const CKZObject*> found;
    for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
        const CKZObject* o = stage.GetListObject(MAP_GAME, i);
        if (static_cast<int>(o->m_nTypeId) == type) found.push_back(o);
    }
    return found;
}

using datawriter::partkit::Ground;
using datawriter::partkit::kTile;

// A gap in the path, in world x: [left, right).
struct Gap {
    int left, right;
};

std::vector<Gap> GapsOf(const datawriter::partkit::PartPlan& plan) {
    std::vector<Gap> gaps;
    int x = 0;
    for (const datawriter::partkit::Stretch& s : plan.ground) {
        const int width = s.columns * kTile;
        if (s.kind == Ground::Pit || s.kind == Ground::Water) gaps.push_back({x, x + width});
        x += width;
    }
    return gaps;
}

constexpr int kJumpable = 3 * kTile;  // a gap this wide or narrower is jumped
constexpr int kPatience = 60;         // frames without getting further before stepping back
constexpr int kStepBack = 60;         // frames of stepping back
constexpr int kHunt = 160;            // frames of stepping back and firing

// The travelling platforms (stones and the carpet): they carry the heroes over the wide gaps.
bool Travels(int type) { return type == 99 || type == 117 || type == 129; }

// What the player holds in one frame.
struct Keys {
    bool right = false, left = false, jump = false, attack = false;
    bool waiting = false;  // on a wide gap's bank or its platform: not held up
};

// The player: `frame` counts the part's frames; `stuck` the frames the hero has not got further
// east; `hero` and the stage as they are now.
Keys Choose(int frame, int stuck, const CKZObject& hero, CKZStage& stage, const std::vector<Gap>& gaps) {
    Keys k;
    for (const Gap& gap : gaps) {
        if (gap.right - gap.left <= kJumpable || hero.m_nX < gap.left - 72 || hero.m_nX >= gap.right) continue;
        // A wide gap: find the platform that crosses it.
        const CKZObject* ride = nullptr;
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (Travels(static_cast<int>(o->m_nTypeId)) && o->m_nX < gap.right && o->m_nX + 3 * kTile > gap.left - 96)
                ride = o;
        }
        if (!ride) break;
        const int rideLeft = ride->m_rcBody.left, rideRight = ride->m_rcBody.right;
        k.waiting = true;
        if (hero.m_nX < gap.left) {
            // On the bank: wait for the platform at this end, then step on.
            k.right = rideLeft <= gap.left - kTile / 2;
        } else {
            // On the platform: ride it until it reaches the far bank, then walk off (jumping).
            k.right = rideRight >= gap.right + 24;
            k.jump = k.right;
        }
        return k;
    }
    // Held up (a door shut, a gate down): step back, then stand and fire east, then go on.
    if (stuck > kPatience) {
        const int phase = stuck - kPatience;
        if (phase < kStepBack) k.left = true;
        else if (phase < kStepBack + 2) k.right = true;  // turn east again
        else k.attack = phase % 12 < 2;
        return k;
    }
    k.right = true;
    // By a gap: no blows (a blow in the air stops the hero over it), and a jump from its edge.
    for (const Gap& gap : gaps)
        if (hero.m_nX >= gap.left - 3 * kTile && hero.m_nX < gap.right) {
            k.jump = hero.m_nX >= gap.left - 40 && frame % 6 < 4;
            return k;
        }
    k.jump = frame % 30 < 20;
    k.attack = frame % 16 < 2;
    return k;
}

struct PartRow {
    int cycle;
    int number;
    int keyType;     // the key character: its end clears the part
    int frameLimit;  // the run may take this many frames at most
};

std::ostream& operator<<(std::ostream& out, const PartRow& r) { return out << "part " << r.number; }

TEST_F(DesertCavesSea, EachPartHoldsItsKeyCharacterAndAHeroOnFootReachesIt) {
    // The key characters of the parts, from the table of the stage parts.
    const PartRow rows[] = {
        {CYCLE_STAGE3_GAME, 5, 22, 9000}, {CYCLE_STAGE3_BOSS, 6, 23, 3000},
        {CYCLE_STAGE4_GAME, 7, 27, 9000}, {CYCLE_STAGE4_BOSS, 8, 13, 3000},
        {CYCLE_STAGE5_GAME, 9, 31, 9000}, {CYCLE_STAGE5_BOSS, 10, 32, 3000},
    };
    constexpr int kNear = 300;  // a mid-boss wakes when the heroes come this near
    for (const PartRow& row : rows) {
        SCOPED_TRACE(row);
        Enter(row.cycle);
        CKZStage* stage = Stage();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->m_nStage, row.number);
        ASSERT_NE(stage->m_pHero1, nullptr);
        const std::vector<const CKZObject*> keys = ObjectsOf(*stage, row.keyType);
        ASSERT_EQ(keys.size(), 1u);
        const CKZObject* key = keys.front();
        CKZObject* hero = stage->m_pHero1;
        const int startX = hero->m_nX;
        EXPECT_GT(key->m_nX - startX, 640) << "the key character waits out of the first screen";

        const std::vector<Gap> gaps = GapsOf(datawriter::partkit::DemoPartPlan(row.number));
        int frame = 0, closest = std::abs(key->m_nX - hero->m_nX), furthest = hero->m_nX, stuck = 0;
        bool battle = false;  // the key character (or, for a boss of parts, one of them) woke
        for (; frame < row.frameLimit && closest > kNear; ++frame) {
            hero->m_nInvincible = 100;
            Record().nLives[0] = 9;
            const Keys keys = Choose(frame, stuck, *hero, *stage, gaps);
            Hold(SDL_SCANCODE_RIGHT, keys.right);
            Hold(SDL_SCANCODE_LEFT, keys.left);
            Hold(SDL_SCANCODE_O, keys.jump);
            Hold(SDL_SCANCODE_I, keys.attack);
            if (stage->m_bTalkMode && frame % 10 == 0) Key(VK_RETURN);
            Frames(1);
            battle |= stage->m_bTalkMode != 0 || key->m_bState != 0;
            closest = std::min(closest, std::abs(key->m_nX - hero->m_nX));
            // Getting further (or waiting for a platform, or falling and starting again) is not
            // being held up.
            const bool dying = hero->m_nAction == 13 || hero->m_nAction == 14;
            if (hero->m_nX > furthest + 8 || keys.waiting || dying) {
                furthest = hero->m_nX;
                stuck = 0;
            } else if (++stuck > kPatience + kHunt) {
                stuck = 0;
            }
        }
        for (int k : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_O, SDL_SCANCODE_I}) Hold(k, false);
        // Standing there, the hero wakes it: the battle begins.
        for (int wait = 0; wait < 100 && !battle && closest <= kNear; ++wait) {
            hero->m_nInvincible = 100;
            Frames(1);
            battle |= stage->m_bTalkMode != 0 || key->m_bState != 0;
        }
        EXPECT_TRUE(battle);
        std::printf("part %d: key at %d, hero from %d to %d, closest %d after %d frames\n", row.number, key->m_nX,
                    startX, hero->m_nX, closest, frame);
        EXPECT_LE(closest, kNear) << "hero stopped at " << hero->m_nX << ", key character at " << key->m_nX;
        Enter(CYCLE_MAINMENU);
    }
}

}  // namespace
