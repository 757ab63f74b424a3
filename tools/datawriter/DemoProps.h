// The demo's still props beyond the first stage's trees, statues, pillar and clouds: walls,
// pillars, statues, clouds, gateways, stairs, houses, desert, cave and castle pieces, corals,
// the quiz board and the anemone's holes, drawn with the writer's canvas so that each reads as
// what it is. Every prop has one still frame (action 5).
//
// Geometry: a prop stands on its position: the frame is centred on the object's x and its
// bottom is the object's y, so a prop placed on the surface stands on it.
#pragma once

#include "tools/datawriter/DemoSprites.h"

namespace datawriter {

// By sprite name, action 5.
SpriteSet DemoPropSprites();

}  // namespace datawriter
