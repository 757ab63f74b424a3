// The traps and the animated scenery of the demo stage as sprites, drawn with the writer's canvas
// so that each reads as what it is (a snapping trap, a rolling boulder, a fire vent, a worm in
// its hole, arrow slits in a wall, a cactus, holy stones, a signal lamp; flames, a goo, dunes, a
// bone, a tree, a shimmering stone and waves), each with the frames of every action its type
// takes and an attack box on the frames whose blow or flame hurts.
//
// Where their pictures lie: the types that fall to the floor (the snapping trap, the floor fire
// vent, the cactus, the goo and the bone) are drawn as the demo enemies are, centred on the
// object's x with their feet kDemoEnemyFeet below its y; the boulder and the ball are centred on
// their position; every other type stays where it is placed and is drawn from its position down
// and to the right, so that the missiles and runners the turrets and the lamp send out leave
// from their slits and their lantern. Frames face left, as the sprite files of every type but
// the heroes do; the body boxes are written where the loader moves them from (by category).
#pragma once

#include "tools/datawriter/DemoEnemies.h"

#include <vector>

namespace datawriter {

std::vector<DemoSprite> DemoTrapSprites();

}  // namespace datawriter
