// The static props: each stands still and takes no part in contacts, the clouds drift while in
// view, the stairs put what touches them on and off the stairs, and a prop is drawn still with
// the frame it holds.
#include "objects/TypeTable.h"
#include "tests/objects/support/TypeHarness.h"

#include <cstring>

namespace {

using namespace kztest;

constexpr int kStairs = 73, kUpperStairs = 74, kWall00 = 48;

std::vector<int> PropIds() {
    std::vector<int> ids;
    for (const TypeRow& r : kPropRows) ids.push_back(r.id);
    return ids;
}

class Props : public TypeHarness {
protected:
    void LoadProps(std::vector<datawriter::Placement> placed = {}) {
        ProbeHero(1);
        ProbeHero(2);
        PartSpec part;
        part.rows = std::vector<std::string>(15, std::string(40, '.'));
        part.game = Heroes(40, 0);
        part.game.insert(part.game.end(), placed.begin(), placed.end());
        for (int id : PropIds()) part.declared.insert(static_cast<std::uint32_t>(id));
        Load(part);
    }
};

// Every prop but the stairs: its Process changes neither it nor a hero touching every box of it
// with both of its own, and only the clouds move.
TEST_F(Props, EveryPropStandsStillAndTakesNoPartInContacts) {
    LoadProps();
    for (int id : PropIds()) {
        if (id == kStairs || id == kUpperStairs) continue;
        SCOPED_TRACE(id);
        CKZObject* prop = Fresh(id);
        CKZObject* hero = Fresh(1);
        hero->m_nAction = ACTION_ATTACK + 1;
        hero->m_byCommand = CMD_UP | CMD_LEFT;
        Letters(hero, "BA");
        Lay(prop, hero, kBodies | kOnAttack | kOnThird | kHit);
        const ObjectDefaults propBefore = *prop, heroBefore = *hero;
        ForgetSpies();
        Call(prop, hero);
        EXPECT_EQ(std::memcmp(static_cast<ObjectDefaults*>(prop), &propBefore, sizeof propBefore), 0);
        EXPECT_EQ(std::memcmp(static_cast<ObjectDefaults*>(hero), &heroBefore, sizeof heroBefore), 0);
        EXPECT_EQ(Probes().at(1).calls, 0);
        const int x = prop->m_nX, y = prop->m_nY;
        prop->m_pCharacter->Move(prop, stage.get());
        // The clouds' drift: CLOUD00 1, CLOUD01 and CLOUD04 2, CLOUD02 and CLOUD03 3; 0 for the others.
        const int drift = id == 50 ? 1 : id == 51 || id == 54 ? 2 : id == 52 || id == 53 ? 3 : 0;
        EXPECT_EQ(x - prop->m_nX, drift);
        EXPECT_EQ(prop->m_nY, y);
        EXPECT_TRUE(Spawned().empty());
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(Props, CloudsDriftLeftWhileInView) {
    std::vector<datawriter::Placement> clouds;
    for (std::uint32_t id = 50; id <= 54; ++id) clouds.push_back({id, static_cast<std::int32_t>(200 + 60 * (id - 50)), 64});
    clouds.push_back({52, 1200, 64});  // beyond the view
    clouds.push_back({52, 2, 200});    // about to leave the view on the left
    LoadProps(clouds);
    std::vector<CKZObject*> placed;
    for (CKZObject* o : List())
        if (o->m_nTypeId >= 50 && o->m_nTypeId <= 54) placed.push_back(o);
    ASSERT_EQ(placed.size(), 7u);
    std::vector<int> x0;
    for (CKZObject* c : placed) x0.push_back(c->m_nX);
    Step(10);
    const int drift[] = {1, 2, 3, 3, 2};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x0[i] - placed[i]->m_nX, 10 * drift[i]) << "cloud " << 50 + i;
    EXPECT_EQ(placed[5]->m_nX, x0[5]);  // out of view: still
    // The leaving cloud moves while its body box, as each step finds it, overlaps the view.
    CKZObject* leaving = placed[6];
    Step(30);
    EXPECT_LE(leaving->m_rcBody.right, 0);
    EXPECT_GT(leaving->m_rcBody.right, -3);
    const int x = leaving->m_nX;
    Step(5);
    EXPECT_EQ(leaving->m_nX, x);
}

TEST_F(Props, StairsPutWhatTouchesThemOnAndOff) {
    LoadProps();
    struct Row {
        const char* name;
        int stairs;
        unsigned touch;
        BYTE command;
        int action;
        BYTE onBefore;
        BYTE onAfter;
        int orderAfter;  // of the stairs; -1: unchanged
    };
    const int jump = ACTION_JUMP, ready = ACTION_READY;
    const Row rows[] = {
        {"body box: on", kStairs, kBodies, 0, ready, 0, 1, -1},
        {"top: on", kStairs, kOnAttack, 0, ready, 0, 1, -1},
        {"top holding up: off", kStairs, kOnAttack, CMD_UP, ready, 1, 0, -1},
        {"top jumping: off", kStairs, kOnAttack, 0, jump, 1, 0, -1},
        {"body and beyond the top: the last box wins, off", kStairs, kBodies | kOnThird, 0, ready, 1, 0, -1},
        {"body and top holding up: off", kStairs, kBodies | kOnAttack, CMD_UP, ready, 1, 0, -1},
        {"left the stairs: the flag stays", kStairs, kApart, 0, ready, 1, 1, -1},
        {"upper: top holding up alone: on, behind", kUpperStairs, kOnAttack, CMD_UP, ready, 0, 1, 0},
        {"upper: top holding up and left: off, in front", kUpperStairs, kOnAttack, CMD_UP | CMD_LEFT, ready, 1, 0, 3},
        {"upper: top jumping: off, in front", kUpperStairs, kOnAttack, 0, jump + 1, 1, 0, 3},
        {"upper: body after the top: on, behind", kUpperStairs, kBodies | kOnAttack, CMD_UP | CMD_LEFT, ready, 0, 1, 0},
        {"upper: beyond the top last: off, in front", kUpperStairs, kBodies | kOnThird, 0, ready, 1, 0, 3},
        {"upper: apart: nothing", kUpperStairs, kApart, CMD_UP, ready, 1, 1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* stairs = Fresh(r.stairs);
        CKZObject* hero = Fresh(1);
        stairs->m_nDrawOrder = 7;  // a value neither write gives
        hero->m_byCommand = r.command;
        hero->m_nAction = r.action;
        hero->m_bOnStairs = r.onBefore;
        Lay(stairs, hero, r.touch);
        Call(stairs, hero);
        EXPECT_EQ(hero->m_bOnStairs, r.onAfter);
        EXPECT_EQ(stairs->m_nDrawOrder, r.orderAfter < 0 ? 7 : r.orderAfter);
    }
}

// Both heroes touch the upper stairs in one interaction pass: the draw order the stairs keep is
// the one written for the contact object processed last (hero 2, after hero 1 in the list).
TEST_F(Props, WithTwoHeroesOnTheUpperStairsTheLastContactSetsTheirDrawOrder) {
    Record().nPlayers = 2;
    Record().nLives[1] = 9;
    LoadProps({{kUpperStairs, 320, 96}});
    Step();
    CKZObject* stairs = OfType(kUpperStairs)[0];
    CKZObject* hero1 = stage->m_pHero1;
    CKZObject* hero2 = stage->m_pHero2;
    ASSERT_TRUE(hero1 && hero2 && hero1->m_bContact && hero2->m_bContact);
    struct Row {
        const char* name;
        unsigned touch1, touch2;
        BYTE on1, on2;
        int order;
    };
    const Row rows[] = {
        {"hero 1 on the body, hero 2 beyond the top: in front", kBodies, kOnThird, 1, 0, 3},
        {"hero 1 beyond the top, hero 2 on the body: behind", kOnThird, kBodies, 0, 1, 0},
        {"both on the body: behind", kBodies, kBodies, 1, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        stairs->m_nDrawOrder = 7;
        stairs->m_bInView = 1;
        hero1->m_bOnStairs = hero2->m_bOnStairs = 7;
        Lay(stairs, hero2, r.touch2);
        Lay(stairs, hero1, r.touch1);  // the stairs' own boxes are laid the same again
        stage->RunInteractions();
        EXPECT_EQ(hero1->m_bOnStairs, r.on1);
        EXPECT_EQ(hero2->m_bOnStairs, r.on2);
        EXPECT_EQ(stairs->m_nDrawOrder, r.order);
    }
}

// The third box is set once, from the frame of the default action and the type's offsets:
// (220, -250, 0, 0) for the stairs, (-50, -250, -200, 0) for the upper section.
TEST_F(Props, TheStairsThirdBoxFollowsTheirOffsets) {
    LoadProps({{kStairs, 320, 96}, {kUpperStairs, 320, 96}});
    for (int id : {kStairs, kUpperStairs}) {
        CKZObject* s = OfType(id)[0];
        const RECT offsets = id == kStairs ? RECT{220, -250, 0, 0} : RECT{-50, -250, -200, 0};
        EXPECT_EQ(s->m_rcThird.left, s->m_rcFrame.left + offsets.left);
        EXPECT_EQ(s->m_rcThird.top, s->m_rcFrame.top + offsets.top);
        EXPECT_EQ(s->m_rcThird.right, s->m_rcFrame.right + offsets.right);
        EXPECT_EQ(s->m_rcThird.bottom, s->m_rcFrame.bottom + offsets.bottom);
    }
}

// Drawn for many frames, a prop keeps its frame and shows it still; WALL00 also shows the
// border that the colour key hides on the others.
TEST_F(Props, APropIsDrawnStillWithTheFrameItHolds) {
    LoadProps({{44, 256, 96}, {kWall00, 352, 96}});
    CKZObject* pillar = OfType(44)[0];
    CKZObject* wall = OfType(kWall00)[0];
    wall->m_nFrame = 2;  // the frame it holds
    for (int i = 0; i < 20; ++i) Step(1, StepOptions{.animate = true});
    EXPECT_EQ(pillar->m_nFrame, 0);
    EXPECT_EQ(wall->m_nFrame, 2);
    const std::vector<DWORD> pixels = UnlockedPixels(*target);
    auto at = [&](CKZObject* o, int dx, int dy) {
        const FrameHeader* h = o->m_pCharacter->GetFrameHeader(ACTION_READY, 0);
        const int x = o->m_nScreenX + h->nOffsetX + dx, y = o->m_nScreenY + h->nOffsetY + dy;
        return pixels.at(static_cast<std::size_t>(y * 640 + x));
    };
    EXPECT_EQ(at(pillar, 10, 10), 0x1000u);      // frame 0's colour
    EXPECT_NE(at(pillar, 0, 0), datawriter::kSpriteKey);  // the keyed border left the background
    EXPECT_EQ(at(wall, 10, 10), 0x1002u);        // frame 2's colour
    EXPECT_EQ(at(wall, 0, 0), datawriter::kSpriteKey);     // drawn without the colour key
}

}  // namespace

namespace {

using namespace kztest;

// A hero on the stairs holding up comes off them for as long as the key is held (the step in
// which it is let go still counts it).
TEST_F(Props, AHeroHoldingUpOnTheStairs) {
    ProbeHero(1);
    ProbeHero(2);
    PartSpec part;
    part.rows = std::vector<std::string>(15, std::string(40, '.'));
    part.game = Heroes(200, 200);
    part.game.push_back({kStairs, 200, 200});
    CKZObject* hero = nullptr;
    auto onStairs = [&](BYTE expected) { return [&, expected] { EXPECT_EQ(hero->m_bOnStairs, expected); }; };
    Play(part, 8, {{3, 1, CMD_UP}, {5, 1, 0}},
         {{1, [&] { hero = stage->m_pHero1; }},
          {1, onStairs(0)},  // objects take part in contacts from the step after they came into view
          {2, onStairs(1)},
          {3, onStairs(0)},
          {4, onStairs(0)},
          {5, onStairs(0)},
          {6, onStairs(1)},
          {8, onStairs(1)}});
}

}  // namespace
