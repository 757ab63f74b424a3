// The boxes: a blow of a hero or a hero attack opens the item box and throws out one item,
// the next blow breaks it and it stays; the crate breaks at the first blow, lets out one item
// and is gone when its breaking is over. Which item comes out is the C runtime's rand().
#include "objects/items/Items.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "tests/objects/items/ItemWorld.h"

namespace {

using namespace kztest;

constexpr int kBoxLoot[] = {TYPE_GOLD, 153, 98, 97, 96, TYPE_COM_CARD00};  // by rand() % 6
constexpr int kCrateLoot[] = {TYPE_GOLD, 153, 98, 97, 96};              // by rand() % 5

class Boxes : public ItemWorld {
protected:
    void LoadPart() { ItemWorld::LoadPart({TYPE_ITEMBOX, TYPE_1ST_BOX00, kFoe, kShot}); }

    enum By { Hero1_, Shot, Foe_ };
    // A box at (500, 300) facing right with a horizontal speed of 3, and what strikes it.
    CKZObject* Struck(int id, By by, unsigned touch, char letter, CKZObject*& other) {
        other = by == Hero1_ ? Hero1() : by == Shot ? Fresh(kShot) : Foe();
        CKZObject* box = Placed(id, other, touch);
        box->m_byFacing = FACING_RIGHT;
        box->m_nHSpeed = 3;
        other->m_cAttackLetter = letter;
        return box;
    }
    // The game list's objects made since `since` that are not sparkles.
    std::vector<CKZObject*> Items(DWORD since) {
        std::vector<CKZObject*> made;
        for (DWORD i = since; i < stage->CountList(MAP_GAME); ++i) made.push_back(stage->GetListObject(MAP_GAME, i));
        return made;
    }
};

// The item box by its state: closed, a blow opens it and throws out an item; opened, a blow
// breaks it; broken, nothing more. Only a hero's or a hero attack's attack box counts, and not
// in a frame whose attack box is absent ('X').
TEST_F(Boxes, TheItemBoxOpensThenBreaks) {
    LoadPart();
    struct Row {
        const char* name;
        By by;
        unsigned touch;
        char letter;
        int state;  // its default action before
        int stateAfter;
        bool thrown;
    };
    const Row rows[] = {
        {"a hero's blow opens it", Hero1_, kHit, 'A', ACTION_READY, ACTION_MOVE, true},
        {"...a hero attack's too", Shot, kHit, 'A', ACTION_READY, ACTION_MOVE, true},
        {"...whatever the letter but X", Shot, kHit, 'S', ACTION_READY, ACTION_MOVE, true},
        {"no blow in an X frame", Hero1_, kHit, 'X', ACTION_READY, ACTION_READY, false},
        {"a body is no blow", Hero1_, kBodies, 'A', ACTION_READY, ACTION_READY, false},
        {"an enemy's blow does nothing", Foe_, kHit, 'A', ACTION_READY, ACTION_READY, false},
        {"opened, it breaks", Shot, kHit, 'A', ACTION_MOVE, ACTION_DEATH, false},
        {"broken, it stays so", Hero1_, kHit, 'A', ACTION_DEATH, ACTION_DEATH, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* other = nullptr;
        CKZObject* box = Struck(TYPE_ITEMBOX, r.by, r.touch, r.letter, other);
        box->m_nDefaultAction = r.state;
        crt::srand(5);
        const int pick = crt::rand() % 6;
        crt::srand(5);
        ForgetSpies();
        const DWORD made = stage->CountList(MAP_GAME);
        Call(box, other);
        EXPECT_EQ(box->m_nDefaultAction, r.stateAfter);
        EXPECT_EQ(box->m_bState, r.state == ACTION_MOVE ? 1 : 0);  // set as it breaks
        EXPECT_EQ(box->m_bActive, 1);
        const std::vector<CKZObject*> items = Items(made);
        ASSERT_EQ(items.size(), r.thrown ? 1u : 0u);
        EXPECT_EQ(SoundIds(), r.thrown ? (std::vector<int>{104703, 104713}) : std::vector<int>{});
        if (!r.thrown) continue;
        const CKZObject* item = items[0];
        EXPECT_EQ(item->m_nTypeId, kBoxLoot[pick]);
        EXPECT_EQ(item->m_nSpawnX - 8, box->m_nX);
        EXPECT_EQ(item->m_nSpawnY - 8, box->m_nY);
        EXPECT_EQ(item->m_byFacing, FACING_RIGHT);
        EXPECT_EQ(item->m_nHSpeed, 3);
        EXPECT_EQ(item->m_nVSpeed, -650);
        EXPECT_EQ(item->m_nLife, 20);
        EXPECT_EQ(item->m_nDrawOrder, 2);
    }
}

// The crate: a blow while it is whole breaks it (Death, hit points 0); at 0 it lets out one
// item, the coins beside it on one side and the potions on the other, and its hit points go
// to -1, so that more blows in the same step let out nothing more.
TEST_F(Boxes, TheCrateBreaksAndLetsOutOneItem) {
    LoadPart();
    struct Row {
        const char* name;
        By by;
        unsigned touch;
        char letter;
        int hp, hpAfter;
        bool broken;
    };
    const Row rows[] = {
        {"a hero's blow", Hero1_, kHit, 'A', 10000, -1, true},
        {"a hero attack", Shot, kHit, 'A', 10000, -1, true},
        {"no blow in an X frame", Shot, kHit, 'X', 10000, 10000, false},
        {"a body is no blow", Hero1_, kBodies, 'A', 10000, 10000, false},
        {"an enemy's blow", Foe_, kHit, 'A', 10000, 10000, false},
        {"broken before, at 0: it lets out its item now", Foe_, kApart, 'X', 0, -1, false},
        {"already empty", Hero1_, kHit, 'A', -1, -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* other = nullptr;
        CKZObject* box = Struck(TYPE_1ST_BOX00, r.by, r.touch, r.letter, other);
        box->m_nHP = r.hp;
        crt::srand(9);
        const int pick = crt::rand() % 5;
        crt::srand(9);
        ForgetSpies();
        const DWORD made = stage->CountList(MAP_GAME);
        Call(box, other);
        Call(box, other);  // a second blow in the same step
        EXPECT_EQ(box->m_nHP, r.hpAfter);
        EXPECT_EQ(box->m_nAction == ACTION_DEATH || box->m_nAction == ACTION_DEATH + 1, r.broken);
        const std::vector<CKZObject*> items = Items(made);
        const bool released = r.hp == 0 || r.broken;
        ASSERT_EQ(items.size(), released ? 1u : 0u);
        EXPECT_EQ(SoundIds(), released ? (std::vector<int>{1003, 1004}) : std::vector<int>{});
        if (!released) continue;
        const CKZObject* item = items[0];
        EXPECT_EQ(item->m_nTypeId, kCrateLoot[pick]);
        EXPECT_EQ(item->m_nSpawnX - 8, box->m_nX + (pick < 2 ? 7 : -15));
        EXPECT_EQ(item->m_nSpawnY - 8, box->m_nY + 10);
        // Breaking turns it to the left (a type of one facing), and the item takes that.
        EXPECT_EQ(item->m_byFacing, r.broken ? FACING_LEFT : FACING_RIGHT);
        EXPECT_EQ(item->m_nHSpeed, 3);
        EXPECT_EQ(item->m_nVSpeed, -440);
        EXPECT_EQ(item->m_nLife, 40);
    }
}

// Over many draws each box lets out every item of its list, and only those.
TEST_F(Boxes, EveryItemOfTheListComesOut) {
    LoadPart();
    for (int id : {TYPE_ITEMBOX, TYPE_1ST_BOX00}) {
        std::set<int> seen;
        crt::srand(1);
        for (int i = 0; i < 60; ++i) {
            CKZObject* other = nullptr;
            CKZObject* box = Struck(id, Shot, kHit, 'A', other);
            const DWORD made = stage->CountList(MAP_GAME);
            Call(box, other);
            for (const CKZObject* item : Items(made)) seen.insert(item->m_nTypeId);
        }
        const std::set<int> want = id == TYPE_ITEMBOX ? std::set<int>(std::begin(kBoxLoot), std::end(kBoxLoot))
                                                      : std::set<int>(std::begin(kCrateLoot), std::end(kCrateLoot));
        EXPECT_EQ(seen, want) << id;
    }
}

// ---- in play

class BoxScenes : public ItemWorld {
protected:
    // Sorrin is player 1's hero: its blows (frames 2 and 3 of its Attack) carry an attack box over
    // its body. A box stands on the floor over it.
    void Run(int id, int steps, std::vector<Check> checks) {
        PartSpec part = Part(96, {{static_cast<std::uint32_t>(id), 224 + 16, kFloorTop - 60}}, {}, 1);
        Record().nHero[0] = kSorrin;
        // Its opened and broken states, and the crate's breaking, as frames of their own.
        Use(id);
        for (int action : {ACTION_MOVE, ACTION_DEATH}) TestTypes().at(id).actions[action] = LetterSheet(48, 48, 100, 3);
        Play(part, steps, {{5, 1, CMD_ATTACK}, {6, 1, 0}}, checks, {.animate = true});
    }
    CKZObject* Box(int id) { return OfType(id).at(0); }
    int Thrown() {
        int n = 0;
        for (int loot : kBoxLoot) n += static_cast<int>(OfType(loot).size());
        return n;
    }
};

// One swing of Sorrin's sword stays on an item box for several steps: it opens it, throws out
// one item and breaks it; the box stays, broken, and the item flies up first.
TEST_F(BoxScenes, OneSwingOpensAndBreaksAnItemBox) {
    int rose = 0;
    std::vector<Check> checks;
    for (int s = 6; s <= 40; ++s)
        checks.push_back({s, [&] {
                              for (int loot : kBoxLoot)
                                  for (CKZObject* item : OfType(loot)) rose = std::max(rose, item->m_nSpawnY - item->m_nY);
                          }});
    checks.push_back({4, [&] {
                          EXPECT_EQ(Box(TYPE_ITEMBOX)->m_nDefaultAction, ACTION_READY);
                          EXPECT_EQ(Thrown(), 0);
                      }});
    checks.push_back({40, [&] {
                          EXPECT_EQ(Box(TYPE_ITEMBOX)->m_nDefaultAction, ACTION_DEATH);
                          EXPECT_EQ(Box(TYPE_ITEMBOX)->m_bActive, 1);
                          EXPECT_EQ(Thrown(), 1);
                          EXPECT_GT(rose, 20);
                      }});
    Run(TYPE_ITEMBOX, 40, checks);
}

// Sorrin's swing breaks a crate: one item comes out, and the crate is gone once its breaking
// has played.
TEST_F(BoxScenes, ASwingBreaksACrate) {
    bool breaking = false;
    std::vector<Check> checks;
    for (int s = 6; s <= 60; ++s)
        checks.push_back({s, [&] {
                              const CKZObject* box = Box(TYPE_1ST_BOX00);
                              if (box->m_bActive && box->m_nAction == ACTION_DEATH) breaking = true;
                          }});
    checks.push_back({60, [&] {
                          EXPECT_TRUE(breaking);
                          EXPECT_EQ(Box(TYPE_1ST_BOX00)->m_bActive, 0);
                          EXPECT_EQ(Thrown(), 1);
                      }});
    Run(TYPE_1ST_BOX00, 60, checks);
}

}  // namespace
