// Mid-bosses: the strong enemy at the end of each game part, on the ground base, whose death
// clears the part. Seven share one pattern: asleep and untouchable until the heroes come within
// 300 pixels, then the boss bar and the boss battle, a close Attack and a thrown missile in turn,
// and at their death the end of the battle, the hero's cheer and a great burst. The eighth,
// CDembor2, walks, strikes and leaps about like the last boss.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CGroundCharacter.h"
#include "objects/kit/Battle.h"

// ---- the pattern: what each of the seven throws, and its timings

// The throw at the fifth frame of its SP Attack.
using MidBossThrow = void (*)(CKZObject* self, const CKZObject* other);
void ThrowStone(CKZObject* self, const CKZObject* other);       // CTurvi
void ThrowWaveAndTiger(CKZObject* self, const CKZObject* other);  // CDorvan
void ThrowLaserWave(CKZObject* self, const CKZObject* other);   // CWulfo
void ThrowRollingStone(CKZObject* self, const CKZObject* other);  // CBrandok
void ThrowWaterBall(CKZObject* self, const CKZObject* other);   // CMordo
void ThrowCowFace(CKZObject* self, const CKZObject* other);     // CLubrecht
void ThrowStoneWind(CKZObject* self, const CKZObject* other);   // CGaddoryn

struct MidBossRule {
    int id;
    int attackCooldown;  // life timer after the close Attack (a hero under 200 pixels away)
    int throwCooldown;   // after the SP Attack
    int burstFrame;      // the Death frame from which it bursts
    bool keepsOnce;      // the one-shot flag stays set at frame 5 of its Attack
    MidBossThrow toss;
};

inline constexpr MidBossRule kMidBossRules[] = {
    // id  attack  throw  burst  keeps  throw
    {28, 150, 50,  6, false, &ThrowStone},         // CTurvi
    {17, 50,  150, 6, true,  &ThrowWaveAndTiger},  // CDorvan
    {22, 100, 100, 6, false, &ThrowLaserWave},     // CWulfo
    {27, 100, 100, 5, false, &ThrowRollingStone},  // CBrandok
    {31, 250, 200, 6, false, &ThrowWaterBall},     // CMordo
    {36, 150, 150, 6, false, &ThrowCowFace},       // CLubrecht
    {39, 150, 100, 6, false, &ThrowStoneWind},     // CGaddoryn
};

constexpr const MidBossRule& MidBossRuleOf(int id) {
    for (const MidBossRule& r : kMidBossRules)
        if (r.id == id) return r;
    throw "no mid-boss rule for this type id";
}

// The pattern's step after the opening, in its target's call. `hp` is the type's hit points,
// the boss bar's maximum.
void MidBossStep(CKZObject* self, CKZObject* other, CKZStage* stage, const MidBossRule& rule, int hp);

template <int Id>
class CMidBoss : public CGroundCharacter {
public:
    CMidBoss() : CGroundCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (Opening(self, other, stage, flag)) MidBossStep(self, other, stage, kRule, kRow<Id>.hp);
    }

private:
    static constexpr const MidBossRule& kRule = MidBossRuleOf(Id);
};

using CTurvi = CMidBoss<28>;
using CDorvan = CMidBoss<17>;
using CWulfo = CMidBoss<22>;
using CBrandok = CMidBoss<27>;
using CMordo = CMidBoss<31>;
using CLubrecht = CMidBoss<36>;
using CGaddoryn = CMidBoss<39>;

// ---- what the mid-bosses share with CDembor2

namespace midboss {

// A sleeping mid-boss wakes when a hero calls and every hero in play stands within 300 pixels
// across the screen (a hero out of play does not hold it back; with none in play it sleeps on).
bool HeroesNear(const CKZObject* self, const CKZObject* other, const CKZStage* stage);
// It wakes: awake (state flag), touchable, and the boss battle begins.
void Wake(CKZObject* self, CKZStage* stage);
// One step of its timers and its sleep: asleep it shakes off any stun, stays untouchable and
// wakes when the heroes come near; awake and stunned it does nothing more this step (false). Its
// life timer (the attack cooldown) counts down.
bool Stir(CKZObject* self, const CKZObject* other, CKZStage* stage);

}  // namespace midboss

// ---- CDembor2

// How CDembor2 walks, strikes and leaps.
struct Dembor2Rule {
    kit::StrikeRule strike;   // it walks at 7 toward the hero; its SP Attack answers a striking hero
    int leapEvery;            // it leaps when the millisecond clock is a multiple of this
    int leapAt;               // the Jump frame at which it lands somewhere else
    int leapHeight;           // it goes no higher than this above its first place (where it lands)
    int bandLeft, bandRight;  // it stays within its first x - bandLeft ... + bandRight
};
inline constexpr Dembor2Rule kDembor2{.strike = {.walk = 7.0f, .answerLife = 50, .strikeLife = 70},
                                      .leapEvery = 4,
                                      .leapAt = 6,
                                      .leapHeight = 200,
                                      .bandLeft = 700,
                                      .bandRight = 600};

// Walks toward the hero, strikes when it is close (with its SP Attack when the hero strikes),
// and now and then leaps and lands at one of five places around where it stood first.
class CDembor2 : public CGroundCharacter {
public:
    CDembor2() : CGroundCharacter(kRow<41>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    // The ground base's Move, kept within its band: no higher than 200 above its first place,
    // from 700 left of it to 600 right of it.
    void Move(CKZObject* self, CKZStage* stage) override;
};
