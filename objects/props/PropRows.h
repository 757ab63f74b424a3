// Static props: type id, sprite name, draw order, and what else one sets. All: on the prop
// base, category 0, enabled, default action 5, no hit points, no mirror unless said, every
// other flag clear. The clouds drift left by the variant's pixels a step.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Prop(int id, const char* name, int order) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Prop, .category = CATEGORY_PROP, .order = order,
                   .flags = ROW_NO_MIRROR};
}

inline constexpr TypeRow kPropRows[] = {
    //    id   sprite name           order  notes
    Prop(43,  "normalbox",           0).On(TypeBase::Floating),  // empty Process and Move
    Prop(44,  "PILLAR_MINI",         1),
    Prop(45,  "WALL02",              1),
    Prop(46,  "STATUE",              0),
    Prop(48,  "WALL00",              1).Set(ROW_OPAQUE),
    Prop(49,  "WALL01",              1),
    Prop(50,  "CLOUD00",             1).Variant(1),  // drifts 1 px left a step
    Prop(51,  "CLOUD01",             1).Variant(2),
    Prop(52,  "CLOUD02",             1).Variant(3),
    Prop(53,  "CLOUD03",             1).Variant(3),
    Prop(54,  "CLOUD04",             1).Variant(2),
    Prop(55,  "PILLAR_L",            1),
    Prop(56,  "PILLAR_R",            1),
    Prop(57,  "ENDDOOR",             1),
    Prop(58,  "ENDDOOR2",            1),
    Prop(59,  "STAIR00_G",           0),
    Prop(60,  "STAIR00_F",           1),
    Prop(61,  "STAIR00_GT",          0),
    Prop(62,  "STAIR00_FT",          0),
    Prop(63,  "STAIR01_G",           0),
    Prop(64,  "STAIR01_F",           0),
    Prop(65,  "STAIR01_GT",          0),
    Prop(66,  "STAIR01_FT",          0),
    Prop(73,  "2W_STAIR1",           0).Third(220, -250, 0, 0),     // stairs
    Prop(74,  "2W_STAIR1T",          3).Third(-50, -250, -200, 0),  // upper stairs section
    Prop(75,  "2W_STAIR2",           0),
    Prop(76,  "2W_STAIR2T",          0),
    Prop(89,  "1st_tree00",          0),
    Prop(91,  "1st_statue00",        0),
    Prop(103, "1st_statue01",        0),
    Prop(104, "1st_statue02",        0),
    Prop(105, "1st_statue03",        0),
    Prop(106, "1st_pillar",          0),
    Prop(110, "ST_2woman",           0),
    Prop(111, "ST_2stone",           0),
    Prop(113, "ST_2building",        0),
    Prop(114, "ST_2building2",       0),
    Prop(115, "ST_2building3",       0),
    Prop(118, "ST_3cactus",          0),
    Prop(123, "ST_3statue",          0),
    Prop(126, "ST_4tree",            0),
    Prop(128, "ST_4statue",          0),
    Prop(131, "ST_5mushroom",        0),
    Prop(132, "ST_5stone",           0),
    Prop(134, "ST_Cgolden",          0),
    Prop(135, "ST_Cbox",             0),
    Prop(136, "ST_Cjong",            0),
    Prop(137, "ST_Ccas",             0),
    Prop(139, "ST_Cbossstone1",      1),
    Prop(140, "ST_Cbossstone2",      1),
    Prop(141, "ST_Cbossstone3",      1),
    Prop(142, "ST_Cbossstone4",      1),
    Prop(143, "ST_orangepillar",     0),
    Prop(144, "ST_coral",            0),
    Prop(145, "ST_coral2",           0),
    Prop(146, "ST_bigcoral",         0),
    Prop(278, "3st_problem",         0),
    Prop(301, "ST_Canemonhole1L",    4).Clear(ROW_NO_MIRROR),
    Prop(302, "ST_Canemonhole1R",    4).Clear(ROW_NO_MIRROR),
    Prop(303, "ST_Canemonhole2",     4),
};
