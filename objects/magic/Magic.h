// The heroes' magic: Tavro's six spells (sand storm, lightning, ice, huge flame, water, the
// angel), Bexil's four dragons with their flashes and fire, and Sorrin's blessing. The spells
// are placed by the hero's cast (HeroMagic.cpp) relative to the screen and then run by
// themselves: chains whose members spawn the next and go, objects that keep their place on the
// screen while the view scrolls, and several that hurt every enemy on the screen at random
// moments instead of by touch. The water and the angel hide the map's other layers while they
// play.
#pragma once

#include "objects/bases/CFloatingCharacter.h"
#include "objects/effects/Effects.h"
#include "objects/kit/Checks.h"

// ---- Tavro's chains: the sand storm (228, 229, 230) and the huge flame (231, 232, 233)

// The first member: at its frame it spawns the chain's second member once and goes.
template <int Id>
class CSpellSeed : public CFloatingCharacter {
public:
    CSpellSeed() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The second member: for its life it hurts everything on the screen now and then, then spawns
// the last member and goes.
template <int Id>
class CSpellBurst : public CFloatingCharacter {
public:
    CSpellBurst() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The last member: keeps its place until its frame.
template <int Id>
class CSpellFade : public CFloatingCharacter {
public:
    CSpellFade() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

using CTavroSandstorm1 = CSpellSeed<228>;
using CTavroSandstorm2 = CSpellBurst<229>;
using CTavroSandstorm3 = CSpellFade<230>;
using CTavroHugeflame1 = CSpellSeed<231>;
using CTavroHugeflame2 = CSpellBurst<232>;
using CTavroHugeflame3 = CSpellFade<233>;

// ---- Tavro's lightning, ice, water and angel

// A strike that calls the next one further right, 150 life a strike, until the life is spent.
class CTavroLightning : public CFloatingCharacter {
public:
    CTavroLightning() : CFloatingCharacter(kRow<234>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A block of ice that slides down and to its facing until it lands, meets a wall or leaves.
class CTavroIce1 : public CFloatingCharacter {
public:
    CTavroIce1() : CFloatingCharacter(kRow<166>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// The wave: rolls in, splashes drops and hurts everything on the screen now and then, rolls out.
class CTavroWater1 : public CFloatingCharacter {
public:
    CTavroWater1() : CFloatingCharacter(kRow<173>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A strip of the backdrop the water and the angel show: it stays while its owner does.
template <int Id>
class CSpellBackdrop : public CFloatingCharacter {
public:
    CSpellBackdrop() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A drop of the water: flies by its speeds, growing, until it leaves the middle of the screen.
template <int Id>
class CTavroDropwater : public CFloatingCharacter {
public:
    CTavroDropwater() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The light that announces the angel: at its frame the angel and the sky behind it come.
class CTavroAngeliscomming : public CFloatingCharacter {
public:
    CTavroAngeliscomming() : CFloatingCharacter(kRow<221>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The angel: rises, scatters feathers and hurts everything on the screen now and then, leaves.
class CTavroAngel : public CFloatingCharacter {
public:
    CTavroAngel() : CFloatingCharacter(kRow<222>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A feather drifting down and aside, growing, until it leaves the middle of the screen.
template <int Id>
class CTavroAngelfeather : public CFloatingCharacter {
public:
    CTavroAngelfeather() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

using CTavroWaterBack = CSpellBackdrop<235>;
using CTavroAngelBack = CSpellBackdrop<220>;
using CTavroDropwater1 = CTavroDropwater<236>;
using CTavroDropwater2 = CTavroDropwater<237>;
using CTavroDropwater3 = CTavroDropwater<238>;
using CTavroDropwater4 = CTavroDropwater<239>;
using CTavroDropwater5 = CTavroDropwater<240>;
using CTavroAngelfeather1 = CTavroAngelfeather<223>;
using CTavroAngelfeather2 = CTavroAngelfeather<224>;
using CTavroAngelfeather3 = CTavroAngelfeather<225>;
using CTavroAngelfeather4 = CTavroAngelfeather<226>;
using CTavroAngelfeather5 = CTavroAngelfeather<227>;

// ---- Bexil's dragons

// A spawn point beside a dragon: (x + left, y + leftDy) facing left, (x + right, y + rightDy)
// facing right.
struct DragonPoint {
    int left, right, leftDy, rightDy;
};

// How the four dragons differ.
struct DragonRule {
    int id;
    int side;             // how far beside its hero it keeps in the middle of the screen
    int slowX;            // the divisor of its slow catch-up across
    int deadY, slowY;     // the dead zone and divisor of its slow catch-up up and down
    bool above;           // it stays at least 100 pixels above its hero
    int leftAt;           // it is gone once its screen y is at most this on its way out
    int fireFrom, fireTo; // the frames of its Attack that throw fire
    int sound;
    int flash, fire;      // its flash and fire types
    DragonPoint flashAt;
    DragonPoint fireAt;
    int fires;            // fire thrown at once, a fan of them by their second parameter
};
inline constexpr DragonRule kDragonRules[] = {
    // id, side, slow x, dead zone and slow y, above, gone at, attack frames, sound, flash and
    // fire types; where the flash and the fire appear, how many fires
    {183, 100, 20, 30, 20, false, 0, 3, 3, 1047, 186, 187, {60, -30, 30, 30},    {45, -5, 0, 0},       1},
    {184, 50, 40, 30, 40, false, 0, 3, 3, 1050, 188, 189,  {140, 10, 100, 100},  {140, 10, 100, 100},  1},
    {185, 50, 60, 200, 60, true, 4, 6, 10, 1053, 190, 191, {145, -20, 100, 120}, {145, -20, 100, 120}, 1},
    {215, 50, 60, 220, 60, true, 4, 6, 10, 1056, 216, 217, {145, -20, 100, 120}, {145, -20, 100, 120}, 3},
};
constexpr const DragonRule& DragonRuleOf(int id) {
    for (const DragonRule& r : kDragonRules)
        if (r.id == id) return r;
    throw "no dragon rule for this type id";
}

// A step of a dragon's fire: `across` pixels against its facing, `down` pixels plus twice its
// first parameter downwards.
struct DragonFlight {
    int across, down;
};
inline constexpr DragonFlight kDragonFlight{3, 5};
inline constexpr DragonFlight kDragonFan[] = {{3, 6}, {5, 5}, {7, 4}};  // the fourth's, by its second parameter

// How the fire of the fourth dragon differs from the others': a fan by its second parameter, a
// death at once when spent, and a hit point kept when it meets a wall; and where on the screen
// each may fly.
struct DragonFireRule {
    int id;
    bool fan;
    kit::ScreenArea area;
};
inline constexpr DragonFireRule kDragonFireRules[] = {
    {187, false, {50, 0, 590, 380}},
    {189, false, {0, 0, 640, 430}},
    {191, false, {0, 0, 640, 430}},
    {217, true, {0, 0, 640, 400}},
};
constexpr const DragonFireRule& DragonFireRuleOf(int id) {
    for (const DragonFireRule& r : kDragonFireRules)
        if (r.id == id) return r;
    throw "no dragon fire rule for this type id";
}

// A dragon flies beside its hero, copies the hero's attacks with its own fire and leaves by
// rising off the screen at the end of its life.
template <int Id>
class CBexilDragon : public CFloatingCharacter {
public:
    CBexilDragon() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A dragon's fire: falls ahead of the dragon and is spent on the first enemy it hits.
template <int Id>
class CDragonFire : public CFloatingCharacter {
public:
    CDragonFire() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

using CBexilDragon1 = CBexilDragon<183>;
using CBexilDragon2 = CBexilDragon<184>;
using CBexilDragon3 = CBexilDragon<185>;
using CBexilDragon4 = CBexilDragon<215>;
using CDragon1Fire1 = CFrameEnd<186>;
using CDragon2Fire1 = CFrameEnd<188>;
using CDragon3Fire1 = CFrameEnd<190>;
using CDragon4Fire1 = CFrameEnd<216>;
using CDragon1Fire2 = CDragonFire<187>;
using CDragon2Fire2 = CDragonFire<189>;
using CDragon3Fire2 = CDragonFire<191>;
using CDragon4Fire2 = CDragonFire<217>;

// ---- Sorrin's blessing: shown above its hero while the hero cannot be touched.
class CSorrinGodblessyou : public CFloatingCharacter {
public:
    CSorrinGodblessyou() : CFloatingCharacter(kRow<197>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};
