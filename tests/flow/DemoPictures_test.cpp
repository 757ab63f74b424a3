// Every screen picture of the demo tree reaches the game as the data writer drew it: upright,
// whole, in the screen's 16-bit colours (pictures stored as JPEG within a small error).
#include "tests/flow/FlowWorld.h"
#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoBosses.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/DemoSprites.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

class DemoPictures : public kztest::FlowWorld {};

TEST_F(DemoPictures, LoadAsDrawn) {
    CKZDirectDraw* device = engine->m_pDisplay->m_pDirectDraw;
    const auto pictures = datawriter::DemoPictures();
    ASSERT_FALSE(pictures.empty());
    for (const datawriter::DemoPicture& p : pictures) {
        SCOPED_TRACE(p.name);
        CKZSurface surface;
        ASSERT_GE(surface.LoadImage(device, ("Data\\UI\\" + p.name).c_str(), 1), 0);
        ASSERT_EQ(surface.m_nWidth, p.picture.width);
        ASSERT_EQ(surface.m_nHeight, p.picture.height);
        int wrong = 0;
        surface.Lock();
        for (int y = 0; y < p.picture.height; ++y)
            for (int x = 0; x < p.picture.width; ++x) {
                const std::uint32_t c = p.picture.At(x, y);
                const DWORD want = device->ConvertColor(RGB(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF));
                const DWORD got = surface.ReadPixel(x, y);
                if (!p.lossy) {
                    wrong += got != want;
                    continue;
                }
                const int dr = std::abs(static_cast<int>(got >> 11) - static_cast<int>(want >> 11));
                const int dg = std::abs(static_cast<int>(got >> 5 & 63) - static_cast<int>(want >> 5 & 63));
                const int db = std::abs(static_cast<int>(got & 31) - static_cast<int>(want & 31));
                wrong += dr + dg / 2 + db > 12;
            }
        surface.Unlock();
        EXPECT_EQ(wrong, 0);
    }
}

// A colour as the 16-bit screen shows it.
std::uint16_t On565(std::uint32_t c) {
    return static_cast<std::uint16_t>(((c >> 19 & 31) << 11) | ((c >> 10 & 63) << 5) | (c >> 3 & 31));
}

// The character select's panel of each hero shows that hero as the stage draws it, weapon in
// hand (Tavro his hand cannon, Bexil the glove his bird flies from, Sorrin his sword): its
// standing sprite frame, a third as large again, at the foot of the panel. No panel shows another
// hero's figure.
TEST_F(DemoPictures, EachHeroPanelShowsThatHerosOwnFigure) {
    const datawriter::SpriteSet sprites = datawriter::DemoHeroSprites();
    struct Panel {
        const char* picture;
        const char* sprite;
    };
    const Panel panels[] = {{"CS_Tavro.bmp", "tavro"}, {"CS_Bexil.bmp", "bexil"}, {"CS_Sorrin.bmp", "sorrin"}};
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.picture);
        const auto pictures = datawriter::DemoPictures(panel.picture);
        ASSERT_EQ(pictures.size(), 1u);
        const datawriter::Picture& shown = pictures.front().picture;
        for (const Panel& hero : panels) {
            const datawriter::Picture figure = datawriter::SpriteFramePicture(sprites.at(hero.sprite).at(6).frames.at(0));
            const int width = figure.width * 4 / 3, height = figure.height * 4 / 3;
            const int left = (shown.width - width) / 2, top = shown.height - height;
            ASSERT_GE(left, 0);
            ASSERT_GE(top, 0);
            int drawn = 0, same = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t c = figure.At(x * figure.width / width, y * figure.height / height);
                    if (c == datawriter::kColourKey) continue;
                    ++drawn;
                    same += On565(shown.At(left + x, top + y)) == On565(c);
                }
            ASSERT_GT(drawn, 0);
            if (hero.picture == panel.picture)
                EXPECT_EQ(same, drawn) << "own figure";
            else
                EXPECT_LT(same * 100, drawn * 60) << hero.sprite;
        }
    }
}

// Each portrait of the scenes and the dialogues is the one it shows as the stage shows it: a
// hero's is made of the colours of its own standing figure, a part's guardian's of its own
// sprite (Ready, action 5), the most common ones first, and of no colour the figure lacks.
TEST_F(DemoPictures, EachPortraitIsMadeOfItsOwnFiguresColours) {
    std::string error;
    ASSERT_TRUE(datawriter::WriteDemoScenes(".", error)) << error;
    CKZDirectDraw* device = engine->m_pDisplay->m_pDirectDraw;
    const DWORD key = device->ConvertColor(RGB(0, 255, 0));
    auto mostCommon = [](const std::map<DWORD, int>& counts, std::size_t n) {
        std::vector<std::pair<int, DWORD>> order;
        for (const auto& [colour, count] : counts) order.push_back({count, colour});
        std::sort(order.rbegin(), order.rend());
        std::vector<DWORD> out;
        for (std::size_t i = 0; i < std::min(n, order.size()); ++i) out.push_back(order[i].second);
        return out;
    };
    const auto sprites = datawriter::DemoEnemySprites(), bosses = datawriter::DemoBossSprites();
    auto standing = [&](const std::string& name) -> datawriter::Picture {
        for (const auto* list : {&sprites, &bosses})
            for (const auto& s : *list)
                if (s.name == name) return datawriter::SpriteFramePicture(s.actions.at(5).frames.at(0));
        ADD_FAILURE() << "no sprite " << name;
        return {};
    };
    struct Case {
        std::string portrait;
        datawriter::Picture figure;
    };
    std::vector<Case> cases = {{"Data\\Scene\\Image\\tavro.bmp", datawriter::DemoHeroFigure(1)},
                               {"Data\\Scene\\Image\\bexil.bmp", datawriter::DemoHeroFigure(2)},
                               {"Data\\Scene\\Image\\sorrin.bmp", datawriter::DemoHeroFigure(3)}};
    // Guardians drawn so far: mid-boss 28 of part 1 and the bosses of the boss parts (the
    // scorpion by its head).
    const std::pair<int, const char*> guardians[] = {{1, "turvi"},  {2, "vantrix"}, {4, "tekmor"},
                                                     {6, "scolpi_head"}, {8, "queen"}, {10, "anemon"},
                                                     {12, "anubis"}, {14, "dembor"}, {16, "ra"}};
    for (const auto& [part, sprite] : guardians) {
        ASSERT_TRUE(datawriter::WriteDemoStageDialogue(".", part, error)) << error;
        cases.push_back({"Data\\Stage" + std::to_string(part) + "\\Talk\\guardian.bmp", standing(sprite)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portrait);
        CKZSurface portrait;
        ASSERT_GE(portrait.LoadImage(device, c.portrait.c_str(), 1), 0);
        std::map<DWORD, int> shown;
        portrait.Lock();
        for (int y = 0; y < portrait.m_nHeight; ++y)
            for (int x = 0; x < portrait.m_nWidth; ++x)
                if (const DWORD colour = portrait.ReadPixel(x, y); colour != key) ++shown[colour];
        portrait.Unlock();
        std::map<DWORD, int> own;
        for (std::uint32_t colour : c.figure.pixels)
            if (colour != datawriter::kColourKey) ++own[On565(colour)];
        ASSERT_GE(shown.size(), 3u);
        const std::vector<DWORD> figureColours = mostCommon(own, 6);
        for (DWORD colour : mostCommon(shown, 3)) {
            SCOPED_TRACE(colour);
            EXPECT_NE(std::find(figureColours.begin(), figureColours.end(), colour), figureColours.end());
        }
        int foreign = 0, total = 0;
        for (const auto& [colour, count] : shown) {
            total += count;
            if (!own.count(colour)) foreign += count;
        }
        EXPECT_EQ(foreign, 0) << "of " << total << " pixels";
    }
}

}  // namespace
