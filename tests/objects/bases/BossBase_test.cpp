// The boss base: a hero's blow or a hero attack damages a boss with a spark, a hit sound and a
// push by the speed factor, 80 steps of invincibility after it; a shielding frame is pushed back
// by the hero's weapon; in the target's call the boss turns, counts and shows its stun; touching
// objects of any category react; the Move falls 10 pixels a step and lets the speeds decay.
#include "objects/kit/Contact.h"
#include "tests/objects/support/TypeHarness.h"

namespace {

using namespace kztest;

constexpr int kBoss1 = 76;   // probe bosses with the speed factors 1.0, 2.0 and 0
constexpr int kBoss2 = 77;
constexpr int kBoss0 = 75;
constexpr int kShot = 78;    // a probe hero attack
constexpr int kWalker = 79;  // a probe ground object of category 6, counting its reactions
constexpr int kHazard = 74;  // a probe of category 3 on the boss base

class BossBase : public TypeHarness {
protected:
    // The probe types are registered before the part is loaded, because the part's placements may
    // name them, as those of the Move test do. Without a game list of its own, a part gets two
    // empty rows and the heroes; its own rows are then overwritten as well.
    void LoadPart(PartSpec part = {}) {
        ProbeHero(1);
        ProbeHero(2);
        // The shared row stays as it is: Speed yields a changed row for the first two bosses, and
        // the third takes the row without a speed, which makes its factor 0.
        const TypeRow boss{.base = TypeBase::Boss, .category = CATEGORY_BOSS, .hp = 30};
        Probe(kBoss1, boss.Speed(1.0f));
        Probe(kBoss2, boss.Speed(2.0f));
        Probe(kBoss0, boss);
        Probe(kHazard, TypeRow{.base = TypeBase::Boss, .category = CATEGORY_HAZARD, .hp = 30});
        Probe(kShot, TypeRow{.base = TypeBase::Floating, .category = CATEGORY_HERO_ATTACK, .hp = 1});
        Probe(kWalker, TypeRow{.base = TypeBase::Ground, .category = CATEGORY_VILLAGER, .hp = 5});
        if (part.game.empty()) {
            part.rows = {"........", "........"};
            part.game = Heroes(40, 0);
        }
        Load(part);
    }
};

// Who deals the hit in a row: the hero in person, or the probe attack kShot that belongs to him.
enum Other { Hero, Shot };

TEST_F(BossBase, HitsFromHeroesAndTheirAttacks) {
    LoadPart();
    struct Row {
        const char* name;
        int self, selfX;
        const char* selfLetters;
        int selfInv, selfHp;
        // With 0 a hit pushes the boss and stops a shot. With 1, the awake rows, the same hit
        // costs hit points and starts the invincibility, but gives no push and lets the shot fly
        // on.
        BYTE state;
        Other other;
        // The hero's actions 1 and 2 are the blows to the left and right, 29 and 30 the jump
        // blows. The facing follows the blow and not the hero's place: action 30 with the hero 10
        // to the right still turns the boss to 4, left.
        int otherAction, otherH, dx;
        // after the call
        int hp, inv, action, hspeed, facing, otherHp;
        bool spark, shotStopped;
        std::vector<SoundSeen> sounds;
    };
    const int kIdle = ACTION_READY;
    // A push is the base amount times the speed factor: a blow 5 x 2 = 10, a jump blow 15 x 2 =
    // 30, another action 20 x 2 = 40. A shot gives an eighth of its speed: 200 / 8 = 25, and -15 /
    // 8 = -1, where rounding down would give -2. The sound varies with the boss's x: at 1000, 1002
    // and 1004 a blow plays 200001, 200003 and 200005.
    const Row rows[] = {
        {"a blow leftwards: 5 left", kBoss1, 1000, "BX", 0, 30, 0, Hero, 1, 0, 10, 27, 80, 9, -5, 1, 7, true, false,
         {{161, 200001, 10}}},
        {"a blow rightwards, from the left: the pan from the far side", kBoss2, 1002, "BX", 0, 30, 0, Hero, 2, 0, -10,
         27, 80, 9, 10, 4, 7, true, false, {{161, 200003, 630}}},
        {"a jump blow leftwards: 15 times the speed factor", kBoss2, 1004, "BX", 0, 30, 0, Hero, 29, 0, 10, 27, 80, 9,
         -30, 1, 7, true, false, {{161, 200005, 10}}},
        {"a jump blow rightwards", kBoss1, 1000, "BX", 0, 30, 0, Hero, 30, 0, 10, 27, 80, 9, 15, 4, 7, true, false,
         {{161, 200001, 10}}},
        {"speed factor 0: never pushed", kBoss0, 1000, "BX", 0, 30, 0, Hero, 30, 0, 10, 27, 80, 9, 0, 4, 7, true, false,
         {{161, 200001, 10}}},
        {"awake: a blow turns it but does not push", kBoss1, 1000, "BX", 0, 30, 1, Hero, 1, 0, 10, 27, 80, 9, 0, 1, 7,
         true, false, {{161, 200001, 10}}},
        {"another action, the hero right of it: pushed 20 back", kBoss2, 1000, "BX", 0, 30, 0, Hero, kIdle, 0, 10, 27,
         80, 9, -40, 4, 7, true, false, {{161, 200002, 0}}},
        {"...the hero left of it: not pushed", kBoss2, 1000, "BX", 0, 30, 0, Hero, kIdle, 0, -10, 27, 80, 9, 0, 4, 7,
         true, false, {{161, 200002, 0}}},
        {"a shot: an eighth of its speed, it stops, no spark", kBoss1, 1000, "BX", 0, 30, 0, Shot, 3, 200, 10, 27, 80,
         9, 25, 4, 0, false, true, {{161, 200002, 10}}},
        {"...truncated toward zero, at an odd x", kBoss1, 1001, "BX", 0, 30, 0, Shot, 3, -15, -10, 27, 80, 9, -1, 4, 0,
         false, true, {{161, 200005, 630}}},
        {"awake: the shot flies on", kBoss1, 1000, "BX", 0, 30, 1, Shot, 3, 200, 10, 27, 80, 9, 0, 4, 0, false, false,
         {{161, 200002, 10}}},
        {"invincible: only the shot is spent", kBoss1, 1000, "BX", 5, 30, 0, Shot, 3, 200, 10, 30, 5, 5, 0, 4, 0, false,
         false, {}},
        {"no body box: invincible for 80 all the same, the shot kept", kBoss1, 1000, "XX", 0, 30, 0, Shot, 3, 200, 10,
         30, 80, 5, 0, 4, 1, false, false, {}},
        {"dying at -1: a hit leaves 0, not less", kBoss1, 1000, "BX", 0, -1, 0, Hero, 1, 0, 10, 0, 80, 9, -5, 1, 7,
         true, false, {{161, 200001, 10}}},
        {"a hit for more than it has: 0", kBoss1, 1000, "BX", 0, 2, 0, Hero, 1, 0, 10, 0, 80, 9, -5, 1, 7, true, false,
         {{161, 200001, 10}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(r.self);
        const auto [hero, other] = FreshAttacker(1, r.other == Shot ? kShot : 0);
        other->m_nHSpeed = r.otherH;
        // A vertical speed other than 0 makes the stop visible: a shot counts as stopped only when
        // both of its speeds are 0.
        other->m_nVSpeed = -100;
        // A hit costs one point more than the attack power, so 2 takes the boss from 30 to 27. If
        // fewer points are left, the result is 0.
        other->m_nAttack = 2;
        // The shot has a single hit point, so being spent shows as 0; the hero's 7 must stay
        // untouched.
        other->m_nHP = r.other == Shot ? 1 : 7;
        other->m_nAction = r.otherAction;
        self->m_nX = r.selfX;
        self->m_nHP = r.selfHp;
        self->m_nInvincible = r.selfInv;
        // A stun set beforehand shows that damage clears it, while a contact without damage leaves
        // the 7 alone.
        self->m_nStun = 7;
        self->m_bState = r.state;
        hero->m_nX = other->m_nX = r.selfX + r.dx;
        Letters(self, r.selfLetters);
        Letters(other, "BA");
        Lay(self, other, kHit);
        // All rows share one stage, so the object count and the recorded sounds are taken afresh
        // right before the call; otherwise sparks and sounds of earlier rows would be counted
        // again.
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(self, other);
        EXPECT_EQ(self->m_nHP, r.hp);
        EXPECT_EQ(self->m_nInvincible, r.inv);
        EXPECT_EQ(self->m_nAction, r.action);
        EXPECT_EQ(self->m_nHSpeed, r.hspeed);
        EXPECT_EQ(self->m_byFacing, r.facing);
        EXPECT_EQ(other->m_nHP, r.otherHp);
        EXPECT_EQ(self->m_nStun, r.action == ACTION_DAMAGED ? 0 : 7);
        // The target goes with the 80 steps of invincibility and not with the damage: a boss
        // without a body box loses nothing, yet it still takes the hero as its target. For a shot,
        // too, the target is the hero and not the shot.
        EXPECT_EQ(self->m_pTargetHero, r.inv == 80 ? hero : nullptr);
        if (r.other == Shot) {
            EXPECT_EQ(other->m_nHSpeed == 0 && other->m_nVSpeed == 0, r.shotStopped);
        }
        const std::vector<CKZObject*> sparks = MadeSince(before, 161);
        const bool hit = r.action == ACTION_DAMAGED;
        // A shot's hit makes the spark object as well, but an inactive one, which is why its rows
        // say "no spark". The object is still needed, since the hit sound is played by type 161.
        ASSERT_EQ(sparks.size(), hit ? 1u : 0u);
        if (hit) {
            EXPECT_EQ(sparks[0]->m_bActive, r.spark);
            // The place is checked as a range, not as a single value: a boss at x 1000 may have
            // its spark from 1080 up to 1177.
            EXPECT_GE(sparks[0]->m_nX, r.selfX + 80);
            EXPECT_LT(sparks[0]->m_nX, r.selfX + 130 + 48);  // the spawn point and the sprite's centring
            EXPECT_GE(sparks[0]->m_nY, self->m_nY + 120);
            EXPECT_LT(sparks[0]->m_nY, self->m_nY + 170 + 48);
        }
        // The sizes are asserted first, as the loop indexes both lists with the same i.
        ASSERT_EQ(Sounds().size(), r.sounds.size());
        for (std::size_t i = 0; i < r.sounds.size(); ++i) {
            EXPECT_EQ(Sounds()[i].by, r.sounds[i].by);
            EXPECT_EQ(Sounds()[i].id, r.sounds[i].id);
            EXPECT_EQ(Sounds()[i].pan, r.sounds[i].pan);
        }
    }
}

// Only the heroes' side damages, and only a boss (category 2).
TEST_F(BossBase, OnlyHeroesAndTheirAttacksDamageOnlyBosses) {
    LoadPart();
    struct Row {
        const char* name;
        int self, other;
        bool damaged;
    };
    const Row rows[] = {
        {"a hero", kBoss1, 1, true},
        {"a hero attack", kBoss1, kShot, true},
        {"a villager's blow", kBoss1, kWalker, false},
        {"a boss-based object of another category", kHazard, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(r.self);
        CKZObject* other = Fresh(r.other);
        Letters(self, "BX");
        Letters(other, "BA");
        Lay(self, other, kHit);
        Call(self, other);
        // No attack power is set here, and a hit costs 1 point: 30 becomes 29. A contact that does
        // no damage must not start the invincibility either.
        EXPECT_EQ(self->m_nHP, r.damaged ? 29 : 30);
        EXPECT_EQ(self->m_nInvincible, r.damaged ? 80 : 0);
    }
}

// A shielding frame ('S') whose attack box a hero's weapon ('A') meets is pushed away from the
// hero by ten times the hero's attack power, times the speed factor; also while invincible.
TEST_F(BossBase, TheShieldIsPushedBackByTheHerosWeapon) {
    LoadPart();
    struct Row {
        const char* name;
        int self;
        const char* selfLetters;
        const char* otherLetters;
        bool shot, meet;
        int dx, inv;
        int hspeed;
    };
    const Row rows[] = {
        {"the hero on its right", kBoss1, "BS", "BA", false, true, 10, 0, -30},
        {"the hero on its left", kBoss1, "BS", "BA", false, true, -10, 0, 30},
        {"speed factor 2", kBoss2, "BS", "BA", false, true, 10, 0, -60},
        {"speed factor 0: never pushed", kBoss0, "BS", "BA", false, true, 10, 0, 0},
        {"invincible all the same", kBoss1, "BS", "BA", false, true, 10, 9, -30},
        {"no shield", kBoss1, "BA", "BA", false, true, 10, 0, 0},
        {"the hero's box not a weapon", kBoss1, "BS", "BS", false, true, 10, 0, 0},
        {"a hero attack does not push", kBoss1, "BS", "BA", true, true, 10, 0, 0},
        {"the boxes apart", kBoss1, "BS", "BA", false, false, 10, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(r.self);
        const auto [hero, other] = FreshAttacker(1, r.shot ? kShot : 0);
        // With an attack power of 3 the push is 10 x 3 = 30 for factor 1 and 60 for factor 2,
        // negative when the hero stands to the right.
        other->m_nAttack = 3;
        self->m_nX = 1000;
        self->m_nInvincible = r.inv;
        hero->m_nX = other->m_nX = 1000 + r.dx;
        Letters(self, r.selfLetters);
        Letters(other, r.otherLetters);
        // All boxes are laid apart first, and then the other's attack box is put on the boss's
        // own. So just the two attack boxes meet, no body is hit, and the hit points stay at 30 in
        // every row.
        Lay(self, other, kApart);
        if (r.meet) other->m_rcAttack = self->m_rcAttack;
        Call(self, other);
        EXPECT_EQ(self->m_nHSpeed, r.hspeed);
        EXPECT_EQ(self->m_nHP, 30);
    }
}

TEST_F(BossBase, TheTargetsCallTurnsCountsAndMarksTheStun) {
    LoadPart();
    struct Row {
        const char* name;
        bool targetCall;
        int self, hp, stun;
        BYTE animMode;
        int dx;
        // after
        int stunAfter, inv, facing, animModeAfter;
        std::vector<int> marks;  // types spawned
    };
    // A call by the target takes 1 off the stun and the invincibility, so 391 becomes 390 and 5
    // becomes 4. A mark appears at exactly 390 or 350, which a falling count passes once. At 0 the
    // animation mode returns from 1 to 0; until then the frame stays held.
    const Row rows[] = {
        {"a hero to the left: faces left", true, kBoss1, 3, 0, 1, -50, 0, 4, 4, 0, {}},
        {"a hero to the right: faces right", true, kBoss1, 3, 0, 0, 50, 0, 4, 1, 0, {}},
        {"not in the target's call: nothing counts", false, kBoss1, 3, 5, 1, 50, 5, 5, 4, 1, {}},
        {"no hit points: it does not turn", true, kBoss1, 0, 0, 0, 50, 0, 4, 4, 0, {}},
        {"only a boss turns", true, kHazard, 3, 0, 0, 50, 0, 4, 4, 0, {}},
        {"the stun reaches 390: the ground mark", true, kBoss1, 3, 391, 1, 50, 390, 4, 1, 1, {169}},
        {"the stun reaches 350: the shock mark", true, kBoss1, 3, 351, 1, 50, 350, 4, 1, 1, {155}},
        {"the stun over: the held frame plays on", true, kBoss1, 3, 1, 1, 50, 0, 4, 1, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(r.self);
        CKZObject* hero = Fresh(1);
        // The second hero is not the target. A call with him must leave all timers alone, or a
        // stage with two heroes would run them down twice as fast.
        CKZObject* bystander = Fresh(2);
        self->m_nHP = r.hp;
        self->m_nStun = r.stun;
        self->m_nInvincible = 5;
        self->m_byAnimMode = r.animMode;
        self->m_pTargetHero = hero;
        hero->m_nX = self->m_nX + r.dx;
        Lay(self, hero, kApart);
        Lay(self, bystander, kApart);
        const DWORD before = stage->CountList(MAP_GAME);
        Call(self, r.targetCall ? hero : bystander);
        EXPECT_EQ(self->m_nStun, r.stunAfter);
        EXPECT_EQ(self->m_nInvincible, r.inv);
        EXPECT_EQ(self->m_byFacing, r.facing);
        EXPECT_EQ(self->m_byAnimMode, r.animModeAfter);
        std::vector<int> marks;
        // New objects are appended to the list, so everything from the old count onwards was
        // spawned by this call. Types are compared as a whole list, which also catches a mark too
        // many.
        for (DWORD i = before; i < stage->CountList(MAP_GAME); ++i) {
            CKZObject* mark = stage->GetListObject(MAP_GAME, i);
            marks.push_back(mark->m_nTypeId);
            EXPECT_EQ(mark->m_pOwner, self);
            // The ground mark stands 180 to the right of the boss, the shock mark 165.
            const int dx = mark->m_nTypeId == 169 ? 180 : 165;
            EXPECT_EQ(mark->m_nSpawnX - 8, self->m_nX + dx);  // placed, then centred
        }
        EXPECT_EQ(marks, r.marks);
    }
}

TEST_F(BossBase, TouchingObjectsOfAnyCategoryReactOnceForEachBox) {
    LoadPart();
    struct Row {
        const char* name;
        const char* selfLetters;
        const char* otherLetters;
        unsigned touch;
        int reactions;
    };
    // The walker's body is the partner of both tests: the boss's body against it and the boss's
    // attack box against it. Each overlap gives a reaction, so both together give 2, and without
    // the walker's body there is none.
    const Row rows[] = {
        {"bodies", "BX", "BX", kBodies, 1},
        {"bodies and the attack box", "BA", "BX", kBodies | kOnAttack, 2},
        {"self's body absent: the attack box alone", "XA", "BX", kBodies | kOnAttack, 1},
        {"other's body absent", "BA", "XX", kBodies | kOnAttack, 0},
        {"apart", "BA", "BX", kApart, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(kBoss1);
        CKZObject* walker = Fresh(kWalker);
        Letters(self, r.selfLetters);
        Letters(walker, r.otherLetters);
        Lay(self, walker, r.touch);
        // The probe's counter runs on across the rows, so it is set to 0 just before the call.
        Probes().at(kWalker).calls = 0;
        Call(self, walker);
        EXPECT_EQ(Probes().at(kWalker).calls, r.reactions);
    }
}

TEST_F(BossBase, MoveFallsTenPixelsAStepAndTheSpeedsDecay) {
    PartSpec part;
    part.rows = {"..........", "..........", "..........", "..........", "..........", "##########"};
    part.legend['#'] = Floor();
    part.game = Heroes(40, 64);
    part.game.push_back({static_cast<std::uint32_t>(kBoss1), 200, 0});
    part.game.push_back({static_cast<std::uint32_t>(kHazard), 260, 0});
    LoadPart(part);
    CKZObject* b = OfType(kBoss1)[0];
    CKZObject* h = OfType(kHazard)[0];
    const int y0 = b->m_nY, hy0 = h->m_nY;
    Step(1);
    EXPECT_EQ(b->m_nY, y0 + 10);
    EXPECT_EQ(b->m_nFallCounter, 0);  // counted as standing: it falls 10 a step
    EXPECT_EQ(h->m_nY, hy0);          // another category does not move
    // Thirty steps of 10 pixels could cover 300, more than the five rows of 32 above the floor, so
    // the boss has surely landed.
    Step(30);
    EXPECT_EQ(b->m_rcBody.bottom, 5 * 32);  // on the floor
    struct Row {
        int h, v;
        int dx, dy, hAfter, vAfter;
    };
    // The distance is the speed divided by 10 across, 20 up or 50 down, cut toward zero, and the
    // speed loses just what was moved: -25 moves -2 and leaves -23, -45 moves -2 and leaves -43,
    // 120 moves 2 and leaves 118.
    const Row rows[] = {
        {-25, 0, -2, 0, -23, 0},   // a tenth across
        {25, 0, 2, 0, 23, 0},
        {9, 0, 0, 0, 9, 0},        // a remainder below 10 stays
        {0, -45, 0, -2, 0, -43},   // a twentieth up
        {0, 120, 0, 2, 0, 118},    // a fiftieth down (the floor lifts it back in the next fall)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.h << ", " << r.v);
        const int x = b->m_nX, y = b->m_nY;
        b->m_nHSpeed = r.h;
        b->m_nVSpeed = r.v;
        // Move is called directly instead of through Step, so that nothing but its own effect on
        // the place and the speeds is measured.
        b->m_pCharacter->Move(b, stage.get());
        EXPECT_EQ(b->m_nX - x, r.dx);
        EXPECT_EQ(b->m_nY - y, r.dy);
        EXPECT_EQ(b->m_nHSpeed, r.hAfter);
        EXPECT_EQ(b->m_nVSpeed, r.vAfter);
        // Every row has to start on the floor. Left 2 pixels above it by the upward row, the boss
        // would fall in the next one and spoil its dy. The boxes are rebuilt because they follow
        // the position; x may drift, as only its change is compared.
        b->m_nY = y;
        b->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    }
}

}  // namespace
