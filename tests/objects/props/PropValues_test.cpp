// The static props' documented values, typed in from their table: the defaults of every type,
// the clouds' drift and the stairs' third-box offsets.
#include "objects/props/PropRows.h"
#include "tests/objects/support/TypedRows.h"

namespace {

using namespace kztest;

// Category 0 on the prop base (the box on the floating base), no hit points, default action 5,
// no mirror unless said; the clouds carry their drift (the variant), the stairs their third-box
// offsets.
const Typed kProps[] = {
    // id  name                base       cat ord flags             hp att speed act life tiles var scale air param third
    {43,  "normalbox",         kFloating, 0, 0, kN,               0, 0, 0.0f},
    {44,  "PILLAR_MINI",       kProp,     0, 1, kN,               0, 0, 0.0f},
    {45,  "WALL02",            kProp,     0, 1, kN,               0, 0, 0.0f},
    {46,  "STATUE",            kProp,     0, 0, kN,               0, 0, 0.0f},
    {48,  "WALL00",            kProp,     0, 1, kN | ROW_OPAQUE,  0, 0, 0.0f},
    {49,  "WALL01",            kProp,     0, 1, kN,               0, 0, 0.0f},
    {50,  "CLOUD00",           kProp,     0, 1, kN,               0, 0, 0.0f, 5, 0, 0, 1},
    {51,  "CLOUD01",           kProp,     0, 1, kN,               0, 0, 0.0f, 5, 0, 0, 2},
    {52,  "CLOUD02",           kProp,     0, 1, kN,               0, 0, 0.0f, 5, 0, 0, 3},
    {53,  "CLOUD03",           kProp,     0, 1, kN,               0, 0, 0.0f, 5, 0, 0, 3},
    {54,  "CLOUD04",           kProp,     0, 1, kN,               0, 0, 0.0f, 5, 0, 0, 2},
    {55,  "PILLAR_L",          kProp,     0, 1, kN,               0, 0, 0.0f},
    {56,  "PILLAR_R",          kProp,     0, 1, kN,               0, 0, 0.0f},
    {57,  "ENDDOOR",           kProp,     0, 1, kN,               0, 0, 0.0f},
    {58,  "ENDDOOR2",          kProp,     0, 1, kN,               0, 0, 0.0f},
    {59,  "STAIR00_G",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {60,  "STAIR00_F",         kProp,     0, 1, kN,               0, 0, 0.0f},
    {61,  "STAIR00_GT",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {62,  "STAIR00_FT",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {63,  "STAIR01_G",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {64,  "STAIR01_F",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {65,  "STAIR01_GT",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {66,  "STAIR01_FT",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {73,  "2W_STAIR1",         kProp,     0, 0, kN,               0, 0, 0.0f, 5, 0, 0, 0, 0.0f, 0, 0, {220, -250, 0, 0}},
    {74,  "2W_STAIR1T",        kProp,     0, 3, kN,               0, 0, 0.0f, 5, 0, 0, 0, 0.0f, 0, 0, {-50, -250, -200, 0}},
    {75,  "2W_STAIR2",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {76,  "2W_STAIR2T",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {89,  "1st_tree00",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {91,  "1st_statue00",      kProp,     0, 0, kN,               0, 0, 0.0f},
    {103, "1st_statue01",      kProp,     0, 0, kN,               0, 0, 0.0f},
    {104, "1st_statue02",      kProp,     0, 0, kN,               0, 0, 0.0f},
    {105, "1st_statue03",      kProp,     0, 0, kN,               0, 0, 0.0f},
    {106, "1st_pillar",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {110, "ST_2woman",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {111, "ST_2stone",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {113, "ST_2building",      kProp,     0, 0, kN,               0, 0, 0.0f},
    {114, "ST_2building2",     kProp,     0, 0, kN,               0, 0, 0.0f},
    {115, "ST_2building3",     kProp,     0, 0, kN,               0, 0, 0.0f},
    {118, "ST_3cactus",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {123, "ST_3statue",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {126, "ST_4tree",          kProp,     0, 0, kN,               0, 0, 0.0f},
    {128, "ST_4statue",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {131, "ST_5mushroom",      kProp,     0, 0, kN,               0, 0, 0.0f},
    {132, "ST_5stone",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {134, "ST_Cgolden",        kProp,     0, 0, kN,               0, 0, 0.0f},
    {135, "ST_Cbox",           kProp,     0, 0, kN,               0, 0, 0.0f},
    {136, "ST_Cjong",          kProp,     0, 0, kN,               0, 0, 0.0f},
    {137, "ST_Ccas",           kProp,     0, 0, kN,               0, 0, 0.0f},
    {139, "ST_Cbossstone1",    kProp,     0, 1, kN,               0, 0, 0.0f},
    {140, "ST_Cbossstone2",    kProp,     0, 1, kN,               0, 0, 0.0f},
    {141, "ST_Cbossstone3",    kProp,     0, 1, kN,               0, 0, 0.0f},
    {142, "ST_Cbossstone4",    kProp,     0, 1, kN,               0, 0, 0.0f},
    {143, "ST_orangepillar",   kProp,     0, 0, kN,               0, 0, 0.0f},
    {144, "ST_coral",          kProp,     0, 0, kN,               0, 0, 0.0f},
    {145, "ST_coral2",         kProp,     0, 0, kN,               0, 0, 0.0f},
    {146, "ST_bigcoral",       kProp,     0, 0, kN,               0, 0, 0.0f},
    {278, "3st_problem",       kProp,     0, 0, kN,               0, 0, 0.0f},
    {301, "ST_Canemonhole1L",  kProp,     0, 4, 0,                0, 0, 0.0f},
    {302, "ST_Canemonhole1R",  kProp,     0, 4, 0,                0, 0, 0.0f},
    {303, "ST_Canemonhole2",   kProp,     0, 4, kN,               0, 0, 0.0f},
};

// The expected values are typed by hand in kProps and passed first, with the family's own
// kPropRows second, so the expectation is never read from the table under test. A deliberate
// change to a prop's default therefore has to be made in both tables. The columns of kProps are
// filled by position: a row that stops after the speed leaves the rest to the defaults of Typed,
// while a row that needs a late column must spell out those before it. CLOUD00 writes 5, 0, 0, 1
// to reach the variant, and 2W_STAIR1 goes on through scale, air and param to reach its third box.
TEST(PropValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kProps, kPropRows); }

// The clouds drift left by their row's variant; every other prop has none.
TEST(PropValues, TheCloudsDrift) {
    // The loop walks the family's table rather than a list of clouds, so a row added there is
    // checked too. Unless its id is also put in the chain below, it is expected to have variant 0.
    for (const TypeRow& r : kPropRows) {
        // The expectation below compares two bare numbers. The trace adds the type id to a failure
        // message and lasts for one pass of the loop, so each failure names its own row.
        SCOPED_TRACE(r.id);
        // The || binds tighter than the ?:, so the chain reads as id groups tried from left to
        // right: 54 fails the test for 50, matches the second group and gives 2; 53 falls through
        // to the third and gives 3; 43 matches none and gives 0. The drift does not rise with the
        // id: 50 to 54 give 1, 2, 3, 3, 2. Props_test.cpp repeats these numbers for the actual
        // movement, so a new drift must be changed there as well.
        const int drift = r.id == 50 ? 1 : r.id == 51 || r.id == 54 ? 2 : r.id == 52 || r.id == 53 ? 3 : 0;
        // The variant is a positive amount taken off x: with 3, one Move is expected to bring x
        // from 200 to 197. Here only the stored number is compared and nothing moves. EXPECT_EQ
        // lets the loop go on after a mismatch, so one run reports every wrong row, including a
        // prop that is no cloud but has a nonzero variant.
        EXPECT_EQ(r.variant, drift);
    }
}

}  // namespace
