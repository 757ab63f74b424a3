// The bosses of the demo as sprites: the eight stage bosses, the scorpion's and the anemone's
// parts and the objects the bosses attack with, drawn with the writer's canvas so that each reads
// as what it is (a knight, a stone golem, an insect queen, a jackal-headed god, a horned demon, a
// sun god; claws, tails and a head; tentacles; eggs, gas, fire, lightning), each with the frames
// of every action its type takes, at least as many as the latest frame its type acts on.
//
// Conventions of these frames: they face left; a boss or a part is drawn from its position as
// its top-left corner (the game places its hit sparks from 80 to 130 pixels right of and 120 to
// 170 below a boss's position, and a stunned boss's marks 165 to 180 right of it); an attack
// object is drawn about its position. Frames of a blow carry an attack box ('A') where it lands;
// a scorpion's tail carries its sting ('S') at its tip.
#pragma once

#include "tools/datawriter/DemoEnemies.h"

#include <vector>

namespace datawriter {

// The sprites, each by its type's sprite name with its category (2 a boss or boss part, 3 an
// attack object, 6 a tail).
std::vector<DemoSprite> DemoBossSprites();

}  // namespace datawriter
