// The pictures of the screens around play: the character select, the loading picture of each
// stage, game over, the staff roll's pages, the score screen, the unused picture screen and
// the quiz's answers over the stage.
#include "tools/datawriter/DemoHeroes.h"
#include "tools/datawriter/DemoPictureParts.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/DemoSpriteParts.h"
#include "tools/datawriter/DemoSprites.h"

namespace datawriter {
namespace {

// ---------------------------------------------------------------- character select
constexpr int kPanelX[4] = {0, 220, 420, 20};  // by hero: Tavro, Bexil, Sorrin
// By hero number, so entry 0 of kPanelX goes unused by the loops here, which run from 1 to 3.
// Panels of 200 at 20, 220 and 420 touch edge to edge and end at 620, leaving the same 20 pixels
// free on both sides of a 640 wide screen; a new width needs new positions.
constexpr int kPanelWidth = 200, kPanelHeight = 250;

// Used twice: dimmed inside SelectBackground and bright as a file of its own. Both come from the
// same drawing, so the bright panel covers its dim copy pixel for pixel when it is laid at
// kPanelX[hero], 0.
Canvas HeroPanel(int hero) {
    Canvas c(kPanelWidth, kPanelHeight, MixColour(HeroColour(hero), 0x000000, 2, 3));
    c.Gradient(0, 0, kPanelWidth, kPanelHeight, MixColour(HeroColour(hero), 0xFFFFFF, 1, 4),
               MixColour(HeroColour(hero), 0x000000, 2, 3));
    // The hero as the stage shows it, weapon in hand, a third as large again, under its name.
    const Picture figure = DemoHeroFigure(hero);
    // Multiplying first keeps the third that integer division would lose: 90 becomes 120, while 4
    // / 3 taken alone would be 1. The figure is then centred across the panel, with its last row
    // on the panel's last row.
    const int width = figure.width * 4 / 3, height = figure.height * 4 / 3;
    c.Draw(figure, 0, 0, figure.width, figure.height, (kPanelWidth - width) / 2, kPanelHeight - height, width, height);
    // Drawn after the figure, so the name stays readable where a tall figure reaches up to it.
    c.TextCentred(kPanelWidth / 2, 6, HeroName(hero), 3, 0xFFFFFF, kInkColour);
    return c;
}

// Every hero dimmed; a chosen hero's bright picture is drawn over its place.
Canvas SelectBackground() {
    Canvas c = Backdrop(0x281830, 0x101018, "");
    for (int hero = 1; hero <= 3; ++hero) {
        // Painted once for each hero, outside the pixel loops, since every call draws the whole
        // panel again.
        const Canvas panel = HeroPanel(hero);
        for (int y = 0; y < kPanelHeight; ++y)
            for (int x = 0; x < kPanelWidth; ++x)
                c.Set(kPanelX[hero] + x, y, MixColour(panel.picture().At(x, y), 0x101018, 2, 3));
    }
    // Sixteen dashes of 38 pixels with gaps of 2, from x = 0 to the one that starts at 600.
    for (int x = 0; x < 640; x += 40) c.Fill(x, 330, x + 38, 332, 0x302838);
    return c;
}

// The same size as a hero's panel, so it fits when laid at the same place. Only the six-pixel
// border is painted; the middle keeps the colour key and lets the hero show through.
Canvas SelectFrame() {
    Canvas c(kPanelWidth, kPanelHeight, kColourKey);
    c.Frame(0, 0, kPanelWidth, kPanelHeight, 6, 0xF0D040);
    return c;
}

// Shared by the character select (44 x 26) and the score screen (60 x 28), so a change here shows
// on both. Player 1 is red; any other number is blue.
Canvas PlayerMarker(int player, int width, int height) {
    return Label(width, height, std::to_string(player) + "P", 2, 0xFFFFFF, player == 1 ? 0xC03030 : 0x3050D0,
                 0xFFFFFF);
}

// Square, without the key: once in place it is drawn half-transparent without its key.
Canvas InfoPanel() {
    // The ground colour stays visible as a border four pixels wide around the darker fill.
    Canvas c(640, 230, 0x80A0C0);
    c.Fill(4, 4, 636, 226, 0x183048);
    return c;
}

Canvas InfoText() {
    Canvas c(580, 200, kColourKey);
    c.TextCentred(290, 12, "CHOOSE YOUR HERO", 3, kTitleColour, kInkColour);
    const char* const lines[] = {"PLAYER 1: ARROWS MOVE, I O P CHOOSE", "PLAYER 2: A D MOVE, 1 2 3 CHOOSE",
                                 "A JOYSTICK PLAYS FOR PLAYER 1", "TAVRO: CANNON  BEXIL: BIRD  SORRIN: SWORD",
                                 "ESC: BACK TO THE MENU"};
    // Lines start at 48, 76, 104, 132 and 160. A sixth would start at 188 and have only 12 of the
    // canvas's 200 rows left.
    int y = 48;
    for (const char* line : lines) {
        c.Text(10, y, line, 2, 0xFFFFFF, kInkColour);
        y += 28;
    }
    return c;
}

// ---------------------------------------------------------------- loading pictures
Canvas LoadingPicture(int stage) {
    // DemoStagePlace clamps the number to 1..8 and returns an entry of a static table, so the
    // reference stays good.
    const StagePlace& look = DemoStagePlace(stage);
    Canvas c(640, 480, look.sky);
    c.Gradient(0, 0, 640, 300, look.sky, look.horizon);
    // The ground is painted in columns one pixel wide, its edge a triangle wave between rows 300
    // and 342. The stage sets both the slope and the start: stage 1 at x = 0 gives t = 57 and top
    // = 319, and its hills repeat about every 85 pixels, those of stage 8 about every 26.
    for (int x = 0; x < 640; ++x) {
        const int t = (x * (stage + 2) + stage * 57) % 256;
        const int top = 300 + (t < 128 ? t : 256 - t) / 3;
        c.Gradient(x, top, x + 1, 480, look.land, 0x000000);
    }
    // The words go on after the ground, which would otherwise cover "LOADING..." at row 420.
    c.TextCentred(320, 150, "STAGE " + std::to_string(stage), 8, 0xFFFFFF, kInkColour);
    c.TextCentred(320, 420, "LOADING...", 3, 0xFFFFFF, kInkColour);
    return c;
}

// ---------------------------------------------------------------- game over, staff, score
Canvas GameOverTitle() {
    Canvas c(476, 80, kColourKey);
    c.TextCentred(238, 12, "GAME OVER", 8, 0xD02020, 0x300000);
    return c;
}

Canvas GameOverBackground() {
    Canvas c = Backdrop(0x000000, 0x401010, "");
    // The same triangle wave with a fixed period of 240: x = 200 gives t = 0 and the highest edge,
    // row 340; x = 80 gives t = 120 and the lowest, row 380.
    for (int x = 0; x < 640; ++x) {
        const int t = (x + 40) % 240;
        c.Gradient(x, 340 + (t < 120 ? t : 240 - t) / 3, x + 1, 480, 0x201010, 0x000000);
    }
    c.TextCentred(320, 440, "PRESS A KEY", 2, 0x806060);
    return c;
}

struct StaffPage {
    const char* heading;
    const char* line;
};
// The count of six is repeated in the loop of AddPlayPictures, and StaffPicture knows the last
// page as number 5. Adding or removing a page means changing all three.
constexpr StaffPage kStaffPages[6] = {
    {"KELMORA TAVRO", "THE STAFF"},          {"GAME DESIGN", "THE KELMORA TEAM"},
    {"PROGRAMMING", "THE KELMORA TEAM"},     {"PICTURES", "DRAWN BY THE DATA WRITER"},
    {"MUSIC AND SOUND", "PLAYED BY THE DATA WRITER"}, {"THANK YOU", "FOR PLAYING!"}};

Canvas StaffPicture(int page) {
    Canvas c(640, 480, 0x000000);
    // Stars without a random generator, so each run writes the same picture. Star 1 of page 0 lies
    // at 211, 97, and the page number shifts the whole sky. As 211 shares no factor with 640, no
    // two of the 60 stars fall in one column.
    for (int i = 0; i < 60; ++i) c.Set((i * 211 + page * 37) % 640, (i * 97 + page * 13) % 480, 0xC0C0D0);
    c.TextCentred(320, 170, kStaffPages[page].heading, 5, kTitleColour, 0x402000);
    c.TextCentred(320, 250, kStaffPages[page].line, 3, 0xFFFFFF);
    if (page == 5)
        for (int hero = 1; hero <= 3; ++hero) DrawHeroFace(c, 160 * hero, 370, 40, hero);
    return c;
}

Canvas ScoreBackground() {
    Canvas c = Backdrop(0x301840, 0x0C0818, "FINAL SCORE");
    // Two boxes of the same size, 60..300 and 347..587. Their contents are placed from `left`, so
    // box and label move together.
    for (int left : {60, 347}) {
        c.Panel(left, 90, left + 240, 430, 14, 3, 0xC0A060, 0x201830);
        c.Text(left + 16, 392, "SCORE", 2, kDimText);
    }
    return c;
}

Canvas ScoreHero(int hero) {
    Canvas c(180, 220, kColourKey);
    c.Panel(0, 0, 180, 220, 10, 3, 0xFFFFFF, MixColour(HeroColour(hero), 0x000000, 1, 2));
    DrawHeroPortrait(c, 4, 8, 172, 208, hero, true);
    return c;
}

Canvas AdvancedPicture() {
    Canvas c = Backdrop(0x102030, 0x000000, "KELMORA TAVRO");
    c.TextCentred(320, 220, "ADVANCED", 6, 0xFFFFFF, kInkColour);
    return c;
}

// ---------------------------------------------------------------- the quiz
// The two answers, O and X, 100 x 100: bright when on offer or right, grey when passed over,
// dark red and struck through when chosen wrongly.
enum class AnswerLook { Bright, Off, Fail };

Canvas AnswerSign(bool o, AnswerLook look) {
    // Indexed by the bool itself: false, the X, takes entry 0 and true, the O, entry 1.
    constexpr std::uint32_t kBright[2] = {0xE03030, 0x3070E0};  // X red, O blue
    const std::uint32_t colour = look == AnswerLook::Bright ? kBright[o] : look == AnswerLook::Off ? 0x707070 : 0x501010;
    Canvas c(100, 100, kColourKey);
    if (o) {
        // The dark ring is larger and thicker than the coloured one laid over it, which leaves an
        // ink edge on both its outer and its inner side.
        Ring(c, 50, 50, 44, 18, kInkColour);
        Ring(c, 50, 50, 42, 14, colour);
    } else {
        InkedStroke(c, 14, 14, 86, 86, 18, colour);
        InkedStroke(c, 86, 14, 14, 86, 18, colour);
    }
    // Last, so that the strike lies over the sign; at a third of the sign's stroke width it leaves
    // the sign recognisable.
    if (look == AnswerLook::Fail) InkedStroke(c, 8, 92, 92, 8, 6, 0xFFD040);
    return c;
}

// The frame around an answer: thin and grey, or thick and gold when it is the one chosen.
Canvas AnswerMarker(bool selected) {
    // Larger than the 100 x 100 signs: centred around one it leaves 30 pixels at the sides and 20
    // above and below. The middle keeps the colour key.
    Canvas c(160, 140, kColourKey);
    c.Frame(0, 0, 160, 140, selected ? 8 : 3, selected ? 0xF0C030 : 0x909090);
    return c;
}

Canvas SpacePrompt() { return Label(228, 30, "SPACE: ANSWER", 2, 0xFFFFFF, 0x304060, 0xFFFFFF); }

}  // namespace

// Appends to `files` and keeps what is already there. Nothing is painted here: each entry holds a
// name, a function that paints the picture when it is called, and the encoding. The functions run
// after the loops have ended, so they capture their loop variables by value; a reference would
// dangle.
void AddPlayPictures(std::vector<DemoPictureFile>& files) {
    files.push_back({"CS_BG.bmp", [] { return SelectBackground().picture(); }, PictureEncoding::Bmp16});
    const char* const heroes[3] = {"CS_Tavro.bmp", "CS_Bexil.bmp", "CS_Sorrin.bmp"};
    for (int hero = 1; hero <= 3; ++hero) files.push_back({heroes[hero - 1], [hero] { return HeroPanel(hero).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"CS_Select.bmp", [] { return SelectFrame().picture(); }, PictureEncoding::Bmp16});
    files.push_back({"CS_1P.bmp", [] { return PlayerMarker(1, 44, 26).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"CS_2P.bmp", [] { return PlayerMarker(2, 44, 26).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"CS_Info.bmp", [] { return InfoPanel().picture(); }, PictureEncoding::Bmp16});
    files.push_back({"CS_InfoData.bmp", [] { return InfoText().picture(); }, PictureEncoding::Bmp16});

    // Stages 4 and 8 are the JPEG ones, yet their names end in .bmp like the others, so the
    // extension does not tell the encoding.
    for (int stage = 1; stage <= 8; ++stage)
        files.push_back({"Loading\\stage" + std::to_string(stage) + ".bmp",
                         [stage] { return LoadingPicture(stage).picture(); },
                         // Two of them as JPEG: the loader reads that too.
                         stage % 4 == 0 ? PictureEncoding::Jpeg : PictureEncoding::Bmp16});

    // JPEG suits this one because it has no colour key. The title drawn over it has one and needs
    // an exact format, since lossy coding would blur the key colour.
    files.push_back({"GO_BG.bmp", [] { return GameOverBackground().picture(); }, PictureEncoding::Jpeg});
    files.push_back({"GO_GAMEOVER.bmp", [] { return GameOverTitle().picture(); }, PictureEncoding::Bmp16});

    // One digit is put after three zeros, giving STAFF_0000 to STAFF_0005; the name keeps its four
    // digits only up to page 9.
    for (int page = 0; page < 6; ++page)
        files.push_back({"Staff\\STAFF_000" + std::to_string(page) + ".bmp",
                         [page] { return StaffPicture(page).picture(); }, PictureEncoding::Bmp8RunLength});

    files.push_back({"SC_BG.bmp", [] { return ScoreBackground().picture(); }, PictureEncoding::Bmp16});
    const char* const scoreHeroes[3] = {"SC_Tavro.bmp", "SC_Bexil.bmp", "SC_Sorrin.bmp"};
    for (int hero = 1; hero <= 3; ++hero)
        files.push_back({scoreHeroes[hero - 1], [hero] { return ScoreHero(hero).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"SC_1P.bmp", [] { return PlayerMarker(1, 60, 28).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"SC_2P.bmp", [] { return PlayerMarker(2, 60, 28).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"SC_NUMBER.bmp", [] { return DigitStrip(30, 32, 4, kTitleColour).picture(); }, PictureEncoding::Bmp16});

    files.push_back({"Advanced1203.bmp", [] { return AdvancedPicture().picture(); }, PictureEncoding::Bmp16});

    files.push_back({"QZ_Space.bmp", [] { return SpacePrompt().picture(); }, PictureEncoding::Bmp16});
    files.push_back({"QZ_notselected.bmp", [] { return AnswerMarker(false).picture(); }, PictureEncoding::Bmp16});
    files.push_back({"QZ_selected.bmp", [] { return AnswerMarker(true).picture(); }, PictureEncoding::Bmp16});
    struct Sign {
        const char* name;
        bool o;
        AnswerLook look;
    };
    const Sign signs[] = {{"QZ_O.bmp", true, AnswerLook::Bright},     {"QZ_X.bmp", false, AnswerLook::Bright},
                          {"QZ_O_off.bmp", true, AnswerLook::Off},    {"QZ_X_off.bmp", false, AnswerLook::Off},
                          {"QZ_O_fail.bmp", true, AnswerLook::Fail},  {"QZ_X_fail.bmp", false, AnswerLook::Fail}};
    // `signs` ends with this function, so each painter keeps its own copy of the entry.
    for (const Sign& sign : signs)
        files.push_back({sign.name, [sign] { return AnswerSign(sign.o, sign.look).picture(); }, PictureEncoding::Bmp16});
}

}  // namespace datawriter
