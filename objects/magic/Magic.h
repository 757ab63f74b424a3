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
