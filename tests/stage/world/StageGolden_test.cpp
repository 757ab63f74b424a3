// One frame of a small stage part, saved from the stage's back surface: byte for byte the
// reviewed picture in tests/stage/world/golden/stage_frame.bmp. It holds every kind of thing a
// frame draws: a sky picture behind the maps; mountains, trees, the ground, grass and a
// half-blended pond in five tile maps scrolled by parallax; clouds and falling leaves in the
// two extra layers; two heroes, slimes in three draw orders, a half-blended ghost, a bird on
// the back list and bushes on the front list; and the heads-up display of two players
// (portraits, hearts, lives, magic stock, magic icons) with the boss bar. The data writer draws
// all of it, without text from the system's fonts. KZ_WRITE_GOLDEN=1 writes the picture anew
// for review.
#include "stage/hud/CKZStageInterface.h"
#include "tests/stage/world/StageFrameSupport.h"
#include "tests/support/Golden.h"
#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoHeroes.h"
#include "tools/datawriter/DemoPictures.h"

namespace {

using datawriter::Canvas;
using datawriter::kColourKey;
using datawriter::MixColour;
using datawriter::Picture;
using datawriter::Placement;
using datawriter::StageMapLayer;
using datawriter::StagePart;


constexpr int kRows = 15;
constexpr int kGround = 12;  // the row the heroes stand on

// ---------------------------------------------------------------- sprites
// A writer picture as 5-6-5 sprite pixels, the key staying the key.
std::vector<std::uint16_t> SpritePixels(const Picture& p) {
    std::vector<std::uint16_t> out;
    for (std::uint32_t c : p.pixels)
        out.push_back(c == kColourKey ? datawriter::kSpriteKey
                                      : static_cast<std::uint16_t>((c >> 19 & 0x1F) << 11 | (c >> 10 & 0x3F) << 5 |
                                                                   (c >> 3 & 0x1F)));
    return out;
}

// Two frames drawn by `draw` (given the frame number), standing on the object's position.
datawriter::SpriteSpec Sprite(int width, int height, int drawMode, const std::function<void(Canvas&, int)>& draw) {
    datawriter::SpriteSpec spec;
    for (int f = 0; f < 2; ++f) {
        Canvas c(width, height, kColourKey);
        draw(c, f);
        datawriter::SpriteFrameSpec frame;
        frame.width = width;
        frame.height = height;
        frame.offsetX = -width / 2;
        frame.offsetY = -height;
        frame.centreWidth = 64;  // 64 = two tiles: the placement stays where it is
        frame.centreHeight = 64;
        frame.drawMode = drawMode;
        frame.duration = 200;
        frame.pixels = SpritePixels(c.picture());
        spec.frames.push_back(frame);
    }
    return spec;
}

datawriter::SpriteSpec HeroSprite(int hero) {
    return Sprite(44, 72, 0, [hero](Canvas& c, int f) {
        c.Fill(12, 30, 32, 56, datawriter::HeroColour(hero));  // body
        c.Fill(12 + f * 2, 56, 19 + f * 2, 72, 0x303030);        // legs, one step apart
        c.Fill(25 - f * 2, 56, 32 - f * 2, 72, 0x303030);
        c.Fill(30, 36, 44, 40, 0xC8C8D8);                        // a sword held forward
        datawriter::DrawHeroFace(c, 22, 16, 13, hero);
    });
}

datawriter::SpriteSpec Slime() {
    return Sprite(40, 30, 0, [](Canvas& c, int f) {
        c.Ellipse(20, 20 + f, 19, 9 - f, 0x186828);
        c.Ellipse(20, 17 + f, 13, 6, 0x40B050);
        c.Disc(13, 15 + f, 2, 0xFFFFFF);
        c.Disc(27, 15 + f, 2, 0xFFFFFF);
    });
}

datawriter::SpriteSpec Ghost() {
    return Sprite(40, 56, 1, [](Canvas& c, int f) {
        c.Ellipse(20, 20, 18, 18, 0xE0E8FF);
        c.Fill(2, 20, 38, 46, 0xE0E8FF);
        for (int i = 0; i < 4; ++i) c.Disc(6 + i * 9 + f * 2, 46, 5, 0xE0E8FF);
        c.Disc(13, 18, 4, 0x202040);
        c.Disc(27, 18, 4, 0x202040);
    });
}

datawriter::SpriteSpec Bird() {
    return Sprite(30, 16, 0, [](Canvas& c, int f) {
        for (int i = 0; i < 12; ++i) {
            const int lift = f ? i / 3 : (12 - i) / 3;
            c.Fill(3 + i, 7 - lift, 4 + i, 9 - lift, 0x202020);
            c.Fill(26 - i, 7 - lift, 27 - i, 9 - lift, 0x202020);
        }
        c.Fill(13, 8, 17, 11, 0x202020);
    });
}

datawriter::SpriteSpec Bush() {
    return Sprite(60, 28, 0, [](Canvas& c, int) {
        c.Ellipse(18, 18, 17, 10, 0x185020);
        c.Ellipse(40, 16, 19, 12, 0x206828);
        c.Disc(30, 10, 3, 0xE04060);
        c.Disc(45, 14, 3, 0xE04060);
    });
}

// ---------------------------------------------------------------- maps
// A map of `columns` x 15 cells over a sheet of eight 32 x 32 tiles painted by `tile` (1..7;
// tile 0 is the empty one), cells from `cell` (column, row), every tile drawn with `drawMode`.
StageMapLayer Map(int columns, int drawMode, const std::function<void(Canvas&, int)>& tile,
                  const std::function<int(int, int)>& cell) {
    StageMapLayer l;
    Canvas sheet(8 * 32, 32, kColourKey);
    for (int t = 1; t < 8; ++t) {
        Canvas one(32, 32, kColourKey);
        tile(one, t);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) sheet.Set(t * 32 + x, y, one.picture().At(x, y));
    }
    l.sheet = sheet.picture();
    l.map.columns = static_cast<std::uint32_t>(columns);
    l.map.rows = kRows;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < columns; ++c) l.map.cells.push_back(cell(c, r));
    l.properties.columns = 8;
    l.properties.rows = 1;
    l.properties.records.resize(8);
    for (auto& p : l.properties.records) p.drawMode = static_cast<std::uint8_t>(drawMode);
    return l;
}

// Mountains: 1 rising slope, 2 falling slope, 3 rock, 4 and 5 the snowy slopes of a peak.
void MountainTile(Canvas& c, int t) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool rising = t == 1 || t == 4, falling = t == 2 || t == 5;
            if ((rising && x + y < 31) || (falling && x > y)) continue;
            const bool snow = (t == 4 || t == 5) && y < 14;
            c.Set(x, y, snow ? 0xF0F0F8 : MixColour(0x6070A0, 0x404868, (x * 3 + y * 5) % 7, 7));
        }
}
// A mountain `height` rows tall whose peak stands over column `peak`.
int MountainCell(int c, int r, int peak, int height) {
    const int top = kGround - height, d = r - top;
    if (d < 0 || r >= kGround + 1) return 0;
    if (c == peak - d - 1) return d == 0 ? 4 : 1;
    if (c == peak + d) return d == 0 ? 5 : 2;
    return c > peak - d - 1 && c < peak + d ? 3 : 0;
}

// Trees two tiles wide: 1..4 the crown's quarters, 5 and 6 the trunk's halves.
void TreeTile(Canvas& c, int t) {
    if (t <= 4) {
        const int cx = t % 2 ? 32 : 0, cy = t <= 2 ? 32 : 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int dx = x - cx, dy = y - cy;
                if (dx * dx + dy * dy < 30 * 30) c.Set(x, y, (x / 5 + y / 4) % 3 ? 0x2E7030 : 0x3C8C3C);
            }
    } else {
        c.Fill(t == 5 ? 24 : 0, 0, t == 5 ? 32 : 8, 32, 0x604020);
    }
}
int TreeCell(int c, int r, int left) {
    const int d = c - left, top = kGround - 4;
    if (d < 0 || d > 1 || r < top || r >= kGround) return 0;
    return r - top < 2 ? 1 + d + 2 * (r - top) : 5 + d;
}

// The ground: 1 grass over earth, 2 earth, 3 a brick of the ledge.
void GroundTile(Canvas& c, int t) {
    if (t == 3) {
        c.Fill(0, 0, 32, 32, 0x904830);
        c.Frame(0, 0, 32, 32, 2, 0x582818);
        c.Fill(0, 15, 32, 17, 0x582818);
        return;
    }
    c.Fill(0, 0, 32, 32, 0x7A5030);
    for (int i = 0; i < 6; ++i) c.Disc((i * 11) % 32, (i * 7 + 9) % 32, 2, 0x5C3820);
    if (t == 1) {
        c.Fill(0, 0, 32, 8, 0x38A038);
        for (int x = 0; x < 32; x += 4) c.Fill(x, 8, x + 2, 11, 0x38A038);
    }
}

// Tufts of grass in front, and the pond: 1 tuft, 2 the pond's surface, 3 its water.
void FrontTile(Canvas& c, int) {
    for (int i = 0; i < 5; ++i) c.Fill(4 + i * 6, 20 - (i % 2) * 6, 6 + i * 6, 32, 0x50C048);
}
void WaterTile(Canvas& c, int t) {
    for (int y = t == 2 ? 6 : 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) c.Set(x, y, (t == 2 && y < 9) ? 0xC0E0FF : MixColour(0x3070D0, 0x183878, y, 32));
}

// The sky behind everything: a picture 640 x 480, placed twice side by side.
Picture Sky() {
    Canvas c(640, 480, 0);
    c.Gradient(0, 0, 640, 480, 0x2850A0, 0xA0D0F0);
    c.Disc(520, 90, 36, 0xF8E8A0);
    c.Disc(520, 90, 30, 0xFFF8D0);
    return c.picture();
}

Picture Clouds() {
    Canvas c(640, 90, kColourKey);
    const int at[4][3] = {{80, 40, 34}, {260, 30, 26}, {430, 50, 38}, {580, 36, 22}};
    for (const auto& a : at) {
        c.Ellipse(a[0], a[1], a[2] * 2, a[2] * 3 / 4, 0xF4F6FA);
        c.Ellipse(a[0] - a[2], a[1] + 6, a[2], a[2] / 2, 0xE4E8F0);
        c.Ellipse(a[0], a[1] - a[2] / 2, a[2], a[2] * 2 / 3, 0xFFFFFF);
    }
    return c.picture();
}

Picture Leaves() {
    Canvas c(640, 160, kColourKey);
    for (int i = 0; i < 14; ++i) {
        const int x = (i * 97) % 620 + 10, y = (i * 53) % 140 + 10;
        c.Ellipse(x, y, 5, 3, i % 2 ? 0xE09030 : 0xC85020);
    }
    return c.picture();
}

class StageGolden : public kztest::StageFrame {};

TEST_F(StageGolden, AFrameOfAPartMatchesTheReviewedPicture) {
    Register(1, "tavro", CATEGORY_HERO, 0, [](ObjectDefaults& d) { d.m_nHP = 5; }, HeroSprite(1));
    Register(2, "bexil", CATEGORY_HERO, 0, nullptr, HeroSprite(2));
    Register(3, "sorrin", CATEGORY_HERO, 0, nullptr, HeroSprite(3));
    Register(70, "slime", CATEGORY_ENEMY, 1, nullptr, Slime());
    Register(71, "ghost", CATEGORY_ENEMY, 1, nullptr, Ghost());
    Register(72, "bird", CATEGORY_NEUTRAL, 1, nullptr, Bird());
    Register(73, "bush", CATEGORY_NEUTRAL, 1, nullptr, Bush());
    Record().nPlayers = 2;
    Record().nLives[0] = 9;
    Record().nLives[1] = 12;
    Record().nMagic[0] = 3;
    Record().nMagic[1] = 2;
    std::string error;
    ASSERT_TRUE(datawriter::WriteDemoPictures(".", error, "STIN_")) << error;
    ASSERT_TRUE(datawriter::WriteDemoPictures(".", error, "SA_BOSS")) << error;

    kztest::PartSpec part;
    part.rows.assign(kRows, std::string(40, '.'));
    part.game = {
        {1, 560, 384},          {2, 660, 384},           {3, 100, 384},
        {70, 540, 384, 0, 0, 0, 4},  // behind Tavro
        {70, 700, 384, 0, 0, 0, 8},  // before Bexil
        {70, 440, 384, 0, 0, 0, 6},
        {71, 860, 330, 0, 0, 0, 6},  // half-blended
    };
    part.extraLayers = datawriter::ExtraLayers{{"Data\\Stage1\\clouds.bmp", "Data\\Stage1\\leaves.bmp"}, {20, 180}, {3, -2}};
    part.pictures["Data\\Stage1\\clouds.bmp"] = Clouds();
    part.pictures["Data\\Stage1\\leaves.bmp"] = Leaves();
    LoadWith(part, [](StagePart& p) {
        auto& maps = p.map.maps;
        maps[datawriter::kMapBackground] = Map(24, 1, MountainTile, [](int c, int r) {
            return std::max({MountainCell(c, r, 5, 4), MountainCell(c, r, 11, 6), MountainCell(c, r, 19, 3)});
        });
        maps[datawriter::kMapBackground]->parallaxX = 25;
        maps[datawriter::kMapBack] = Map(30, 1, TreeTile, [](int c, int r) {
            return std::max({TreeCell(c, r, 3), TreeCell(c, r, 9), TreeCell(c, r, 14), TreeCell(c, r, 22)});
        });
        maps[datawriter::kMapBack]->parallaxX = 50;
        maps[datawriter::kMapBack]->placements = {{72}, {{72, 520, 110}}};
        StageMapLayer& game = *maps[datawriter::kMapGame];
        const StageMapLayer ground = Map(40, 1, GroundTile, [](int c, int r) {
            if (r == 8 && c >= 23 && c <= 27) return 3;  // a ledge
            if (r < kGround || (c >= 16 && c <= 19)) return 0;
            return r == kGround ? 1 : 2;
        });
        game.sheet = ground.sheet;
        game.map = ground.map;
        game.properties = ground.properties;
        maps[datawriter::kMapFront] = Map(50, 1, FrontTile, [](int c, int r) { return r == kGround - 1 && c % 3 == 0 ? 1 : 0; });
        maps[datawriter::kMapFront]->parallaxX = 130;
        maps[datawriter::kMapFront]->placements = {{73}, {{73, 600, 384}, {73, 900, 384}}};
        maps[datawriter::kMapWater] =
            Map(40, 4, WaterTile, [](int c, int r) { return c >= 16 && c <= 19 && r >= kGround ? (r == kGround ? 2 : 3) : 0; });
        p.map.layer.pictures = {"Data\\Stage1\\sky.bmp"};
        p.map.layer.placements = {{1, 0, 0}, {1, 640, 0}};
        p.map.layerPictures = {Sky()};
    });
    ASSERT_TRUE(stage && stage->m_bReady);
    stage->m_pInterface->m_bShowBossBar = 1;
    stage->m_pInterface->m_fBossMaxHP = 40.0f;
    stage->m_pInterface->m_fBossHP = 24.0f;
    Step(3);
    stage->Render();                     // every action starts
    platform::test::AdvanceClock(250);  // and shows its second frame
    stage->Render();

    ASSERT_EQ(target->SaveBMP("stage_frame.bmp"), 1);
    kztest::ExpectGolden("stage_frame.bmp", "tests/stage/world/golden/stage_frame.bmp");
}

}  // namespace
