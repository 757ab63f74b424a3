// The enemies of the demo stage as sprites: the monsters, the flying enemies, the enemy missiles
// and the mid-bosses of the forest, the desert, the caves and the sea shore, drawn with the
// writer's canvas so that each reads as what it is (a soldier with a spear, a cobra, an arrow, a
// rolling stone, a wolf warrior...), each with the frames of every action its type takes, at least
// as many as the latest frame its type acts on.
//
// Conventions of these frames: they face left, as the sprite files of every type but the heroes
// do, and are centred on the object's x (so a type that turns does not jump); a ground enemy's
// feet stand 96 pixels below its y whatever its size, and its body box is written 16 pixels above
// where the game moves it for a ground enemy; frames of a blow carry an attack box ('A') where
// the blow lands.
#pragma once

#include "tools/datawriter/Pictures.h"
#include "tools/datawriter/SpriteWriter.h"

#include <map>
#include <string>
#include <vector>

namespace datawriter {

struct DemoSprite {
    std::string name;                   // the type's sprite name
    int category = 0;                   // 4 ground enemy, 3 missile or flyer
    std::map<int, SpriteSpec> actions;  // by left-facing action id
};

constexpr int kDemoEnemyFeet = 96;  // a ground enemy's feet below its y

std::vector<DemoSprite> DemoEnemySprites();

// A frame as a picture: its colours, pure green where it is clear.
Picture SpriteFramePicture(const SpriteFrameSpec& frame);

}  // namespace datawriter
