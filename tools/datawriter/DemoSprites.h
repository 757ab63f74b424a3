// The demo's sprites of the heroes, their shots, the effects and the magic: every action these
// types take, drawn with the writer's canvas so that each reads as what it is (the three heroes
// in their colours with their cannon, bird and sword; the cannon ball, the birds, the sword's
// shadow, the notes; sparks, puffs, stars and the charge glows; sand storms, flames, lightning,
// ice, the wave and its sea, the angel and its sky, the dragons and their fire, the blessing). A
// stage part takes them as they are (StagePart::sprites).
//
// Geometry, as the game's code places these objects: a hero's position is the middle of its
// figure, 20 pixels below the top of its head, its feet 140 pixels below it; a hero's frames are
// drawn facing right and the game mirrors them about that middle. Shots and effects are drawn
// about their own position; a directional shot is drawn heading right and reaches out to the
// right of its position, so that its mirrored twin reaches out to the left. The centring sizes
// of the spawned types take them from the points the game's code spawns them at to where they
// belong on the hero (its weapon, its chest) or on the enemy that was hit.
#pragma once

#include "tools/datawriter/Pictures.h"
#include "tools/datawriter/SpriteWriter.h"

#include <map>
#include <string>

namespace datawriter {

// Sprites by type name and action, as a stage part holds them.
using SpriteSet = std::map<std::string, std::map<int, SpriteSpec>>;

// "tavro", "bexil", "sorrin": the right-facing actions 2 (attack), 4 (walk), 6 (ready), 8 (magic),
// 10 (hurt), 12 (jump), 14 (death), 18 (slide), 28 (badly hurt), 30 (jump attack), 32 (shocked),
// 34 (crouch), and Sorrin's 16 (special attack).
SpriteSet DemoHeroSprites();
// A hero (1 Tavro, 2 Bexil, 3 Sorrin) as the stage shows it standing: the first frame of its
// ready action, weapon in hand, facing right, its clear pixels the colour key.
Picture DemoHeroFigure(int hero);
// The eleven shots, each with the actions it takes.
SpriteSet DemoShotSprites();
// The eleven effects (action 5).
SpriteSet DemoEffectSprites();
// The heroes' magic: Tavro's spells, Bexil's dragons with their flashes and fire (their attack 1
// and flight 3; the fire's burst 13), Sorrin's blessing; each with the actions it takes.
SpriteSet DemoMagicSprites();

}  // namespace datawriter
