// The menu screens' pictures: the main menu (a sky scrolling behind hills and a castle, the
// logo, four labelled buttons), the options screen and the load-game screen.
#include "tools/datawriter/DemoHeroes.h"
#include "tools/datawriter/DemoPictureParts.h"

#include <cstdlib>

namespace datawriter {
namespace {

// ---------------------------------------------------------------- main menu
constexpr int kButtonWidth = 176, kButtonHeight = 36;
// The tops are unevenly spaced, 41 pixels apart and then 40 twice, so the 36-pixel buttons leave
// gaps of 5, 4 and 4 rows.
constexpr int kButtonX = 69, kButtonY[4] = {210, 251, 291, 331};
// Both the dimmed labels in MenuBackground and the lit ones in MenuButton read this table, so a
// changed text stays the same in both states.
const char* const kButtonText[4] = {"1 PLAYER", "2 PLAYERS", "OPTIONS", "EXIT"};

// Hills in front of the sky; the sky shows through everywhere the key colour is left.
Canvas MenuBackground() {
    Canvas c(640, 480, kColourKey);
    for (int x = 0; x < 640; ++x) {
        // Two zigzag ridges, worked out column by column. The far one repeats every 320 columns
        // and stays within 230 to 270; the near one repeats every 200 and stays within 330 to 380,
        // so the far slope always has height to fill. At x = 0, t is 90 and the far hill starts at
        // row 252, the near one at 330.
        const int t = (x + 90) % 320;
        const int far = 230 + (t < 160 ? t : 320 - t) / 4;
        const int near = 330 + (x % 200 < 100 ? x % 100 : 100 - x % 100) / 2;
        c.Fill(x, far, x + 1, near, 0x385838);
        c.Gradient(x, near, x + 1, 480, 0x284820, 0x081008);
    }
    // A castle on the right with lit windows.
    c.Fill(430, 170, 560, 300, 0x283038);
    for (int tower : {420, 530}) {
        c.Fill(tower, 130, tower + 40, 300, 0x303840);
        // Four 7-pixel battlements at steps of 11 end at 33 + 7 = 40, flush with the tower's right
        // edge.
        for (int i = 0; i < 4; ++i) c.Fill(tower + i * 11, 120, tower + i * 11 + 7, 130, 0x303840);
    }
    // Drawn after the towers because the first window spans columns 452 to 462 and the left tower
    // reaches 460; the other order would cover most of it.
    for (int i = 0; i < 3; ++i) c.Fill(452 + i * 34, 200, 462 + i * 34, 216, 0xF0C040);
    c.Fill(478, 250, 512, 300, 0x181818);
    // The menu panel with every button's label dimmed; the chosen one is drawn over it.
    c.Panel(kButtonX - 13, kButtonY[0] - 14, kButtonX + kButtonWidth + 13, kButtonY[3] + kButtonHeight + 14, 12, 3,
            0xC0A060, 0x182030);
    for (int i = 0; i < 4; ++i)
        c.TextCentred(kButtonX + kButtonWidth / 2, kButtonY[i] + (kButtonHeight - Canvas::TextHeight(3)) / 2,
                      kButtonText[i], 3, kDimText);
    c.TextCentred(320, 452, "ENTER: START   ESC: QUIT   K: KEYS", 2, 0xD0D0D0, kInkColour);
    return c;
}

// Blue sky with clouds, every cloud whole inside the picture so that its wrap has no seam.
Canvas MenuSky() {
    Canvas c(640, 300, 0);
    c.Gradient(0, 0, 640, 300, 0x3060C0, 0xA0C8F0);
    struct Cloud {
        int x, y, size;
    };
    // A cloud needs twice its size free on either side. The first, at x = 70 with size 30, reaches
    // at most 60 pixels left, to column 10; nearer the edge it would be cut and show a seam.
    const Cloud clouds[] = {{70, 60, 30}, {230, 120, 40}, {390, 50, 26}, {520, 150, 36}, {150, 200, 24}};
    for (const Cloud& cl : clouds) {
        c.Ellipse(cl.x, cl.y, cl.size * 2, cl.size * 3 / 4, 0xF0F4F8);
        c.Ellipse(cl.x - cl.size, cl.y + cl.size / 4, cl.size, cl.size / 2, 0xE0E8F0);
        c.Ellipse(cl.x + cl.size, cl.y + cl.size / 4, cl.size, cl.size / 2, 0xE0E8F0);
        // The white top goes on last so that it lies over the greyer puffs at the sides.
        c.Ellipse(cl.x, cl.y - cl.size / 2, cl.size, cl.size * 2 / 3, 0xFFFFFF);
    }
    return c;
}

Picture MenuLogo() {
    Canvas c(320, 80, kColourKey);
    c.Panel(0, 0, 320, 80, 16, 4, 0xE0B040, 0x701818);
    c.TextCentred(160, 10, "KELMORA", 3, 0xF0E0C0, kInkColour);
    c.TextCentred(160, 36, "TAVRO", 5, kTitleColour, kInkColour);
    Picture p = c.picture();
    // One alpha value per pixel, all opaque. Pixels still holding the key colour get 255 too, so
    // alpha does not mark them as see-through.
    p.alpha.assign(p.pixels.size(), 255);
    return p;
}

// The index goes straight into kButtonText without a check, so it must be 0 to 3.
Canvas MenuButton(int index, std::uint32_t face) {
    return Label(kButtonWidth, kButtonHeight, kButtonText[index], 3, 0xFFFFFF, face, 0xFFFFFF);
}

// ---------------------------------------------------------------- options
constexpr int kRowY[4] = {99, 189, 279, 369};
// Row order is shared with kRowY and with the file names in AddMenuPictures; reordering one means
// reordering all three.
const char* const kRowText[4] = {"MUSIC", "EFFECTS", "DIFFICULTY", "LOAD GAME"};
constexpr int kRowWidth = 190, kRowHeight = 44;
const char* const kDifficultyText[3] = {"EASY", "NORMAL", "HARD"};

Canvas OptionsBackground() {
    Canvas c = Backdrop(0x182840, 0x080C18, "OPTIONS");
    for (int row = 0; row < 4; ++row) {
        c.Panel(60, kRowY[row], 60 + kRowWidth, kRowY[row] + kRowHeight, 10, 3, 0x404860, 0x202838);
        c.TextCentred(60 + kRowWidth / 2, kRowY[row] + (kRowHeight - Canvas::TextHeight(3)) / 2, kRowText[row], 3,
                      kDimText);
    }
    // Only MUSIC and EFFECTS have levels. Each frame is 72 by 28 with a 2-pixel border, which
    // leaves exactly LevelBar's 68 by 24 inside: the first slot's interior runs from (256, 116) to
    // (324, 140).
    for (int row = 0; row < 2; ++row)  // empty slots of the level bars
        for (int i = 0; i < 4; ++i) c.Frame(256 + 75 * i - 2, 114 + 90 * row, 256 + 75 * i + 70, 142 + 90 * row, 2,
                                            0x506078);
    c.Text(262, 381, "CONTINUE A SAVED GAME", 2, kDimText);
    c.TextCentred(320, 430, "UP/DOWN: ROW   LEFT/RIGHT: CHANGE", 2, 0xD0D0D0, kInkColour);
    c.TextCentred(320, 452, "ENTER: OPEN   ESC: BACK   K: KEYS", 2, 0xD0D0D0, kInkColour);
    return c;
}

Canvas LevelBar() {
    Canvas c(68, 24, 0xA05010);
    // The gradient stops 2 pixels short of every side, leaving the canvas's fill colour as a
    // border.
    c.Gradient(2, 2, 66, 22, 0xF8E060, 0xD07020);
    return c;
}

// Both states are 78 by 28, so one can replace the other in place. The plain one keeps the key
// colour around its text, while the highlighted one has a face of its own.
Canvas DifficultyPicture(int index, bool highlighted) {
    if (highlighted) return Label(78, 28, kDifficultyText[index], 2, 0xFFFFFF, 0xC04030, 0xFFFFFF);
    Canvas c(78, 28, kColourKey);
    c.TextCentred(39, 7, kDifficultyText[index], 2, 0x707880);
    return c;
}

// ---------------------------------------------------------------- load game

Canvas LoadBackground() {
    Canvas c = Backdrop(0x203020, 0x081008, "LOAD GAME");
    c.TextCentred(320, 452, "LEFT/RIGHT: SLOT   ENTER: LOAD   ESC: BACK", 2, 0xD0D0D0, kInkColour);
    return c;
}

}  // namespace

void AddMenuPictures(std::vector<DemoPictureFile>& files) {
    // The main menu's pictures come in every format the game reads.
    files.push_back({"MA_BG.bmp", [] { return MenuBackground().picture(); }, PictureEncoding::Bmp24});
    files.push_back({"MA_Sky.bmp", [] { return MenuSky().picture(); }, PictureEncoding::Bmp16});
    files.push_back({"MA_Logo.bmp", [] { return MenuLogo(); }, PictureEncoding::Tga32});
    files.push_back({"MA_Single.bmp", [] { return MenuButton(0, 0x3060C0).picture(); }, PictureEncoding::Bmp8RunLength});
    files.push_back({"MA_Double.bmp", [] { return MenuButton(1, 0x30A060).picture(); }, PictureEncoding::Pcx8});
    files.push_back({"MA_Option.bmp", [] { return MenuButton(2, 0xA08030).picture(); }, PictureEncoding::Psd});
    files.push_back({"MA_Exit.bmp", [] { return MenuButton(3, 0xB03030).picture(); }, PictureEncoding::Bmp16});

    files.push_back({"OP_BG.bmp", [] { return OptionsBackground().picture(); }, PictureEncoding::Bmp16});
    const char* const labels[4] = {"OP_SoundBGM.bmp", "OP_SoundEffect.bmp", "OP_Difficulty.bmp", "OP_LoadGame.bmp"};
    for (int row = 0; row < 4; ++row)
        files.push_back({labels[row], [row] {
                             return Label(kRowWidth, kRowHeight, kRowText[row], 3, kTitleColour, 0x305080,
                                                0xFFFFFF).picture();
                         }, PictureEncoding::Bmp16});
    files.push_back({"OP_SoundLevel.bmp", [] { return LevelBar().picture(); }, PictureEncoding::Bmp16});
    // Same order as kDifficultyText: i = 0 gives OP_EasyD.bmp for the plain EASY and OP_EasyH.bmp
    // for the highlighted one.
    const char* const levels[3] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        files.push_back({std::string("OP_") + levels[i] + "D.bmp", [i] { return DifficultyPicture(i, false).picture(); }, PictureEncoding::Bmp16});
        files.push_back({std::string("OP_") + levels[i] + "H.bmp", [i] { return DifficultyPicture(i, true).picture(); }, PictureEncoding::Bmp16});
    }

    files.push_back({"LD_BG.bmp", [] { return LoadBackground().picture(); }, PictureEncoding::Bmp16});
    // The zero is part of the text, not padding, so these names suit single-digit slots only: slot
    // 1 gives LD_Slot01.bmp.
    for (int slot = 1; slot <= 3; ++slot)
        files.push_back({"LD_Slot0" + std::to_string(slot) + ".bmp", [slot] { return SlotFrame(slot, 0x8090A0, 0x202C40).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"LD_Slothighlight.bmp", [] { return SlotHighlight(0xF0D040).picture(); }, PictureEncoding::Bmp16});
    const char* const faces[3] = {"LD_TavroFace.bmp", "LD_BexilFace.bmp", "LD_SorrinFace.bmp"};
    // Heroes count from 1 and the name table from 0, hence hero - 1 for the name but plain hero
    // for the drawing.
    for (int hero = 1; hero <= 3; ++hero) files.push_back({faces[hero - 1], [hero] { return SlotFace(hero, MixColour(HeroColour(hero), 0x000000, 1, 2)).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"LD_NUMBER.bmp", [] { return DigitStrip(20, 20, 2, 0xFFFFFF).picture(); }, PictureEncoding::Bmp16});
    for (int stage = 1; stage <= 8; ++stage)
        files.push_back({"LD_ST" + std::to_string(stage) + ".bmp", [stage] { return StageLabel(stage, 0xC0A060, 0x403020).picture(); }, PictureEncoding::Bmp16});
}

}  // namespace datawriter
