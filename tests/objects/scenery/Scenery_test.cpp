// Animated scenery, one call at a time and in play: what a hero's blow and a hero's touch do to
// each member, the camera's hit-all, the dunes' push, and the goo that hardens once struck.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/scenery/Scenery.h"
#include "stage/world/CKZCamera.h"
#include "tests/objects/support/EnemyWorld.h"

namespace {

using namespace kztest;

constexpr int kShot = 78;  // a probe hero attack
constexpr int kBox = 79;   // a probe contact object that is not a hero
constexpr int kFoe = 80;   // a probe enemy

class Scenery : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 5});
        Probe(kBox, TypeRow{.base = kFloating, .category = CATEGORY_BOX, .hp = 5});
        Probe(kFoe, TypeRow{.base = kFloating, .category = CATEGORY_ENEMY, .hp = 5});
        PartSpec part = Ground(100, {});
        for (const TypeRow& r : kSceneryRows) part.declared.insert(static_cast<std::uint32_t>(r.id));
        Load(part);
    }
    // The hero as a test leaves it: standing, not invincible, its body and attack box in its frame.
    CKZObject* ReadyHero() {
        CKZObject* hero = Hero();
        hero->m_nAction = ACTION_READY + 1;
        hero->m_nInvincible = 0;
        hero->m_nHP = 7;
        Letters(hero, "BA");
        return hero;
    }
};

// ---- a blow and a touch

// A hero whose body touches each member, striking it at the same time: the flames take nothing
// and do nothing; the trees, waves and stones and the dunes flinch (10 steps of invincibility,
// a hit point); the bone and the goo take no damage; the bone and the dunes hurt the hero.
TEST_F(Scenery, AHerosBlowAndTouch) {
    LoadPart();
    struct Row {
        int id;
        int lost;        // the member's hit points
        int action;      // the action it ends the call in
        bool hurtsHero;  // the hero's body on its body
    };
    const Row rows[] = {
        {TYPE_FLAME_RIGHT, 0, ACTION_READY, false},   {TYPE_FLAME_LEFT, 0, ACTION_READY, false},
        {TYPE_FLAME_FRONT, 0, ACTION_READY, false},   {TYPE_FIREFLAME, 0, ACTION_READY, false},
        {TYPE_X_4ANITREE, 1, ACTION_DAMAGED, false},  {TYPE_X_STONEANI, 1, ACTION_DAMAGED, false},
        {TYPE_X_8WAVES, 1, ACTION_DAMAGED, false},    {TYPE_X_3DUNEL1, 1, ACTION_DAMAGED, true},
        {TYPE_X_3DUNER2, 1, ACTION_DAMAGED, true},    {TYPE_X_3BONE, 0, ACTION_READY, true},
        {TYPE_X_2GOO, 0, ACTION_READY, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        CKZObject* member = Facing(r.id, 300, 0);
        member->m_bActionFinished = 0;  // its action runs, as after its first drawing
        CKZObject* hero = ReadyHero();
        hero->m_nAction = ACTION_ATTACK + 1;
        Lay(member, hero, kBodies | kHit);
        const int hp = member->m_nHP;
        reactedTo.clear();
        Call(member, hero);
        EXPECT_EQ(hp - member->m_nHP, r.lost);
        EXPECT_TRUE(kit::InAction(member, r.action)) << member->m_nAction;
        EXPECT_EQ(member->m_nInvincible, r.lost ? 10 : 0);
        EXPECT_EQ(hero->m_nHP, r.hurtsHero ? 6 : 7);
        EXPECT_EQ(member->m_bActive, 1);
    }
}

// The flinching members choose a target, so the invincibility a blow leaves wears off in their
// target's calls; without a hero's touch or blow nothing else changes.
TEST_F(Scenery, TheirInvincibilityWearsOff) {
    LoadPart();
    for (int id : {TYPE_X_4ANITREE, TYPE_X_STONEANI, TYPE_X_8WAVES, TYPE_X_3DUNEL2, TYPE_X_3DUNER1}) {
        SCOPED_TRACE(id);
        CKZObject* member = Facing(id, 300, 0);
        member->m_nInvincible = 10;
        for (int call = 1; call <= 10; ++call) Call(member, ReadyHero());
        EXPECT_EQ(member->m_pTargetHero, Hero());
        EXPECT_EQ(member->m_nInvincible, 0);
        EXPECT_EQ(member->m_nHP, 10000);
    }
}

// The camera's hit-all reaches every member but the goo: the flames too show their Damaged
// action; a bone brought to 0 hit points stays in the picture and no longer hurts.
TEST_F(Scenery, TheCamerasHitAll) {
    LoadPart();
    std::map<int, CKZObject*> members;
    for (const TypeRow& r : kSceneryRows) {
        CKZObject* o = Facing(r.id, 300, 0);
        o->m_bInView = 1;
        o->m_bActionFinished = 0;
        members[r.id] = o;
    }
    stage->m_pCamera->DamageAllOnScreen(100);
    for (const auto& [id, o] : members) {
        SCOPED_TRACE(id);
        EXPECT_EQ(kit::InAction(o, ACTION_DAMAGED), id != TYPE_X_2GOO);
    }
    CKZObject* bone = members.at(TYPE_X_3BONE);
    EXPECT_EQ(bone->m_nHP, 0);
    CKZObject* hero = ReadyHero();
    Lay(bone, hero, kBodies);
    Call(bone, hero);
    EXPECT_EQ(hero->m_nHP, 7);
    EXPECT_EQ(bone->m_bActive, 1);
}

// ---- the dunes

// What stands in a dune is pushed one pixel its way in each call, hero or not, unless it is in
// the air with its jump spent.
TEST_F(Scenery, TheDunesPushWhatStandsInThem) {
    LoadPart();
    struct Row {
        const char* name;
        int id;
        bool hero;
        unsigned touch;
        WORD airTime;
        BYTE jumpDone;
        int dx;
    };
    const Row rows[] = {
        {"a hero in a left dune", TYPE_X_3DUNEL1, true, kBodies, 0, 0, -1},
        {"...the other left dune", TYPE_X_3DUNEL2, true, kBodies, 0, 0, -1},
        {"a hero in a right dune", TYPE_X_3DUNER1, true, kBodies, 0, 0, 1},
        {"...the other right dune", TYPE_X_3DUNER2, true, kBodies, 0, 0, 1},
        {"any contact object", TYPE_X_3DUNER1, false, kBodies, 0, 0, 1},
        {"apart: nothing", TYPE_X_3DUNEL1, true, kApart, 0, 0, 0},
        {"in the air, its jump spent: nothing", TYPE_X_3DUNEL1, true, kBodies, 5, 1, 0},
        {"in the air, jumping still", TYPE_X_3DUNEL1, true, kBodies, 5, 0, -1},
        {"its jump spent on the ground", TYPE_X_3DUNER2, true, kBodies, 0, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* dune = Facing(r.id, 300, 0);
        CKZObject* other = r.hero ? ReadyHero() : Fresh(kBox, 200, 300);
        other->m_nInvincible = 50;  // the dune's hurt aside
        other->m_wAirTime = r.airTime;
        other->m_bJumpDone = r.jumpDone;
        Lay(dune, other, r.touch);
        const int x = other->m_nX;
        Call(dune, other);
        EXPECT_EQ(other->m_nX - x, r.dx);
        other->m_wAirTime = 0;
        other->m_bJumpDone = 0;
    }
}

// In play: a hero standing in a left dune drifts one pixel left a world step.
TEST_F(Scenery, AHeroDriftsInADune) {
    WatchHeroes();
    std::vector<int> xs;
    std::vector<Check> checks;
    for (int s = 1; s <= 20; ++s)
        checks.push_back({s, [&] {
                              Hero()->m_nInvincible = 50;  // its hurts aside
                              xs.push_back(Hero()->m_nX);
                          }});
    Play(Ground(200, {{TYPE_X_3DUNEL1, 180, 392}}), 20, {}, checks);
    ASSERT_EQ(xs.size(), 20u);
    const CKZObject* dune = First(TYPE_X_3DUNEL1);
    ASSERT_TRUE(kit::BodyOverlaps(Hero(), dune->m_rcBody));
    for (std::size_t i = 2; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], -1) << i;
}

// ---- the goo

// Struck by a hero or a hero attack while calm, it is struck (one sound, the first time only);
// other blows leave it calm; a struck goo hardens 32 calls later whatever their other object.
TEST_F(Scenery, TheGooHardensAfterItWasStruck) {
    LoadPart();
    enum By { Hero1, Shot, Foe, Unarmed };
    struct Row {
        const char* name;
        By by;
        unsigned touch;
        int defaultAfter;
        bool sound;
    };
    const Row rows[] = {
        {"a hero's blow", Hero1, kHit, ACTION_MOVE, true},
        {"a hero attack's blow", Shot, kHit, ACTION_MOVE, true},
        {"an enemy's blow", Foe, kHit, ACTION_READY, false},
        {"no attack box", Unarmed, kHit, ACTION_READY, false},
        {"a blow elsewhere", Hero1, kApart, ACTION_READY, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* goo = Facing(TYPE_X_2GOO, 300, 0);
        CKZObject* other = r.by == Shot ? Fresh(kShot) : r.by == Foe ? Fresh(kFoe) : ReadyHero();
        Letters(other, r.by == Unarmed ? "BX" : "BA");
        Lay(goo, other, r.touch);
        ForgetSpies();
        Call(goo, other);
        EXPECT_EQ(goo->m_nDefaultAction, r.defaultAfter);
        EXPECT_EQ(SoundIds(), r.sound ? std::vector<int>{20000} : std::vector<int>{});
        EXPECT_EQ(goo->m_nCategory, CATEGORY_BOX);
    }
    // Struck, it counts every call: hardened in the 32nd after the blow.
    CKZObject* goo = Facing(TYPE_X_2GOO, 300, 0);
    CKZObject* hero = ReadyHero();
    Lay(goo, hero, kHit);
    Call(goo, hero);
    Lay(goo, hero, kApart);
    ForgetSpies();
    for (int call = 1; call <= 31; ++call) Call(goo, call % 2 ? Hero() : stage->m_pHero2);
    EXPECT_EQ(goo->m_nDefaultAction, ACTION_MOVE);
    EXPECT_EQ(goo->m_nDrawOrder, 4);
    Call(goo, Fresh(kBox));
    EXPECT_EQ(goo->m_nDefaultAction, ACTION_DEATH);
    EXPECT_EQ(goo->m_bState, 1);
    EXPECT_EQ(goo->m_nDrawOrder, 0);
    EXPECT_EQ(goo->m_bHurtOnTouch, 1);
    EXPECT_TRUE(SoundIds().empty());
}

// A hardened goo hurts a hero that strikes it where the hero's body touches it; a calm one never.
TEST_F(Scenery, TheHardenedGooHurtsWhoeverStrikesIt) {
    LoadPart();
    struct Row {
        const char* name;
        int defaultAction;
        unsigned touch;
        const char* letters;  // the hero's
        int hpAfter;          // of 7
    };
    const Row rows[] = {
        {"hardened, struck, the bodies touching: a bump", ACTION_DEATH, kBodies | kHit, "BA", 6},
        {"...the hero's body on its attack box: its attack + 1", ACTION_DEATH, kOnAttack | kHit, "BA", 5},
        {"...the hero's body away", ACTION_DEATH, kHit, "BA", 7},
        {"...touched but not struck", ACTION_DEATH, kBodies, "BA", 7},
        {"...struck by a hero without a body", ACTION_DEATH, kBodies | kHit, "XA", 7},
        {"calm, struck, the bodies touching", ACTION_READY, kBodies | kHit, "BA", 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* goo = Facing(TYPE_X_2GOO, 300, 0);
        goo->m_nDefaultAction = r.defaultAction;
        goo->m_bHurtOnTouch = r.defaultAction == ACTION_DEATH;
        Letters(goo, "BA");
        CKZObject* hero = ReadyHero();
        Letters(hero, r.letters);
        Lay(goo, hero, r.touch);
        Call(goo, hero);
        EXPECT_EQ(hero->m_nHP, r.hpAfter);
        EXPECT_EQ(goo->m_nCategory, CATEGORY_BOX);  // a hazard only for the hero's own step
    }
}

// In play, the goo counts its calls: one a contact object and world step. Hero 1 stands on it
// with its attack box out; it hardens 32 calls after the first blow, 16 world steps later with
// two heroes in play and 32 with one, and from then on the hero is hurt.
TEST_F(Scenery, InPlayTheGooHardensByItsCalls) {
    for (int players : {1, 2}) {
        SCOPED_TRACE(players);
        WatchHeroes();
        for (auto& frame : TestTypes().at(TYPE_TAVRO).sprite.frames) frame.attackLetter = 'A';
        int struckAt = 0, hardAt = 0, hurtAt = 0;
        std::vector<Check> checks;
        for (int s = 1; s <= 40; ++s)
            checks.push_back({s, [&, s] {
                                  const CKZObject* goo = First(TYPE_X_2GOO);
                                  if (!struckAt && goo->m_nDefaultAction == ACTION_MOVE) struckAt = s;
                                  if (!hardAt && goo->m_nDefaultAction == ACTION_DEATH) hardAt = s;
                                  if (!hurtAt && Hero()->m_nInvincible > 0) hurtAt = s;
                              }});
        PartSpec part = Ground(200, {{TYPE_X_2GOO, 180, 392}});
        Record().nPlayers = players;
        Record().nHero[1] = players == 2 ? TYPE_BEXIL : 0;
        Record().nLives[1] = players == 2 ? 9 : -1;
        Play(part, 40, {}, checks);
        EXPECT_EQ(struckAt, 2);  // in view from the first step's activation on
        EXPECT_EQ(hardAt, struckAt + 32 / players);
        EXPECT_GE(hurtAt, hardAt);
        EXPECT_LE(hurtAt, hardAt + 1);
    }
}

}  // namespace
