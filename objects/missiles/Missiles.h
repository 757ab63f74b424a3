// Enemy missiles and flyers, on the floating base (category 3): arrows, stones, teeth, laser
// waves, faces, water balls, poison and stings that monsters, mid-bosses, traps and turrets
// fire; and the small enemies that fly: airmen, falcons, amons, insects and jumping piranhas.
// Each moves itself by whole pixels in its own step (its Move, where it has one, applies only
// its speeds), leaves when it is off the screen or its time is up, and dies when it hits a hero
// or lands. A touching hero takes its damage by its own rules.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"

#include <climits>

// ---- the missiles that differ only by these constants

// How a missile moves across: not at all, a steering step of `step` pixels its way (a control
// step with the command of its facing, then x), or rolling placement parameter + 1 pixels its
// way.
enum class Glide : unsigned char { None, Steer, Roll };

inline constexpr kit::ScreenArea kAnywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// One missile's step, in the order it runs. Columns left out are off.
struct MissileRule {
    int id;
    bool heroHit = false;    // a hero touching its body or striking it kills it (in every call)
    bool zeroDies = false;   // hit points of exactly 0 become -1
    bool loop = false;       // its animation never holds (animation mode 0 every step)
    bool diesDead = false;   // negative hit points: the Death action and both speeds 0
    bool goneDead = false;   // negative hit points: removed at once
    Glide glide = Glide::None;
    int step = 0;            // pixels a steering step
    bool glidesDead = false; // it goes on gliding when dead
    int dy = 0;              // y a step, alive
    int deadDy = 0;          // y a step, dead
    bool lifeCounts = false; // the life timer counts down
    kit::ScreenArea area = kAnywhere;  // removed when its screen position leaves this
    int ahead = 0;           // removed past this screen x ahead (facing right) or below 0 (left)
    bool landDies = false;   // killed when a floor stops it
    int lastFrame = 0;       // removed at this frame of its action, 0 never
    kit::FallRule fall{};    // its Move: a fall step (add 0: no Move of its own)...
    kit::SpeedRule drift{};  // ...then its speeds
};

inline constexpr kit::FallRule kStoneFall{.add = 1, .limit = 10, .bits = CONTACT_AIR};
inline constexpr kit::FallRule kRollFall{.add = 1, .limit = 0, .bits = CONTACT_AIR};
inline constexpr kit::FallRule kStingFall{.add = 2, .limit = 0, .bits = CONTACT_AIR};
inline constexpr kit::SpeedRule kStoneDrift{.h = 20, .up = 20, .down = 100};
inline constexpr kit::SpeedRule kRollDrift{.h = 10, .up = 20, .down = 50};
inline constexpr kit::ScreenArea kAcross{0, INT_MIN, 640, INT_MAX};  // screen x 0..640

inline constexpr MissileRule kMissileRules[] = {
    {.id = 150, .heroHit = true, .zeroDies = true, .diesDead = true, .glide = Glide::Steer, .step = 5, .deadDy = 3,
     .ahead = 641, .landDies = true},  // CArrow
    {.id = 147, .heroHit = true, .zeroDies = true, .diesDead = true, .goneDead = true, .glide = Glide::Steer,
     .step = 5, .deadDy = 3, .ahead = 641, .landDies = true},  // CXMarinemanFire
    {.id = 255, .heroHit = true, .zeroDies = true, .diesDead = true, .dy = 5, .deadDy = 3,
     .area = {INT_MIN, INT_MIN, INT_MAX, 460}, .ahead = 641, .landDies = true},  // CArrowD
    {.id = 254, .heroHit = true, .zeroDies = true, .diesDead = true, .dy = -5, .deadDy = 3,
     .area = {INT_MIN, 20, INT_MAX, INT_MAX}, .ahead = 641, .landDies = true},  // CArrowU
    {.id = 258, .heroHit = true, .zeroDies = true, .diesDead = true, .dy = 5, .deadDy = 5, .lifeCounts = true,
     .area = {INT_MIN, INT_MIN, INT_MAX, 460}, .landDies = true},  // CFirebirdfire
    {.id = 176, .heroHit = true, .zeroDies = true, .glide = Glide::Steer, .step = 5,
     .glidesDead = true},  // CWaterBall
    {.id = 178, .zeroDies = true, .loop = true, .glide = Glide::Steer, .step = 2, .glidesDead = true,
     .area = kAcross},  // CTigerFace
    {.id = 174, .loop = true, .glide = Glide::Steer, .step = 10, .glidesDead = true, .ahead = 641},  // CStoneWind
    {.id = 170, .zeroDies = true, .loop = true, .diesDead = true, .glide = Glide::Roll, .glidesDead = true,
     .fall = kRollFall, .drift = kRollDrift},  // CStoneRoll
    {.id = 151, .zeroDies = true, .diesDead = true, .area = {5, INT_MIN, 635, INT_MAX}, .landDies = true,
     .fall = kStoneFall, .drift = kStoneDrift},  // CStone
    {.id = 193, .zeroDies = true, .loop = true, .area = kAcross, .landDies = true, .lastFrame = 5,
     .fall = kStingFall, .drift = kRollDrift},  // CAfopisSting
    {.id = 194, .area = kAcross, .lastFrame = 7},  // CMummyPoison
};

constexpr const MissileRule& MissileRuleOf(int id) {
    for (const MissileRule& r : kMissileRules)
        if (r.id == id) return r;
    throw "no missile rule for this type id";
}

// One step of a missile after the opening: the hero hit in every call, the rest in the call of
// its target.
void MissileStep(CKZObject* self, CKZObject* other, CKZStage* stage, bool targetCall, const MissileRule& rule);
// Its Move: the fall step and the speeds of its rule.
void MissileMove(CKZObject* self, const MissileRule& rule);

template <int Id>
class CMissile : public CFloatingCharacter {
public:
    CMissile() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        MissileStep(self, other, stage, Opening(self, other, stage, flag), kRule);
    }
    void Move(CKZObject* self, CKZStage*) override { MissileMove(self, kRule); }

private:
    static constexpr const MissileRule& kRule = MissileRuleOf(Id);
};

using CArrow = CMissile<150>;
using CXMarinemanFire = CMissile<147>;
using CArrowD = CMissile<255>;
using CArrowU = CMissile<254>;
using CFirebirdfire = CMissile<258>;
using CWaterBall = CMissile<176>;
using CTigerFace = CMissile<178>;
using CStoneWind = CMissile<174>;
using CStoneRoll = CMissile<170>;
using CStone = CMissile<151>;
using CAfopisSting = CMissile<193>;
using CMummyPoison = CMissile<194>;

// ---- missiles with a step of their own

// A laser wave stands where it was fired and is gone at its fifth frame; it chooses no target.
void LaserWaveStep(CKZObject* self);

template <int Id>
class CLaserWaveOf : public CFloatingCharacter {
public:
    CLaserWaveOf() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        CFloatingCharacter::Process(self, other, stage, flag);
        LaserWaveStep(self);
    }
};
using CLaserWave = CLaserWaveOf<175>;
using CLaserWave2 = CLaserWaveOf<179>;

// A tooth slows from 4 pixels a step to 1 as its life runs; a hero's blow takes it away.
class CTooth : public CFloatingCharacter {
public:
    CTooth() : CFloatingCharacter(kRow<160>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A cow face flies 3 pixels a step and climbs, sinks or speeds by the last digit of its
// placement parameter; it never leaves by itself.
class CCowFace : public CFloatingCharacter {
public:
    CCowFace() : CFloatingCharacter(kRow<177>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// ---- flyers

// The drift of the flyers' Move: the horizontal speed, a tenth of it a step.
inline constexpr kit::SpeedRule kFlyerDrift{.h = 10};

template <int Id>
class CFlyer : public CFloatingCharacter {
public:
    CFlyer() : CFloatingCharacter(kRow<Id>) {}
    void Move(CKZObject* self, CKZStage*) override { kit::ApplySpeeds(self, kFlyerDrift); }
};

// Swoops down and up along its way; when shot it drops and bursts.
class CAirman : public CFlyer<19> {
public:
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Flies straight its way and dives at the hero below it.
class CFalcon : public CFlyer<68> {
public:
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Sways to and fro past the hero in legs of 100 steps.
class CAmon : public CFlyer<81> {
public:
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// An insect: it buzzes to and fro past the hero in legs of 200 steps; one thrown (first type
// flag 1) also flies its vertical speed.
class CBug : public CFloatingCharacter {
public:
    CBug() : CFloatingCharacter(kRow<82>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// A piranha leaps out of the water, slowing as it rises, and falls back, 7 pixels a step its way.
void PiranhaStep(CKZObject* self);

template <int Id>
class CPiranhaOf : public CFloatingCharacter {
public:
    CPiranhaOf() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (Opening(self, other, stage, flag)) PiranhaStep(self);
    }
};
using CPiranha = CPiranhaOf<83>;
using CPiranha2 = CPiranhaOf<84>;
