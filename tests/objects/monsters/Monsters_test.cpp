// The monsters with a behaviour of their own: the archer, the afopis, the marineman, the
// saltorn, the pot and its archer, the bad mummy; and the passive monsters, which are the ground
// base and nothing else.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/world/CKZCamera.h"
#include "tests/objects/support/EnemyWorld.h"

namespace {

using namespace kztest;

constexpr int kPassive[] = {16, 21, 25, 26, 33, 35};
constexpr int kShot = 78;  // a probe hero attack

class Monsters : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 5});
        PartSpec part = Ground(100, {});
        part.declared = {6, 29, 24, 38, 67, 200, 72, kShot};
        for (int id : kPassive) part.declared.insert(static_cast<std::uint32_t>(id));
        Load(part);
    }
    // Gives a type a taller sprite, for a missile it fires low on its body to meet a hero.
    void Tall(int id, int height) {
        Use(id);
        TestTypes().at(id).sprite = LetterSheet(48, height);
    }
};

// ---- the archer

TEST_F(Monsters, TheArcherShootsFromUpTo299Pixels) {
    LoadPart();
    struct Row {
        const char* name;
        int dx, dy, hp, stun;
        BYTE command;
        int action;
    };
    const Row rows[] = {
        {"299 across, 63 down: it shoots", 299, 63, 2, 0, CMD_ATTACK, ACTION_ATTACK},
        {"300 across: it walks", 300, 0, 2, 0, CMD_LEFT, ACTION_MOVE},
        {"64 down: it walks", 10, 64, 2, 0, CMD_LEFT, ACTION_MOVE},
        {"stunned: nothing", 10, 0, 2, 5, 0, ACTION_MOVE},
        {"dead: it dies", 10, 0, -1, 0, 0, ACTION_DEATH},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* archer = Facing(6, r.dx, r.dy);
        archer->m_nHP = r.hp;
        archer->m_nStun = r.stun;
        Call(archer, Hero());
        EXPECT_EQ(archer->m_byCommand, r.command);
        EXPECT_EQ(archer->m_nAction, r.action);
        EXPECT_EQ(archer->m_nWalkCounter, r.command == CMD_LEFT ? -40 : 0);
    }
    // The arrow: on frame 4 of the attack, once, beside the bow.
    for (BYTE facing : {FACING_LEFT, FACING_RIGHT}) {
        CKZObject* archer = Facing(6, facing == FACING_LEFT ? 100 : -100, 0);
        Call(archer, Hero());
        archer->m_nFrame = 4;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(archer, Hero());
        Call(archer, Hero());
        const std::vector<CKZObject*> arrows = MadeSince(before, TYPE_ARROW);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0]->m_byFacing, facing);
        EXPECT_EQ(arrows[0]->m_nSpawnX - 8, archer->m_nX + (facing == FACING_LEFT ? 52 : 72));
        EXPECT_EQ(arrows[0]->m_nSpawnY - 8, archer->m_nY + 38);
        EXPECT_EQ(SoundIds(), std::vector<int>{1111});
    }
}

// In a part: the archer shoots at the hero 260 pixels away, its arrow flies 5 pixels a step and
// dies on the hero, which reacts to it; the arrow plays its Death and is gone.
TEST_F(Monsters, TheArchersArrowFliesAndHits) {
    WatchHeroes();
    Tall(6, 80);  // its arrow leaves 38 pixels down its body: at the height of the hero's
    CKZObject* arrow = nullptr;
    std::vector<int> xs;
    int hitAt = 0, goneAt = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 250; ++s)
        checks.push_back({s, [&, s] {
                              if (!arrow && !OfType(TYPE_ARROW).empty()) arrow = OfType(TYPE_ARROW)[0];
                              if (!arrow) return;
                              if (arrow->m_nHP > 0) xs.push_back(arrow->m_nX);
                              if (!hitAt && arrow->m_nHP < 0) hitAt = s;
                              if (!goneAt && !arrow->m_bActive) goneAt = s;
                          }});
    Play(Ground(100, {{6, 352, 300}}), 250, {}, checks, {.animate = true});
    const CKZObject* archer = First(6);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(archer->m_nAction, ACTION_ATTACK);
    EXPECT_EQ(arrow->m_byFacing, FACING_LEFT);
    EXPECT_EQ(arrow->m_nSpawnX - 8, archer->m_nX + 52);
    ASSERT_GE(xs.size(), 3u);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i - 1] - xs[i], 5) << i;
    ASSERT_GT(hitAt, 0);
    EXPECT_EQ(arrow->m_nAction, ACTION_DEATH);
    EXPECT_LE(xs.back(), Hero()->m_rcBody.right + 5);  // it reached the hero
    EXPECT_GT(Reactions(TYPE_ARROW), 0);
    // It falls 3 pixels a step while its Death plays, and is gone at its end (or out of sight).
    EXPECT_TRUE(goneAt > hitAt || !arrow->m_bInView);
}

// ---- the afopis

TEST_F(Monsters, TheAfopisStrikesFromAnEvenXAndStingsFromAnOddOne) {
    LoadPart();
    struct Row {
        const char* name;
        int x, dx, life;
        int action, lifeAfter;
    };
    const Row rows[] = {
        {"even x: the blow", 500, 180, 0, ACTION_ATTACK, 150},
        {"odd x: the sting", 501, 180, 0, ACTION_SP_ATTACK, 100},
        {"its cooldown runs: nothing", 500, 100, 2, ACTION_MOVE, 1},
        {"181 away, Move before frame 4: it waits", 500, 181, 0, ACTION_MOVE, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* afopis = Facing(29, r.dx, 0);
        afopis->m_nX = r.x;
        Hero()->m_nX = r.x - r.dx;
        afopis->m_nLife = r.life;
        Call(afopis, Hero());
        EXPECT_EQ(afopis->m_nAction, r.action);
        EXPECT_EQ(afopis->m_nLife, r.lifeAfter);
        EXPECT_EQ(afopis->m_nWalkCounter, 0);
    }
    // From frame 4 of Move it walks in legs of 100.
    CKZObject* walking = Facing(29, 181, 0);
    walking->m_nFrame = 4;
    Call(walking, Hero());
    EXPECT_EQ(walking->m_nWalkCounter, -100);
    EXPECT_EQ(walking->m_byCommand, CMD_LEFT);
}

// While its blow lands (Attack, frame 4) the afopis counts as an attack object: the ground base
// does not damage it, and a touching hero is not hurt by it. Every other time it is an enemy.
TEST_F(Monsters, TheStrikingAfopisIsAnAttackObject) {
    LoadPart();
    struct Row {
        int action, frame;
        int category;
    };
    const Row rows[] = {{ACTION_ATTACK, 4, CATEGORY_HERO_ATTACK}, {ACTION_ATTACK, 1, CATEGORY_ENEMY},
                        {ACTION_SP_ATTACK, 4, CATEGORY_ENEMY}, {ACTION_MOVE, 4, CATEGORY_ENEMY}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.action << " " << r.frame);
        CKZObject* afopis = Facing(29, 500, 0);
        afopis->m_nLife = 1000;
        afopis->m_nAction = r.action;
        afopis->m_nFrame = r.frame;
        afopis->m_bContact = 1;
        CKZObject* bystander = stage->m_pHero2;  // not its target: the rule holds in every call
        Lay(afopis, bystander, kApart);
        Call(afopis, bystander);
        EXPECT_EQ(afopis->m_nCategory, r.category);
        EXPECT_EQ(afopis->m_bContact, 0);
        // A hero's blow on it now.
        CKZObject* hero = Hero();
        hero->m_nAction = ACTION_ATTACK + 1;
        Letters(hero, "BA");
        Lay(afopis, hero, kHit);
        const int hp = afopis->m_nHP;
        Call(afopis, hero);
        EXPECT_EQ(afopis->m_nHP, r.category == CATEGORY_ENEMY ? hp - 1 : hp);
        hero->m_nAction = ACTION_READY;
    }
}

// In a part: from an odd x the afopis shoots its sting, which drifts toward the hero, falls,
// lands and dies; from an even x it only strikes.
TEST_F(Monsters, TheAfopisStingFallsAndLands) {
    WatchHeroes();
    Tall(29, 104);  // the hero within 64 pixels of its height, the sting low on its body
    for (int x : {200, 201}) {  // centred: 208 and 209
        SCOPED_TRACE(x);
        CKZObject* sting = nullptr;
        int landedAt = 0;
        std::vector<Check> checks;
        for (int s = 1; s <= 120; ++s)
            checks.push_back({s, [&, s] {
                                  if (!sting && !OfType(TYPE_AFOPIS_STING).empty()) {
                                      sting = OfType(TYPE_AFOPIS_STING)[0];
                                      EXPECT_EQ(sting->m_nHSpeed, -150 + 15);  // thrown at -150, one drift in
                                      EXPECT_EQ(sting->m_byFacing, FACING_LEFT);
                                      EXPECT_EQ(sting->m_nSpawnX - 8, First(29)->m_nX + 50);
                                  }
                                  if (sting && !landedAt && sting->m_nHP < 0) landedAt = s;
                              }});
        Play(Ground(100, {{29, x, 200}}), 120, {}, checks, {.animate = true});
        if (x % 2 == 0) {
            EXPECT_EQ(sting, nullptr);
            continue;
        }
        ASSERT_NE(sting, nullptr);
        ASSERT_GT(landedAt, 0);
        EXPECT_EQ(sting->m_rcBody.bottom, kFloorTop);  // on the floor
        EXPECT_LT(sting->m_nX, sting->m_nSpawnX);      // it drifted toward the hero
        EXPECT_EQ(sting->m_bActive, 0);                // and is gone
    }
}

// ---- the marineman

TEST_F(Monsters, TheMarinemanHopsByTheDistanceToTheHero) {
    LoadPart();
    struct Row {
        const char* name;
        int apart, higher, life, airTime;
        int vspeed;
    };
    const Row rows[] = {
        {"151 away", 151, 0, 0, 0, -400},    {"199 away", 199, 0, 0, 0, -400},
        {"200 away", 200, 0, 0, 0, -500},    {"299 away", 299, 0, 0, 0, -500},
        {"300 away", 300, 0, 0, 0, -600},    {"499 away", 499, 0, 0, 0, -600},
        {"500 away", 500, 0, 0, 0, -300},    {"the hero 64 higher", 300, 64, 0, 0, -600},
        {"the hero 65 higher", 300, 65, 0, 0, -700},
        {"in the air: no hop", 300, 0, 0, 1, 0},
        {"its timer runs: no hop", 300, 0, 3, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* marineman = Facing(24, r.apart, r.higher);
        marineman->m_nLife = r.life;
        marineman->m_wAirTime = static_cast<WORD>(r.airTime);
        Call(marineman, Hero());
        EXPECT_EQ(marineman->m_nVSpeed, r.vspeed);
        EXPECT_EQ(marineman->m_nLife, r.life ? r.life - 1 : 50);
    }
    // Rising in a hop it drifts 3 pixels toward the hero, in legs of 60.
    CKZObject* rising = Facing(24, 300, 0);
    rising->m_nVSpeed = -100;
    rising->m_nLife = 10;
    Lay(rising, Hero(), kApart);
    const int x = rising->m_nX;
    Call(rising, Hero());
    EXPECT_EQ(rising->m_nX, x - 3);
    EXPECT_EQ(rising->m_nWalkCounter, -60);
    EXPECT_EQ(rising->m_byCommand, CMD_ATTACK);
}

// In a part: the marineman hops toward the hero until it is close, then fires; its fire dies on
// the hero and is gone at once.
TEST_F(Monsters, TheMarinemanHopsCloseAndFires) {
    WatchHeroes();
    Tall(24, 100);
    CKZObject* hit = nullptr;  // the first fire that dies on the hero
    int minY = 1000;
    int hitAt = 0, goneAt = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 400; ++s)
        checks.push_back({s, [&, s] {
                              minY = std::min(minY, First(24)->m_nY);
                              for (CKZObject* fire : OfType(TYPE_X_MARINEMANFIRE))
                                  if (!hit && fire->m_nHP < 0) {
                                      hit = fire;
                                      hitAt = s;
                                  }
                              if (hit && !goneAt && !hit->m_bActive) goneAt = s;
                          }});
    Play(Ground(100, {{24, 500, 300}}), 400, {}, checks, {.animate = true});
    const CKZObject* marineman = First(24);
    EXPECT_LT(minY, kFloorTop - 116 - 20);             // it hopped
    EXPECT_LE(marineman->m_nX - Hero()->m_nX, 150);  // and came close
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_byFacing, FACING_LEFT);
    EXPECT_GT(Reactions(TYPE_X_MARINEMANFIRE), 0);
    EXPECT_LE(goneAt - hitAt, 1);  // removed at once
    EXPECT_GT(goneAt, 0);
}

// ---- the saltorn

// It runs one way for ever, 4 or 5 pixels a step by its serial number, and no blow hurts it.
TEST_F(Monsters, TheSaltornRunsAndCannotBeHurt) {
    WatchHeroes();
    std::map<int, std::vector<int>> xs;  // by serial
    std::vector<Check> checks;
    for (int s = 1; s <= 40; ++s)
        checks.push_back({s, [&] {
                              for (CKZObject* o : OfType(38)) xs[o->m_nSerial].push_back(o->m_nX);
                          }});
    datawriter::Placement left{38, 300, 392}, right{38, 300, 392};
    right.param = 1;
    Play(Ground(100, {left, right}), 40, {}, checks, {.animate = true});
    for (CKZObject* o : OfType(38)) {
        SCOPED_TRACE(o->m_nSerial);
        const int way = o->m_nParam1 == 0 ? -1 : 1;
        const int speed = o->m_nSerial % 2 ? 4 : 5;
        const std::vector<int>& x = xs[o->m_nSerial];
        for (std::size_t i = 3; i < x.size(); ++i) EXPECT_EQ(x[i] - x[i - 1], way * speed) << i;
        EXPECT_EQ(o->m_fSpeedFactor, 0.0f);  // given back after each step
        // A hero's blow.
        CKZObject* hero = Hero();
        hero->m_nAction = ACTION_ATTACK + 1;
        Letters(hero, "BA");
        Lay(o, hero, kHit);
        Call(o, hero);
        EXPECT_EQ(o->m_nHP, 10);
        EXPECT_NE(o->m_nAction, ACTION_DAMAGED);
    }
}

// ---- the pot and its archer

// In a part: the pot lets out one archer, who sits in it and shoots; when the pot breaks it
// plays its Death with its sound and the archer goes with it in its next step.
TEST_F(Monsters, ThePotsArcherSitsInItUntilItBreaks) {
    WatchHeroes();
    CKZObject* pot = nullptr;
    CKZObject* archer = nullptr;
    std::vector<Check> checks = {
        {3,
         [&] {
             pot = First(67);
             ASSERT_EQ(OfType(200).size(), 1u);
             archer = OfType(200)[0];
             EXPECT_EQ(archer->m_pOwner, pot);
             EXPECT_EQ(archer->m_nDrawOrder, 2);  // placement option 6
             EXPECT_EQ(pot->m_nLife, 1);
         }},
        {100,
         [&] {
             EXPECT_EQ(OfType(200).size(), 1u);  // one archer a pot
             EXPECT_EQ(archer->m_nX, pot->m_nX);  // put 10 below the pot's top, it then stands in it
             EXPECT_GE(archer->m_nY, pot->m_nY);
             EXPECT_LE(archer->m_nY, pot->m_nY + 10);
             EXPECT_FALSE(OfType(TYPE_ARROW).empty());  // it shoots from the pot
             ForgetSpies();
             pot->m_nHP = -1;  // broken
         }},
        {101,
         [&] {
             EXPECT_EQ(pot->m_nAction, ACTION_DEATH);
             EXPECT_EQ(SoundIds(), std::vector<int>{106709});
             EXPECT_EQ(archer->m_bActive, 0);
         }},
        {200, [&] { EXPECT_EQ(pot->m_bActive, 0); }},  // gone when its Death ended
    };
    Play(Ground(100, {{67, 300, 392}}), 200, {}, checks, {.animate = true});
}

// Out of its pot the archer runs into the middle of the screen and shoots from there.
TEST_F(Monsters, ThePotArcherShootsFromTheMiddleOfTheScreen) {
    LoadPart();
    struct Row {
        const char* name;
        int screenX, life;
        BYTE command;
        int lifeAfter;
        bool shoots;
    };
    const Row rows[] = {
        {"right of the band: it turns to the hero and runs", 440, 50, CMD_LEFT, 49, false},
        {"left of it", 200, 50, CMD_RIGHT, 49, false},
        {"in the band with time left: it shoots", 300, 150, 0, 148, true},
        {"in the band, its time nearly out: it waits", 300, 101, 0, 99, false},
        {"a run-out timer starts again", 300, 0, 0, 199, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* archer = Facing(200, 0, 0);
        archer->m_nScreenX = r.screenX;
        Hero()->m_nX = r.command == CMD_RIGHT ? 600 : 100;
        archer->m_nLife = r.life;
        Call(archer, Hero());
        EXPECT_EQ(archer->m_nLife, r.lifeAfter);
        EXPECT_EQ(archer->m_byCommand, r.command);
        EXPECT_TRUE(kit::InAction(archer, r.shoots ? ACTION_ATTACK : ACTION_MOVE)) << archer->m_nAction;
    }
}

// ---- the bad mummy

// In a part: the bad mummy lets out an insect when the hero comes within 300 pixels, then waits
// 300 steps; the insect sets off toward the hero.
TEST_F(Monsters, TheBadMummyLetsOutInsects) {
    WatchHeroes();
    CKZObject* bug = nullptr;
    std::vector<Check> checks = {
        {60,
         [&] {
             ASSERT_EQ(OfType(TYPE_BUG).size(), 1u);
             bug = OfType(TYPE_BUG)[0];
             const CKZObject* mummy = First(72);
             EXPECT_EQ(bug->m_nSpawnX - 8, mummy->m_nX + 42);  // it always faces left
             EXPECT_EQ(bug->m_nSpawnY - 8, mummy->m_nY + 48);
             EXPECT_GT(mummy->m_nLife, 200);  // 300 when it struck
         }},
        {120,
         [&] {
             EXPECT_EQ(OfType(TYPE_BUG).size(), 1u);  // one in 300 steps
             EXPECT_LT(bug->m_nX, bug->m_nSpawnX);    // flying toward the hero
         }},
    };
    Play(Ground(100, {{72, 352, 392}}), 120, {}, checks, {.animate = true});
}

// Its base step runs twice a step: its invincibility counts down twice as fast, and a hero shot
// that meets it while it is invincible is spent twice.
TEST_F(Monsters, TheBadMummyRunsItsBaseTwice) {
    LoadPart();
    CKZObject* mummy = Facing(72, 400, 0);
    mummy->m_nInvincible = 10;
    Call(mummy, Hero());
    EXPECT_EQ(mummy->m_nInvincible, 8);
    CKZObject* shot = Fresh(kShot);
    shot->m_pOwner = Hero();
    Letters(shot, "BA");
    Lay(mummy, shot, kHit);
    mummy->m_pTargetHero = shot;  // a call in which it acts: both base steps meet the shot
    Call(mummy, shot);
    EXPECT_EQ(shot->m_nHP, 3);
    EXPECT_EQ(mummy->m_nHP, 2);
}

// ---- deaths and shots of the monsters with a behaviour of their own

// At 0 hit points each explodes at once, removed, with its death sound and the burst at its scale.
TEST_F(Monsters, KilledTheyExplodeWithTheirDeathSounds) {
    LoadPart();
    struct Row {
        const char* name;
        int id, sound;
        float scale;
    };
    const Row rows[] = {
        {"archer", 6, 1113, 1.5f},
        {"afopis", 29, 1131, 1.5f},
        {"marineman", 24, 1116, 2.0f},
        {"bad mummy", 72, 1143, 1.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ExpectExplodes(Facing(r.id, 400, 0), r.sound, r.scale);
    }
}

// Each fires once an attack, at its frame, with its sound: the afopis its sting (SP Attack,
// frame 4), the marineman its fire (Attack, frame 1), the bad mummy an insect (Attack, frame 4).
TEST_F(Monsters, EachFiresOnceAnAttackWithItsSound) {
    LoadPart();
    struct Row {
        const char* name;
        int id, x, action, frame, sound, shot;
    };
    const Row rows[] = {
        {"afopis", 29, 501, ACTION_SP_ATTACK, 4, 1129, TYPE_AFOPIS_STING},
        {"marineman", 24, 500, ACTION_ATTACK, 1, 1115, TYPE_X_MARINEMANFIRE},
        {"bad mummy", 72, 500, ACTION_ATTACK, 4, 1142, TYPE_BUG},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* m = Facing(r.id, 100, 0);
        m->m_nX = r.x;
        Hero()->m_nX = r.x - 100;
        m->m_nLife = 0;
        Call(m, Hero());
        ASSERT_TRUE(kit::InAction(m, r.action));
        m->m_nFrame = r.frame;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(m, Hero());
        Call(m, Hero());
        EXPECT_EQ(MadeSince(before, r.shot).size(), 1u);
        EXPECT_EQ(SoundIds(), std::vector<int>{r.sound});
    }
}

// ---- the passive monsters and the pot: they never die, and the invincibility and the stun the
// camera gives them count down

TEST_F(Monsters, PassiveMonstersNeverDie) {
    LoadPart();
    for (int id : kPassive) {
        SCOPED_TRACE(id);
        CKZObject* m = Facing(id, 100, 0);
        m->m_nHP = 1;
        CKZObject* hero = Hero();
        hero->m_nAction = ACTION_ATTACK;
        Letters(hero, "BA");
        Lay(m, hero, kHit);
        Call(m, hero);
        EXPECT_EQ(m->m_nHP, 0);
        EXPECT_EQ(m->m_nAction, ACTION_DAMAGED);
        EXPECT_EQ(m->m_byFacing, FACING_RIGHT);  // turned by a blow from the right
        EXPECT_EQ(m->m_nHSpeed, 0);              // speed factor 0: no push
        m->m_nInvincible = 0;
        Call(m, hero);
        EXPECT_EQ(m->m_nHP, 0);  // never below 0: never removed
        hero->m_nAction = ACTION_READY;
    }
}

TEST_F(Monsters, CameraStunAndDamageWearOffPassiveMonstersAndPots) {
    WatchHeroes();
    std::vector<datawriter::Placement> placed;
    int x = 200;
    for (int id : kPassive) placed.push_back({static_cast<std::uint32_t>(id), x += 50, 392});
    placed.push_back({67, 560, 392});
    const std::vector<int> kinds = {16, 21, 25, 26, 33, 35, 67};
    Play(Ground(100, placed), 430, {},
         {{5,
           [&] {
               stage->m_pCamera->DamageAllOnScreen(1);
               for (int id : kinds) EXPECT_EQ(First(id)->m_nInvincible, 20) << id;
           }},
          {24, [&] { for (int id : kinds) EXPECT_EQ(First(id)->m_nInvincible, 1) << id; }},
          {25,
           [&] {
               for (int id : kinds) {
                   EXPECT_EQ(First(id)->m_nInvincible, 0) << id;
                   EXPECT_EQ(First(id)->m_byFacing, FACING_LEFT) << id;  // toward its target
               }
               stage->m_pCamera->FreezeEnemies(0);
           }},
          {424, [&] { for (int id : kinds) EXPECT_EQ(First(id)->m_nStun, 1) << id; }},
          {425,
           [&] {
               for (int id : kinds) {
                   EXPECT_EQ(First(id)->m_nStun, 0) << id;
                   EXPECT_EQ(First(id)->m_byAnimMode, 0) << id;  // moving again
                   EXPECT_EQ(First(id)->m_bActive, 1) << id;
               }
           }}},
         {.animate = true});
}

}  // namespace
