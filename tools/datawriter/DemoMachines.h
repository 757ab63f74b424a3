// The demo's sprites of what the heroes operate, stand on and run from: the switch, the door, the
// jail, the quiz sign, the jump pad and the side springs, the kick ball; the travelling stones,
// the carpets, the firebird, the stepping stone, the smoking stones and the belts; the two gates
// and the falling trap. Every action these types take, drawn with the writer's canvas.
//
// Geometry: each frame's corner is the object's position (these types do not turn), and a
// placement lands where it says. The body boxes are given as the game is to see them and written
// as the loader wants them (it moves a body box by the type's category); a platform's body box
// is its top surface, on which the heroes stand. A crusher's attack box is the band of spikes at
// its foot; a crumbling stone's last frames have no body box, so that a hero falls through.
#pragma once

#include "tools/datawriter/DemoSprites.h"

namespace datawriter {

// By type name and left-facing action.
SpriteSet DemoMachineSprites();

// The body box a sprite file holds for the box `seen` of a type of `category`: the inverse of
// the loader's shift.
SpriteBox FileBodyBox(const SpriteBox& seen, int category);

}  // namespace datawriter
