// Every spell of every hero cast in the stage parts that choose it, played: the special key
// pressed, the magic stock spent, the world held while the cast plays, the spells coming and
// going, what they hurt, the screen shaking and the layers hidden behind the water and the angel.
#include "engine/data/GameRecord.h"
#include "objects/kit/Contact.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZTileMap.h"
#include "tests/objects/magic/MagicWorld.h"

#include <set>

namespace {

using namespace kztest;

constexpr int kFoe = 78;          // a probe enemy on the ground base, to the hero's right
constexpr int kFoeX = 420;        // under the second strike of lightning
constexpr int kFoeHp = 60;
constexpr int kCastStep = 3;      // the special key goes down in this step and up in the next

class MagicCasts : public MagicWorld {
protected:
    // What a cast showed while it played, step by step.
    struct Seen {
        bool held = false;            // the world was held
        bool hidden = false;          // the layers below and above the game map were hidden
        int shake = 0;                // the largest shake counter
        int casting = 0;              // the largest casting value of the hero
        int stun = 0;                 // the largest stun of the foe
        int spSteps = 0;              // the largest special-attack steps of the hero
        int untouchable = 0;
        bool castingAfterHold = false;  // the hero was casting after its hold had ended
    };
    struct Scene {
        const char* name;
        int hero;
        int part;
        int steps;
        std::function<void(int step)> during;  // after each step
        std::function<void(const Seen&)> after;
        int magic = 3;
        std::vector<Keys> keys = {};
    };

    void Run(const std::vector<Scene>& scenes) {
        for (const Scene& s : scenes) {
            SCOPED_TRACE(s.name);
            PartSpec part = CastPart(s.part, s.hero, s.magic);
            Probe(kFoe, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = kFoeHp, .speed = 1.0f});
            Spec(kFoe).sprite = HeroFrames(1);
            part.game.push_back({kFoe, kFoeX, kHeroY});
            ForgetSpies();
            Load(part);
            if (HasFatalFailure()) return;
            seen_ = Seen{};
            bool holdEnded = false;
            std::vector<Keys> keys = {{kCastStep, 1, CMD_SPECIAL}, {kCastStep + 1, 1, 0}};
            keys.insert(keys.end(), s.keys.begin(), s.keys.end());
            for (int step = 1; step <= s.steps; ++step) {
                for (const Keys& k : keys)
                    if (k.step == step) Hold(k.player, k.command);
                Step(1, {.animate = true});
                Observe(holdEnded);
                if (s.during) s.during(step);
                if (HasFatalFailure()) return;
            }
            EXPECT_EQ(Record().nMagic[0], s.magic - 1);  // one from the stock
            EXPECT_EQ(Made(TYPE_SORRIN_STARTMAGIC), 1);  // one start mark, gone
            EXPECT_EQ(Active(TYPE_SORRIN_STARTMAGIC), 0);
            EXPECT_TRUE(seen_.held);
            EXPECT_EQ(Camera()->m_bWorldRunning, 1);
            if (s.after) s.after(seen_);
        }
    }
    void Observe(bool& holdEnded) {
        CKZObject* hero = Hero1();
        seen_.held |= Camera()->m_bWorldRunning == 0;
        seen_.hidden |= Hidden();
        seen_.shake = std::max(seen_.shake, Camera()->m_nShake);
        seen_.casting = std::max<int>(seen_.casting, hero->m_bCasting);
        seen_.stun = std::max(seen_.stun, Foe()->m_nStun);
        seen_.spSteps = std::max(seen_.spSteps, hero->m_nSPSteps);
        seen_.untouchable = std::max<int>(seen_.untouchable, hero->m_sUntouchable);
        if (seen_.held && Camera()->m_bWorldRunning) holdEnded = true;
        if (holdEnded && !kit::InAction(hero, ACTION_MAGIC) && hero->m_bCasting) seen_.castingAfterHold = true;
    }
    CKZObject* Foe() { return OfType(kFoe)[0]; }
    int Made(int type) { return static_cast<int>(OfType(type).size()); }
    // The x of every object of a type, from the game view's left edge.
    std::multiset<int> XsOnScreen(int type) {
        std::multiset<int> xs;
        for (CKZObject* o : OfType(type)) xs.insert(o->m_nX - stage->m_rcView[LIST_GAME].left);
        return xs;
    }
    int ActiveSpells() {
        int n = 0;
        for (int id : {228, 229, 230, 231, 232, 233, 234, 166, 173, 235, 240, 221, 222, 220, 223, 224, 225, 226, 227})
            n += Active(id);
        return n;
    }

    Seen seen_;
};

TEST_F(MagicCasts, TavrosSixSpells) {
    std::set<int> orders;
    Run({
        {"parts 1 and 2: the sand storm, four of each member, the screen hurt now and then", kTavro, 1, 260,
         [&](int) {
             for (CKZObject* o : OfType(TYPE_TAVRO_SANDSTORM1)) orders.insert(o->m_nDrawOrder);
         },
         [&](const Seen& seen) {
             EXPECT_TRUE(Heard(1019));
             EXPECT_EQ(Made(TYPE_TAVRO_SANDSTORM1), 4);
             EXPECT_EQ(Made(TYPE_TAVRO_SANDSTORM2), 4);
             EXPECT_EQ(Made(TYPE_TAVRO_SANDSTORM3), 4);
             EXPECT_EQ(ActiveSpells(), 0);
             EXPECT_EQ(orders.size(), 1u) << "the four are drawn in one pass: reseeded in one millisecond";
             EXPECT_LT(Foe()->m_nHP, kFoeHp);
             EXPECT_GT(Made(TYPE_EFFECT_ATTACK), 0);
             EXPECT_GT(seen.stun, 0);  // held at the cast's frame 4
             EXPECT_EQ(Hero1()->m_byMagicLevel, 1);
         }},
        {"parts 3 and 4: five strikes of lightning, the last beyond the screen", kTavro, 3, 120, nullptr,
         [&](const Seen&) {
             EXPECT_TRUE(Heard(1020));
             EXPECT_EQ(XsOnScreen(TYPE_TAVRO_LIGHTNING), (std::multiset<int>{640, 430, 580, 730, 880}));
             EXPECT_EQ(Active(TYPE_TAVRO_LIGHTNING), 1);  // the one at 880 waits for the view
             EXPECT_LT(Foe()->m_nHP, kFoeHp);
         }},
        {"parts 5 and 6: the ice, three waves of eight with the screen shaking", kTavro, 5, 150, nullptr,
         [&](const Seen& seen) {
             const std::vector<int> sounds = SoundIds();
             EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1021), 3);
             EXPECT_EQ(Made(TYPE_TAVRO_ICE1), 24);
             // The last block of each wave's second row is placed beyond the screen's right edge:
             // it waits there for the view.
             EXPECT_EQ(Active(TYPE_TAVRO_ICE1), 3);
             for (CKZObject* o : OfType(TYPE_TAVRO_ICE1))
                 if (o->m_bActive) {
                     EXPECT_GT(o->m_rcBody.left, stage->m_rcView[LIST_GAME].right + 100);
                 }
             EXPECT_EQ(seen.shake, 80);
             EXPECT_EQ(Camera()->m_nShake, 0);
             EXPECT_EQ(seen.casting, 8);   // the frame of the next wave
             EXPECT_EQ(Hero1()->m_bCasting, 0);
             EXPECT_FALSE(seen.castingAfterHold);
         }},
        {"parts 7 and 8: the huge flame", kTavro, 7, 260, nullptr,
         [&](const Seen&) {
             EXPECT_TRUE(Heard(1022));
             EXPECT_EQ(Made(TYPE_TAVRO_HUGEFLAME1), 4);
             EXPECT_EQ(Made(TYPE_TAVRO_HUGEFLAME2), 4);
             EXPECT_EQ(Made(TYPE_TAVRO_HUGEFLAME3), 4);
             EXPECT_EQ(ActiveSpells(), 0);
             EXPECT_LT(Foe()->m_nHP, kFoeHp);
         }},
        {"parts 9 to 12: the water hides the layers while it plays and shows them again", kTavro, 9, 400,
         [&](int step) {
             if (step == 60) {
                 EXPECT_TRUE(Hidden());
                 EXPECT_EQ(Active(TYPE_TAVRO_WATER1), 1);
                 EXPECT_EQ(Active(TYPE_TAVRO_WATER_BACK), 22);
                 // The cast ended its casting state in its frame 4: the hero may cast again.
                 EXPECT_EQ(Hero1()->m_bCasting, 0);
             }
         },
         [&](const Seen& seen) {
             EXPECT_TRUE(Heard(1023));
             EXPECT_TRUE(seen.hidden);
             EXPECT_TRUE(Shown());
             EXPECT_EQ(Made(TYPE_TAVRO_WATER1), 1);
             EXPECT_EQ(Made(TYPE_TAVRO_WATER_BACK), 22);
             EXPECT_GT(Made(TYPE_TAVRO_DROPWATER5), 90);  // one a tick
             for (int id : {173, 240}) EXPECT_EQ(Active(id), 0) << id;
             // The first strip lies left of the world's edge, where no view reaches.
             EXPECT_EQ(Active(TYPE_TAVRO_WATER_BACK), 1);
             for (CKZObject* o : OfType(TYPE_TAVRO_WATER_BACK))
                 if (o->m_bActive) {
                     EXPECT_LT(o->m_rcBody.right, 0);
                 }
             EXPECT_LT(Foe()->m_nHP, kFoeHp);
             EXPECT_EQ(seen.casting, 1);
         }},
        {"parts 13 to 16: the angel comes after its light, behind it the sky, and feathers fall", kTavro, 13, 400,
         [&](int step) {
             if (step == 80) {
                 EXPECT_TRUE(Hidden());
                 EXPECT_EQ(Active(TYPE_TAVRO_ANGEL), 1);
                 EXPECT_EQ(Active(TYPE_TAVRO_ANGEL_BACK), 17);
             }
         },
         [&](const Seen& seen) {
             EXPECT_TRUE(Heard(1024));
             EXPECT_EQ(Made(TYPE_TAVRO_ANGELISCOMMING), 1);
             EXPECT_TRUE(OfType(TYPE_TAVRO_ANGELISCOMMING, MAP_FRONT).empty());
             EXPECT_TRUE(seen.hidden);
             EXPECT_TRUE(Shown());
             EXPECT_EQ(Made(TYPE_TAVRO_ANGEL_BACK), 17);
             int feathers = 0;
             for (int id = TYPE_TAVRO_ANGELFEATHER1; id <= TYPE_TAVRO_ANGELFEATHER5; ++id) feathers += Made(id);
             EXPECT_GT(feathers, 90);
             EXPECT_EQ(ActiveSpells(), 0);
             EXPECT_LT(Foe()->m_nHP, kFoeHp);
         }},
    });
}

TEST_F(MagicCasts, BexilsDragons) {
    struct Row {
        int part, dragon, call, breath, flash, fire, fires;
    };
    const Row rows[] = {
        {1, 183, 1046, 1047, 186, 187, 1},
        {5, 184, 1049, 1050, 188, 189, 1},
        {9, 185, 1052, 1053, 190, 191, 1},
        {13, 215, 1055, 1056, 216, 217, 3},
    };
    for (const Row& r : rows) {
        Run({{"a dragon by the stage part: it comes, copies an attack and leaves", kBexil, r.part, 200,
              [&](int step) {
                  if (step == 40) {
                      ASSERT_EQ(Active(r.dragon), 1);
                      EXPECT_EQ(Hero1()->m_bCasting, 1);
                      EXPECT_EQ(OfType(r.dragon)[0]->m_pOwner, Hero1());
                  }
                  if (step == 150) OfType(r.dragon)[0]->m_nLife = 102;  // near the end of its life
              },
              [&](const Seen&) {
                  EXPECT_TRUE(Heard(r.call));
                  EXPECT_TRUE(Heard(r.breath));
                  EXPECT_EQ(Made(r.flash), 1);
                  ASSERT_EQ(Made(r.fire), r.fires);
                  for (int k = 0; k < r.fires; ++k)
                      EXPECT_EQ(OfType(r.fire)[static_cast<std::size_t>(k)]->m_nParam2, k);
                  EXPECT_EQ(Active(r.dragon), 0);  // risen off the screen
                  EXPECT_EQ(Hero1()->m_bCasting, 0);
              },
              3,
              {{50, 1, CMD_ATTACK}, {51, 1, 0}}}});
    }
}

TEST_F(MagicCasts, SorrinsThreeLevels) {
    bool quaked = false, restored = false;
    Run({
        {"parts 1 to 4: the earthquake shakes the layers and stuns the enemies", kSorrin, 1, 60,
         [&](int) {
             const CKZTileMap* game = stage->m_pMap->GetTileMap(MAP_GAME);
             if (!kit::InAction(Hero1(), ACTION_MAGIC)) return;
             const bool saved = game->GetViewX() == Camera()->m_anSaved[2][0] &&
                                game->GetViewY() == Camera()->m_anSaved[2][1];
             if (Hero1()->m_nFrame == 7) quaked |= !saved;
             if (Hero1()->m_nFrame >= 8) restored = saved;
         },
         [&](const Seen& seen) {
             EXPECT_TRUE(Heard(1034));
             EXPECT_TRUE(quaked);
             EXPECT_EQ(seen.stun, 400);
             EXPECT_EQ(Hero1()->m_byMagicLevel, 1);
             EXPECT_TRUE(restored);  // the layers put back where they were
         }},
        {"parts 5 to 10: the enemies stunned, the hero given special attacks", kSorrin, 5, 60, nullptr,
         [&](const Seen& seen) {
             EXPECT_TRUE(Heard(1035));
             EXPECT_EQ(seen.stun, 100);
             EXPECT_EQ(seen.spSteps, 500);
             EXPECT_EQ(Hero1()->m_byMagicLevel, 2);
         }},
        {"parts 11 to 16: the blessing above the hero while it cannot be touched", kSorrin, 11, 70,
         [&](int step) {
             if (step == 60) {
                 ASSERT_EQ(Active(TYPE_SORRIN_GODBLESSYOU), 1);
                 const CKZObject* blessing = OfType(TYPE_SORRIN_GODBLESSYOU)[0];
                 EXPECT_EQ(blessing->m_nX, Hero1()->m_nX);
                 EXPECT_EQ(blessing->m_nY, Hero1()->m_nY - 120);
                 Hero1()->m_sUntouchable = 2;
             }
         },
         [&](const Seen& seen) {
             EXPECT_TRUE(Heard(1036));
             EXPECT_GE(seen.untouchable, 990);
             EXPECT_EQ(Made(TYPE_SORRIN_GODBLESSYOU), 1);
             EXPECT_EQ(Active(TYPE_SORRIN_GODBLESSYOU), 0);
         }},
    });
}

// A part number outside 1..16 (a stray save) still casts: the sand storm, the third dragon
// without its call, the earthquake.
TEST_F(MagicCasts, APartOutsideTheGameCastsTheFirstSpells) {
    const auto stray = [&](int step) {
        if (step == 1) stage->m_nStage = 0;
    };
    Run({
        {"Tavro", kTavro, 1, 40, stray, [&](const Seen&) { EXPECT_EQ(Made(TYPE_TAVRO_SANDSTORM1), 4); }},
        {"Bexil", kBexil, 1, 40, stray,
         [&](const Seen&) {
             EXPECT_EQ(Made(TYPE_BEXIL_DRAGON3), 1);
             EXPECT_FALSE(Heard(1052));
         }},
        {"Sorrin", kSorrin, 1, 40, stray, [&](const Seen&) { EXPECT_TRUE(Heard(1034)); }},
    });
}

// What each stage part gives each hero to cast, part by part (and two parts outside 1..16): the
// cast's ten frames called one by one, what the hero spawns and which of the spells' sounds it plays.
TEST_F(MagicCasts, EveryPartChoosesItsSpell) {
    struct Row {
        int hero, first, last;
        std::set<int> spawns;  // besides the start mark
        int sound;             // 0: none of the spells' calls
        int level;             // the magic level it keeps (0: not kept)
    };
    const Row rows[] = {
        {kTavro, 1, 2, {TYPE_TAVRO_SANDSTORM1}, 1019, 1},
        {kTavro, 3, 4, {TYPE_TAVRO_LIGHTNING}, 1020, 2},
        {kTavro, 5, 6, {TYPE_TAVRO_ICE1}, 1021, 3},
        {kTavro, 7, 8, {TYPE_TAVRO_HUGEFLAME1}, 1022, 4},
        {kTavro, 9, 12, {TYPE_TAVRO_WATER1, TYPE_TAVRO_WATER_BACK}, 1023, 5},
        {kTavro, 13, 16, {TYPE_TAVRO_ANGELISCOMMING}, 1024, 6},
        {kTavro, -1, 0, {TYPE_TAVRO_SANDSTORM1}, 1019, 1},
        {kTavro, 17, 17, {TYPE_TAVRO_SANDSTORM1}, 1019, 1},
        {kBexil, 1, 4, {TYPE_BEXIL_DRAGON1}, 1046, 0},
        {kBexil, 5, 8, {TYPE_BEXIL_DRAGON2}, 1049, 0},
        {kBexil, 9, 12, {TYPE_BEXIL_DRAGON3}, 1052, 0},
        {kBexil, 13, 16, {TYPE_BEXIL_DRAGON4}, 1055, 0},
        {kBexil, -1, 0, {TYPE_BEXIL_DRAGON3}, 0, 0},
        {kBexil, 17, 17, {TYPE_BEXIL_DRAGON3}, 0, 0},
        {kSorrin, 1, 4, {}, 1034, 1},
        {kSorrin, 5, 10, {}, 1035, 2},
        {kSorrin, 11, 16, {TYPE_SORRIN_GODBLESSYOU}, 1036, 3},
        {kSorrin, -1, 0, {}, 1034, 1},
        {kSorrin, 17, 17, {}, 1034, 1},
    };
    int loaded = 0;
    for (const Row& r : rows) {
        if (r.hero != loaded) {
            Load(CastPart(1, r.hero, 99));
            if (HasFatalFailure()) return;
            loaded = r.hero;
        }
        CKZObject* hero = Hero1();
        for (int part = r.first; part <= r.last; ++part) {
            SCOPED_TRACE(testing::Message() << "hero " << r.hero << " part " << part);
            stage->m_nStage = part;
            hero->m_bCasting = 0;
            hero->m_bOnce = hero->m_bOnce2 = 0;
            hero->m_byMagicLevel = 0;
            ForgetSpies();
            for (int frame = 0; frame < 10; ++frame) {
                hero->m_nAction = ACTION_MAGIC + 1;
                hero->m_nFrame = frame;
                Call(hero, hero);
            }
            std::set<int> spawns;
            for (const SpawnSeen& s : Spawned())
                if (s.by == r.hero && s.type != TYPE_SORRIN_STARTMAGIC) spawns.insert(s.type);
            EXPECT_EQ(spawns, r.spawns);
            std::set<int> calls;
            for (int id : SoundIds())
                if (id >= 1019 && id <= 1056) calls.insert(id);
            EXPECT_EQ(calls, r.sound ? std::set<int>{r.sound} : std::set<int>{});
            if (r.level) {
                EXPECT_EQ(hero->m_byMagicLevel, r.level);
            }
        }
    }
}

// Without magic in the stock the special key casts nothing.
TEST_F(MagicCasts, NoStockNoCast) {
    for (int hero : {kTavro, kBexil, kSorrin}) {
        SCOPED_TRACE(hero);
        PartSpec part = CastPart(1, hero, 0);
        ForgetSpies();
        Load(part);
        Hold(1, CMD_SPECIAL);
        Step(30, {.animate = true});
        EXPECT_FALSE(kit::InAction(Hero1(), ACTION_MAGIC));
        EXPECT_TRUE(Spawned().empty());
        EXPECT_EQ(Camera()->m_bWorldRunning, 1);
    }
}

}  // namespace
