// The ground base: in the target's call an enemy turns to its hero, counts its invincibility and
// stun and shows the stun marks; touching objects of any category react; a hero's attack or a
// hero attack damages an enemy with a spark, a hit sound and a push; the Move falls 10 pixels a
// step through the tiles and applies the speeds.
#include "objects/kit/Contact.h"
#include "tests/objects/support/TypeHarness.h"

namespace {

using namespace kztest;

constexpr int kSpearmen = 4;  // category 4, 3 hit points, speed factor 3.0 (its row on the plain base)
constexpr int kVillager = 10; // category 6 (its row on the plain base)
constexpr int kShot = 78;     // a probe hero attack
constexpr int kWalker = 79;   // a probe ground object of category 6, counting its reactions
constexpr int kOther = 80;    // a second one

// The tests load their part themselves, because the Move test needs a floor while the others do
// with a plain default. The spearmen and the villager run their own rows, and the walkers count
// how often they are called.
class GroundBase : public TypeHarness {
protected:
    void LoadPart(PartSpec part = {}) {
        ProbeHero(1);
        ProbeHero(2);
        Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 1});
        Probe(kSpearmen, kRow<kSpearmen>);
        Probe(kVillager, kRow<kVillager>);
        Probe(kWalker, TypeRow{.base = kGround, .category = CATEGORY_VILLAGER, .hp = 5});
        // A second type with the same row as the walker, because calls are counted by type: two
        // walkers of one type would share a counter and could not be told apart.
        Probe(kOther, TypeRow{.base = kGround, .category = CATEGORY_VILLAGER, .hp = 5});
        // An empty game list is taken to mean that no part was given, and the default then
        // replaces the rows as well. A test that passes its own rows must therefore also pass at
        // least its heroes.
        if (part.game.empty()) {
            part.rows = {"........", "........"};
            part.game = Heroes(40, 0);
        }
        // Inserted and not assigned, so ids that the caller has already declared are kept.
        part.declared.insert({kSpearmen, kVillager, kShot, kWalker, kOther});
        Load(part);
    }
};

enum Other { Hero, Shot };

TEST_F(GroundBase, HitsFromHeroesAndTheirAttacks) {
    LoadPart();
    struct Row {
        const char* name;
        int self, selfX;
        const char* selfLetters;
        int selfInv, selfHp;
        BYTE state, immune;
        std::int16_t untouchable;
        Other other;
        int otherAction, otherHp, dx;
        // after the call
        int hp, inv, action, hspeed, facing, otherHpAfter;
        bool spark, shotStopped;
        // What each entry holds is who made the sound, its id and its pan. With a blow or a shot
        // the pan is dx when that is positive and 640 + dx when negative, so 10 gives 10 and -10
        // gives 630. An empty list demands silence.
        std::vector<SoundSeen> sounds;
    };
    const int kIdle = ACTION_READY;
    // A hit takes 1 hit point, sets 30 calls of invincibility and the Damaged action. The
    // spearmen's speed factor is 3.0, so the push of 15 from a plain attack is five times it and
    // the 30 from a jump attack ten times. Blows at x 1000, 1002 and 1004 expect sound ids ending
    // in 1, 3 and 5: the id changes with the enemy's place.
    const Row rows[] = {
        {"attack leftwards from the right", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Hero, 1, 7, 10, 2, 30, 9, -15, 1, 7,
         true, false, {{161, 200001, 10}}},
        {"...from the left: the pan counts from the far side", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Hero, 1, 7, -10,
         2, 30, 9, -15, 1, 7, true, false, {{161, 200001, 630}}},
        {"attack rightwards", kSpearmen, 1002, "BX", 0, 3, 0, 0, 0, Hero, 2, 7, 10, 2, 30, 9, 15, 4, 7, true, false,
         {{161, 200003, 10}}},
        {"jump attack leftwards", kSpearmen, 1004, "BX", 0, 3, 0, 0, 0, Hero, 29, 7, 10, 2, 30, 9, -30, 1, 7, true,
         false, {{161, 200005, 10}}},
        {"jump attack rightwards", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Hero, 30, 7, 10, 2, 30, 9, 30, 4, 7, true,
         false, {{161, 200001, 10}}},
        {"a hit at a negative x makes no sound", kSpearmen, -5, "BX", 0, 3, 0, 0, 0, Hero, 1, 7, 10, 2, 30, 9, -15, 1,
         7, true, false, {}},
        {"another action, the enemy left of the hero: pushed", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Hero, kIdle, 7,
         10, 2, 30, 9, -15, 4, 7, true, false, {{161, 200002, 0}}},
        {"another action, the enemy right of it: not pushed", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Hero, kIdle, 7,
         -10, 2, 30, 9, 0, 4, 7, true, false, {{161, 200002, 0}}},
        {"a shot at an even x: no spark, the shot stops", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Shot, 3, 1, 10, 2, 30,
         9, 0, 4, 0, false, true, {{161, 200002, 10}}},
        {"a shot at an odd x", kSpearmen, 1001, "BX", 0, 3, 0, 0, 0, Shot, 3, 1, -10, 2, 30, 9, 0, 4, 0, false, true,
         {{161, 200005, 630}}},
        {"awake (state flag): no push, the shot flies on", kSpearmen, 1000, "BX", 0, 3, 1, 0, 0, Shot, 3, 1, 10, 2, 30,
         9, 0, 4, 0, false, false, {{161, 200002, 10}}},
        {"awake: a blow does not push", kSpearmen, 1000, "BX", 0, 3, 1, 0, 0, Hero, 1, 7, 10, 2, 30, 9, 0, 1, 7, true,
         false, {{161, 200001, 10}}},
        {"invincible: only the shot is spent", kSpearmen, 1000, "BX", 5, 3, 0, 0, 0, Shot, 3, 1, 10, 3, 5, 3, 0, 4, 0,
         false, false, {}},
        {"invincible and exploded: nothing", kSpearmen, 1000, "BX", 5, HP_EXPLODED, 0, 0, 0, Shot, 3, 1, 10,
         HP_EXPLODED, 5, 3, 0, 4, 1, false, false, {}},
        {"exploded: no hit points lost, no shot spent", kSpearmen, 1000, "BX", 0, HP_EXPLODED, 0, 0, 0, Shot, 3, 1, 10,
         HP_EXPLODED, 30, 9, 0, 4, 1, false, true, {{161, 200002, 10}}},
        {"no body box: invincible all the same, the shot spent", kSpearmen, 1000, "XX", 0, 3, 0, 0, 0, Shot, 3, 1, 10,
         3, 30, 3, 0, 4, 0, false, false, {}},
        {"a used-up shot at -1 stays at -1", kSpearmen, 1000, "BX", 0, 3, 0, 0, 0, Shot, 3, -1, 10, 2, 30, 9, 0, 4, -1,
         false, true, {{161, 200002, 10}}},
        {"untouchable: nothing", kSpearmen, 1000, "BX", 0, 3, 0, 0, 1, Hero, 1, 7, 10, 3, 0, 3, 0, 4, 7, false, false,
         {}},
        {"immune: nothing", kSpearmen, 1000, "BX", 0, 3, 0, 1, 0, Hero, 1, 7, 10, 3, 0, 3, 0, 4, 7, false, false, {}},
        {"a villager is never damaged", kVillager, 1000, "BX", 0, 3, 0, 0, 0, Hero, 1, 7, 10, 3, 0, 3, 0, 4, 7, false,
         false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(r.self);
        const auto [hero, other] = FreshAttacker(1, r.other == Shot ? kShot : 0);
        // Both speeds start away from 0, so a shot that was stopped can be told from one that
        // flies on.
        other->m_nHSpeed = 200;
        other->m_nVSpeed = -100;
        self->m_nX = r.selfX;
        self->m_nHP = r.selfHp;
        self->m_nInvincible = r.selfInv;
        // The stun and the walk counter start at values that a hit must clear and that any other
        // outcome must leave alone. The stun does not count down here, as self has no target when
        // the call begins.
        self->m_nStun = 7;
        self->m_nWalkCounter = 4;
        self->m_bState = r.state;
        self->m_bImmune = r.immune;
        self->m_sUntouchable = r.untouchable;
        // The shot and its owner share one x, so dx means the same whichever of the two self
        // measures from.
        hero->m_nX = other->m_nX = r.selfX + r.dx;
        other->m_nHP = r.otherHp;
        other->m_nAction = r.otherAction;
        Letters(self, r.selfLetters);
        Letters(other, "BA");
        Lay(self, other, kHit);
        const DWORD before = stage->CountList(MAP_GAME);
        // Sounds recorded while the row was set up are dropped here, so the list checked below
        // belongs to this call alone.
        ForgetSpies();
        Call(self, other);
        EXPECT_EQ(self->m_nHP, r.hp);
        EXPECT_EQ(self->m_nInvincible, r.inv);
        EXPECT_EQ(self->m_nAction, r.action);
        EXPECT_EQ(self->m_nHSpeed, r.hspeed);
        EXPECT_EQ(self->m_byFacing, r.facing);
        EXPECT_EQ(other->m_nHP, r.otherHpAfter);
        const bool hit = r.action == ACTION_DAMAGED;
        EXPECT_EQ(self->m_nStun, hit ? 0 : 7);
        EXPECT_EQ(self->m_nWalkCounter, hit ? 0 : 4);
        // The invincibility tells here, not the hit: without a body box self is not damaged, yet
        // it still gets its 30 and takes the hero as its target.
        EXPECT_EQ(self->m_pTargetHero, r.inv == 30 ? hero : nullptr);
        if (r.other == Shot) {
            EXPECT_EQ(other->m_nHSpeed == 0 && other->m_nVSpeed == 0, r.shotStopped);
        }
        // A spark for every hit on a body; a shot's spark is taken away at once.
        const std::vector<CKZObject*> sparks = MadeSince(before, 161);
        // This has to be an ASSERT, since the checks below read the first spark and would run off
        // an empty list.
        ASSERT_EQ(sparks.size(), hit ? 1u : 0u);
        if (hit) {
            EXPECT_EQ(sparks[0]->m_bActive, r.spark);
            EXPECT_GE(sparks[0]->m_nX, r.selfX + 80);
            // For an enemy at x 1000 the spark may stand anywhere from 1080 to 1177. The test
            // checks a range because the exact place is not fixed.
            EXPECT_LT(sparks[0]->m_nX, r.selfX + 130 + 48);  // the spawn point and the sprite's centring
            EXPECT_EQ(sparks[0]->m_byFacing, FACING_LEFT);   // as the enemy faced when hit
        }
        ASSERT_EQ(Sounds().size(), r.sounds.size());
        for (std::size_t i = 0; i < r.sounds.size(); ++i) {
            EXPECT_EQ(Sounds()[i].by, r.sounds[i].by);
            EXPECT_EQ(Sounds()[i].id, r.sounds[i].id);
            EXPECT_EQ(Sounds()[i].pan, r.sounds[i].pan);
        }
    }
}

TEST_F(GroundBase, TheTargetsCallTurnsCountsAndMarksTheStun) {
    LoadPart();
    struct Row {
        const char* name;
        bool targetCall;
        int category, hp, stun;
        BYTE immune, animMode;
        int dx;
        // after
        int stunAfter, inv, facing, animModeAfter;
        std::vector<int> marks;  // types spawned
    };
    // The marks go by the stun after it was counted: 391 becomes 390 and shows type 169, 351
    // becomes 350 and shows type 155. Immunity stops neither the count nor the turning, only the
    // marks and the held frame.
    const Row rows[] = {
        {"a hero to the left: faces left", true, CATEGORY_ENEMY, 3, 0, 0, 1, -50, 0, 4, 4, 0, {}},
        {"a hero to the right: faces right", true, CATEGORY_ENEMY, 3, 0, 0, 0, 50, 0, 4, 1, 0, {}},
        {"not in the target's call: nothing", false, CATEGORY_ENEMY, 3, 0, 0, 1, 50, 0, 5, 4, 1, {}},
        {"dead enemies do not turn", true, CATEGORY_ENEMY, 0, 0, 0, 0, 50, 0, 4, 4, 0, {}},
        {"only enemies turn", true, CATEGORY_VILLAGER, 3, 0, 0, 0, 50, 0, 4, 4, 0, {}},
        {"the stun reaches 390: the ground mark", true, CATEGORY_ENEMY, 3, 391, 0, 1, 50, 390, 4, 1, 1, {169}},
        {"the stun reaches 350: the shock mark", true, CATEGORY_ENEMY, 3, 351, 0, 1, 50, 350, 4, 1, 1, {155}},
        {"immune: no marks, the held frame plays on", true, CATEGORY_ENEMY, 3, 391, 1, 1, 50, 390, 4, 1, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(kSpearmen);
        CKZObject* hero = Fresh(1);
        CKZObject* bystander = Fresh(2);
        // Self is a spearman in every row; only its category is changed, so the villager row
        // differs from the enemy rows in nothing but what the turning asks for.
        self->m_nCategory = r.category;
        self->m_nHP = r.hp;
        self->m_nStun = r.stun;
        self->m_nInvincible = 5;
        self->m_bImmune = r.immune;
        self->m_byAnimMode = r.animMode;
        self->m_pTargetHero = hero;
        hero->m_nX = self->m_nX + r.dx;
        Lay(self, hero, kApart);
        Lay(self, bystander, kApart);
        const DWORD before = stage->CountList(MAP_GAME);
        Call(self, r.targetCall ? hero : bystander);
        EXPECT_EQ(self->m_nStun, r.targetCall ? r.stunAfter : r.stun);
        EXPECT_EQ(self->m_nInvincible, r.inv);
        EXPECT_EQ(self->m_byFacing, r.facing);
        EXPECT_EQ(self->m_byAnimMode, r.animModeAfter);
        std::vector<int> marks;
        // Collects whatever was added to the list since the call, of any type, so an unexpected
        // extra object fails the row as surely as a missing mark.
        for (DWORD i = before; i < stage->CountList(MAP_GAME); ++i) {
            CKZObject* mark = stage->GetListObject(MAP_GAME, i);
            marks.push_back(mark->m_nTypeId);
            EXPECT_EQ(mark->m_pOwner, self);
        }
        EXPECT_EQ(marks, r.marks);
    }
}

TEST_F(GroundBase, TouchingObjectsOfAnyCategoryReactOnceForEachBox) {
    LoadPart();
    struct Row {
        const char* name;
        const char* selfLetters;
        const char* otherLetters;
        unsigned touch;
        int reactions;
    };
    // Each of self's boxes asks separately, and both ask for the other's body. With BA and both
    // touches that makes 2; without self's attack box 1 is left, and without the other's body
    // none.
    const Row rows[] = {
        {"bodies", "BX", "BX", kBodies, 1},
        {"bodies and the attack box", "BA", "BX", kBodies | kOnAttack, 2},
        {"the attack box alone", "BA", "BX", kOnAttack, 1},
        {"self's attack box absent", "BX", "BX", kBodies | kOnAttack, 1},
        {"other's body absent", "BA", "XX", kBodies | kOnAttack, 0},
        {"apart", "BA", "BX", kApart, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(kSpearmen);
        CKZObject* walker = Fresh(kWalker);
        Letters(self, r.selfLetters);
        Letters(walker, r.otherLetters);
        Lay(self, walker, r.touch);
        Probes().at(kWalker).calls = 0;
        Call(self, walker);
        EXPECT_EQ(Probes().at(kWalker).calls, r.reactions);
    }
}

// Two objects on bases that make what touches them react cannot call each other without end:
// the reaction does not ask back the object it reacts to.
TEST_F(GroundBase, AReactionNeverAsksItsAskerBack) {
    LoadPart();
    CKZObject* a = Fresh(kWalker);
    CKZObject* b = Fresh(kOther);
    Letters(a, "BA");
    Letters(b, "BA");
    Lay(a, b, kBodies | kOnAttack);
    // Now b touches a with both of its boxes as well, so it has every reason to ask back, and a
    // count of 1 for a proves that it does not.
    b->m_rcAttack = a->m_rcBody;  // and each one's attack box on the other's body
    Probes().at(kWalker).calls = Probes().at(kOther).calls = 0;
    Call(a, b);
    EXPECT_EQ(Probes().at(kWalker).calls, 1);  // the call itself
    EXPECT_EQ(Probes().at(kOther).calls, 2);   // b reacts once for each of a's boxes, and asks nothing back
}

TEST_F(GroundBase, MoveFallsTenPixelsAStepAndAppliesTheSpeeds) {
    PartSpec part;
    part.rows = {"..........", "..........", "..........", "..........", "..........", "##########"};
    part.legend['#'] = Floor();
    // The part has its own game list, so LoadPart keeps these rows. The floor is the sixth row of
    // 32 pixel tiles, with its top at y 160.
    part.game = Heroes(40, 64);
    part.game.push_back({static_cast<std::uint32_t>(kWalker), 200, 0});
    LoadPart(part);
    CKZObject* w = OfType(kWalker)[0];
    const int y0 = w->m_nY;
    Step(1);
    EXPECT_EQ(w->m_nY, y0 + 10);
    EXPECT_EQ(w->m_byTileBits, CONTACT_GROUND);  // a ground object always counts as standing
    EXPECT_EQ(w->m_nFallCounter, 0);
    // Thirty steps of 10 pixels could cover 300, well over the 160 down to the floor, so the
    // walker has landed by now and the floor must have held it.
    Step(30);
    EXPECT_EQ(w->m_rcBody.bottom, 5 * 32);  // on the floor
    struct Row {
        int h, v;
        int dx, dy, hAfter, vAfter;
    };
    // The divisions drop the remainder: -100 / 20 moves 5 up and leaves -95, -19 / 20 is 0 and so
    // leaves the speed as it was, and 120 / 50 moves 2 down and leaves 118. The standing walker's
    // fall of 10 adds nothing, because the floor stops it.
    const Row rows[] = {
        {-7, 0, -7, 0, 0, 0},      // the horizontal speed whole, in one step
        {12, 0, 12, 0, 0, 0},
        {0, -100, 0, -5, 0, -95},  // up by a twentieth
        {0, -19, 0, 0, 0, -19},    // too small to move: stays
        {0, 120, 0, 2, 0, 118},    // down by a fiftieth (the landing floor lifts it back in the next fall)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.h << ", " << r.v);
        const int x = w->m_nX, y = w->m_nY;
        w->m_nHSpeed = r.h;
        w->m_nVSpeed = r.v;
        // Move is called directly, so nothing else in a game step can touch the speeds or the
        // place between the two readings.
        w->m_pCharacter->Move(w, stage.get());
        EXPECT_EQ(w->m_nX - x, r.dx);
        EXPECT_EQ(w->m_nY - y, r.dy);
        EXPECT_EQ(w->m_nHSpeed, r.hAfter);
        EXPECT_EQ(w->m_nVSpeed, r.vAfter);
        // Puts the walker back on the floor with its boxes to match, or the next row would start 5
        // pixels up or 2 pixels deep. The x may drift, since every row measures from where it
        // starts.
        w->m_nY = y;
        w->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    }
}

}  // namespace
