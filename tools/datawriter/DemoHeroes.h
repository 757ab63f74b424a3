// The three heroes as the screens show them: faces and portraits drawn with the writer's
// canvas, each hero by its own colours (Tavro blue with a red headband, Bexil green with red
// hair, Sorrin purple with a white beard).
#pragma once

#include "tools/datawriter/Canvas.h"

#include <string>

namespace datawriter {

constexpr int kHeroCount = 3;  // 1 Tavro, 2 Bexil, 3 Sorrin

const char* HeroName(int hero);        // "TAVRO", "BEXIL", "SORRIN"
std::uint32_t HeroColour(int hero);    // the colour of the hero's clothes

// A face in a circle of radius r around (cx, cy).
void DrawHeroFace(Canvas& canvas, int cx, int cy, int r, int hero);
// Head and shoulders filling the rectangle, with the name underneath when `named`.
void DrawHeroPortrait(Canvas& canvas, int left, int top, int width, int height, int hero, bool named);

}  // namespace datawriter
