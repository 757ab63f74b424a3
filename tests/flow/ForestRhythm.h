// How the end-to-end tests play the demo's first stage part: a player who keeps to a rhythm and
// looks at the screen for one thing only. Until the forest's guardian speaks, the player runs
// east, jumping now and then (which takes the pool and the stone wall) and firing now and then
// (which deals with the soldiers on the way); once the guardian's words have shown, the player
// stands where the talk stopped them and fires at it until it falls. The same rhythm drives the
// game in-process and the real game under a virtual X server.
#pragma once

#include "tools/datawriter/DemoScenes.h"

#include <cstdint>
#include <cstdlib>

namespace kztest {

// The keys held at frame `frame` of the part (counted from its first frame).
struct ForestKeys {
    bool right = false, jump = false, attack = false;
};

inline ForestKeys ForestRhythm(int frame, bool guardianSpoke) {
    ForestKeys k;
    k.attack = frame % 16 < 2;
    if (guardianSpoke) return k;
    k.right = frame > 20;
    k.jump = frame % 30 < 20;
    return k;
}

// The words' box on the screen, by three points of it that no words cover: the left and right
// edge and the inside by the left edge, at the box's middle line. `pixel(x, y)` gives 0xRRGGBB.
template <class Pixel>
bool ShowsWordsBox(Pixel pixel) {
    constexpr int y = datawriter::kWordsBoxTop + 80;
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) return false;
        return true;
    };
    return near(pixel(9, y), datawriter::kWordsBoxEdge) && near(pixel(630, y), datawriter::kWordsBoxEdge) &&
           near(pixel(14, y), datawriter::kWordsBoxInside);
}

}  // namespace kztest
