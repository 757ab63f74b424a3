/*
 * Builds the pieces that demo stage parts share: tile maps, far pictures, scenery sprites, sounds
 * and music. Pictures are computed pixel by pixel or painted on a canvas, then cut into tile
 * layers or wrapped as one-frame sprites. What looks or sounds random comes from Grain, so each
 * run gives the same output. The sound table drives both the list of ids and the waves synthesised
 * for them, and AddStageSprites ties some of those ids to sprite actions. Waves and encoded tracks
 * stay in function statics, so later parts reuse the bytes.
 */
#include "tools/datawriter/DemoPartPieces.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoEnemies.h"
#include "tools/datawriter/DemoItems.h"
#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace datawriter::pieces {

// Hashes the point with multiplications and shifts in unsigned arithmetic, where overflow wraps by
// definition and a negative coordinate simply becomes a large number. The same three arguments
// give the same value, so callers vary y or the seed to get unrelated values for one object.
int Grain(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// Cuts the picture into 32-pixel tiles, left to right and top to bottom, and uses the tile's index
// as its cell value. A 1024 x 480 panorama gives 32 x 15 tiles; map column 33 in row 2 shows tile
// 2 * 32 + 33 % 32 = 65. The picture must be at least one tile wide, because the column is taken
// modulo the tile count, and pixels past the last whole tile are dropped.
StageMapLayer PanoramaMap(const Picture& panorama, int columns, int parallax) {
    const int across = panorama.width / kTile, down = panorama.height / kTile;
    StageMapLayer layer;
    layer.sheet = panorama;
    layer.map.columns = static_cast<std::uint32_t>(columns);
    layer.map.rows = static_cast<std::uint32_t>(down);
    for (int r = 0; r < down; ++r)
        for (int col = 0; col < columns; ++col) layer.map.cells.push_back(r * across + col % across);
    layer.properties.columns = static_cast<std::uint32_t>(across);
    layer.properties.rows = static_cast<std::uint32_t>(down);
    for (int t = 0; t < across * down; ++t) {
        // Tiles wholly clear are not drawn at all.
        bool clear = true;
        // Both loops also test clear, so the scan ends at the first pixel that is not the key
        // colour.
        for (int y = 0; y < kTile && clear; ++y)
            for (int x = 0; x < kTile && clear; ++x)
                clear = panorama.At(t % across * kTile + x, t / across * kTile + y) == kColourKey;
        TileProp p;
        p.drawMode = clear ? 2 : 1;
        layer.properties.records.push_back(p);
    }
    layer.parallaxX = parallax;
    layer.parallaxY = parallax;
    return layer;
}

// Paints a three-tile sheet and fills the pools' columns with it. Cells start at 0, which is
// kNone, so whatever no pool covers stays empty. The enum values serve as sheet positions, cell
// values and record positions at once, so the three must keep the same order.
StageMapLayer WaterMap(int columns, int rows, const std::vector<Pool>& pools) {
    enum { kNone, kSurface, kDeep };
    StageMapLayer layer;
    layer.sheet = TileSheet(3, 1, kTile, kTile, [](int tile, int x, int y) -> std::uint32_t {
        if (tile == kSurface) {
            // The cast cuts towards zero, so the crest moves between rows 5 and 7. At x = 0 it is
            // 6: rows 0 to 5 are clear, rows 6 and 7 are the pale line, and the gradient starts at
            // row 8.
            const int wave = 6 + static_cast<int>(2 * std::sin(x / 4.0));
            if (y < wave) return kColourKey;
            if (y < wave + 2) return 0xC8E8F0;
            return MixColour(0x2C78B0, 0x184878, y, 32);
        }
        if (tile == kDeep) return MixColour(0x184878, 0x0C2848, y, 32);
        return kColourKey;
    });
    Cells c(columns, rows);
    // A pool {3, 6, 10} on a map of 15 rows puts the surface in row 10 of columns 3, 4 and 5 and
    // deep water in rows 11 to 14. Cells::Set ignores cells outside the map, so a pool may run
    // past its edge; where pools overlap, the later one wins.
    for (const Pool& pool : pools)
        for (int col = pool.first; col < pool.last; ++col) {
            c.Set(col, pool.surfaceRow, kSurface);
            for (int r = pool.surfaceRow + 1; r < rows; ++r) c.Set(col, r, kDeep);
        }
    layer.map.columns = static_cast<std::uint32_t>(columns);
    layer.map.rows = static_cast<std::uint32_t>(rows);
    layer.map.cells = c.cells;
    layer.properties.columns = 3;
    layer.properties.rows = 1;
    // One record per tile in sheet order: empty, surface, deep.
    layer.properties.records = {TileProp{0, 0, 0, 0, 0, 0, 0, 2, 0}, TileProp{0, 0, 0, 0, 0, 0, 0, 4, 0},
                                TileProp{0, 0, 0, 0, 0, 0, 0, 3, 0}};
    return layer;
}

SpriteSpec Still(const Canvas& canvas, FrameLayout layout) {
    SpriteSpec sprite;
    sprite.frames.push_back(PaintedFrame(canvas, layout));
    return sprite;
}

// The offsets count from the object's position to the frame's top left corner, with y growing
// downwards. The 176 x 256 tree gets -88 and -256, so the bottom row of its canvas meets the
// ground; artwork has to reach that row or it will seem to float.
FrameLayout Standing(int width, int height) {
    FrameLayout l;
    l.width = width;
    l.height = height;
    l.offsetX = -width / 2;
    l.offsetY = -height;
    l.body = SpriteBox{0, 0, width, height};
    l.duration = 1000;
    return l;
}

SpriteSpec Trigger(int width, int height, int offsetY) {
    // Filled with the key colour and never painted on, so only the body box has any effect.
    Canvas c(width, height, kColourKey);
    FrameLayout l;
    l.width = width;
    l.height = height;
    l.offsetX = -width / 2;
    l.offsetY = offsetY;
    l.body = SpriteBox{0, 0, width, height};
    l.attackLetter = 'H';  // never drawn
    l.duration = 1000;
    return Still(c, l);
}

// An offset of -192 equals the height, so those triggers rise from their position, while an offset
// of 0 lets the others reach down from it.
void AddTriggerSprites(SpriteSet& sprites) {
    sprites["hidden_0B"][5] = Trigger(16, 192, -192);
    sprites["hidden_0B2"][5] = Trigger(16, 192, -192);
    sprites["hidden_0K"][5] = Trigger(kKillZoneWidth, kKillZoneHeight, 0);
    sprites["hidden_0K2"][5] = Trigger(kKillZoneWidth, kKillZoneHeight, 0);
    sprites["hidden_0L"][5] = Trigger(32, 32, 0);
}

// ---------------------------------------------------------------- the forest

// The sky behind everything: a pale sky, a hazy sun, two ridges of mountains fading into mist.
Picture ForestSky() {
    int ridgeFar[kPanoramaWidth], ridgeNear[kPanoramaWidth];
    for (int x = 0; x < kPanoramaWidth; ++x) {
        const double a = 2 * M_PI * x / kPanoramaWidth;  // whole periods: the picture tiles
        // The sines run a whole number of cycles across the width (3, 7 and 19 here), so the
        // height at the right edge meets the one at the left. A fractional factor would show a
        // step at each repeat.
        ridgeFar[x] = 200 + static_cast<int>(40 * std::sin(3 * a) + 18 * std::sin(7 * a + 1) + 8 * std::sin(19 * a));
        ridgeNear[x] = 265 + static_cast<int>(30 * std::sin(2 * a + 2) + 12 * std::sin(11 * a));
    }
    return MakePicture(kPanoramaWidth, 480, [&](int x, int y) -> std::uint32_t {
        // The tests go from front to back: sun, halo, near ridge, far ridge, sky. The near ridge
        // has to be tested before the far one, since a pixel below both lines belongs to the near
        // one.
        const int sx = x - 700, sy = y - 110;
        if (sx * sx + sy * sy < 34 * 34) return 0xF4F0DC;
        if (sx * sx + sy * sy < 46 * 46) return 0xD8DCD0;
        // The cap stops the blend at 120 of 160 steps, so the mist keeps one colour from 120
        // pixels below the ridge line down.
        if (y > ridgeNear[x]) return MixColour(0x627A84, 0xB8C8C8, std::min(y - ridgeNear[x], 120), 160);
        if (y > ridgeFar[x]) return MixColour(0x8498A6, 0xC4D0D0, std::min(y - ridgeFar[x], 100), 130);
        // The far ridge line lies at 266 or higher up, so y stays below the 300 steps of the sky's
        // blend.
        return MixColour(0x7E9CB8, 0xD0DCDC, y, 300);
    });
}

// Distant pines in the mist: the background map's panorama, keyed above them.
Picture ForestFar() {
    struct Pine {
        int x, height, width;
    };
    std::vector<Pine> pines;
    for (int i = 0; i < 40; ++i)
        pines.push_back({i * kPanoramaWidth / 40 + Grain(i, 0, 7) % 20, 70 + Grain(i, 1, 7) % 70, 34 + Grain(i, 2, 7) % 20});
    return MakePicture(kPanoramaWidth, 480, [&](int x, int y) -> std::uint32_t {
        constexpr int base = 350;
        if (y >= base) return MixColour(0x587A7C, 0x8FA8A8, std::min(y - base, 60), 200);
        for (const Pine& p : pines) {
            int dx = std::abs(x - p.x);
            // Takes the shorter way round the repeating picture, so a pine near one edge continues
            // at the other. For a pine at 1010 and a pixel at 2, the distance 1008 becomes 16.
            dx = std::min(dx, kPanoramaWidth - dx);
            const int top = base - p.height;
            // A triangle test multiplied out to stay in integers: the half width grows evenly from
            // the top to the base. A pine 100 high and 40 wide reaches 10 pixels to each side at
            // 50 below its top. The modulo leaves out 2 rows in every 14, which parts the branches
            // into tiers.
            if (y >= top && dx * 2 * p.height <= p.width * (y - top) && (y - top) % 14 < 12)
                return MixColour(0x3E6464, 0x8FA8A8, base - y, 260);
        }
        return kColourKey;
    });
}

// Nearer trees: trunks and round crowns, darker, on the back map.
Picture ForestNear() {
    Canvas c(kPanoramaWidth, 480, kColourKey);
    for (int i = 0; i < 9; ++i) {
        const int x = i * kPanoramaWidth / 9 + Grain(i, 3, 8) % 50;
        const int crown = 150 + Grain(i, 4, 8) % 90;
        // The trunk goes first so that the crown discs painted afterwards cover its upper end.
        c.Fill(x - 9, crown, x + 9, 420, 0x3A2E24);
        c.Fill(x - 5, crown, x - 2, 420, 0x4C3C2E);
        for (int k = 0; k < 6; ++k) {
            // The second Grain argument runs over 10 to 15, 20 to 25 and 30 to 35 for the two
            // shifts and the radius. With six discs the ranges do not meet, which keeps the values
            // independent; ten discs is the most this spacing allows.
            const int cx = x + (Grain(i, 10 + k, 8) % 90) - 45, cy = crown - 20 + (Grain(i, 20 + k, 8) % 60) - 30;
            const int r = 34 + Grain(i, 30 + k, 8) % 18;
            // Each disc is painted three times, one picture width apart, so the part of a crown
            // that leaves one side comes in at the other. The larger dark disc below leaves a rim
            // 2 pixels wide.
            for (int wrap : {-kPanoramaWidth, 0, kPanoramaWidth}) {
                c.Disc(cx + wrap, cy, r + 2, 0x1E3424);
                c.Disc(cx + wrap, cy, r, k % 2 ? 0x2F5A3C : 0x386A44);
            }
        }
    }
    c.Fill(0, 420, kPanoramaWidth, 480, 0x2A4030);
    return c.picture();
}

namespace {

SpriteSpec Tree() {
    Canvas c(176, 256, kColourKey);
    InkedRect(c, 78, 110, 98, 256, 0x5A3E24);
    Stroke(c, 88, 160, 122, 120, 8, 0x5A3E24);
    c.Fill(82, 120, 86, 250, 0x76522E);
    const int crowns[][3] = {{88, 70, 52}, {50, 100, 38}, {126, 96, 40}, {70, 50, 34}, {110, 48, 34}};
    for (const auto& k : crowns) InkedDisc(c, k[0], k[1], k[2], 0x2E6A30);
    // A second pass, so that no crown's outline crosses a highlight. Each highlight is half the
    // radius, moved up and left by a quarter: {88, 70, 52} gives a disc of 26 at 75, 57.
    for (const auto& k : crowns) c.Disc(k[0] - k[2] / 4, k[1] - k[2] / 4, k[2] / 2, 0x44883E);
    return Still(c, Standing(176, 256));
}

SpriteSpec Statue() {
    Canvas c(80, 160, kColourKey);
    InkedRect(c, 8, 130, 72, 160, 0x7C7A70);   // the plinth
    InkedRect(c, 28, 60, 52, 130, 0x9C9A90);   // a robed figure
    InkedDisc(c, 40, 44, 14, 0x9C9A90);        // its head
    InkedStroke(c, 30, 70, 14, 40, 6, 0x9C9A90);  // an arm raised
    c.Fill(30, 64, 50, 68, 0x7C7A70);
    c.Fill(16, 142, 64, 146, 0x5C5A52);        // a groove round the plinth
    return Still(c, Standing(80, 160));
}

SpriteSpec Pillar() {
    Canvas c(64, 208, kColourKey);
    InkedRect(c, 4, 188, 60, 208, 0x807E74);   // base
    InkedRect(c, 12, 24, 52, 188, 0xA09E92);   // shaft
    for (int x = 18; x < 50; x += 8) c.Fill(x, 28, x + 2, 186, 0x807E74);  // flutes
    InkedRect(c, 2, 8, 62, 24, 0x908E84);      // capital
    InkedRect(c, 8, 0, 56, 10, 0x807E74);
    return Still(c, Standing(64, 208));
}

// Four overlapping puffs a fifth of the width apart, every other one 4 pixels lower. At width 140
// the centres are 28, 56, 84 and 112 with a half width of 23, so they span 5 to 135 and stay
// inside the canvas.
SpriteSpec Cloud(int width) {
    Canvas c(width, width / 2, kColourKey);
    for (int k = 0; k < 4; ++k) InkedEllipse(c, width / 5 + k * width / 5, width / 4 + (k % 2) * 4, width / 6, width / 8, 0xF0F4F4);
    FrameLayout l = Standing(width, width / 2);
    return Still(c, l);
}

}  // namespace

void AddForestScenery(SpriteSet& sprites) {
    sprites["1st_tree00"][5] = Tree();
    sprites["1st_statue00"][5] = Statue();
    sprites["1st_statue01"][5] = Statue();
    sprites["1st_pillar"][5] = Pillar();
    sprites["CLOUD00"][5] = Cloud(140);
    sprites["CLOUD01"][5] = Cloud(100);
}

namespace {

// Sounds the part's types play, by sound id: the heroes' shots, charges and landings, the
// enemies' deaths and shots, the explosions, and the actions the sprites start with a sound.
enum class Voice { Shot, Swing, Charge, Land, Death, Boom, Roar, Hurt, Jump, Magic, Chime };

// The id names the wave file and also seeds its noise, so two rows of one voice still differ. The
// pitch is the base frequency in hertz, which most voices bend as they play.
struct SoundRow {
    int id;
    Voice voice;
    double pitch;
};
// Named because AddStageSprites gives these ids to actions; each needs its row in the table below,
// or the action would name a sound that the list lacks.
constexpr int kJumpSound = 1301, kHurtSound = 1302, kRoarSound = 1303, kGuardianFall = 1304, kSwingSound = 1305;
// Ids must be unique: paths are made from them, so of two rows with one id only the later wave
// would be kept, while the sound list would hold the id twice.
const SoundRow kSounds[] = {
    {1010, Voice::Shot, 220}, {1011, Voice::Shot, 160}, {1012, Voice::Charge, 660}, {1015, Voice::Land, 90},
    {1037, Voice::Swing, 880}, {1038, Voice::Swing, 620}, {1039, Voice::Charge, 740}, {1042, Voice::Land, 110},
    {1025, Voice::Swing, 520}, {1026, Voice::Swing, 360}, {1027, Voice::Charge, 590}, {1030, Voice::Land, 80},
    {1201, Voice::Charge, 990}, {1019, Voice::Magic, 300}, {1034, Voice::Magic, 200}, {1046, Voice::Magic, 250},
    {1107, Voice::Death, 300}, {1110, Voice::Death, 260}, {1111, Voice::Swing, 1200}, {1113, Voice::Death, 340},
    {1123, Voice::Death, 700}, {1197, Voice::Boom, 70}, {kJumpSound, Voice::Jump, 400}, {kHurtSound, Voice::Hurt, 330},
    {kRoarSound, Voice::Roar, 110}, {kGuardianFall, Voice::Death, 120}, {kSwingSound, Voice::Swing, 700},
    // Pick-ups (a card, a potion, a coin, an extra life, poison) and the boxes breaking open.
    {1005, Voice::Chime, 1320}, {1006, Voice::Chime, 990}, {1007, Voice::Chime, 1760}, {1008, Voice::Chime, 660},
    {1009, Voice::Hurt, 200}, {1003, Voice::Boom, 140}, {1004, Voice::Swing, 300}, {104703, Voice::Boom, 180},
    {104713, Voice::Chime, 1100},
    // The heroes' spells and dragons.
    {1020, Voice::Boom, 90}, {1021, Voice::Magic, 350}, {1022, Voice::Magic, 280}, {1023, Voice::Magic, 420},
    {1024, Voice::Magic, 230}, {1035, Voice::Magic, 310}, {1036, Voice::Magic, 190}, {1047, Voice::Roar, 150},
    {1049, Voice::Roar, 130}, {1050, Voice::Boom, 110}, {1052, Voice::Roar, 120}, {1053, Voice::Boom, 100},
    {1055, Voice::Roar, 100}, {1056, Voice::Boom, 90},
    // Blows landing on the enemies and on the goo.
    {200001, Voice::Land, 150}, {200002, Voice::Land, 170}, {200003, Voice::Land, 190}, {200004, Voice::Land, 130},
    {200005, Voice::Land, 210}, {20000, Voice::Hurt, 160},
    // The monsters' and the bosses' cries, deaths and blasts.
    {1071, Voice::Boom, 60}, {1073, Voice::Death, 150}, {1083, Voice::Shot, 250}, {1085, Voice::Death, 180},
    {1115, Voice::Death, 280}, {1116, Voice::Boom, 80}, {1119, Voice::Death, 420}, {1122, Voice::Death, 380},
    {1129, Voice::Roar, 160}, {1131, Voice::Boom, 75}, {1133, Voice::Boom, 85}, {1137, Voice::Death, 220},
    {1141, Voice::Death, 240}, {1142, Voice::Roar, 140}, {1143, Voice::Roar, 170}, {1153, Voice::Swing, 450},
    {1158, Voice::Roar, 130}, {1216, Voice::Magic, 260}, {106709, Voice::Boom, 120},
    // The machines: a crusher landing, the jail opening, the lamp heating, the quiz, the door rising.
    {1183, Voice::Land, 70}, {1187, Voice::Chime, 880}, {1188, Voice::Chime, 1175}, {1189, Voice::Charge, 500},
    {1210, Voice::Chime, 1500}, {1219, Voice::Charge, 150},
};

// Id 1010 gives Data\Stage1\Sound\se1010.wav. The fixed text takes 24 characters, so any int fits
// the buffer.
std::string SoundPath(int id) {
    char path[64];
    std::snprintf(path, sizeof path, "Data\\Stage1\\Sound\\se%d.wav", id);
    return path;
}

// Computes one sample at a time: t is the time in seconds, u the share of the sound already
// played, from 0 to just under 1. Each voice sets the sample v from noise and the running phase
// under a fading or swelling envelope, and may bend f. Short voices last 0.18 seconds, about 3969
// samples.
std::vector<float> Voiced(const SoundRow& row) {
    constexpr int rate = 22050;
    const double seconds = row.voice == Voice::Roar || row.voice == Voice::Boom ? 0.7 : row.voice == Voice::Death ? 0.45 : 0.18;
    const auto n = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate, u = t / seconds;
        const double noise = (Grain(static_cast<int>(i), 0, row.id) - 128) / 128.0;
        double f = row.pitch, v = 0;
        switch (row.voice) {
            case Voice::Shot: v = 0.6 * noise * std::exp(-12 * u) + 0.4 * std::sin(phase) * std::exp(-6 * u); f *= 1 - 0.5 * u; break;
            case Voice::Swing: v = 0.5 * noise * std::sin(M_PI * u); f *= 1 + u; break;
            case Voice::Charge: v = 0.4 * std::sin(phase) * (1 - u); f *= 1 + 0.6 * u; break;
            case Voice::Land: v = 0.7 * std::sin(phase) * std::exp(-10 * u); break;
            // The pitch falls from 1.4 to 0.4 times the row's value: 300 starts at 420 Hz and ends
            // near 120.
            case Voice::Death: v = 0.5 * std::sin(phase) * (1 - u) + 0.2 * noise * (1 - u); f *= 1.4 - u; break;
            case Voice::Boom: v = 0.8 * noise * std::exp(-4 * u) + 0.5 * std::sin(phase) * std::exp(-5 * u); break;
            // The sine of 20 t sways the pitch by 30 percent about three times a second.
            case Voice::Roar: v = 0.5 * (std::sin(phase) + 0.5 * std::sin(2.7 * phase)) * std::sin(M_PI * u) + 0.2 * noise * std::sin(M_PI * u); f *= 1 + 0.3 * std::sin(20 * t); break;
            case Voice::Hurt: v = 0.5 * std::sin(phase) * (1 - u); f *= 1.2 - 0.5 * u; break;
            case Voice::Jump: v = 0.35 * std::sin(phase) * (1 - u); f *= 1 + u; break;
            case Voice::Magic: v = 0.3 * (std::sin(phase) + std::sin(1.5 * phase)) * std::sin(M_PI * u); f *= 1 + 2 * u; break;
            // Two notes: after 30 percent of the time the pitch jumps by half, from 1320 to 1980
            // Hz for a card.
            case Voice::Chime: v = 0.4 * (std::sin(phase) + 0.5 * std::sin(2 * phase)) * std::exp(-5 * u); f *= u < 0.3 ? 1.0 : 1.5; break;
        }
        // The phase is summed up from the bent frequency instead of being computed from t, so the
        // wave stays continuous when the pitch changes.
        phase += 2 * M_PI * f / rate;
        // Boom can add up to 1.3 in size, so the sample is cut to the range of -1 to 1.
        out[i] = static_cast<float>(std::clamp(v, -1.0, 1.0));
    }
    return out;
}

// Made once and kept: every part's sound list names the same waves.
const std::map<std::string, std::string>& SoundWaves() {
    static const std::map<std::string, std::string> waves = [] {
        std::map<std::string, std::string> made;
        // The 22050 must equal the rate in Voiced; otherwise the sounds would play at another
        // speed and pitch.
        for (const SoundRow& row : kSounds) made[SoundPath(row.id)] = WaveFile({1, 16, 22050}, Voiced(row));
        return made;
    }();
    return waves;
}

}  // namespace

// The list and the waves come from the same table, so the lookup by path finds its entry. A second
// call on one part would append the whole list again.
void AddStageSounds(StagePart& part) {
    const auto& waves = SoundWaves();
    for (const SoundRow& row : kSounds) {
        part.sounds.push_back({row.id, SoundPath(row.id)});
        part.files[SoundPath(row.id)] = waves.at(SoundPath(row.id));
    }
}

void AddStageSprites(SpriteSet& sprites) {
    // Held in a variable because both iterators of the insert must come from the same set.
    const SpriteSet heroes = DemoHeroSprites();
    sprites.insert(heroes.begin(), heroes.end());
    // Inserting keeps an entry whose name is already there, so heroes win over these. The
    // assignments below instead replace a sprite of the same name.
    for (const SpriteSet& more : {DemoShotSprites(), DemoEffectSprites(), DemoMagicSprites()})
        sprites.insert(more.begin(), more.end());
    for (const DemoSprite& enemy : DemoEnemySprites()) sprites[enemy.name] = enemy.actions;
    for (const auto& family : {DemoItemSprites(), DemoVillagerSprites()})
        for (const DemoSprite& sprite : family) sprites[sprite.name] = sprite.actions;
    // Sounds are set last, since the assignments above would overwrite them. The count tests come
    // first because indexing a missing action would create an empty one.
    for (const char* hero : {"tavro", "bexil", "sorrin"}) {
        auto& actions = sprites[hero];
        if (actions.count(12)) actions[12].sound = kJumpSound;
        for (int hurt : {10, 28, 32})
            if (actions.count(hurt)) actions[hurt].sound = kHurtSound;
    }
    for (const char* walker : {"spearmen", "swordmen"})
        if (sprites[walker].count(1)) sprites[walker][1].sound = kSwingSound;
    if (sprites["turvi"].count(1)) sprites["turvi"][1].sound = kRoarSound;
    if (sprites["turvi"].count(13)) sprites["turvi"][13].sound = kGuardianFall;
}

// Looks up each track by length and tune and encodes it only when missing, so a second part with a
// new tune encodes one track, not three. On failure the tracks already set stay in the part, and
// the failed one is not remembered, so a later call tries it again.
bool AddStageMusic(StagePart& part, int tune, std::string& error) {
    // Encoded once per tune and length: parts that share a tune share its bytes.
    static std::map<std::pair<int, int>, std::string> made;
    const int tracks[kMusicTracks][2] = {{12, tune}, {8, 6}, {4, 3}};  // seconds, tune
    for (int t = 0; t < kMusicTracks; ++t) {
        const std::pair<int, int> key{tracks[t][0], tracks[t][1]};
        auto found = made.find(key);
        if (found == made.end()) {
            std::string ogg;
            // The rate and channel count given to Tune must match those given to the encoder.
            if (!EncodeOggVorbis(Tune(key.first, 44100, 2, key.second), 2, 44100, ogg, error, 0.2f)) return false;
            found = made.emplace(key, std::move(ogg)).first;
        }
        part.music[static_cast<std::size_t>(t)] = found->second;
    }
    return true;
}

}  // namespace datawriter::pieces
