// The villagers: they walk in legs toward their target hero, a closed jail holds them, the hero
// that touches one rescues it (its thanks, every third one's card, its player's rescue count)
// and it runs off the screen. Their possessed twins walk and strike like small monsters and,
// beaten, turn back into the villager in a puff of smoke.
#include "engine/app/KZLog.h"
#include "objects/kit/TypeIds.h"
#include "objects/villagers/Villagers.h"
#include "tests/objects/support/EnemyWorld.h"

#include <climits>

namespace {

using namespace kztest;

constexpr int kVillagerIds[] = {TYPE_HIBRI_MAN, TYPE_HIBRI_WOMEN, TYPE_HIBRI_AGED};
constexpr int kPossessedIds[] = {TYPE_HIBRI_MON_MAN, TYPE_HIBRI_MON_WOMEN, TYPE_HIBRI_MON_AGED};

// The possessed as documented: how near a hero must be across the screen (0: the old one strikes
// from a band of the screen instead), the steps between two blows, the villager each turns back
// into, and whether it throws a tooth with every blow.
struct Possessed {
    int id, reachX, cooldown, turnsInto;
    bool throwsTooth;
};
constexpr Possessed kPossessedTyped[] = {
    {TYPE_HIBRI_MON_MAN, 70, 100, TYPE_HIBRI_MAN, false},
    {TYPE_HIBRI_MON_WOMEN, 100, 100, TYPE_HIBRI_WOMEN, false},
    {TYPE_HIBRI_MON_AGED, 0, 30, TYPE_HIBRI_AGED, true},
};

class Villagers : public EnemyWorld {
protected:
    static constexpr int kFoe = 78;  // a probe enemy: touching, but no hero

    void SetUp() override {
        EnemyWorld::SetUp();
        if (HasFatalFailure()) return;
        Probe(kFoe, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 5});
    }
    void LoadPart(int players = 2) {
        WatchHeroes();
        PlayersInGame(players);
        PartSpec part = Ground(100, {});
        for (int id : kVillagerIds) part.declared.insert(static_cast<std::uint32_t>(id));
        for (int id : kPossessedIds) part.declared.insert(static_cast<std::uint32_t>(id));
        part.declared.insert(TYPE_JAIL);
        Load(part);
    }
    void PlayersInGame(int players) {
        Record().nPlayers = players;
        Record().nLives[0] = 9;
        Record().nLives[1] = players == 2 ? 9 : -1;
    }
    CKZObject* Hero2() { return stage->m_pHero2; }
    CKZObject* Foe() { return Fresh(kFoe); }
    // A villager standing at x 500, y 400 (screen and world), `other` `dx` to its left, its boxes
    // laid against other's as `touch` says; its target `other` when that is a hero.
    CKZObject* Placed(int id, CKZObject* other, int dx, unsigned touch) {
        CKZObject* self = Fresh(id);
        self->m_byTileBits = CONTACT_GROUND;
        self->m_nX = self->m_nScreenX = 500;
        self->m_nY = self->m_nScreenY = 400;
        other->m_nX = other->m_nScreenX = 500 - dx;
        other->m_nY = other->m_nScreenY = 400;
        Lay(self, other, touch);
        if (other->m_nCategory == CATEGORY_HERO) self->m_pTargetHero = other;
        return self;
    }
    int Rescued(int player, int kind) { return Record().nRescued[player - 1][kind]; }
};

// The rescue counter of a villager kind: 0 men, 1 women, 2 aged villagers.
int KindOf(int id) { return id == TYPE_HIBRI_MAN ? 0 : id == TYPE_HIBRI_WOMEN ? 1 : 2; }

// The speed factor of each type (given back after a walking step): 3.0, the possessed old one's
// 1.0; and a rescued villager's pace while it runs off: the man's 5.0, the others' 3.0.
float OwnSpeed(int id) { return id == TYPE_HIBRI_MON_AGED ? 1.0f : 3.0f; }
float RunSpeed(int id) { return id == TYPE_HIBRI_MAN ? 5.0f : 3.0f; }

// Walking already the way `command` steers (a turn takes a control step of its own).
void FaceAlong(CKZObject* o, BYTE command) {
    o->m_byFacing = command == CMD_RIGHT ? FACING_RIGHT : FACING_LEFT;
    o->m_nAction = command == CMD_RIGHT ? ACTION_MOVE + 1 : ACTION_MOVE;
}

// ---- walking and rescue

// Not yet rescued, a villager walks a leg toward its target at its own pace, its row's speed
// factor given back after the step.
TEST_F(Villagers, WalkALegTowardTheHero) {
    LoadPart();
    struct Row {
        int id, dx, counter;
        BYTE command;
        int counterAfter, hspeed;
    };
    const Row rows[] = {
        {TYPE_HIBRI_MAN, 200, 0, CMD_LEFT, -40, -3},     {TYPE_HIBRI_MAN, -200, 0, CMD_RIGHT, 40, 3},
        {TYPE_HIBRI_WOMEN, 200, 0, CMD_LEFT, -50, -2},   {TYPE_HIBRI_AGED, 200, 0, CMD_LEFT, -80, -1},
        {TYPE_HIBRI_MAN, -200, -5, CMD_LEFT, -4, -3},    // a leg goes on whatever the hero does
        {TYPE_HIBRI_WOMEN, 200, 7, CMD_RIGHT, 6, 2},
        {TYPE_HIBRI_AGED, 0, 0, CMD_RIGHT, 80, 1},       // level with the hero: to the right
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " dx " << r.dx << " counter " << r.counter);
        CKZObject* self = Placed(r.id, Hero(), r.dx, kApart);
        self->m_nWalkCounter = r.counter;
        FaceAlong(self, r.command);
        Call(self, Hero());
        EXPECT_EQ(self->m_byCommand, r.command);
        EXPECT_EQ(self->m_nWalkCounter, r.counterAfter);
        EXPECT_EQ(self->m_nHSpeed, r.hspeed);
        EXPECT_EQ(self->m_fSpeedFactor, OwnSpeed(r.id));
        EXPECT_EQ(self->m_bState, 0);
    }
}

// The hero that touches a villager (its body, or its blow) rescues it: the villager turns to
// the hero, thanks it or shows its joy by the parity of its serial, drops a card when its
// serial is divisible by 3, and counts for the hero's player. Anything else rescues nobody.
TEST_F(Villagers, AHeroRescuesByTouch) {
    LoadPart();
    enum Who { H1, H2, NotHero };
    struct Row {
        const char* name;
        int id;
        Who who;
        unsigned touch;
        int dx, serial, life;
        bool rescued;
        int action;
        BYTE facing;
        bool card;
    };
    const Row rows[] = {
        {"player 1's hero, bodies", TYPE_HIBRI_MAN, H1, kBodies, 20, 4, 0, true, ACTION_THANKS, FACING_LEFT, false},
        {"...its blow", TYPE_HIBRI_MAN, H1, kHit, 20, 4, 0, true, ACTION_THANKS, FACING_LEFT, false},
        {"...from the right", TYPE_HIBRI_WOMEN, H1, kBodies, -20, 4, 0, true, ACTION_THANKS, FACING_RIGHT, false},
        {"an odd serial is happy", TYPE_HIBRI_AGED, H1, kBodies, 20, 5, 0, true, ACTION_HAPPY, FACING_LEFT, false},
        {"a serial of 3: a card, happy", TYPE_HIBRI_MAN, H1, kBodies, 20, 3, 0, true, ACTION_HAPPY, FACING_LEFT, true},
        {"a serial of 6: a card, thanks", TYPE_HIBRI_WOMEN, H2, kBodies, 20, 6, 0, true, ACTION_THANKS, FACING_LEFT,
         true},
        {"player 2's hero", TYPE_HIBRI_AGED, H2, kBodies, 20, 4, 0, true, ACTION_THANKS, FACING_LEFT, false},
        {"no hero", TYPE_HIBRI_MAN, NotHero, kBodies | kHit, 20, 4, 0, false, ACTION_MOVE, FACING_LEFT, false},
        {"apart", TYPE_HIBRI_MAN, H1, kApart, 20, 4, 0, false, ACTION_MOVE, FACING_LEFT, false},
        {"held by a jail", TYPE_HIBRI_MAN, H1, kBodies, 20, 4, 5, false, ACTION_MOVE, FACING_LEFT, false},
        {"...its last held step", TYPE_HIBRI_MAN, H1, kBodies, 20, 4, 1, true, ACTION_THANKS, FACING_LEFT, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* other = r.who == H1 ? Hero() : r.who == H2 ? Hero2() : Foe();
        CKZObject* self = Placed(r.id, other, r.dx, r.touch);
        self->m_nSerial = r.serial;
        self->m_nLife = r.life;
        const GameRecord before = Record();
        const DWORD made = stage->CountList(MAP_GAME);
        Call(self, other);
        EXPECT_EQ(self->m_bState, r.rescued ? 1 : 0);
        EXPECT_EQ(self->m_nAction, r.action + (self->m_byFacing == FACING_RIGHT ? 1 : 0));
        EXPECT_EQ(self->m_byFacing, r.facing);
        const int player = !r.rescued ? 0 : r.who == H1 ? 1 : 2;
        for (int p : {1, 2})
            for (int kind = 0; kind < 3; ++kind)
                EXPECT_EQ(Rescued(p, kind) - before.nRescued[p - 1][kind], p == player && kind == KindOf(r.id) ? 1 : 0);
        const std::vector<CKZObject*> cards = MadeSince(made, TYPE_COM_CARD00);
        ASSERT_EQ(cards.size(), r.card ? 1u : 0u);
        if (!r.card) continue;
        EXPECT_EQ(cards[0]->m_nSpawnX - 8, self->m_nX - 15);
        EXPECT_EQ(cards[0]->m_nSpawnY - 8, self->m_nY + 10);
        EXPECT_EQ(cards[0]->m_byFacing, self->m_byFacing);
        EXPECT_EQ(cards[0]->m_nHSpeed, self->m_nHSpeed);
        EXPECT_EQ(cards[0]->m_nVSpeed, -400);
        EXPECT_EQ(cards[0]->m_nLife, 20);
        EXPECT_EQ(cards[0]->m_nDrawOrder, 2);
    }
}

// A save slot may hold any count: a rescue at the top of the range leaves it there.
TEST_F(Villagers, ARescueCountAtTheTopOfItsRangeStaysThere) {
    LoadPart();
    for (int id : kVillagerIds) {
        Record().nRescued[1][KindOf(id)] = INT_MAX;
        CKZObject* self = Placed(id, Hero2(), 20, kBodies);
        Call(self, Hero2());
        EXPECT_EQ(self->m_bState, 1) << id;
        EXPECT_EQ(Rescued(2, KindOf(id)), INT_MAX) << id;
    }
}

// Rescued, it thanks the hero without moving, then runs off the way its placement says at its
// run-off pace (the woman with two control steps a world step), and is gone once it has left
// the screen (x beyond 5..635).
TEST_F(Villagers, RescuedItRunsOffTheScreen) {
    LoadPart();
    struct Row {
        int id, param, action, screenX;
        int hspeed;
        bool gone;
    };
    const Row rows[] = {
        {TYPE_HIBRI_MAN, 0, ACTION_THANKS, 300, 0, false},   {TYPE_HIBRI_MAN, 0, ACTION_HAPPY + 1, 300, 0, false},
        {TYPE_HIBRI_MAN, 0, ACTION_JOY, 300, 0, false},      {TYPE_HIBRI_MAN, 0, ACTION_MOVE, 300, -5, false},
        {TYPE_HIBRI_MAN, 2, ACTION_MOVE, 300, 5, false},     {TYPE_HIBRI_WOMEN, 0, ACTION_MOVE, 300, -6, false},
        {TYPE_HIBRI_AGED, 1, ACTION_MOVE, 300, 3, false},    {TYPE_HIBRI_MAN, 0, ACTION_MOVE, 5, -5, false},
        {TYPE_HIBRI_MAN, 0, ACTION_MOVE, 4, -5, true},       {TYPE_HIBRI_AGED, 1, ACTION_MOVE, 635, 3, false},
        {TYPE_HIBRI_AGED, 1, ACTION_MOVE, 636, 3, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " param " << r.param << " action " << r.action << " at "
                                        << r.screenX);
        CKZObject* self = Placed(r.id, Hero(), 200, kApart);
        self->m_bState = 1;
        self->m_nParam1 = r.param;
        FaceAlong(self, r.param ? CMD_RIGHT : CMD_LEFT);
        if (r.action != ACTION_MOVE) self->m_nAction = r.action;
        self->m_nScreenX = r.screenX;
        Call(self, Hero());
        EXPECT_EQ(self->m_nHSpeed, r.hspeed);
        if (r.hspeed) {
            EXPECT_EQ(self->m_fSpeedFactor, RunSpeed(r.id));  // it keeps its running pace
        }
        EXPECT_EQ(self->m_bActive, r.gone ? 0 : 1);
    }
}

// A closed jail (its body box from (200, 200) to (400, 300)) holds a villager it touches: lifted onto its floor (by 14 when sunk deeper than
// 15), stopped and held 10 steps, and pushed back inside from its walls; an open jail and
// anything else do nothing.
TEST_F(Villagers, AClosedJailHoldsAVillager) {
    LoadPart();
    struct Row {
        const char* name;
        RECT body;  // the villager's body box, from the jail's top left corner
        bool open;
        int dy, dx, life;
    };
    const Row rows[] = {
        {"sunk 15", {80, -30, 120, 15}, false, -15, 0, 10},
        {"sunk 16: lifted 14", {80, -30, 120, 16}, false, -14, 0, 10},
        {"on the left wall", {10, -30, 40, 5}, false, -5, 10, 10},
        {"on the right wall", {170, -30, 190, 5}, false, -5, -20, 10},
        {"apart", {80, -60, 120, 0}, false, 0, 0, 0},
        {"an open jail", {80, -30, 120, 15}, true, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* jail = Fresh(TYPE_JAIL, 200, 200);
        jail->m_rcBody = RECT{200, 200, 400, 300};
        jail->m_byFlag1 = r.open ? 1 : 0;
        CKZObject* self = Fresh(TYPE_HIBRI_MAN);
        self->m_nX = self->m_nScreenX = 300;
        self->m_nY = self->m_nScreenY = 200;
        self->m_rcBody = RECT{200 + r.body.left, 200 + r.body.top, 200 + r.body.right, 200 + r.body.bottom};
        self->m_nHSpeed = 7;
        self->m_byTileBits = CONTACT_AIR;
        self->m_wAirTime = 9;
        Call(self, jail);
        EXPECT_EQ(self->m_nY, 200 + r.dy);
        EXPECT_EQ(self->m_nX, 300 + r.dx);
        EXPECT_EQ(self->m_nLife, r.life);
        if (r.life) {
            EXPECT_EQ(self->m_byTileBits, CONTACT_GROUND);
            EXPECT_EQ(self->m_nHSpeed, 0);
            EXPECT_EQ(self->m_wAirTime, 0);
        }
    }
    // Any other object touching it is no jail.
    CKZObject* foe = Foe();
    CKZObject* self = Placed(TYPE_HIBRI_MAN, foe, 0, kBodies);
    const int y = self->m_nY;
    Call(self, foe);
    EXPECT_EQ(self->m_nY, y);
    EXPECT_EQ(self->m_nLife, 0);
}

// ---- the possessed

// A possessed villager strikes at a hero near enough when its cooldown is over, stands still
// while it runs, and otherwise walks slowly toward the hero in legs of 90 steps.
TEST_F(Villagers, ThePossessedStrikeWhenNear) {
    LoadPart();
    enum Does { Strikes, Holds, Walks };
    struct Row {
        const char* name;
        int id, dx, dy, screenX, life;
        Does does;
        int lifeAfter;
    };
    const Row rows[] = {
        {"the man strikes at 70", TYPE_HIBRI_MON_MAN, 70, 0, 500, 0, Strikes, 100},
        {"...and 64 down", TYPE_HIBRI_MON_MAN, 70, 64, 500, 0, Strikes, 100},
        {"...not 65 down", TYPE_HIBRI_MON_MAN, 70, 65, 500, 0, Walks, 0},
        {"...nor at 71", TYPE_HIBRI_MON_MAN, 71, 0, 500, 0, Walks, 0},
        {"...holds while its cooldown runs", TYPE_HIBRI_MON_MAN, 10, 0, 500, 9, Holds, 8},
        {"...strikes on its last step", TYPE_HIBRI_MON_MAN, 10, 0, 500, 1, Strikes, 100},
        {"the woman strikes at 100", TYPE_HIBRI_MON_WOMEN, 100, 0, 500, 0, Strikes, 100},
        {"...walks at 101", TYPE_HIBRI_MON_WOMEN, 101, 0, 500, 0, Walks, 0},
        {"the old one strikes from x 401", TYPE_HIBRI_MON_AGED, 300, 0, 401, 0, Strikes, 30},
        {"...to 589", TYPE_HIBRI_MON_AGED, 300, 63, 589, 0, Strikes, 30},
        {"...not at 400", TYPE_HIBRI_MON_AGED, 10, 0, 400, 0, Walks, 0},
        {"...nor at 590", TYPE_HIBRI_MON_AGED, 10, 0, 590, 0, Walks, 0},
        {"...nor 64 down", TYPE_HIBRI_MON_AGED, 10, 64, 500, 0, Walks, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Facing(r.id, r.dx, r.dy);
        self->m_nX = self->m_nScreenX = r.screenX;
        Hero()->m_nX = Hero()->m_nScreenX = r.screenX - r.dx;
        self->m_pTargetHero = Hero();
        self->m_nLife = r.life;
        Call(self, Hero());
        EXPECT_EQ(self->m_nLife, r.lifeAfter);
        EXPECT_EQ(self->m_fSpeedFactor, OwnSpeed(r.id));
        switch (r.does) {
            case Strikes:
                EXPECT_EQ(self->m_byCommand, CMD_ATTACK);
                EXPECT_EQ(self->m_nAction, ACTION_ATTACK);
                break;
            case Holds:
                EXPECT_EQ(self->m_byCommand, 0);
                EXPECT_EQ(self->m_nHSpeed, 0);
                break;
            case Walks:
                EXPECT_EQ(self->m_byCommand, CMD_LEFT);
                EXPECT_EQ(self->m_nWalkCounter, -90);
                EXPECT_EQ(self->m_nHSpeed, -1);
                break;
        }
    }
}

// The old one throws a tooth once per blow, on its fourth frame, on the side it faces.
TEST_F(Villagers, ThePossessedOldOneThrowsATooth) {
    LoadPart();
    struct Row {
        int action, frame;
        BYTE facing;
        bool once;
        int thrown;  // x of the tooth from the thrower's, 0 for none
    };
    const Row rows[] = {
        {ACTION_ATTACK, 3, FACING_LEFT, false, 30}, {ACTION_ATTACK + 1, 3, FACING_RIGHT, false, 85},
        {ACTION_ATTACK, 3, FACING_LEFT, true, 0},   {ACTION_ATTACK, 2, FACING_LEFT, false, 0},
        {ACTION_MOVE, 3, FACING_LEFT, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.action << " " << r.frame << " " << r.once);
        // Near, facing the hero, its cooldown running: it holds.
        CKZObject* self = Facing(TYPE_HIBRI_MON_AGED, r.facing == FACING_RIGHT ? -10 : 10, 0);
        self->m_nLife = 20;
        self->m_byFacing = r.facing;
        self->m_nAction = r.action;
        self->m_nFrame = r.frame;
        self->m_bOnce = r.once;
        const DWORD made = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(self, Hero());
        const std::vector<CKZObject*> teeth = MadeSince(made, TYPE_TOOTH);
        ASSERT_EQ(teeth.size(), r.thrown ? 1u : 0u);
        if (!r.thrown) continue;
        EXPECT_EQ(SoundIds(), std::vector<int>{1216});
        EXPECT_EQ(teeth[0]->m_byFacing, r.facing);
        EXPECT_EQ(teeth[0]->m_nSpawnX - 8, self->m_nX + r.thrown);
        EXPECT_EQ(teeth[0]->m_nSpawnY - 8, self->m_nY + 70);
    }
    // The man and the woman throw nothing.
    for (int id : {TYPE_HIBRI_MON_MAN, TYPE_HIBRI_MON_WOMEN}) {
        CKZObject* self = Facing(id, 10, 0);
        self->m_nLife = 20;
        self->m_nAction = ACTION_ATTACK;
        self->m_nFrame = 3;
        const DWORD made = stage->CountList(MAP_GAME);
        Call(self, Hero());
        EXPECT_EQ(MadeSince(made, TYPE_TOOTH).size(), 0u) << id;
    }
}

// Beaten (hit points 0 become -1 first), a possessed villager is gone in a puff of smoke and
// the villager it was stands free, facing its way with its placement's direction of escape;
// later calls of the step make no second one. A stunned one does nothing of its own.
TEST_F(Villagers, BeatenThePossessedTurnBack) {
    LoadPart();
    for (const Possessed& rule : kPossessedTyped) {
        const int id = rule.id;
        for (int hp : {0, -1}) {
            SCOPED_TRACE(testing::Message() << id << " hp " << hp);
            CKZObject* self = Facing(id, -300, 0);  // the hero to its right: it faces right
            self->m_pTargetHero = Hero();
            self->m_nHP = hp;
            FaceAlong(self, CMD_RIGHT);
            self->m_nParam1 = 3;
            const DWORD made = stage->CountList(MAP_GAME);
            ForgetSpies();
            Call(self, Hero());
            Call(self, Hero2());
            Call(self, Hero());
            EXPECT_EQ(self->m_nHP, -1);
            EXPECT_EQ(self->m_bActive, 0);
            EXPECT_EQ(self->m_bState, 1);
            EXPECT_EQ(SoundIds(), std::vector<int>{1153});
            const std::vector<CKZObject*> smoke = MadeSince(made, TYPE_EFFECT_SMOKE);
            const std::vector<CKZObject*> freed = MadeSince(made, rule.turnsInto);
            ASSERT_EQ(smoke.size(), 1u);
            ASSERT_EQ(freed.size(), 1u);
            EXPECT_EQ(smoke[0]->m_pOwner, self);
            EXPECT_EQ(smoke[0]->m_nSpawnX - 8, self->m_nX + 30);
            EXPECT_EQ(smoke[0]->m_nSpawnY - 8, self->m_nY + 60);
            EXPECT_EQ(freed[0]->m_nSpawnX - 8, self->m_nX + 30);
            EXPECT_EQ(freed[0]->m_nSpawnY - 8, self->m_nY + 30);
            EXPECT_EQ(freed[0]->m_byFacing, FACING_RIGHT);
            EXPECT_EQ(freed[0]->m_nParam1, 3);
            EXPECT_EQ(freed[0]->m_bState, 0);
        }
        CKZObject* stunned = Facing(id, 10, 0);
        stunned->m_nStun = 5;
        stunned->m_nLife = 3;
        Call(stunned, Hero());
        EXPECT_EQ(stunned->m_nLife, 3) << id;
        EXPECT_EQ(stunned->m_nAction, ACTION_MOVE) << id;
    }
}



// ---- in play

class VillagerScenes : public Villagers {
protected:
    // The heroes from x `heroX`, the villagers of `placed` on the floor; `players` in play.
    void Run(int heroX, std::vector<datawriter::Placement> placed, int steps, std::vector<Check> checks,
             int players = 1) {
        WatchHeroes();
        PlayersInGame(players);
        for (auto& p : placed) p.y = kFloorTop - 60;
        Play(Ground(heroX, placed), steps, {}, checks, {.animate = true});
    }
    // Notes, step by step, the x and action of the first object of a type.
    struct Track {
        std::vector<int> x, action, rescued;
    };
    std::vector<Check> Tracking(int id, int steps, Track& track) {
        std::vector<Check> checks;
        for (int s = 1; s <= steps; ++s)
            checks.push_back({s, [this, id, &track] {
                                  const CKZObject* o = First(id);
                                  track.x.push_back(o->m_bActive ? o->m_nX : INT_MIN);
                                  track.action.push_back(o->m_nAction);
                                  track.rescued.push_back(o->m_bState);
                              }});
        return checks;
    }
};

// A villager walks up to the hero, is rescued, thanks it standing still, then runs off to the
// left (its placement's direction of escape) and is gone at the screen's edge; the rescue
// counts once, for player 1.
TEST_F(VillagerScenes, RescuedThenGoneAtTheEdge) {
    struct Runner {
        int id;
        int pace;  // pixels a world step: its running speed factor times its control steps a step
        int kind;  // its rescue counter: 0 men, 1 women, 2 aged villagers
    };
    for (const Runner v : {Runner{TYPE_HIBRI_MAN, 5, 0}, Runner{TYPE_HIBRI_WOMEN, 6, 1}, Runner{TYPE_HIBRI_AGED, 3, 2}}) {
        const int id = v.id;
        SCOPED_TRACE(id);
        Track track;
        const int steps = 400;
        Run(200, {{static_cast<std::uint32_t>(id), 330, 0}}, steps, Tracking(id, steps, track));
        const auto at = std::find(track.rescued.begin(), track.rescued.end(), 1);
        ASSERT_NE(at, track.rescued.end());
        const std::size_t rescuedAt = static_cast<std::size_t>(at - track.rescued.begin());
        EXPECT_GT(rescuedAt, 10u);  // it walked there first
        // Thanks or joy: standing still until the animation is over.
        std::size_t ran = rescuedAt;
        while (ran < track.x.size() && (track.action[ran] == ACTION_THANKS || track.action[ran] == ACTION_HAPPY ||
                                        track.action[ran] == ACTION_THANKS + 1 || track.action[ran] == ACTION_HAPPY + 1))
            ++ran;
        ASSERT_GT(ran, rescuedAt + 5);
        for (std::size_t s = rescuedAt + 1; s < ran; ++s) EXPECT_EQ(track.x[s], track.x[rescuedAt]) << s;
        // Then it runs left at its pace, and leaves.
        ASSERT_LT(ran + 2, track.x.size());
        EXPECT_EQ(track.x[ran] - track.x[ran + 1], v.pace);
        EXPECT_EQ(track.x.back(), INT_MIN);
        EXPECT_EQ(Rescued(1, v.kind), 1);
        EXPECT_EQ(Rescued(2, v.kind), 0);
        if (HasFatalFailure()) return;
    }
}

// Two villagers nearer player 2's hero are its to rescue: they count for player 2 only.
TEST_F(VillagerScenes, Player2RescuesTwo) {
    Run(60, {{TYPE_HIBRI_MAN, 420, 0}, {TYPE_HIBRI_WOMEN, 560, 0}}, 200,
        {{1, [&] { Hero2()->m_nX = 480; }},
         {200, [&] {
              EXPECT_EQ(First(TYPE_HIBRI_MAN)->m_bState, 1);
              EXPECT_EQ(First(TYPE_HIBRI_WOMEN)->m_bState, 1);
              EXPECT_EQ(Rescued(2, 0), 1);
              EXPECT_EQ(Rescued(2, 1), 1);
              EXPECT_EQ(Rescued(1, 0) + Rescued(1, 1), 0);
          }}},
        2);
}

// A villager in a closed jail that the hero keeps touching is not rescued: the jail holds it
// step after step. Once the jail opens, the hero rescues it.
TEST_F(VillagerScenes, AJailHoldsItUntilItOpens) {
    ProbeSpec& jail = Probe(TYPE_JAIL, kRow<TYPE_JAIL>);
    jail.callBase = false;
    jail.onProcess = [](CKZObject* self, CKZObject*, CKZStage*) { self->m_bContact = self->m_byFlag1 ? 0 : 1; };
    jail.onMove = [](CKZObject*, CKZStage*) {};
    TestTypes().at(TYPE_JAIL).sprite = LetterSheet(88, 24);  // its walls keep the villager in the middle
    int touching = 0;
    std::vector<Check> checks;
    // Its floor slab under the villager's feet, 8 deep, centred on it; then the hero steps in.
    checks.push_back({3, [&] {
                          CKZObject* cage = First(TYPE_JAIL);
                          const CKZObject* man = First(TYPE_HIBRI_MAN);
                          cage->m_nX += (man->m_rcBody.left + man->m_rcBody.right) / 2 -
                                        (cage->m_rcBody.left + cage->m_rcBody.right) / 2;
                          cage->m_nY += man->m_rcBody.bottom - 8 - cage->m_rcBody.top;
                      }});
    checks.push_back({6, [&] {
                          EXPECT_GT(First(TYPE_HIBRI_MAN)->m_nLife, 0);
                          const RECT& man = First(TYPE_HIBRI_MAN)->m_rcBody;
                          Hero()->m_nX += (man.left + man.right) / 2 - (Hero()->m_rcBody.left + Hero()->m_rcBody.right) / 2;
                      }});
    for (int s = 8; s <= 60; ++s)
        checks.push_back({s, [&] {
                              const CKZObject* man = First(TYPE_HIBRI_MAN);
                              touching += RectsOverlap(&man->m_rcBody, &Hero()->m_rcBody) ? 1 : 0;
                              EXPECT_EQ(man->m_bState, 0);
                              EXPECT_GT(man->m_nLife, 0);
                          }});
    checks.push_back({60, [&] {
                          EXPECT_GT(touching, 45);  // the hero was on it nearly all the time
                          First(TYPE_JAIL)->m_byFlag1 = 1;
                      }});
    checks.push_back({200, [&] {
                          EXPECT_EQ(First(TYPE_HIBRI_MAN)->m_bState, 1);
                          EXPECT_EQ(Rescued(1, 0), 1);
                      }});
    Run(100, {{TYPE_HIBRI_MAN, 360, 0}, {TYPE_JAIL, 360, 0}}, 200, checks);
}

// A possessed villager walks slowly up to the hero and strikes, its blows a cooldown apart (the
// old one strikes from where it stands, inside its band of the screen, and throws a tooth with
// every blow).
TEST_F(VillagerScenes, ThePossessedWalkUpAndStrike) {
    for (const Possessed& rule : kPossessedTyped) {
        const int id = rule.id;
        SCOPED_TRACE(id);
        Track track;
        const int steps = 400;
        const int at = rule.reachX ? 330 : 500;  // the old one stands in its band of the screen
        Run(200, {{static_cast<std::uint32_t>(id), at, 0}}, steps, Tracking(id, steps, track));
        std::vector<int> blows;
        for (std::size_t i = 1; i < track.action.size(); ++i)
            if (track.action[i] == ACTION_ATTACK && track.action[i - 1] != ACTION_ATTACK)
                blows.push_back(static_cast<int>(i));
        ASSERT_GE(blows.size(), 2u);
        for (std::size_t i = 1; i < blows.size(); ++i) EXPECT_GE(blows[i] - blows[i - 1], rule.cooldown);
        const CKZObject* self = First(id);
        if (rule.reachX) {
            EXPECT_LT(track.x[blows[0]], track.x[0]);  // it walked first
            EXPECT_LE(self->m_nX - Hero()->m_nX, rule.reachX);
        }
        EXPECT_EQ(OfType(TYPE_TOOTH).size(), rule.throwsTooth ? blows.size() : 0u);
        EXPECT_EQ(self->m_bActive, 1);
        if (HasFatalFailure()) return;
    }
}

// A possessed villager beaten to exactly 0 hit points turns back on its next step: smoke, and
// the villager it was, free and facing its way.
TEST_F(VillagerScenes, BeatenToZeroItTurnsBackNextStep) {
    Run(100, {{TYPE_HIBRI_MON_WOMEN, 500, 0}}, 12,
        {{10, [&] { First(TYPE_HIBRI_MON_WOMEN)->m_nHP = 0; }},
         {11, [&] {
              const CKZObject* possessed = First(TYPE_HIBRI_MON_WOMEN);
              EXPECT_EQ(possessed->m_bActive, 0);
              EXPECT_EQ(OfType(TYPE_EFFECT_SMOKE).size(), 1u);
              ASSERT_EQ(OfType(TYPE_HIBRI_WOMEN).size(), 1u);
              const CKZObject* freed = First(TYPE_HIBRI_WOMEN);
              EXPECT_EQ(freed->m_bActive, 1);
              EXPECT_EQ(freed->m_byFacing, possessed->m_byFacing);
          }},
         {12, [&] { EXPECT_EQ(OfType(TYPE_HIBRI_WOMEN).size(), 1u); }}});
}
}  // namespace
