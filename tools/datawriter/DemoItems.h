// The demo's sprites of the items, the boxes and the villagers: every action these types take,
// drawn with the writer's canvas so that each reads as what it is (gold and silver coins, a
// magic card, an extra life, three potions in their colours, two hearts, a scroll, a winged
// updraft; a chest that opens and breaks, a crate that bursts; a man, a woman and an old person,
// and their possessed twins, pale with red eyes and claws).
//
// Geometry: every frame faces left and is centred on the object's x. The villagers stand like
// the demo enemies, their feet kDemoEnemyFeet below their y; items and boxes are drawn about
// their position and fall onto the floor. Body boxes are written as the loader moves them for
// the type's category, so that once loaded each ends at the frame's bottom.
#pragma once

#include "tools/datawriter/DemoEnemies.h"

#include <vector>

namespace datawriter {

// The items and boxes (categories 8 and 5), by sprite name, with their actions: 5 for every
// item; the item box also 3 (opened) and 13 (broken); the crate also 13 (bursting).
std::vector<DemoSprite> DemoItemSprites();
// The villagers (category 6: walk 3, ready 5, thanks 19, happy 21) and the possessed
// (category 4: attack 1 with four frames, the last three striking; walk 3, ready 5, hurt 9).
std::vector<DemoSprite> DemoVillagerSprites();

}  // namespace datawriter
