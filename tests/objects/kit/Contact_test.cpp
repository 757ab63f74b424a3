// Contact: the openings of the floating and ground bases (the target chosen, the base step, the
// rest once per world step in the target's call), and which boxes meet.
#include "objects/kit/Contact.h"
#include "tests/objects/kit/KitWorld.h"

namespace {

using namespace kztest;

constexpr int kOpensFloating = 86, kOpensGround = 107;

class KitContact : public KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        if (HasFatalFailure()) return;
        for (int id : {kOpensFloating, kOpensGround}) {
            ProbeSpec& p = Probe(id, TypeRow{.base = id == kOpensFloating ? kFloating : kGround,
                                             .category = CATEGORY_ENEMY, .hp = 3});
            p.opening = true;
            p.onProcess = [](CKZObject* self, CKZObject*, CKZStage*) { ++self->m_nWalkCounter; };  // counts its acts
        }
        LoadKitPart();
    }
};

TEST_F(KitContact, TheOpeningsActOncePerStepInTheTargetsCall) {
    for (int id : {kOpensFloating, kOpensGround}) {
        SCOPED_TRACE(id);
        CKZObject* self = Fresh(id);
        CKZObject* h1 = stage->m_pHero1;
        CKZObject* other = Fresh(kFloater);
        self->m_nInvincible = 5;
        // The first call chooses the target (hero 1) and acts when that call is the target's.
        Call(self, other);
        EXPECT_EQ(self->m_pTargetHero, h1);
        EXPECT_EQ(self->m_nWalkCounter, 0);
        Call(self, h1);
        EXPECT_EQ(self->m_nWalkCounter, 1);
        EXPECT_EQ(self->m_nInvincible, 4);  // the base step ran, in the target's call
        Call(self, other);
        EXPECT_EQ(self->m_nWalkCounter, 1);
        // Without a hero to target it acts in every call.
        self->m_pTargetHero = nullptr;
        stage->m_pHero1 = stage->m_pHero2 = nullptr;
        Call(self, other);
        Call(self, other);
        EXPECT_EQ(self->m_nWalkCounter, 3);
        stage->m_pHero1 = h1;
        stage->m_pHero2 = OfType(2)[0];
    }
}

TEST_F(KitContact, WhichBoxesMeet) {
    struct Row {
        const char* aLetters;
        const char* bLetters;
        unsigned touch;  // b laid against a
        bool bodies, bAttacksA;
    };
    const Row rows[] = {
        {"BX", "BX", kBodies, true, false},  {"XX", "BX", kBodies, false, false},
        {"BX", "XX", kBodies, false, false}, {"BX", "BA", kHit, false, true},
        {"XX", "BA", kHit, false, false},    {"BX", "BX", kHit, false, false},
        {"BA", "BA", kBodies | kHit, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.aLetters << " " << r.bLetters << " " << r.touch);
        CKZObject* a = Fresh(kFloater);
        CKZObject* b = Fresh(kFloater);
        Letters(a, r.aLetters);
        Letters(b, r.bLetters);
        Lay(a, b, r.touch);
        EXPECT_EQ(kit::BodiesMeet(a, b), r.bodies);
        EXPECT_EQ(kit::BodiesMeet(b, a), r.bodies);
        EXPECT_EQ(kit::AttackMeetsBody(b, a), r.bAttacksA);
        // What b's blow reaches asks only for b's attack box: a's body letter is not looked at.
        EXPECT_EQ(kit::AttackReaches(b, a->m_rcBody), r.bLetters[1] != 'X' && (r.touch & kHit) != 0);
    }
}

}  // namespace
