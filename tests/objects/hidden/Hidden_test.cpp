// Hidden triggers: the turning walls turn walking enemies and villagers, the kill zones kill
// enemies and put a fallen hero back on safe ground, the respawn marker only marks the place.
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "tests/objects/support/TypeHarness.h"

#include <cstring>

namespace {

using namespace kztest;

// Zone 202 has variant 1 and zone 205 has variant 0, and that variant decides the smoke. This is
// why the kill-zone rows try both.
constexpr int kWall = 204, kWall2 = 206, kZone = 202, kZone2 = 205, kMarker = 203;
constexpr int kWalker = 79;  // a probe ground object; each row gives it its category

// Tests one call at a time: a trigger and its partner are set up by hand, one Call is made, and
// the fields are read back. LoadPart has to run first, because the tests use the stage and its
// heroes.
class HiddenTriggers : public TypeHarness {
protected:
    // The triggers and the walker are declared but not placed, so the map starts with just the two
    // heroes and each test spawns what it needs with Fresh. The 3 hit points given to the walker
    // here are what the villager row of KillZones expects to find untouched.
    void LoadPart() {
        ProbeHero(1);
        ProbeHero(2);
        Probe(kWalker, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 3});
        PartSpec part;
        part.rows = std::vector<std::string>(15, std::string(40, '.'));
        part.game = Heroes(40, 0);
        part.declared = {kWall, kWall2, kZone, kZone2, kMarker, kWalker};
        Load(part);
    }
};

// The sign of the walk counter is the walking direction. A turn flips it and gives it a new
// length: 7 becomes -300, and -7 becomes 300. The life field serves as the cooldown: a turn sets
// it to 50, and while it is above 0 the wall does not turn the walker again. Villagers keep their
// walk counter and change m_nParam1 instead.
TEST_F(HiddenTriggers, TurningWalls) {
    LoadPart();
    struct Row {
        const char* name;
        int wall, stage, category, dx;  // the walker's x - the wall's
        int invincible, life, walk, param;
        // after: the walker's move, its walk counter, life and escape direction
        int moved, walkAfter, lifeAfter, paramAfter;
    };
    const int enemy = CATEGORY_ENEMY, villager = CATEGORY_VILLAGER;
    // The moves follow from the laid boxes, the walker's body at 10..50 of the wall's 0..100. Out
    // to the left is 50 pixels (-50), out to the right 100 - 10 = 90. A villager gets 10 more,
    // hence -60 and 100. The stepping wall moves by 10 whatever the overlap; parts 7 and 13 add 5
    // for a villager, and that 5 comes even during the cooldown.
    const Row rows[] = {
        {"left of the wall: out by the overlap, turned left", kWall, 1, enemy, -5, 0, 0, 7, 0, -50, -300, 50, 0},
        {"walking left into it: turned right", kWall, 1, enemy, -5, 0, 0, -7, 0, -50, 300, 50, 0},
        {"right of it: out to the right", kWall, 1, enemy, 5, 0, 0, 7, 0, 90, -300, 50, 0},
        {"turned not long ago: only pushed out", kWall, 1, enemy, -5, 0, 12, 7, 0, -50, 7, 12, 0},
        {"an invincible enemy passes", kWall, 1, enemy, -5, 1, 0, 7, 0, 0, 7, 0, 0},
        {"a villager runs off the other way after its rescue", kWall, 1, villager, -5, 0, 0, 7, 0, -60, 7, 50, 1},
        {"...and back again", kWall, 1, villager, 5, 0, 0, 7, 1, 100, 7, 50, 0},
        {"a hero is not turned", kWall, 1, CATEGORY_HERO, -5, 0, 0, 7, 0, 0, 7, 0, 0},
        {"a hero attack neither", kWall, 1, CATEGORY_HERO_ATTACK, -5, 0, 0, 7, 0, 0, 7, 0, 0},
        {"the stepping wall: no push out, turned, 10 away", kWall2, 1, enemy, -5, 0, 0, 7, 0, -10, -300, 50, 0},
        {"stepping wall, from the right: a leg of 200", kWall2, 1, enemy, 5, 0, 0, 7, 0, 10, -200, 50, 0},
        {"stepping wall, from the right walking left", kWall2, 1, enemy, 5, 0, 0, -7, 0, 10, 200, 50, 0},
        {"stepping wall, cooling down: nothing", kWall2, 1, enemy, 5, 0, 9, 7, 0, 0, 7, 9, 0},
        {"stepping wall, a villager", kWall2, 1, villager, -5, 0, 0, 7, 0, -10, 7, 50, 1},
        {"stepping wall, a villager in part 7: 5 more", kWall2, 7, villager, -5, 0, 0, 7, 0, -15, 7, 50, 1},
        {"...in part 13, cooling down: only the 5", kWall2, 13, villager, 5, 0, 3, 7, 0, 5, 7, 3, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set again for each row, since the villager rows for parts 7 and 13 would otherwise leave
        // their part number to the rows after them.
        stage->m_nStage = r.stage;
        // A new wall and walker for each row, so that no cooldown, direction or position carries
        // over from the row before.
        CKZObject* wall = Fresh(r.wall);
        CKZObject* walker = Fresh(kWalker);
        walker->m_nCategory = r.category;
        walker->m_nX = wall->m_nX + r.dx;
        walker->m_nInvincible = r.invincible;
        walker->m_nLife = r.life;
        walker->m_nWalkCounter = r.walk;
        walker->m_nParam1 = r.param;
        // Cleared first because the contact flag is among this type's defaults; the 1 expected
        // below then has to come from the call itself.
        wall->m_bContact = 0;
        Lay(wall, walker, kBodies);  // the walker's body 10..50 pixels into the wall's 100
        // Read after Lay, so the difference below holds just what the call moved. The sign of dx
        // picks the side to leave by, while the overlap is the same in every row.
        const int x = walker->m_nX;
        Call(wall, walker);
        EXPECT_EQ(wall->m_bContact, 1);  // a contact object in every step it is called
        EXPECT_EQ(walker->m_nX - x, r.moved);
        EXPECT_EQ(walker->m_nWalkCounter, r.walkAfter);
        EXPECT_EQ(walker->m_nLife, r.lifeAfter);
        EXPECT_EQ(walker->m_nParam1, r.paramAfter);
    }
}

// A killed hero gets 0 hit points and the Death action, and is moved to one of three places, each
// with its own launch: the marker (-500 up), the standing partner (no speed), or its last ground
// (thrown up, at -600 straight or at -500 with -200 to the left).
TEST_F(HiddenTriggers, KillZones) {
    LoadPart();
    enum Who { Enemy, Villager, Hero1, Hero2 };
    struct Row {
        const char* name;
        int zone;
        Who who;
        int players;
        bool touching, marker, markerInView, partnerOnGround, partnerInPlay, heroInPlay;
        int invincible;
        // after
        bool killed;
        int at;  // 0 stays, 1 the marker, 2 the partner, 3 its last ground
        int vspeed, hspeed;
        bool smoke;
    };
    const Row rows[] = {
        {"an enemy dies", kZone, Enemy, 1, true, false, false, true, true, true, 0, false, 0, 0, 0, false},
        {"a villager is left alone", kZone, Villager, 1, true, false, false, true, true, true, 0, false, 0, 0, 0, false},
        {"not touching: nothing", kZone, Hero1, 1, false, true, true, true, true, true, 0, false, 0, 0, 0, false},
        {"a hero reappears on the marker in view, in smoke", kZone, Hero1, 1, true, true, true, true, true, true, 0, true,
         1, -500, 0, true},
        {"the second zone leaves no smoke", kZone2, Hero1, 1, true, true, true, true, true, true, 0, true, 1, -500, 0,
         false},
        {"invincibility does not help", kZone, Hero1, 1, true, true, true, true, true, true, 100, true, 1, -500, 0, true},
        {"a marker out of view does not count; alone: thrown up and left", kZone, Hero1, 1, true, true, false, true,
         true, true, 0, true, 3, -500, -200, false},
        {"two players: beside the standing partner", kZone, Hero1, 2, true, false, false, true, true, true, 0, true, 2,
         0, 0, false},
        {"two players, the partner in the air: thrown up", kZone, Hero1, 2, true, false, false, false, true, true, 0,
         true, 3, -600, 0, false},
        {"player 2 beside player 1", kZone, Hero2, 2, true, false, false, true, true, true, 0, true, 2, 0, 0, false},
        {"player 2, player 1 in the air: thrown up and left", kZone, Hero2, 2, true, false, false, false, true, true, 0,
         true, 3, -500, -200, false},
        {"a partner out of play is not stood beside", kZone, Hero1, 2, true, false, false, true, false, true, 0, true, 3,
         -600, 0, false},
        {"a hero out of play falls through nothing", kZone, Hero1, 1, true, true, true, true, true, false, 0, false, 0,
         0, 0, false},
    };
    // The heroes are the same two objects in every row, unlike the spawned walker, so the loop has
    // to undo what the last row did to them.
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The player count matters by itself: with one player, a partner that is standing and in
        // play is still not used as a place to reappear.
        Record().nPlayers = r.players;
        for (CKZObject* h : {h1, h2}) {
            h->m_bActive = h->m_bEnabled = 1;
            h->m_bDead = 0;
            h->m_nHP = 7;
            h->m_nAction = ACTION_READY + 1;
            h->m_nHSpeed = 0;
            h->m_nVSpeed = 0;
            h->m_nX = 2000;
            h->m_nY = 2000;
            // The last ground differs from the hero's position (2000, 2000), the partner's (3000,
            // 3100) and the markers' (4000 and 5000), so the final coordinates show which place
            // was chosen.
            h->m_nGroundX = 2300;
            h->m_nGroundY = 2200;
            h->m_wAirTime = 0;
        }
        CKZObject* victim = r.who == Enemy || r.who == Villager ? Fresh(kWalker) : r.who == Hero1 ? h1 : h2;
        CKZObject* partner = victim == h1 ? h2 : h1;
        if (r.who == Villager) victim->m_nCategory = CATEGORY_VILLAGER;
        partner->m_nX = 3000;
        partner->m_nY = 3100;
        // An air time of 0 means standing on the ground; any other value makes the partner count
        // as in the air.
        partner->m_wAirTime = r.partnerOnGround ? 0 : 5;
        partner->m_bDead = r.partnerInPlay ? 0 : 1;
        victim->m_bDead = r.heroInPlay ? 0 : 1;
        victim->m_nInvincible = r.invincible;
        // The victim is falling when it is hit, so an expected vertical speed of 0 beside the
        // partner proves that the fall was stopped.
        victim->m_nVSpeed = 300;
        victim->m_nHSpeed = 0;
        // Markers spawned for earlier rows may still be in the game list. Out of view they do not
        // count, so only this row's markers can catch the hero.
        for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) stage->GetListObject(MAP_GAME, i)->m_bInView = 0;
        CKZObject* marker = nullptr;
        if (r.marker) {
            marker = Fresh(kMarker, 4000, 4000);
            marker->m_bInView = r.markerInView;
            CKZObject* later = Fresh(kMarker, 5000, 5000);  // the first marker in the list wins
            later->m_bInView = 1;
            // Both markers have to be out of view in this case, or the second one would take the
            // hero.
            if (!r.markerInView) later->m_bInView = 0;
        }
        CKZObject* zone = Fresh(r.zone);
        Lay(zone, victim, r.touching ? kBodies : kApart);
        const int x = victim->m_nX, y = victim->m_nY;
        // Counted after the victim, markers and zone are spawned, so that MadeSince finds just
        // what the call made.
        const DWORD before = stage->CountList(MAP_GAME);
        Call(zone, victim);
        // An enemy ends at -1 hit points, a hero at 0. The enemy row is finished here, which is
        // why its `killed` column can stay false.
        if (r.who == Enemy) {
            EXPECT_EQ(victim->m_nHP, -1);
            continue;
        }
        if (!r.killed) {
            EXPECT_EQ(victim->m_nHP, r.who == Villager ? 3 : 7);
            EXPECT_EQ(victim->m_nX, x);
            continue;
        }
        EXPECT_EQ(victim->m_nHP, 0);
        EXPECT_EQ(victim->m_nAction, ACTION_DEATH + 1);  // facing right
        // On the marker the hero's y is the top of the marker's frame, not the marker's own y; the
        // partner's place is taken over exactly.
        const POINT expected = r.at == 1   ? POINT{marker->m_nX, marker->m_rcFrame.top}
                               : r.at == 2 ? POINT{partner->m_nX, partner->m_nY}
                               : r.at == 3 ? POINT{2300, 2200}
                                           : POINT{x, y};
        EXPECT_EQ(victim->m_nX, expected.x);
        EXPECT_EQ(victim->m_nY, expected.y);
        EXPECT_EQ(victim->m_nVSpeed, r.vspeed);
        EXPECT_EQ(victim->m_nHSpeed, r.hspeed);
        const std::vector<CKZObject*> smoke = MadeSince(before, 162);
        // Smoke is expected just in the rows where zone 202 sends the hero to a marker; the same
        // zone leaves none beside the partner or on the last ground. The assertion also guards the
        // smoke[0] reads below.
        ASSERT_EQ(smoke.size(), r.smoke ? 1u : 0u);
        if (r.smoke) {
            // Where the hero reappears (a 48-pixel sprite spawned at x lands at x + 32 - 24),
            // owned by nobody: it stays there.
            EXPECT_EQ(smoke[0]->m_nX, expected.x + 8);
            EXPECT_EQ(smoke[0]->m_nY, expected.y + 8);
            EXPECT_EQ(smoke[0]->m_pOwner, nullptr);
            EXPECT_EQ(smoke[0]->m_fScale, 2.0f);
        }
    }
}

// The respawn marker only marks a place: touching it changes nothing on either side.
TEST_F(HiddenTriggers, TheMarkerOnlyMarks) {
    LoadPart();
    CKZObject* marker = Fresh(kMarker);
    CKZObject* hero = stage->m_pHero1;
    hero->m_nAction = ACTION_ATTACK + 1;
    Letters(hero, "BA");
    // Every kind of touch is laid at once, with the hero in an attack frame, so that a reaction to
    // a body or to a blow would show.
    Lay(marker, hero, kBodies | kOnAttack | kHit);
    // These copy the ObjectDefaults base of each object. The byte comparison afterwards covers all
    // fields of that base without naming them, so a field added there is checked too.
    const ObjectDefaults markerBefore = *marker, heroBefore = *hero;
    Probes().at(1).calls = 0;
    Call(marker, hero);
    EXPECT_EQ(std::memcmp(static_cast<ObjectDefaults*>(marker), &markerBefore, sizeof markerBefore), 0);
    EXPECT_EQ(std::memcmp(static_cast<ObjectDefaults*>(hero), &heroBefore, sizeof heroBefore), 0);
    EXPECT_EQ(Probes().at(1).calls, 0);
}

// A hero already dying keeps its Death running: the zone does not start it again.
TEST_F(HiddenTriggers, ADyingHeroKeepsItsDeath) {
    LoadPart();
    CKZObject* hero = stage->m_pHero1;
    hero->m_nAction = ACTION_DEATH + 1;
    // A frame other than the first, so that a restarted Death would be noticed. The hit points
    // still go to 0.
    hero->m_nFrame = 3;
    CKZObject* zone = Fresh(kZone);
    Lay(zone, hero, kBodies);
    Call(zone, hero);
    EXPECT_EQ(hero->m_nFrame, 3);
    EXPECT_EQ(hero->m_nHP, 0);
}

}  // namespace

namespace {

using namespace kztest;

// Here whole parts are played step by step, and the probes supply the walking and falling that the
// triggers act on.
class HiddenScenes : public TypeHarness {
protected:
    // A walker that walks its way (the sign of its walk counter) every world step and counts
    // its turn cooldown down, as the patrolling types do.
    void WalkerProbe() {
        ProbeSpec& walker = Probe(kWalker, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 3, .speed = 3.0f,
                                                   .defaultAction = ACTION_MOVE});
        walker.onProcess = [](CKZObject* self, CKZObject* other, CKZStage*) {
            self->SelectTarget();
            // The handler is called with one other object at a time. Without this test the
            // cooldown would run down and the walker would move once per object instead of once
            // per step.
            if (!kit::InTargetCall(self, other)) return;
            if (self->m_nLife > 0) --self->m_nLife;
            // A counter of 0 counts as right, so a newly spawned walker sets off to the right; the
            // wall's turn shows here as a change of sign.
            kit::Drive(self, self->m_nWalkCounter >= 0 ? CMD_RIGHT : CMD_LEFT);
        };
    }
    static PartSpec Ground(std::vector<datawriter::Placement> placed) {
        PartSpec part;
        part.rows = std::vector<std::string>(14, std::string(40, '.'));
        part.rows.push_back(std::string(40, '#'));
        part.legend['#'] = Floor();
        part.game = std::move(placed);
        return part;
    }
};

// A walker between two turning walls goes to and fro, turning at most once in 50 of its steps.
TEST_F(HiddenScenes, AWalkerTurnsAtTheWallsAtMostOnceIn50Steps) {
    ProbeHero(1);
    ProbeHero(2);
    WalkerProbe();
    std::vector<datawriter::Placement> placed = Heroes(150, 300);
    placed.push_back({kWalker, 200, 380});
    placed.push_back({kWall, 96, 352});
    placed.push_back({kWall2, 330, 352});
    std::vector<int> turns;
    // Starts at 1 to match the walker's first direction; otherwise the first step would be
    // recorded as a turn.
    int last = 0, sign = 1;
    std::vector<Check> checks;
    for (int step = 1; step <= 300; ++step)
        checks.push_back({step, [&, step] {
                              // Looked up inside the check, because the walker does not exist
                              // until Play has loaded the part. The checks hold references to the
                              // locals above and run during Play, but `step` is copied, since the
                              // loop variable is gone by then.
                              CKZObject* w = OfType(kWalker)[0];
                              const int now = w->m_nWalkCounter >= 0 ? 1 : -1;
                              if (now != sign) turns.push_back(step);
                              sign = now;
                              last = w->m_nX;

                          }});
    Play(Ground(placed), 300, {}, checks);
    // Three turns give at least two gaps to measure; with fewer than two turns the loop below
    // would check nothing.
    ASSERT_GE(turns.size(), 3u);
    // The wall sets the cooldown to 50 and the walker takes off 1 per step, so a second turn
    // cannot come sooner than 50 steps after the first.
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_GE(turns[i] - turns[i - 1], 50) << i;
    // It never passes a wall.
    EXPECT_GT(last, 96);
    EXPECT_LT(last, 330 + 64);
}

// A hero that falls into a pit's kill zone dies and reappears on the respawn marker in view, in
// smoke that stays where the hero reappeared.
TEST_F(HiddenScenes, AHeroFallingIntoAPitReappearsOnTheMarker) {
    // The probe hero gets its fall from here: its speed grows by 10 at a time, and the ground
    // contact is what would stop it, so it drops through the gap in the floor.
    ProbeHero(1).onMove = [](CKZObject* self, CKZStage*) { kit::Fall(self, {.add = 10, .bits = CONTACT_GROUND}); };
    ProbeHero(2);
    PartSpec part = Ground(Heroes(300, 0));
    // Four cells replace four, so the bottom row keeps its width. The empty row added next
    // continues the map below the pit.
    part.rows.back().replace(8, 4, "....");  // a pit below the hero
    part.rows.push_back(std::string(40, '.'));
    part.game.push_back({kZone, 272, 448});
    part.game.push_back({kMarker, 96, 352});
    CKZObject* hero = nullptr;
    int seenAt = 0, watched = 0;
    std::vector<Check> checks{{1, [&] { hero = stage->m_pHero1; }}};
    for (int step = 2; step <= 60; ++step)
        checks.push_back({step, [&, step] {
                              const std::vector<CKZObject*> smoke = MadeSince(0, 162);
                              // Nothing to compare until the hero has reached the zone. The count
                              // in `watched` makes sure that this early return is not taken in
                              // every step.
                              if (smoke.empty()) return;
                              if (!seenAt) seenAt = step;
                              const CKZObject* marker = OfType(kMarker)[0];
                              // The hero came back at the marker's x and the top of its frame; a
                              // 48-pixel sprite spawned at x lands at x + 32 - 24.
                              EXPECT_EQ(smoke[0]->m_nX, marker->m_nX + 8) << "step " << step;
                              // Compared in every step after the death, because the hero itself is
                              // thrown up from the marker at -500 and moves on; smoke that
                              // followed it would fail here.
                              EXPECT_EQ(smoke[0]->m_nY, marker->m_rcFrame.top + 8) << "step " << step;
                              ++watched;
                          }});
    checks.push_back({60, [&] {
                          const CKZObject* marker = OfType(kMarker)[0];
                          // Launched from the marker without horizontal speed, the hero is still
                          // at the marker's x at the end.
                          EXPECT_EQ(hero->m_nX, marker->m_nX);
                          EXPECT_EQ(hero->m_nHP, 0);
                          EXPECT_EQ(hero->m_nAction, ACTION_DEATH + 1);
                          // One smoke object in the whole list means that the hero was put back
                          // once, not again in later steps.
                          EXPECT_EQ(MadeSince(0, 162).size(), 1u);
                          EXPECT_GE(watched, 10) << "first seen after step " << seenAt;
                      }});
    Play(part, 60, {}, checks);
}

}  // namespace
