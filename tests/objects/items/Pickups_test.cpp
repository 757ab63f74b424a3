// The pick-ups: a hero touching one takes it when its condition allows, gains what it gives
// (into its player's record or its own hit points), and the item is gone with a sparkle and
// its sound; the delay of a thrown item holds it back; a removed item still meets the other
// heroes of the step; the updraft pushes a hero up once in five steps.
#include "objects/items/Items.h"
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "tests/objects/items/ItemWorld.h"

#include <climits>

namespace {

using namespace kztest;

constexpr int kPickupIds[] = {152, 153, 158, 93, 95, 96, 97, 98, 154, 156};
constexpr int kKeep = INT_MIN;  // leave the item's hit points as placed

class Pickups : public ItemWorld {
protected:
    void LoadPart() {
        std::set<std::uint32_t> ids(std::begin(kPickupIds), std::end(kPickupIds));
        ids.insert({kFoe, TYPE_ANGELITEM});
        ItemWorld::LoadPart(ids);
    }
};

enum Who { H1, H2, Nobody_, NotHero };

struct Gains {
    int gold = 0, silver = 0, magic = 0, lives = 0;
};

Gains Difference(const GameRecord& after, const GameRecord& before, int player) {
    const int p = player - 1;
    return Gains{after.nGold[p] - before.nGold[p], after.nSilver[p] - before.nSilver[p],
                 after.nMagic[p] - before.nMagic[p], after.nLives[p] - before.nLives[p]};
}

void ExpectGains(const Gains& got, const Gains& want) {
    EXPECT_EQ(got.gold, want.gold);
    EXPECT_EQ(got.silver, want.silver);
    EXPECT_EQ(got.magic, want.magic);
    EXPECT_EQ(got.lives, want.lives);
}

TEST_F(Pickups, AHeroTakesWhatItsConditionAllows) {
    LoadPart();
    struct Row {
        const char* name;
        int id;
        Who who;
        unsigned touch;
        int heroHp, magic, itemHp;
        bool taken;
        int hpAfter;
        Gains gains;  // for the player of the hero
        int sound;
        bool flash;
    };
    const Row rows[] = {
        {"gold: player 1's", 152, H1, kBodies, 3, 0, kKeep, true, 3, {.gold = 1}, 1007, true},
        {"gold: player 2's", 152, H2, kBodies, 3, 0, kKeep, true, 3, {.gold = 1}, 1007, true},
        {"gold: a hero of neither player uses it up for nothing", 152, Nobody_, kBodies, 3, 0, kKeep, true, 3, {}, 1007,
         true},
        {"gold: no hero, no taking", 152, NotHero, kBodies, 3, 0, kKeep, false, 3, {}, 0, false},
        {"gold: apart", 152, H1, kApart, 3, 0, kKeep, false, 3, {}, 0, false},
        {"gold: touched by its body only", 152, H1, kOnAttack, 3, 0, kKeep, false, 3, {}, 0, false},
        {"silver", 153, H1, kBodies, 3, 0, kKeep, true, 3, {.silver = 1}, 1007, true},
        {"the scroll counts as gold, silently", 158, H1, kBodies, 3, 0, kKeep, true, 3, {.gold = 1}, 0, true},
        {"a card below a stock of 3", 93, H1, kBodies, 3, 2, kKeep, true, 3, {.magic = 1}, 1005, true},
        {"...player 2's stock", 93, H2, kBodies, 3, 2, kKeep, true, 3, {.magic = 1}, 1005, true},
        {"...not at 3", 93, H1, kBodies, 3, 3, kKeep, false, 3, {}, 0, false},
        {"...nor once used", 93, H1, kBodies, 3, 0, -1, false, 3, {}, 0, false},
        {"...a hero of neither player has no stock: used up for nothing", 93, Nobody_, kBodies, 3, 3, kKeep, true, 3,
         {}, 1005, true},
        {"an extra life", 95, H1, kBodies, 3, 0, kKeep, true, 3, {.lives = 1}, 1008, true},
        {"...not at 0 hit points", 95, H1, kBodies, 3, 0, 0, false, 3, {}, 0, false},
        {"the red potion heals to 7", 96, H1, kOnAttack, 3, 0, kKeep, true, 7, {}, 1006, true},
        {"...touched by its attack box only", 96, H1, kBodies, 3, 0, kKeep, false, 3, {}, 0, false},
        {"...not at 7", 96, H1, kOnAttack, 7, 0, kKeep, false, 7, {}, 0, false},
        {"...and takes a hero with 9 down to 7", 96, H1, kOnAttack, 9, 0, kKeep, true, 7, {}, 1006, true},
        {"...not once used", 96, H1, kOnAttack, 3, 0, -1, false, 3, {}, 0, false},
        {"the blue potion: one more", 97, H1, kOnAttack, 3, 0, kKeep, true, 4, {}, 1006, true},
        {"...not at 7", 97, H1, kOnAttack, 7, 0, kKeep, false, 7, {}, 0, false},
        {"...but at 9", 97, H1, kOnAttack, 9, 0, kKeep, true, 10, {}, 1006, true},
        {"the poison: one less", 98, H1, kOnAttack, 3, 0, kKeep, true, 2, {}, 1009, true},
        {"the small heart: one more, no sparkle, no sound", 154, H1, kBodies, 6, 0, kKeep, true, 7, {}, 0, false},
        {"...not at 7", 154, H1, kBodies, 7, 0, kKeep, false, 7, {}, 0, false},
        {"the large heart: three more, past 7", 156, H1, kBodies, 6, 0, kKeep, true, 9, {}, 0, false},
        {"...from 5", 156, H1, kBodies, 5, 0, kKeep, true, 8, {}, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = r.who == H1 ? Hero1() : r.who == H2 ? Hero2() : r.who == Nobody_ ? Nobody() : Foe();
        hero->m_nHP = r.heroHp;
        Record().nMagic[0] = Record().nMagic[1] = r.magic;
        const GameRecord before = Record();
        CKZObject* item = Placed(r.id, hero, r.touch);
        const int itemHp = r.itemHp == kKeep ? item->m_nHP : r.itemHp;
        item->m_nHP = itemHp;
        const DWORD made = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(item, hero);
        EXPECT_EQ(item->m_bActive, r.taken ? 0 : 1);
        EXPECT_EQ(hero->m_nHP, r.hpAfter);
        // The card, the extra life and the potions are used up (hit points -1) when taken.
        const bool usedUp = r.id == 93 || r.id == 95 || r.id == 96 || r.id == 97 || r.id == 98;
        EXPECT_EQ(item->m_nHP, r.taken && usedUp ? -1 : itemHp);
        const int player = r.who == H1 ? 1 : r.who == H2 ? 2 : 0;
        for (int p : {1, 2}) ExpectGains(Difference(Record(), before, p), p == player ? r.gains : Gains{});
        EXPECT_EQ(SoundIds(), r.sound ? std::vector<int>{r.sound} : std::vector<int>{});
        const std::vector<CKZObject*> flashes = MadeSince(made, TYPE_EFFECT_ITEM);
        ASSERT_EQ(flashes.size(), r.flash ? 1u : 0u);
        if (r.flash) {
            EXPECT_EQ(flashes[0]->m_nSpawnX - 8, item->m_nX);  // where it was, centred on its frame
            EXPECT_EQ(flashes[0]->m_nDrawOrder, 2);            // drawn with the heroes
        }
        EXPECT_EQ(item->m_bOnce2, r.taken ? 1 : 0);  // the scroll too, though it makes no sound
    }
}

// The poison does not ask whether the hero is invincible: it hurts, by the item's attack-box
// letter, and gives 200 steps of invincibility.
TEST_F(Pickups, ThePoisonHurtsEvenAnInvincibleHero) {
    LoadPart();
    struct Row {
        const char* letters;  // the potion's frame letters
        int invincible, hp;
        int action, hpAfter;
    };
    const Row rows[] = {
        {"BA", 0, 3, ACTION_DAMAGED, 2},
        {"BS", 0, 3, ACTION_ST_DAMAGED_EFFECT, 2},
        {"BU", 0, 3, ACTION_ST_DAMAGED, 2},
        {"BA", 50, 3, ACTION_DAMAGED, 2},
        {"BA", 0, 0, ACTION_DAMAGED, -1},  // not held at 0: the hero's own step goes on from -1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.letters << ", invincible " << r.invincible << ", hp " << r.hp);
        CKZObject* hero = Fresh(kTavro);
        hero->m_byFacing = FACING_LEFT;
        hero->m_nHP = r.hp;
        hero->m_nInvincible = r.invincible;
        CKZObject* poison = Placed(98, hero, kOnAttack);
        Letters(poison, r.letters);
        Call(poison, hero);
        EXPECT_EQ(hero->m_nAction, r.action);
        EXPECT_EQ(hero->m_nInvincible, 200);
        EXPECT_EQ(hero->m_nHP, r.hpAfter);
        EXPECT_EQ(poison->m_bActive, 0);
    }
}

// A thrown item's delay: a coin's counts down in every call, whatever meets it; a potion's and
// a card's only in the call of their target hero, and the other hero is not held back by it.
TEST_F(Pickups, TheDelayOfAThrownItem) {
    LoadPart();
    struct Row {
        const char* name;
        int id, life;
        Who who;
        unsigned touch;
        int lifeAfter;
        bool taken;
    };
    const Row rows[] = {
        {"a coin's counts in any call", 152, 2, NotHero, kApart, 1, false},
        {"...its last step still holds it", 152, 1, H1, kBodies, 0, false},
        {"...then it is taken", 152, 0, H1, kBodies, 0, true},
        {"...it holds back the other hero too", 153, 2, H2, kBodies, 1, false},
        {"a card's counts in its target's call", 93, 2, H1, kBodies, 1, false},
        {"...not in another object's", 93, 2, NotHero, kBodies, 2, false},
        {"...and the other hero takes it at once", 93, 2, H2, kBodies, 2, true},
        {"a potion likewise", 97, 2, H2, kOnAttack, 2, true},
        {"the scroll has no delay", 158, 5, H1, kBodies, 5, true},
        {"nor a heart", 154, 5, H1, kBodies, 5, true},
        {"nor an extra life", 95, 5, H1, kBodies, 5, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* other = r.who == H1 ? Hero1() : r.who == H2 ? Hero2() : Foe();
        Hero1()->m_nHP = Hero2()->m_nHP = 3;
        Record().nMagic[0] = Record().nMagic[1] = 0;
        CKZObject* item = Placed(r.id, other, r.touch);
        item->m_nLife = r.life;
        item->m_pTargetHero = Hero1();
        Call(item, other);
        EXPECT_EQ(item->m_nLife, r.lifeAfter);
        EXPECT_EQ(item->m_bActive, r.taken ? 0 : 1);
    }
}

// A save slot may hold any count: one more of the largest stays the largest.
TEST_F(Pickups, ACountAtTheTopOfItsRangeStaysThere) {
    LoadPart();
    struct Row {
        int id;
        int (GameRecord::*count)[2];
    };
    const Row rows[] = {{152, &GameRecord::nGold}, {153, &GameRecord::nSilver}, {158, &GameRecord::nGold},
                        {95, &GameRecord::nLives}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        (Record().*r.count)[0] = INT_MAX;
        CKZObject* item = Placed(r.id, Hero1(), kBodies);
        Call(item, Hero1());
        EXPECT_EQ(item->m_bActive, 0);
        EXPECT_EQ((Record().*r.count)[0], INT_MAX);
    }
    // A hero at the top of its hit points' range takes a heart's or the blue potion's without
    // wrapping round.
    for (int id : {97, 156}) {
        Hero1()->m_nHP = INT_MAX;
        Call(Placed(id, Hero1(), kBodies | kOnAttack), Hero1());
        EXPECT_EQ(Hero1()->m_nHP, INT_MAX) << id;
    }
}

// The updraft: a hero touching it gets one upward push of 200 in five steps; the item stays.
TEST_F(Pickups, TheUpdraftPushesOnceInFiveSteps) {
    LoadPart();
    CKZObject* updraft = Placed(TYPE_ANGELITEM, Hero1(), kBodies);
    std::vector<int> pushedAt;
    for (int step = 1; step <= 16; ++step) {
        const float before = Hero1()->m_fUpImpulse;
        Call(updraft, Hero1());
        Call(updraft, Hero2());  // the other hero apart: nothing
        if (Hero1()->m_fUpImpulse != before) {
            pushedAt.push_back(step);
            EXPECT_EQ(Hero1()->m_fUpImpulse - before, 200.0f);
        }
        updraft->m_pCharacter->Move(updraft, stage.get());
    }
    EXPECT_EQ(pushedAt, (std::vector<int>{1, 6, 11, 16}));
    EXPECT_EQ(updraft->m_bActive, 1);
    // Not a hero: no push.
    CKZObject* foe = Foe();
    Call(Placed(TYPE_ANGELITEM, foe, kBodies), foe);
    EXPECT_EQ(foe->m_fUpImpulse, 0.0f);
}

// ---- in play

class PickupScenes : public ItemWorld {
protected:
    // The heroes from x 96; an item at `x` on the heroes' height.
    void Run(const char* name, int id, int x, int steps, std::vector<Keys> keys, std::vector<Check> checks,
             int players = 2) {
        SCOPED_TRACE(name);
        ForgetSpies();
        Play(Part(96, {{static_cast<std::uint32_t>(id), x, kFloorTop - 60}}, {}, players), steps, keys, checks,
             {.animate = true});
    }
    CKZObject* Item(int id) { return OfType(id).at(0); }
    int Heard(int id) const {
        int n = 0;
        for (int s : SoundIds()) n += s == id ? 1 : 0;
        return n;
    }
};

// Both heroes touch the item in the same step (Tavro's body from 112 to 144, Bexil's from 176 to
// 208; the item's from 132 to 180): the coin, the scroll and the heart give to each, the card
// and the extra life only to the first, hero 1; the sound plays once.
TEST_F(PickupScenes, TwoHeroesOnOneItemInOneStep) {
    struct Row {
        int id;
        Gains first, second;
        int hpFirst, hpSecond, sound, flashes;
    };
    const Row rows[] = {
        {152, {.gold = 1}, {.gold = 1}, 4, 4, 1007, 2},
        {158, {.gold = 1}, {.gold = 1}, 4, 4, 0, 2},
        {156, {}, {}, 7, 7, 0, 0},
        {93, {.magic = 1}, {}, 4, 4, 1005, 1},
        {95, {.lives = 1}, {}, 4, 4, 1008, 1},
    };
    for (const Row& r : rows) {
        GameRecord before{};
        Run("two heroes", r.id, 140, 3, {},
            {{1,
              [&] {
                  Hero1()->m_nHP = Hero2()->m_nHP = 4;
                  before = Record();
                  EXPECT_EQ(Item(r.id)->m_bActive, 1);  // in view from the end of the first step
              }},
             {2, [&] {
                  SCOPED_TRACE(r.id);
                  EXPECT_EQ(Item(r.id)->m_bActive, 0);
                  ExpectGains(Difference(Record(), before, 1), r.first);
                  ExpectGains(Difference(Record(), before, 2), r.second);
                  EXPECT_EQ(Hero1()->m_nHP, r.hpFirst);
                  EXPECT_EQ(Hero2()->m_nHP, r.hpSecond);
                  EXPECT_EQ(Heard(r.sound), r.sound ? 1 : 0);
                  EXPECT_EQ(OfType(TYPE_EFFECT_ITEM).size(), static_cast<std::size_t>(r.flashes));
              }}});
        if (HasFatalFailure()) return;
    }
}

// Tavro walks right into a coin lying on the floor and takes it; its sparkle ends by itself.
TEST_F(PickupScenes, AHeroWalksIntoACoin) {
    int takenAt = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 80; ++s)
        checks.push_back({s, [&, s] {
                              if (!takenAt && Record().nGold[0] == 1) takenAt = s;
                          }});
    checks.push_back({80, [&] {
                          ASSERT_GT(takenAt, 10);  // it walked there first
                          EXPECT_EQ(Item(152)->m_bActive, 0);
                          EXPECT_EQ(Item(152)->m_rcBody.bottom, kFloorTop);  // it had fallen onto the floor
                          EXPECT_EQ(Record().nGold[1], 0);
                          EXPECT_EQ(Heard(1007), 1);
                          EXPECT_EQ(Active(TYPE_EFFECT_ITEM), 0);  // the sparkle is over
                          EXPECT_EQ(OfType(TYPE_EFFECT_ITEM).size(), 1u);
                      }});
    Run("walking", 152, 260, 80, {{1, 1, CMD_RIGHT}}, checks, 1);
}

// A large heart takes the hero to 9 hit points; the heads-up display shows 7 hearts and holds
// the hero to 7 when it next draws.
TEST_F(PickupScenes, TheDisplayHoldsAHealedHeroToSeven) {
    Run("heart", 156, 96, 2, {}, {{1, [&] { Hero1()->m_nHP = 6; }}, {2, [&] { EXPECT_EQ(Hero1()->m_nHP, 9); }}}, 1);
    Step(1, {.render = true});
    EXPECT_EQ(Hero1()->m_nHP, 7);
}

// A card stays under a hero while the player's stock is 3, and is taken once the stock falls.
TEST_F(PickupScenes, ACardWaitsForRoomInTheStock) {
    Run("card", 93, 96, 12, {},
        {{1, [&] { Record().nMagic[0] = 3; }},
         {10,
          [&] {
              EXPECT_EQ(Item(93)->m_bActive, 1);
              Record().nMagic[0] = 2;
          }},
         {11,
          [&] {
              EXPECT_EQ(Item(93)->m_bActive, 0);
              EXPECT_EQ(Record().nMagic[0], 3);
          }}},
        1);
}

// A hero standing in an updraft is pushed up in one step of every five while it touches it.
TEST_F(PickupScenes, TheUpdraftLiftsAHero) {
    ProbeHero(1).onMove = [](CKZObject*, CKZStage*) {};  // it stays where it is, its speeds add up
    std::vector<int> changedAt;
    int last = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 20; ++s)
        checks.push_back({s, [&, s] {
                              if (Hero1()->m_nVSpeed != last) changedAt.push_back(s);
                              last = Hero1()->m_nVSpeed;
                          }});
    // Pushed in the interactions of a step, the push is a speed after the next step's control.
    Run("updraft", TYPE_ANGELITEM, 96, 20, {}, checks, 1);
    EXPECT_EQ(changedAt, (std::vector<int>{3, 8, 13, 18}));
    EXPECT_LT(Hero1()->m_nVSpeed, -4 * 700);
    EXPECT_EQ(Item(TYPE_ANGELITEM)->m_bActive, 1);
}

}  // namespace
