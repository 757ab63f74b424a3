// The pictures of a stage part's heads-up display: each player's panel (portraits that blink,
// are hit or fall, hearts that pulse, the "X" before the lives, the digits, the magic scroll of
// the stock and one icon per magic), the boss's energy bar, the in-game menu (its window with
// every item dimmed, each item lit, a hero beside it) and the save screen (three slots, their
// highlight, the heroes' faces, a label per stage and the line that says what to press).
#include "tools/datawriter/DemoHeroes.h"
#include "tools/datawriter/DemoPictureParts.h"

#include <algorithm>
#include <cmath>

namespace datawriter {
namespace {

const char* const kHeroFile[kHeroCount] = {"Tavro", "Bexil", "Sorrin"};

// ---------------------------------------------------------------- the players' panels
constexpr int kPortraitSize = 50;
constexpr std::uint32_t kPanelBorder = 0xD8C8A0;

// The hero's face in a ringed disc. `lid` closes the eyes from 0 (open) to 3 (shut).
Canvas Portrait(int hero, std::uint32_t background, int lid) {
    Canvas c(kPortraitSize, kPortraitSize, kColourKey);
    const int cx = kPortraitSize / 2, cy = kPortraitSize / 2, r = 18;
    c.Disc(cx, cy, kPortraitSize / 2 - 1, kPanelBorder);
    c.Disc(cx, cy, kPortraitSize / 2 - 3, background);
    DrawHeroFace(c, cx, cy + 2, r, hero);
    if (lid > 0) {
        // The eyes sit 0.35 r either side of the middle; the lid is the skin around them.
        const std::uint32_t skin = c.picture().At(cx, cy + 2 + r / 2 - 3);
        const int eyeY = cy + 2 + r / 20, eyeH = r / 8 + 1;
        for (int side : {-1, 1}) {
            const int ex = cx + side * r * 35 / 100;
            c.Fill(ex - r / 6 - 1, eyeY - eyeH - 1, ex + r / 6 + 2, eyeY - eyeH + (2 * eyeH + 2) * lid / 3, skin);
            c.Fill(ex - r / 6, eyeY - eyeH + (2 * eyeH + 2) * lid / 3 - 1, ex + r / 6 + 1,
                   eyeY - eyeH + (2 * eyeH + 2) * lid / 3, 0x302018);
        }
    }
    return c;
}

// Hit: a red flash behind a wincing face. Dead: the face greyed, its eyes crossed out.
Canvas HurtPortrait(int hero, bool dead) {
    Canvas c = Portrait(hero, dead ? 0x303030 : 0xD02020, 3);
    Picture p = c.picture();
    if (dead) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint32_t v = p.At(x, y);
                if (v == kColourKey) continue;
                const std::uint32_t grey = (((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF)) / 3;
                c.Set(x, y, grey << 16 | grey << 8 | grey);
            }
        for (int side : {-1, 1}) {
            const int ex = kPortraitSize / 2 + side * 6, ey = kPortraitSize / 2 + 3;
            for (int i = -3; i <= 3; ++i) {
                c.Fill(ex + i, ey + i, ex + i + 1, ey + i + 1, 0x101010);
                c.Fill(ex + i, ey - i, ex + i + 1, ey - i + 1, 0x101010);
            }
        }
    }
    return c;
}

// A heart 22 x 20; the pulse brightens it and moves a glint across it.
Canvas Heart(int frame) {
    Canvas c(22, 20, kColourKey);
    const std::uint32_t red = MixColour(0xC01018, 0xFF6070, frame == 2 ? 2 : frame == 0 ? 0 : 1, 3);
    c.Disc(6, 6, 5, 0x400000);
    c.Disc(15, 6, 5, 0x400000);
    for (int y = 6; y < 19; ++y) c.Fill(1 + (y - 6) * 10 / 13, y, 21 - (y - 6) * 10 / 13, y + 1, 0x400000);
    c.Disc(6, 6, 4, red);
    c.Disc(15, 6, 4, red);
    for (int y = 6; y < 18; ++y) c.Fill(2 + (y - 6) * 9 / 12, y, 20 - (y - 6) * 9 / 12, y + 1, red);
    if (frame > 0) c.Fill(4 + frame, 3, 6 + frame, 5, 0xFFFFFF);
    return c;
}

// A rolled parchment.
Canvas Scroll() {
    Canvas c(18, 18, kColourKey);
    c.Fill(3, 3, 15, 15, 0xE8D8A8);
    for (int y = 6; y < 13; y += 3) c.Fill(5, y, 13, y + 1, 0x806840);
    c.Panel(1, 0, 17, 4, 2, 1, 0x604020, 0xB08850);
    c.Panel(1, 14, 17, 18, 2, 1, 0x604020, 0xB08850);
    return c;
}

Canvas TimesMark() {
    Canvas c(12, 16, kColourKey);
    c.Text(1, 1, "X", 2, 0xFFFFFF, kInkColour);
    return c;
}

// ---------------------------------------------------------------- magic icons, 32 x 24
void Bolt(Canvas& c, std::uint32_t colour) {
    const int points[][2] = {{19, 2}, {11, 12}, {17, 12}, {12, 22}};
    for (int i = 0; i + 1 < 4; ++i)
        for (int s = 0; s <= 16; ++s) {
            const int x = points[i][0] + (points[i + 1][0] - points[i][0]) * s / 16;
            const int y = points[i][1] + (points[i + 1][1] - points[i][1]) * s / 16;
            c.Fill(x - 1, y - 1, x + 2, y + 2, colour);
        }
}

void Sword(Canvas& c, std::uint32_t blade, std::uint32_t hilt) {
    for (int i = 0; i < 14; ++i) c.Fill(8 + i, 18 - i, 11 + i, 21 - i, blade);
    c.Fill(7, 14, 13, 16, hilt);
    c.Fill(5, 19, 8, 22, hilt);
}

Canvas MagicIcon(int icon) {
    static constexpr std::uint32_t kFace[14] = {0xA07838, 0x182858, 0x506888, 0x301008, 0x104888, 0x80A8D8,
                                                0x206030, 0x802018, 0x203880, 0x806810, 0x402060, 0x282828,
                                                0xB0C0D0, 0x505050};
    Canvas c(32, 24, kColourKey);
    c.Panel(0, 0, 32, 24, 5, 2, 0xE0D0A0, kFace[icon]);
    switch (icon) {
        case 0:  // sand storm: a whirl of grains
            for (int i = 0; i < 24; ++i) {
                const double a = i * 0.55, rr = 2.0 + i * 0.4;
                c.Fill(16 + static_cast<int>(rr * std::cos(a)), 12 + static_cast<int>(rr * std::sin(a) * 0.8),
                       18 + static_cast<int>(rr * std::cos(a)), 14 + static_cast<int>(rr * std::sin(a) * 0.8),
                       0xF8E0A0);
            }
            break;
        case 1: Bolt(c, 0xF8E830); break;
        case 2:  // hail
            for (int i = 0; i < 9; ++i) c.Disc(7 + (i % 3) * 9 + (i / 3 % 2) * 3, 6 + (i / 3) * 6, 2, 0xF0F8FF);
            break;
        case 3:  // a wall of flames
            for (int f = 0; f < 4; ++f)
                for (int y = 6; y < 21; ++y) {
                    const int half = (y - 6) / 4 + 1;
                    c.Fill(7 + f * 6 - half, y, 7 + f * 6 + half, y + 1, y < 12 ? 0xF8D040 : 0xE04010);
                }
            break;
        case 4:  // a drop of water
            c.Disc(16, 14, 6, 0x80D0F8);
            for (int y = 3; y < 10; ++y) c.Fill(16 - (y - 3) * 5 / 7, y, 17 + (y - 3) * 5 / 7, y + 1, 0x80D0F8);
            c.Fill(13, 12, 15, 15, 0xFFFFFF);
            break;
        case 5:  // wings
            for (int side : {-1, 1}) {
                c.Ellipse(16 + side * 7, 10, 7, 4, 0xFFFFFF);
                c.Ellipse(16 + side * 6, 15, 5, 3, 0xE8F0FF);
            }
            c.Disc(16, 12, 3, 0xF8E080);
            break;
        case 6: case 7: case 8: case 9: {  // a dragon's head and its number
            const std::uint32_t scale = MixColour(kFace[icon], 0xFFFFFF, 1, 2);
            c.Ellipse(13, 13, 8, 6, scale);
            c.Fill(17, 11, 27, 17, scale);
            c.Fill(21, 15, 27, 17, 0x200808);
            c.Disc(12, 11, 1, 0xF8F040);
            c.Fill(8, 4, 10, 8, scale);
            c.Text(24, 3, std::string(1, static_cast<char>('1' + icon - 6)), 1, 0xFFFFFF);
            break;
        }
        case 10:  // rings of a shock wave
            for (int rr : {9, 6, 3}) {
                c.Ellipse(16, 12, rr + 1, rr * 3 / 4 + 1, 0xE0B0F8);
                c.Ellipse(16, 12, rr, rr * 3 / 4, kFace[icon]);
            }
            c.Disc(16, 12, 1, 0xFFFFFF);
            break;
        case 11: Sword(c, 0x101010, 0x806040); break;
        case 12: Sword(c, 0xFFFFFF, 0xE0B040); break;
        default: c.TextCentred(16, 5, "?", 2, 0xC0C0C0); break;
    }
    return c;
}

// ---------------------------------------------------------------- the boss bar
Canvas BossBar() {
    Canvas c(350, 16, 0);
    for (int x = 0; x < 350; ++x) {
        const std::uint32_t colour = MixColour(0x801010, 0xF8A020, x, 349);
        c.Fill(x, 0, x + 1, 16, MixColour(colour, 0x000000, 1, 3));
        c.Fill(x, 2, x + 1, 8, MixColour(colour, 0xFFFFFF, 1, 4));
        c.Fill(x, 8, x + 1, 14, colour);
    }
    return c;
}

// ---------------------------------------------------------------- the in-game menu
// The window sits at (193, 116); its items' buttons at (300, 184 + 60 i), their heroes beside them.
constexpr int kWindowWidth = 254, kWindowHeight = 248;
constexpr int kItemX = 107, kItemY[3] = {68, 128, 188};
constexpr int kItemWidth = 130, kItemHeight = 40;
const char* const kItemText[3] = {"EXIT", "SAVE", "CONTINUE"};
constexpr std::uint32_t kItemFace[3] = {0xB03030, 0x3060C0, 0x30A060};

Canvas MenuWindow() {
    Canvas c(kWindowWidth, kWindowHeight, kColourKey);
    c.Panel(0, 0, kWindowWidth, kWindowHeight, 14, 4, 0xC0A060, 0x182030);
    c.TextCentred(kWindowWidth / 2, 18, "MENU", 3, kTitleColour, kInkColour);
    for (int i = 0; i < 3; ++i) {
        c.Panel(kItemX, kItemY[i], kItemX + kItemWidth, kItemY[i] + kItemHeight, 10, 2, 0x404860, 0x202838);
        c.TextCentred(kItemX + kItemWidth / 2, kItemY[i] + (kItemHeight - Canvas::TextHeight(2)) / 2, kItemText[i], 2,
                      kDimText);
    }
    c.TextCentred(kWindowWidth / 2, kWindowHeight - 18, "UP/DOWN  ENTER  ESC", 1, 0xC0C0C0);
    return c;
}

Canvas MenuItem(int i) {
    return Label(kItemWidth, kItemHeight, kItemText[i], 2, 0xFFFFFF, kItemFace[i], 0xFFFFFF);
}

Canvas MenuHero(int hero) {
    Canvas c(64, 60, kColourKey);
    DrawHeroPortrait(c, 0, 0, 64, 60, hero, false);
    return c;
}

// ---------------------------------------------------------------- the save screen
// The slots of the load-game screen in the colours of wood, with a line between the players
// above and the stage below.
Canvas SaveSlot(int slot) {
    Canvas c = SlotFrame(slot, 0xA09070, 0x2C2418);
    c.Fill(12, 142, kSlotWidth - 12, 144, 0x605038);
    return c;
}

Canvas SaveSelect() {
    return Label(358, 30, "LEFT/RIGHT  ENTER: SAVE", 2, 0xF8C030, 0x2C2418, 0xFFFFFF);
}

}  // namespace

void AddStagePictures(std::vector<DemoPictureFile>& files) {
    auto add = [&files](std::string name, std::function<Canvas()> draw) {
        files.push_back({std::move(name), [draw] { return draw().picture(); }, PictureEncoding::Bmp16});
    };
    for (int hero = 1; hero <= kHeroCount; ++hero) {
        const std::string prefix = std::string("STIN_") + kHeroFile[hero - 1];
        for (int f = 0; f < 4; ++f)
            add(prefix + "_ready0" + std::to_string(f) + ".bmp", [hero, f] { return Portrait(hero, 0x304860, f); });
        add(prefix + "_hit00.bmp", [hero] { return HurtPortrait(hero, false); });
        add(prefix + "_dead00.bmp", [hero] { return HurtPortrait(hero, true); });
    }
    for (int f = 0; f < 4; ++f) add("STIN_energy0" + std::to_string(f) + ".bmp", [f] { return Heart(f); });
    add("STIN_scroll.bmp", [] { return Scroll(); });
    add("STIN_Number.bmp", [] { return DigitStrip(20, 20, 2, 0xFFFFFF); });
    add("STIN_X.bmp", [] { return TimesMark(); });
    const char* const icons[14] = {
        "STIN_Magic_SandStorm.bmp", "STIN_Magic_Lightning.bmp", "STIN_Magic_HailStorm.bmp",
        "STIN_Magic_FireWall.bmp", "STIN_Maigc_WaterSpirit.bmp", "STIN_Maigc_Angel.bmp",
        "STIN_Magic_Dragon1.bmp", "STIN_Magic_Dragon2.bmp", "STIN_Magic_Dragon3.bmp",
        "STIN_Magic_Dragon4.bmp", "STIN_Magic_ShockWave.bmp", "STIN_Magic_SwordShadow.bmp",
        "STIN_Magic_SwordSpirit.bmp", "STIN_Maigc_Dummy.bmp"};
    for (int i = 0; i < 14; ++i) add(icons[i], [i] { return MagicIcon(i); });
    add("SA_BOSSENERGYBAR.bmp", [] { return BossBar(); });

    add("STIN_GM_window.bmp", [] { return MenuWindow(); });
    const char* const buttons[3] = {"STIN_GM_exitbnt.bmp", "STIN_GM_savebnt.bmp", "STIN_GM_continuebnt.bmp"};
    const char* const heroes[3] = {"STIN_GM_exittavro.bmp", "STIN_GM_savebexil.bmp", "STIN_GM_continuesorrin.bmp"};
    for (int i = 0; i < 3; ++i) {
        add(buttons[i], [i] { return MenuItem(i); });
        add(heroes[i], [i] { return MenuHero(i + 1); });
    }

    for (int slot = 1; slot <= 3; ++slot) add("SA_Slot0" + std::to_string(slot) + ".bmp", [slot] { return SaveSlot(slot); });
    add("SA_Slothighlight.bmp", [] { return SlotHighlight(0xF8C030); });
    for (int hero = 1; hero <= kHeroCount; ++hero)
        add(std::string("SA_") + kHeroFile[hero - 1] + "Face.bmp",
            [hero] { return SlotFace(hero, MixColour(HeroColour(hero), 0xFFFFFF, 1, 4)); });
    for (int stage = 1; stage <= 8; ++stage)
        add("SA_ST" + std::to_string(stage) + ".bmp", [stage] { return StageLabel(stage, 0xA09070, 0x504028); });
    add("SA_SELECT.bmp", [] { return SaveSelect(); });
}

}  // namespace datawriter
