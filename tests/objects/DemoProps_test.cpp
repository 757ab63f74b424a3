// The demo sprites of the still props: with the first stage's own trees, statues, pillar and
// clouds, every prop type has a still frame; each stands on its position, is drawn, and keeps its
// colour key (but the opaque wall, which is drawn without it).
#include "objects/TypeRows.h"
#include "tests/objects/support/ContactSheet.h"
#include "tools/datawriter/DemoProps.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace {

using namespace kztest;

// Drawn by the first stage's builder.
const std::set<std::string> kFirstStageProps = {"1st_tree00", "1st_statue00", "1st_statue01", "1st_pillar", "CLOUD00",
                                                "CLOUD01"};

TEST(DemoProps, EveryPropHasAStillFrameStandingOnItsPosition) {
    const datawriter::SpriteSet sprites = datawriter::DemoPropSprites();
    std::set<std::string> expected;
    for (const TypeRow& row : kPropRows)
        if (!kFirstStageProps.count(row.name)) expected.insert(row.name);
    std::set<std::string> drawn;
    for (const auto& [name, actions] : sprites) drawn.insert(name);
    EXPECT_EQ(drawn, expected);

    for (const auto& [name, actions] : sprites) {
        SCOPED_TRACE(name);
        ASSERT_EQ(actions.size(), 1u);
        ASSERT_TRUE(actions.count(5));  // Ready, the default action of every prop
        ASSERT_EQ(actions.at(5).frames.size(), 1u);
        const datawriter::SpriteFrameSpec& f = actions.at(5).frames[0];
        EXPECT_EQ(f.offsetX, -f.width / 2);  // centred on its x
        EXPECT_EQ(f.offsetY, -f.height);     // its foot on its y
        ASSERT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width * f.height));
        const auto keyed = std::count(f.pixels.begin(), f.pixels.end(), datawriter::kSpriteKey);
        EXPECT_GT(static_cast<int>(f.pixels.size() - static_cast<std::size_t>(keyed)), f.width * f.height / 5);  // drawn
        if (name == "WALL00") {
            EXPECT_EQ(keyed, 0);  // an opaque wall fills its frame
        } else {
            EXPECT_GT(keyed, 0);
            const std::size_t w = static_cast<std::size_t>(f.width), last = f.pixels.size() - 1;
            const std::size_t corners[] = {0, w - 1, last + 1 - w, last};
            const bool cornerClear = std::any_of(std::begin(corners), std::end(corners),
                                                 [&](std::size_t i) { return f.pixels[i] == datawriter::kSpriteKey; });
            EXPECT_TRUE(cornerClear);  // it stands in the picture, not as a block
        }
    }
}

// The props, written into the build folder for a look; each frame on it is drawn and keyed.
TEST(DemoProps, AContactSheetForReview) {
    ContactSheet sheet(1800);
    for (const auto& [name, actions] : datawriter::DemoPropSprites())
        if (name != "WALL00") sheet.AddSprite(datawriter::DemoSprite{name, 0, actions}, false);  // opaque: no key
    sheet.WriteAndCheck(std::string(KZ_BINARY_DIR) + "/demo_props");
}

}  // namespace
