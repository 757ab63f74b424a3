// Effects end themselves: at a frame of their animation (also one skipped by a late drawing),
// when what their owner shows is over, or when their life runs out; smoke and the charge marks
// follow their owners, a glowing puff grows.
#include "tests/objects/support/TypeHarness.h"

namespace {

using namespace kztest;

constexpr int kOwner = 78;  // a probe on the ground base standing in for a stunned enemy

class Effects : public TypeHarness {
protected:
    void SetUp() override {
        TypeHarness::SetUp();
        if (HasFatalFailure()) return;
        ProbeHero(1);
        ProbeHero(2);
        Probe(kOwner, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 3});
        PartSpec part;
        part.rows = {"........", "........"};
        part.game = Heroes(40, 0);
        part.declared = {161, 157, 169, 192, 168, 201, 162, 155, 212, 211, 213, 182, 198, 199, 180, kOwner};
        Load(part);
    }
    CKZObject* Effect(int type, CKZObject* owner = nullptr) {
        CKZObject* o = Fresh(type);
        o->m_pOwner = owner;
        o->m_pTargetHero = stage->m_pHero1;
        return o;
    }
    void Step(CKZObject* o) { Call(o, stage->m_pHero1); }
    // Puts the object on frame `frame` of its action.
    static void OnFrame(CKZObject* o, int frame) {
        o->m_nFrame = frame;
        o->m_pFrameHeader = o->m_pCharacter->GetFrameHeader(o->m_nAction, frame);
    }
};

TEST_F(Effects, AnimationsEndAtTheirFrame) {
    const std::pair<int, int> ends[] = {
        {161, 4}, {157, 4}, {169, 6}, {192, 6}, {168, 9}, {212, 3}, {201, 9}, {162, 6},  // effects
        {182, 3}, {198, 5}, {199, 5}, {180, 7},                                          // among the shots
    };
    for (const auto& [type, end] : ends) {
        for (int frame : {end - 1, end, end + 1}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " frame " << frame);
            CKZObject* o = Effect(type);
            OnFrame(o, frame);
            Step(o);
            EXPECT_EQ(o->m_bActive, frame < end ? 1 : 0);  // a skipped end frame ends it all the same
        }
    }
}

TEST_F(Effects, SmokeFollowsItsOwnerAndAPuffMayGlow) {
    CKZObject* owner = Fresh(kOwner, 500, 300);
    CKZObject* smoke = Effect(162, owner);
    Step(smoke);
    EXPECT_EQ(smoke->m_nX, owner->m_nX - 10);
    EXPECT_EQ(smoke->m_nY, owner->m_nY);
    for (BYTE glow : {0, 1}) {
        CKZObject* puff = Effect(201);
        puff->m_byFlag1 = glow;
        puff->m_fScale = 1.0f;
        for (int i = 0; i < 5; ++i) Step(puff);
        EXPECT_NEAR(puff->m_fScale, glow ? 1.5f : 1.0f, 1e-5);
    }
}

TEST_F(Effects, TheStunMarkLastsWhileItsOwnerIsStunned) {
    struct Row {
        const char* name;
        bool owned;
        int stun, hp;
        BYTE enabled;
        int life;
        // after
        bool removed;
        int lifeAfter;
    };
    const Row rows[] = {
        {"stunned: its life counts down", true, 300, 3, 1, 260, false, 259},
        {"...to below 0", true, 300, 3, 1, -1, true, -2},
        {"the stun is over: gone at once", true, 0, 3, 1, 260, true, 260},
        {"the enemy taken out of play", true, 300, 3, 0, 260, true, 260},
        {"the enemy dead", true, 300, -1, 1, 260, true, 260},
        {"no owner: only its life", false, 0, 0, 0, 0, false, -1},
        {"...then gone", false, 0, 0, 0, -1, true, -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* owner = Fresh(kOwner);
        owner->m_nStun = r.stun;
        owner->m_nHP = r.hp;
        owner->m_bEnabled = r.enabled;
        CKZObject* mark = Effect(155, r.owned ? owner : nullptr);
        mark->m_nLife = r.life;
        Step(mark);
        EXPECT_EQ(mark->m_bActive, r.removed ? 0 : 1);
        EXPECT_EQ(mark->m_nLife, r.lifeAfter);
    }
    // A mark without an owner starts with 260 steps and is gone in its 262nd.
    CKZObject* mark = Effect(155);
    int steps = 0;
    while (mark->m_bActive && steps < 1000) {
        Step(mark);
        ++steps;
    }
    EXPECT_EQ(steps, 262);
}

TEST_F(Effects, TheChargeMarksStayOnTheirHeroWhileItsFlagIsSet) {
    CKZObject* hero = Fresh(1, 600, 200);
    // The ready mark with the ready flag, the full mark with the full-charge flag.
    const std::pair<int, BYTE ObjectDefaults::*> marks[] = {{211, &ObjectDefaults::m_byFlag3},
                                                             {213, &ObjectDefaults::m_byFlag2}};
    for (const auto& [type, flag] : marks) {
        SCOPED_TRACE(type);
        hero->*flag = 1;
        CKZObject* mark = Effect(type, hero);
        Step(mark);
        EXPECT_EQ(mark->m_bActive, 1);
        EXPECT_EQ(mark->m_nX, hero->m_nX);
        EXPECT_EQ(mark->m_nY, hero->m_nY);
        hero->*flag = 0;
        Step(mark);
        EXPECT_EQ(mark->m_bActive, 0);
    }
}

}  // namespace
