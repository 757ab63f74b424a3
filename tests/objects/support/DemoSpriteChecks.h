// Checks shared by the demo sprite tests of the object families: a family's sprite by its type's
// name, and the actions and frame counts its class relies on.
#pragma once

#include "objects/TypeRows.h"
#include "stage/object/ObjectTypes.h"
#include "tests/stage/support/StageHarness.h"
#include "tools/datawriter/DemoEnemies.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kztest {

inline const datawriter::DemoSprite* FindSprite(const std::vector<datawriter::DemoSprite>& sprites,
                                                const std::string& name) {
    for (const datawriter::DemoSprite& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

// `row`'s sprite exists with the row's category and default action, and has every action of
// `needs` with at least as many frames as it names. Returns the sprite (null when missing).
inline const datawriter::DemoSprite* ExpectSpriteFor(const std::vector<datawriter::DemoSprite>& sprites,
                                                     const TypeRow& row, const std::map<int, int>& needs) {
    const datawriter::DemoSprite* sprite = FindSprite(sprites, row.name);
    EXPECT_NE(sprite, nullptr);
    if (!sprite) return nullptr;
    EXPECT_EQ(sprite->category, row.category);
    EXPECT_TRUE(sprite->actions.count(row.defaultAction));
    for (const auto& [action, frames] : needs) {
        const auto drawn = sprite->actions.find(action);
        EXPECT_NE(drawn, sprite->actions.end()) << action;
        if (drawn != sprite->actions.end()) {
            EXPECT_GE(drawn->second.frames.size(), static_cast<std::size_t>(frames)) << action;
        }
    }
    return sprite;
}

// Draws a test type with a demo sprite instead of the letter sheet: the sprite's actions, every
// other left-facing action empty.
inline void DrawWith(TestTypeSpec& type, const datawriter::DemoSprite& sprite) {
    type.sprite = datawriter::SpriteSpec{};
    type.actions.clear();
    for (int a = 1; a <= ACTION_MAX; a += 2) type.actions[a] = datawriter::SpriteSpec{};
    for (const auto& [action, frames] : sprite.actions) type.actions[action] = frames;
}

}  // namespace kztest
