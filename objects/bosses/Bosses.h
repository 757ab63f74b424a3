// The stage bosses. Six share one pattern: the boss bar, asleep until their target hero calls
// (then the boss battle begins), a walk toward the hero and a strike within reach (the SP Attack
// answering a hero that strikes), the objects of their attacks fired at fixed frames, and at
// their death the end of the battle and the hero's cheer. The two others (CScolpi, CAnemon) are
// bodies that only stand there: their parts fight (BossParts.h).
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CBossCharacter.h"
#include "objects/kit/Battle.h"

#include <initializer_list>

// ---- the pattern and what each of the six does in it

// How its death goes.
enum class BossEnd : unsigned char {
    AtFrames,  // the battle ends at Death frame 0, the hero cheers from frame 1
    AtOnce,    // the battle ends and the hero cheers the moment it dies
};

// The attack objects of a boss by its action and frame (null: it fights with its own frames).
using BossAct = void (*)(CKZObject* self, CKZObject* other, CKZStage* stage);
// Its Move.
using BossMove = void (*)(CKZObject* self, CKZStage* stage);
void FallMove(CKZObject* self, CKZStage* stage);  // the boss base's: it falls and its speeds decay
// The speed factor of its walk by its state (null: the rule's).
using BossGait = float (*)(const CKZObject* self);

struct BossRule {
    int id;
    kit::StrikeRule strike;
    BossGait gait = nullptr;
    int leapEvery = 0;            // it leaps now and then instead (kit::LeapOrStrike); 0 never
    bool holdsInTalk = false;     // it does not walk or strike while the stage dialogue runs
    bool damagedStays = false;    // awake in its Damaged action it does nothing more that step
    BossEnd end = BossEnd::AtFrames;
    bool freesHero = false;       // the moment it dies its animation plays on and the hero's
                                  // action may change (so that the cheer starts at once)
    bool cheersWhileDying = false;  // the hero cheers at every step of its Death
    bool hurtsAllWhileDying = false;  // every step of its Death damages all on screen by 100
    BossAct act = nullptr;
    BossMove move = &FallMove;
};

// The attacks and moves of the bosses with attack objects of their own (each in its own file).
void AnubisAct(CKZObject* self, CKZObject* other, CKZStage* stage);
void QueenAct(CKZObject* self, CKZObject* other, CKZStage* stage);
void RaAct(CKZObject* self, CKZObject* other, CKZStage* stage);
void DemborAct(CKZObject* self, CKZObject* other, CKZStage* stage);
void FloatMove(CKZObject* self, CKZStage* stage);   // CAnubis: the base's speeds without gravity
void RaMove(CKZObject* self, CKZStage* stage);      // ... kept in its band above the ground
void DemborMove(CKZObject* self, CKZStage* stage);  // the base's Move, no higher than 200 above
void QueenMove(CKZObject* self, CKZStage* stage);   // it never falls: standing, nothing else
// Tekmor walks faster as it weakens: 2.0 above 20 hit points, 4.0 above 10, else 6.0.
float TekmorGait(const CKZObject* self);

inline constexpr BossRule kBossRules[] = {
    {.id = 18, .strike = {.answerLife = 30, .strikeLife = 60, .keepsCommand = true, .needsTarget = true}, .gait = &TekmorGait,
     .damagedStays = true},  // CTekmor
    {.id = 14, .strike = {.walk = 6.0f, .answerLife = 150, .strikeLife = 140, .answerAbove = true, .needsTarget = true},
     .damagedStays = true},  // CVantrix
    {.id = 37, .strike = {.walk = 6.0f, .answerLife = 100, .strikeLife = 40, .needsTarget = true}, .damagedStays = true,
     .end = BossEnd::AtOnce, .cheersWhileDying = true, .hurtsAllWhileDying = true, .act = &AnubisAct,
     .move = &FloatMove},  // CAnubis
    {.id = 13, .strike = {.walk = 1.0f, .answerLife = 50, .strikeLife = 40, .needsTarget = true}, .act = &QueenAct,
     .move = &QueenMove},  // CQueen
    {.id = 42, .strike = {.glide = true, .answerLife = 400, .strikeLife = 40, .needsTarget = true}, .holdsInTalk = true,
     .end = BossEnd::AtOnce, .freesHero = true, .cheersWhileDying = true, .act = &RaAct, .move = &RaMove},  // CRa
    {.id = 40, .strike = {.walk = 4.0f, .answerLife = 50, .strikeLife = 70, .needsTarget = true}, .leapEvery = 5, .holdsInTalk = true,
     .end = BossEnd::AtOnce, .freesHero = true, .act = &DemborAct, .move = &DemborMove},  // CDembor
};

constexpr const BossRule& BossRuleOf(int id) {
    for (const BossRule& r : kBossRules)
        if (r.id == id) return r;
    throw "no boss rule for this type id";
}

// The pattern's step after the opening, in its target's call.
void BossStep(CKZObject* self, CKZObject* other, CKZStage* stage, const BossRule& rule);

template <int Id>
class CBoss : public CBossCharacter {
public:
    CBoss() : CBossCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (Opening(self, other, stage, flag)) BossStep(self, other, stage, kRule);
    }
    void Move(CKZObject* self, CKZStage* stage) override { kRule.move(self, stage); }

private:
    static constexpr const BossRule& kRule = BossRuleOf(Id);
};

using CTekmor = CBoss<18>;
using CVantrix = CBoss<14>;
using CAnubis = CBoss<37>;
using CQueen = CBoss<13>;
using CRa = CBoss<42>;
using CDembor = CBoss<40>;

// The scorpion and the sea anemone: their bodies stand still; their parts fight.
using CScolpi = CInertBoss<23>;
using CAnemon = CInertBoss<32>;

// ---- what the bosses share with their parts

namespace boss {

// It wakes: awake (state flag), and the boss battle begins.
void Wake(CKZObject* self, CKZStage* stage);
// The hero that cheers a boss's end: its target hero, when it is a hero.
CKZObject* Cheering(const CKZObject* self);

// The window of frames of an action in which an attack object is fired, once per action.
struct Window {
    int first, last;
};
// The window of `action`'s pair the object's frame lies in, the first time in that window: its
// index; -1 otherwise. In the action at a frame outside every window the one-shot flag is
// cleared, so the next time the action comes round it fires again; other actions leave it.
int FireWindow(CKZObject* o, int action, std::initializer_list<Window> windows);

}  // namespace boss
