// The static props. Most are their row and nothing else; the clouds drift left, the two
// stairs set the on-stairs flag of what touches them, and the box on the floating base keeps
// that base out of play.
#pragma once

#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CPropCharacter.h"
#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"

// A cloud drifts left by its row's variant pixels every world step it is in view.
template <int Id>
class CCloud : public CPropCharacter {
public:
    CCloud() : CPropCharacter(kRow<Id>) {}
    void Move(CKZObject* self, CKZStage*) override { self->m_nX = kit::Shifted(self->m_nX, -kRow<Id>.variant); }
};

// The stairs: touching the body box puts an object on the stairs, the attack box (the top)
// takes it off while it holds up or jumps, the third box (beyond the top) takes it off.
class C2WStair1 : public CPropCharacter {
public:
    C2WStair1() : CPropCharacter(kRow<73>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The upper section of the stairs: the same three boxes in another order, and it draws itself
// in front of the heroes (draw order 3) whenever it takes an object off, behind them (0) when
// it puts one on.
class C2WStair1t : public CPropCharacter {
public:
    C2WStair1t() : CPropCharacter(kRow<74>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

using CNormalbox = CInertFloating<43>;
using CCloud00 = CCloud<50>;
using CCloud01 = CCloud<51>;
using CCloud02 = CCloud<52>;
using CCloud03 = CCloud<53>;
using CCloud04 = CCloud<54>;

using CPillarMini = CStaticProp<44>;
using CWall02 = CStaticProp<45>;
using CStatue = CStaticProp<46>;
using CWall00 = CStaticProp<48>;
using CWall01 = CStaticProp<49>;
using CPillarL = CStaticProp<55>;
using CPillarR = CStaticProp<56>;
using CEnddoor = CStaticProp<57>;
using CEnddoor2 = CStaticProp<58>;
using CStair00G = CStaticProp<59>;
using CStair00F = CStaticProp<60>;
using CStair00Gt = CStaticProp<61>;
using CStair00Ft = CStaticProp<62>;
using CStair01G = CStaticProp<63>;
using CStair01F = CStaticProp<64>;
using CStair01Gt = CStaticProp<65>;
using CStair01Ft = CStaticProp<66>;
using C2WStair2 = CStaticProp<75>;
using C2WStair2t = CStaticProp<76>;
using C1stTree00 = CStaticProp<89>;
using C1stStatue00 = CStaticProp<91>;
using C1stStatue01 = CStaticProp<103>;
using C1stStatue02 = CStaticProp<104>;
using C1stStatue03 = CStaticProp<105>;
using C1stPillar = CStaticProp<106>;
using CSt2woman = CStaticProp<110>;
using CSt2stone = CStaticProp<111>;
using CSt2building = CStaticProp<113>;
using CSt2building2 = CStaticProp<114>;
using CSt2building3 = CStaticProp<115>;
using CSt3cactus = CStaticProp<118>;
using CSt3statue = CStaticProp<123>;
using CSt4tree = CStaticProp<126>;
using CSt4statue = CStaticProp<128>;
using CSt5mushroom = CStaticProp<131>;
using CSt5stone = CStaticProp<132>;
using CStCgolden = CStaticProp<134>;
using CStCbox = CStaticProp<135>;
using CStCjong = CStaticProp<136>;
using CStCcas = CStaticProp<137>;
using CStCbossstone1 = CStaticProp<139>;
using CStCbossstone2 = CStaticProp<140>;
using CStCbossstone3 = CStaticProp<141>;
using CStCbossstone4 = CStaticProp<142>;
using CStOrangepillar = CStaticProp<143>;
using CStCoral = CStaticProp<144>;
using CStCoral2 = CStaticProp<145>;
using CStBigcoral = CStaticProp<146>;
using C3stProblem = CStaticProp<278>;
using CStCanemonhole1L = CStaticProp<301>;
using CStCanemonhole1R = CStaticProp<302>;
using CStCanemonhole2 = CStaticProp<303>;
