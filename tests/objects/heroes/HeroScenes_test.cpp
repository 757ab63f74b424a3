// The heroes played: scenario rows on parts the data writer makes, the players' keys pressed
// through the input device, each world step followed by the drawing's animation.
#include "engine/data/GameRecord.h"
#include "tests/objects/heroes/HeroWorld.h"

namespace {

using namespace kztest;

constexpr int kFoe = 78;     // a probe enemy on the ground base
constexpr int kThorns = 79;  // a probe hazard on the floating base, large
constexpr int kFloorTop = 448;

class HeroScenes : public HeroWorld {
protected:
    struct Scene {
        const char* name;
        std::function<void(PartSpec&)> before;  // changes to the part and the game record
        int steps;
        std::vector<Keys> keys;
        std::vector<Check> checks;
    };

    void SetUp() override {
        HeroWorld::SetUp();
        if (HasFatalFailure()) return;
        Probe(kFoe, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 5, .speed = 1.0f});
        Spec(kFoe).sprite = HeroFrames(1);  // a body and no attack box
        Probe(kThorns, TypeRow{.base = kFloating, .category = CATEGORY_HAZARD, .flags = ROW_HURT, .hp = 5});
        datawriter::SpriteFrameSpec big;
        big.width = big.height = 200;
        Spec(kThorns).sprite = datawriter::SpriteSpec{};
        Spec(kThorns).sprite.frames.push_back(big);
    }
    void Run(const std::vector<Scene>& scenes) {
        for (const Scene& s : scenes) {
            SCOPED_TRACE(s.name);
            Record().nHero[0] = kTavro;
            Record().nHero[1] = kBexil;
            Record().nLives[0] = 9;
            Record().nLives[1] = -1;
            Record().nPlayers = 1;
            PartSpec part = FloorPart({}, 96, kFloorTop - kHeroFeet);
            part.declared.insert({kFoe, kThorns});
            if (s.before) s.before(part);
            ForgetSpies();
            Play(part, s.steps, s.keys, s.checks, StepOptions{.animate = true});
            if (HasFatalFailure()) return;
        }
    }
    int Feet(const CKZObject* o) { return o->m_rcBody.bottom; }
    bool Heard(int id) {
        const std::vector<int> ids = SoundIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    int Active(int type) {
        int n = 0;
        for (CKZObject* o : OfType(type)) n += o->m_bActive ? 1 : 0;
        return n;
    }
    // Map rows: '=' a landing floor, '/' a landing slope rising a pixel for each pixel to the right.
    static std::vector<std::string> Rows(std::initializer_list<std::pair<int, std::string>> marked) {
        std::vector<std::string> rows(15, std::string(40, '.'));
        rows[14] = std::string(40, '=');
        for (const auto& [row, text] : marked) rows[static_cast<std::size_t>(row)] = text;
        return rows;
    }
};

TEST_F(HeroScenes, Moving) {
    int x0 = 0;
    const datawriter::TileProp slope{datawriter::kFaceTop, 31, 0, 0, 0, datawriter::kLanding | datawriter::kSlopeUp, 1,
                                     0, 0};
    Run({
        {"walking: three pixels a step on the floor, from the second step on", nullptr, 30,
         {{1, 1, CMD_RIGHT}},
         {{1, [&] { x0 = Hero1()->m_nX; }},
          {30, [&] {
               EXPECT_EQ(Hero1()->m_nX - x0, 3 * 29);
               EXPECT_EQ(Feet(Hero1()), kFloorTop);
               EXPECT_EQ(Hero1()->m_nAction, ACTION_MOVE + 1);
           }}}},
        {"walking left, then standing still", nullptr, 40,
         {{1, 1, CMD_LEFT}, {21, 1, 0}},
         {{20, [&] { EXPECT_EQ(Hero1()->m_byFacing, FACING_LEFT); }},
          {40, [&] { EXPECT_EQ(Hero1()->m_nAction, ACTION_READY); }}}},
        // A landing floor takes a hero whose body meets it while its y is above the floor's
        // bottom: a ledge above the hero's head takes a jump.
        {"walking under a ledge", [&](PartSpec& part) {
             part.rows = Rows({{7, std::string(8, '.') + std::string(32, '=')}});
             part.game[0].x = 200;
         },
         40, {{1, 1, CMD_RIGHT}},
         {{40, [&] {
               EXPECT_GE(Hero1()->m_nX, 8 * 32);
               EXPECT_EQ(Feet(Hero1()), kFloorTop);
           }}}},
        {"jumping onto it", [&](PartSpec& part) {
             part.rows = Rows({{7, std::string(8, '.') + std::string(32, '=')}});
             part.game[0].x = 200;
         },
         100, {{1, 1, CMD_RIGHT | CMD_JUMP}},
         {{6, [&] { EXPECT_LT(Feet(Hero1()), kFloorTop); }},  // rising
          {100, [&] {
               EXPECT_EQ(Feet(Hero1()), 7 * 32);  // on the ledge
               EXPECT_GE(Hero1()->m_nX, 8 * 32);
               EXPECT_TRUE(Heard(1015));          // Tavro's landing
               EXPECT_EQ(Hero1()->m_wAirTime, 0);
           }}}},
        {"walking up a slope", [&](PartSpec& part) {
             part.rows = Rows({{11, std::string(12, '.') + "/" + std::string(27, '=')},
                               {12, std::string(11, '.') + "/" + std::string(28, '.')},
                               {13, std::string(10, '.') + "/" + std::string(29, '.')}});
             part.legend['/'] = slope;
             part.game[0].x = 220;
         },
         90, {{1, 1, CMD_RIGHT}},
         {{45, [&] {
               // Half way up the second slope cell, the feet on its surface where the hero stood
               // before this step's 3 pixels.
               const CKZObject* h = Hero1();
               ASSERT_GE(h->m_nX, 11 * 32 + 3);
               ASSERT_LT(h->m_nX, 12 * 32);
               EXPECT_EQ(Feet(h), 12 * 32 + 31 - (h->m_nX - 3 - 11 * 32));
           }},
          {90, [&] { EXPECT_EQ(Feet(Hero1()), 11 * 32); }}}},
        {"two players at once", [&](PartSpec&) {
             Record().nPlayers = 2;
             Record().nLives[1] = 9;
         },
         30, {{1, 1, CMD_RIGHT}, {1, 2, CMD_LEFT}},
         {{1, [&] { x0 = Hero1()->m_nX - Hero2()->m_nX; }},
          {30, [&] {
               EXPECT_EQ(Hero1()->m_nX - Hero2()->m_nX - x0, 2 * 3 * 29);
               EXPECT_EQ(Hero2()->m_byFacing, FACING_LEFT);
               EXPECT_EQ(Hero2()->m_nTypeId, kBexil);
           }}}},
    });
}

TEST_F(HeroScenes, Fighting) {
    CKZObject* foe = nullptr;
    Run({
        {"Tavro's cannon: the ball flies, bursts on the floor and is gone; the blast ends itself", nullptr, 90,
         {{3, 1, CMD_ATTACK}, {4, 1, 0}},
         {{12, [&] {
               EXPECT_TRUE(Heard(1010));
               ASSERT_EQ(OfType(181).size(), 1u);
               EXPECT_EQ(OfType(182).size(), 1u);
               EXPECT_EQ(Hero1()->m_nAction, ACTION_ATTACK + 1);
           }},
          {20, [&] { EXPECT_GT(OfType(181)[0]->m_nX, Hero1()->m_nX + 80); }},
          {90, [&] {
               EXPECT_EQ(Active(181), 0);
               EXPECT_EQ(Active(182), 0);
           }}}},
        {"Bexil's bird flies right, leaves its trail and leaves the screen", [&](PartSpec&) {
             Record().nHero[0] = kBexil;
             Record().nHero[1] = kTavro;
         },
         90, {{3, 1, CMD_ATTACK}, {4, 1, 0}},
         {{10, [&] {
               EXPECT_TRUE(Heard(1037));
               ASSERT_EQ(OfType(195).size(), 1u);
               EXPECT_EQ(OfType(195)[0]->m_byFacing, FACING_LEFT);
           }},
          {30, [&] { EXPECT_GE(OfType(198).size(), 3u); }},
          {90, [&] { EXPECT_EQ(Active(195), 0); }}}},
        {"Sorrin's blow: the swing heard, the enemy hurt, the spark shown and gone", [&](PartSpec& part) {
             Record().nHero[0] = kSorrin;
             Record().nHero[1] = kTavro;
             part.game.push_back({kFoe, 96 + 2 * 64 + 8, kFloorTop - kHeroFeet});
         },
         70, {{3, 1, CMD_ATTACK}, {4, 1, 0}},
         {{2, [&] { foe = OfType(kFoe)[0]; }},
          {20, [&] {
               EXPECT_TRUE(Heard(1025));
               EXPECT_EQ(foe->m_nHP, 5 - 2);  // Sorrin's attack + 1
               EXPECT_EQ(Active(161), 1);
           }},
          {70, [&] { EXPECT_EQ(Active(161), 0); }}}},
        {"the charge: the ready mark, then the full mark and its flash; the charged shot spends them",
         nullptr, 240, {{5, 1, CMD_ATTACK}, {205, 1, 0}},
         {{44, [&] { EXPECT_EQ(Active(211), 0); }},
          {46, [&] { EXPECT_EQ(Active(211), 1); }},
          {187, [&] {
               EXPECT_EQ(Active(211), 0);  // no longer only ready
               EXPECT_EQ(Active(213), 1);
               EXPECT_EQ(OfType(212).size(), 1u);
               EXPECT_TRUE(Heard(1201));
           }},
          {215, [&] {
               EXPECT_TRUE(Heard(1011));
               int charged = 0;
               for (CKZObject* ball : OfType(181)) charged += ball->m_byFlag1;
               EXPECT_EQ(charged, 2);
               EXPECT_EQ(Active(213), 0);
           }},
          {240, [&] { EXPECT_EQ(Active(212), 0); }}}},
        {"hurt: one hit point, then invincible for 100 steps", [&](PartSpec& part) {
             part.game.push_back({kThorns, 0, kFloorTop - 200});
         },
         102, {},
         // The thorns come into view in the first step and hurt from the second.
         {{1, [&] { EXPECT_EQ(Hero1()->m_nHP, 7); }},
          {2, [&] {
               EXPECT_EQ(Hero1()->m_nHP, 6);
               EXPECT_EQ(Hero1()->m_nAction, ACTION_DAMAGED + 1);
               EXPECT_EQ(Hero1()->m_nInvincible, 100);
           }},
          {101, [&] {
               EXPECT_EQ(Hero1()->m_nHP, 6);
               EXPECT_EQ(Hero1()->m_nInvincible, 1);
           }},
          {102, [&] { EXPECT_EQ(Hero1()->m_nHP, 5); }}}},
    });
}

// A cannon ball fired to the right is the mirror image of one fired to the left: it takes its
// hero's facing, so its push, its flight and its picture all go the hero's way.
TEST_F(HeroScenes, TheCannonBallFliesAsFarRightAsLeft) {
    constexpr int kLook = 3;     // steps after it appears: in flight
    constexpr int kFlight = 30;  // and long after it has come down and burst where it landed
    struct Flight {
        int firedAt = 0, x0 = 0, y0 = 0, dx = 0, dy = 0, action = 0;
        BYTE facing = 0;
    };
    Flight right, left;
    // Watches the first ball from the step it appears.
    auto watch = [&](Flight& f) {
        std::vector<Check> checks;
        for (int step = 1; step <= 60; ++step)
            checks.push_back({step, [&f, this, step] {
                                  const std::vector<CKZObject*> balls = OfType(181);
                                  if (balls.empty()) return;
                                  const CKZObject* ball = balls[0];
                                  if (!f.firedAt) {
                                      f.firedAt = step;
                                      f.x0 = ball->m_nX;
                                      f.y0 = ball->m_nY;
                                  } else if (step == f.firedAt + kLook) {
                                      f.action = ball->m_nAction;
                                      f.facing = ball->m_byFacing;
                                  } else if (step == f.firedAt + kFlight) {
                                      f.dx = ball->m_nX - f.x0;
                                      f.dy = ball->m_nY - f.y0;
                                  }
                              }});
        return checks;
    };
    auto middle = [](PartSpec& part) { part.game[0].x = 600; };
    Run({
        {"fired to the right", middle, 60, {{3, 1, CMD_ATTACK}, {4, 1, 0}}, watch(right)},
        {"fired to the left", middle, 60, {{1, 1, CMD_LEFT}, {2, 1, 0}, {3, 1, CMD_ATTACK}, {4, 1, 0}}, watch(left)},
    });
    ASSERT_NE(right.firedAt, 0);
    ASSERT_NE(left.firedAt, 0);
    EXPECT_GT(right.dx, 100);
    EXPECT_EQ(left.dx, -right.dx);
    EXPECT_EQ(left.dy, right.dy);
    EXPECT_EQ(right.facing, FACING_RIGHT);
    EXPECT_EQ(left.facing, FACING_LEFT);
    EXPECT_NE(left.action, ACTION_DEATH) << "still in flight";
    EXPECT_EQ(left.action % 2, 1) << "a left-facing picture";
    EXPECT_EQ(right.action, left.action + 1) << "its right-facing twin";
}

// Anubis's sand wall stands playing its Death at -1 hit points; a hero who walks into it is hurt
// by its attack boxes all the same: its attack (0) + 1, then 100 steps of invincibility.
TEST_F(HeroScenes, WalkingIntoTheSandWallHurts) {
    constexpr int kWall = 295;
    int hurtAt = 0, wallHp = 0, wallAction = 0;
    std::vector<Check> checks;
    for (int step = 1; step <= 120; ++step)
        checks.push_back({step, [&, step] {
                              if (hurtAt || Hero1()->m_nHP == 7) return;
                              hurtAt = step;
                              const CKZObject* wall = OfType(kWall)[0];
                              wallHp = wall->m_nHP;
                              wallAction = wall->m_nAction;
                          }});
    checks.push_back({120, [&] {
                          ASSERT_NE(hurtAt, 0) << "never hurt";
                          EXPECT_EQ(wallHp, -1);
                          EXPECT_EQ(wallAction, ACTION_DEATH);
                          EXPECT_EQ(Hero1()->m_nHP, 6);
                          EXPECT_EQ(Hero1()->m_nInvincible, 100 - (120 - hurtAt));
                      }});
    Run({{"walking right into the wall",
          [&](PartSpec& part) {
              // Its Death has an attack box in every frame and lasts long enough to be reached.
              Use(kWall);
              datawriter::SpriteSpec death;
              for (int f = 0; f < 12; ++f) {
                  datawriter::SpriteFrameSpec frame;
                  frame.width = frame.height = 48;
                  frame.duration = 300;
                  frame.bodyLetter = 'B';
                  frame.attackLetter = 'A';
                  frame.attack = datawriter::SpriteBox{0, 0, 48, 48};
                  death.frames.push_back(frame);
              }
              Spec(kWall).actions[ACTION_DEATH] = death;
              part.game.push_back({kWall, 320, kFloorTop - 96});
          },
          120, {{1, 1, CMD_RIGHT}}, checks}});
}

TEST_F(HeroScenes, Lives) {
    int spawnX = 0;
    Run({
        {"death and revival: a life each time, then the last", nullptr, 80, {},
         {{1, [&] { Hero1()->m_nHP = 0; }},
          {2, [&] { EXPECT_EQ(Hero1()->m_nAction, ACTION_DEATH + 1); }},
          {30, [&] {
               EXPECT_EQ(Hero1()->m_nHP, 7);
               EXPECT_EQ(Record().nLives[0], 8);
               EXPECT_EQ(Hero1()->m_bEnabled, 1);
               Record().nLives[0] = 0;
               Hero1()->m_nHP = 0;
           }},
          {60, [&] {
               EXPECT_EQ(Record().nLives[0], -1);  // revived with the last life
               EXPECT_EQ(Hero1()->m_bDead, 1);     // and then parked: every player is out
               EXPECT_EQ(stage->m_bAllOut, 1);
           }}}},
        {"a fall out of the view: back at the start, a life less", [&](PartSpec& part) {
             part.rows = Rows({{14, std::string(10, '=') + std::string(4, '.') + std::string(26, '=')}});
             part.game[0].x = 200;
         },
         250, {{1, 1, CMD_RIGHT}, {45, 1, 0}},
         {{1, [&] { spawnX = Hero1()->m_nSpawnX; }},
          {65, [&] {  // held at the bottom of the view, in a jump: falling out
               EXPECT_EQ(Hero1()->m_nScreenY, 480);
               EXPECT_GT(Hero1()->m_wFallOut, 0);
               EXPECT_EQ(Record().nLives[0], 9);
           }},
          {250, [&] {
               EXPECT_EQ(Record().nLives[0], 8);
               EXPECT_EQ(Hero1()->m_nHP, 7);
               EXPECT_EQ(Hero1()->m_nX, spawnX);  // not at the parked hero 2's corner
               EXPECT_EQ(Feet(Hero1()), kFloorTop);
           }}}},
        // Sent back to its start, a screen away, the fallen hero would leave both heroes out of
        // the view the camera settles on between them, and neither would move again.
        {"a fall out while the partner is dying: back beside the partner", [&](PartSpec& part) {
             part.rows = Rows({{14, std::string(10, '=') + std::string(4, '.') + std::string(26, '=')}});
             part.game[0].x = 200;
             Record().nPlayers = 2;
             Record().nLives[1] = 9;
         },
         68, {{1, 1, CMD_RIGHT}, {45, 1, 0}},
         {{1, [&] { spawnX = Hero1()->m_nSpawnX; }},
          {65, [&] {
               EXPECT_GE(Hero1()->m_wFallOut, 15);
               Hero2()->m_nHP = 0;
           }},
          {68, [&] {
               EXPECT_EQ(Hero1()->m_nHP, 0);       // fallen out in this step
               EXPECT_EQ(Hero2()->m_nHP, -1);      // the partner in its Death
               EXPECT_NE(Hero2()->m_nX, spawnX);
               EXPECT_EQ(Hero1()->m_nX, Hero2()->m_nX);
               EXPECT_EQ(Hero1()->m_nY, Hero2()->m_nY);
           }}}},
        // A pit whose rock walls reach the map's last row, as tall as the view. A hero at the
        // bottom of the pit has only that row beside its head, whose first cell the moves
        // sideways never look at: it walks into the rock there, and turning back puts its
        // front edge in the next wall cell, whose bottom face pushes its body below the view.
        {"pushed below the view by a pit wall's bottom face: held at the view's bottom, it falls out",
         [&](PartSpec& part) {
             part.rows = std::vector<std::string>(15, std::string(40, '.'));
             for (std::size_t r = 12; r < 15; ++r) part.rows[r] = std::string(20, '#') + "...." + std::string(16, '#');
             part.legend['#'] = Solid();
             part.game[0].x = 780;  // in the right wall's bottom cell
             part.game[0].y = 470;
             part.game[1].x = 880;  // the partner on the rock right of the pit
             part.game[1].y = 12 * 32 - kHeroFeet;
             Record().nPlayers = 2;
             Record().nLives[1] = 9;
         },
         30, {{1, 1, CMD_LEFT}, {10, 1, 0}},
         {{1, [&] { EXPECT_EQ(Hero1()->m_nY, 480); }},
          {30, [&] {
               EXPECT_EQ(Record().nLives[0], 8);
               EXPECT_EQ(Hero1()->m_nHP, 7);
               EXPECT_EQ(Hero1()->m_nX, Hero2()->m_nX);
               EXPECT_EQ(Feet(Hero1()), 12 * 32);
           }}}},
    });
}

}  // namespace
