// The heads-up display: what each panel, the boss bar, the menu and the save screen put where.
// Every picture is written as a 2 x 2 stamp of its own colour (the digit strip as ten cells,
// each with its own stamp), so a frame reads back as the list of pictures drawn and where.
#include "engine/app/CKZEngine.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"
#include "tools/datawriter/Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Every picture the display loads, by its file name.
std::vector<std::string> PictureNames() {
    // The position in this list decides a picture's colour, because SetUp numbers the names from
    // 0. There are 61 names, which leaves 100 to 109 free for the digits and 200 for the boss bar.
    // Those two pictures are written separately, as they are not plain 2 x 2 stamps.
    std::vector<std::string> names;
    for (const char* hero : {"Tavro", "Bexil", "Sorrin"}) {
        for (int f = 0; f < 4; ++f) names.push_back(std::string("STIN_") + hero + "_ready0" + std::to_string(f) + ".bmp");
        names.push_back(std::string("STIN_") + hero + "_hit00.bmp");
        names.push_back(std::string("STIN_") + hero + "_dead00.bmp");
    }
    for (int f = 0; f < 4; ++f) names.push_back("STIN_energy0" + std::to_string(f) + ".bmp");
    // Some names are spelled Maigc. The spelling is part of the file name the display asks for, so
    // correcting it here alone would leave those pictures missing.
    for (const char* n :
         {"STIN_scroll.bmp", "STIN_X.bmp", "STIN_Magic_SandStorm.bmp", "STIN_Magic_Lightning.bmp",
          "STIN_Magic_HailStorm.bmp", "STIN_Magic_FireWall.bmp", "STIN_Maigc_WaterSpirit.bmp", "STIN_Maigc_Angel.bmp",
          "STIN_Magic_Dragon1.bmp", "STIN_Magic_Dragon2.bmp", "STIN_Magic_Dragon3.bmp", "STIN_Magic_Dragon4.bmp",
          "STIN_Magic_ShockWave.bmp", "STIN_Magic_SwordShadow.bmp", "STIN_Magic_SwordSpirit.bmp",
          "STIN_Maigc_Dummy.bmp", "STIN_GM_window.bmp", "STIN_GM_exitbnt.bmp", "STIN_GM_savebnt.bmp",
          "STIN_GM_continuebnt.bmp", "STIN_GM_exittavro.bmp", "STIN_GM_savebexil.bmp", "STIN_GM_continuesorrin.bmp",
          "SA_Slot01.bmp", "SA_Slot02.bmp", "SA_Slot03.bmp", "SA_Slothighlight.bmp", "SA_TavroFace.bmp",
          "SA_BexilFace.bmp", "SA_SorrinFace.bmp", "SA_SELECT.bmp"})
        names.push_back(n);
    for (int n = 1; n <= 8; ++n) names.push_back("SA_ST" + std::to_string(n) + ".bmp");
    return names;
}

// A colour exact in 5-6-5, never black and never the key.
std::uint32_t StampColour(int i) {
    // Red runs through 31 steps of 8 and green goes up by 4 after each full round, so different
    // numbers give different colours. For 100: 100 % 31 is 7, so red is 64; 100 / 31 is 3, so
    // green is 16; blue is 8. Multiples of 8 and 4 lose nothing when cut to 5, 6 and 5 bits, and
    // since red is never zero the colour cannot be pure green.
    return static_cast<std::uint32_t>(8 * (1 + i % 31)) << 16 | static_cast<std::uint32_t>(4 * (1 + i / 31)) << 8 | 0x08;
}
DWORD Pixel565(std::uint32_t rgb) {
    // Keeps the top five, six and five bits of red, green and blue, as the surface stores them.
    // Stamp 0 is 0x080408 and packs to 0x0821.
    return ((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F);
}

struct Stamp {
    std::string name;
    int x, y;
    bool operator==(const Stamp& o) const { return name == o.name && x == o.x && y == o.y; }
    // Sorting by name and then position lets two frames be compared without regard to the order of
    // drawing.
    bool operator<(const Stamp& o) const { return std::tie(name, x, y) < std::tie(o.name, o.x, o.y); }
};
// Lets a failed comparison print entries as name@x,y.
std::ostream& operator<<(std::ostream& out, const Stamp& s) { return out << s.name << "@" << s.x << "," << s.y; }

// At 100 pixels, the width drawn equals the percentage of hit points left.
constexpr int kBossBarWidth = 100;

class Hud : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // The display is wired up by hand from plain objects, without starting the engine.
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        back = kztest::MakeSurface(dd, 640, 480);
        engine.m_pData = new CKZData();
        stage.m_pEngine = &engine;
        // Tests that do not choose a part run in part 12, and the magic icons expected in the
        // panels test depend on it.
        stage.m_nStage = 12;
        int i = 0;
        for (const std::string& name : PictureNames()) {
            const std::uint32_t c = StampColour(i++);
            WritePicture(name, datawriter::MakePicture(2, 2, [c](int, int) { return c; }));
            // Keyed by the 16-bit value, since that is what ReadPixel returns.
            colours[Pixel565(c)] = name;
        }
        // The digit strip: a stamp at the top-left of each 20 x 20 cell.
        WritePicture("STIN_Number.bmp", datawriter::MakePicture(200, 20, [&](int x, int y) -> std::uint32_t {
                         // x / 20 is the digit and x % 20 the column inside its cell, so the stamp
                         // of digit 3 starts at x = 60. The green around the stamps has to be left
                         // out by the blit, or it would show up in a frame as an unknown picture.
                         return x % 20 < 2 && y < 2 ? StampColour(100 + x / 20) : 0x00FF00;
                     }));
        for (int d = 0; d < 10; ++d) colours[Pixel565(StampColour(100 + d))] = "digit" + std::to_string(d);
        WritePicture("SA_BOSSENERGYBAR.bmp",
                     datawriter::MakePicture(kBossBarWidth, 2, [](int, int) -> std::uint32_t { return StampColour(200); }));
        // Kept out of the colour table, because Frame measures the bar's width instead of listing
        // it as a stamp.
        bossColour = Pixel565(StampColour(200));
    }
    void TearDown() override {
        // The display holds pointers to the back surface, engine and stage, so it goes first,
        // while they and the base fixture are still there.
        hud.reset();
        Headless::TearDown();
    }
    void WritePicture(const std::string& name, const datawriter::Picture& p) {
        const auto bytes = datawriter::EncodeBmp(p, {16, false, true, datawriter::RowOrder::TopDown});
        WriteFile("Data/UI/" + name, std::string(bytes.begin(), bytes.end()));
    }
    // Called by each test rather than by SetUp, so a test can damage or remove pictures before
    // they are loaded.
    void Load() {
        hud = std::make_unique<CKZStageInterface>(&dd, back.get(), &engine, &stage);
        hud->LoadResources();
    }
    GameRecord& Record() { return engine.m_pData->m_GameRecord; }
    // The default action 6 shows the ready portrait, which depends on the counters and not on
    // m_nInvincible.
    static void MakeHero(CKZObject& hero, int type, int hp, int action = 6) {
        hero.m_nTypeId = type;
        hero.m_nCategory = CATEGORY_HERO;
        hero.m_nHP = hp;
        hero.m_nAction = action;
    }
    // One frame on a cleared surface, read back as the stamps drawn (boss bar apart).
    std::vector<Stamp> Frame(CKZObject* hero1, CKZObject* hero2) {
        back->Clear(0);
        // Draws before the surface is locked for reading. The call also changes state: it advances
        // the counters and may write back a hero's hit points or the save slot.
        hud->Draw(hero1, hero2);
        std::vector<Stamp> stamps;
        bossWidth = 0;
        back->Lock();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const DWORD p = back->ReadPixel(x, y);
                // Nothing was drawn here: the surface was cleared to 0 and no stamp is black.
                if (p == 0) continue;
                if (p == bossColour) {
                    // Counted along the bar's top row alone, as the picture is two rows high and
                    // would otherwise count double.
                    if (y == hud->m_ptBossBar.y) ++bossWidth;
                    continue;
                }
                // A pixel with the same colour to its left or above belongs to a stamp already
                // listed, so each 2 x 2 stamp gives one entry, at its top-left corner. Two stamps
                // of one picture that touched would merge into one; hearts lie 23 pixels apart and
                // scrolls 20.
                const bool left = x > 0 && back->ReadPixel(x - 1, y) == p;
                const bool up = y > 0 && back->ReadPixel(x, y - 1) == p;
                if (left || up) continue;
                const auto it = colours.find(p);
                // A colour that belongs to no picture is kept as "?", so stray pixels fail the
                // comparison instead of being passed over.
                stamps.push_back({it == colours.end() ? "?" : it->second, x, y});
            }
        back->Unlock();
        std::sort(stamps.begin(), stamps.end());
        return stamps;
    }
    static std::vector<Stamp> Sorted(std::vector<Stamp> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    int Count(const std::vector<Stamp>& stamps, const std::string& name) {
        return static_cast<int>(std::count_if(stamps.begin(), stamps.end(), [&](const Stamp& s) { return s.name == name; }));
    }

    CKZDirectDraw dd;
    // What the display draws on and Frame reads back; it must outlive hud.
    std::unique_ptr<CKZSurface> back;
    CKZEngine engine;
    CKZStage stage;
    std::unique_ptr<CKZStageInterface> hud;
    std::map<DWORD, std::string> colours;
    DWORD bossColour = 0;
    int bossWidth = 0;
};

TEST_F(Hud, PanelsOfBothPlayers) {
    Load();
    Record().nLives[0] = 12;
    Record().nLives[1] = 12;
    Record().nMagic[0] = 2;
    Record().nMagic[1] = 0;
    CKZObject tavro, sorrin;
    MakeHero(tavro, 1, 3);
    MakeHero(sorrin, 3, 9);
    // The second panel repeats the first 338 pixels further right: portrait 11 and 349, cross 65
    // and 403, icon 64 and 402. Lives of 12 become two digits 20 pixels apart, side by side for
    // player 1. Two scrolls follow from nMagic[0] = 2, and player 2 has none.
    const std::vector<Stamp> expected = Sorted({
        {"STIN_Tavro_ready00.bmp", 11, 11}, {"STIN_X.bmp", 65, 13},
        {"STIN_energy00.bmp", 101, 10}, {"STIN_energy00.bmp", 124, 10}, {"STIN_energy00.bmp", 147, 10},
        {"STIN_scroll.bmp", 100, 38}, {"STIN_scroll.bmp", 120, 38},
        {"STIN_Maigc_WaterSpirit.bmp", 64, 29},  // Tavro's magic in part 12
        {"digit1", 78, 8}, {"digit2", 98, 8},
        {"STIN_Sorrin_ready00.bmp", 349, 11}, {"STIN_X.bmp", 403, 13},
        {"STIN_Magic_SwordSpirit.bmp", 402, 29},
        {"digit1", 416, 8}, {"digit2", 416, 28},  // player 2's lives run top to bottom
    });
    std::vector<Stamp> more = expected;
    // Nine hit points give seven hearts, from x = 439 to 439 + 23 * 6 = 577.
    for (int i = 0; i < 7; ++i) more.push_back({"STIN_energy00.bmp", 439 + 23 * i, 10});
    EXPECT_EQ(Frame(&tavro, &sorrin), Sorted(more));
    // Draw writes the limited value back into the object, so drawing changes the game state as
    // well as the picture.
    EXPECT_EQ(sorrin.m_nHP, 7) << "a hero keeps no more hit points than the hearts show";
    EXPECT_EQ(tavro.m_nHP, 3);

    // A dead hero, a hero of no known type and a missing hero: no panel, or no portrait and icon.
    sorrin.m_bDead = 1;
    tavro.m_nTypeId = 7;
    const std::vector<Stamp> unknown = Frame(&tavro, &sorrin);
    // The cross that remains belongs to player 1. An unknown type loses its portrait and magic
    // icon but keeps the rest of the panel, including three hearts, while the dead hero's panel is
    // gone altogether.
    EXPECT_EQ(Count(unknown, "STIN_X.bmp"), 1);
    EXPECT_EQ(Count(unknown, "STIN_energy00.bmp"), 3);
    EXPECT_EQ(std::count_if(unknown.begin(), unknown.end(),
                            [](const Stamp& s) { return s.name.find("Tavro") != std::string::npos ||
                                                        s.name.find("Magic") != std::string::npos ||
                                                        s.name.find("Maigc") != std::string::npos; }),
              0);
    EXPECT_TRUE(Frame(nullptr, nullptr).empty());
}

TEST_F(Hud, PortraitsAndHeartsFollowTheActionAndTheCounters) {
    Load();
    struct Case {
        int type, action, invincible;
        int c1, c2, c3, c4;  // counters before the frame (each advances once)
        const char* portrait;
        int x;
        const char* heart;
    };
    // Pictures follow the counters as they stand after the advance. Tavro uses c1: 49 becomes 50
    // and shows ready01, 69 becomes 70 and shows ready03. Bexil uses c2, which moves by 4, so 346
    // becomes 350. Sorrin uses c3, which moves by 2, so 168 becomes 170. Hearts use c4 for all
    // three: 170 still shows the first picture and 171 the second. Actions 13 and 14 show the dead
    // portrait; 9 and 10 the hit one, which shifts a pixel right, left or not at all with
    // m_nInvincible.
    const Case cases[] = {
        {1, 6, 0, 0, 0, 0, 0, "STIN_Tavro_ready00.bmp", 11, "STIN_energy00.bmp"},
        {1, 5, 0, 49, 0, 0, 169, "STIN_Tavro_ready01.bmp", 11, "STIN_energy00.bmp"},
        {1, 6, 0, 69, 0, 0, 170, "STIN_Tavro_ready03.bmp", 11, "STIN_energy01.bmp"},
        {1, 6, 0, 89, 0, 0, 180, "STIN_Tavro_ready01.bmp", 11, "STIN_energy02.bmp"},
        {1, 6, 0, 99, 0, 0, 190, "STIN_Tavro_ready00.bmp", 11, "STIN_energy03.bmp"},  // c1 wraps to 0
        {2, 6, 0, 0, 346, 0, 199, "STIN_Bexil_ready01.bmp", 11, "STIN_energy00.bmp"},  // c4 wraps to 0
        {2, 6, 0, 0, 376, 0, 0, "STIN_Bexil_ready02.bmp", 11, "STIN_energy00.bmp"},
        {2, 6, 0, 0, 340, 0, 0, "STIN_Bexil_ready00.bmp", 11, "STIN_energy00.bmp"},
        {3, 6, 0, 0, 0, 168, 0, "STIN_Sorrin_ready03.bmp", 11, "STIN_energy00.bmp"},
        {3, 6, 0, 0, 0, 188, 0, "STIN_Sorrin_ready01.bmp", 11, "STIN_energy00.bmp"},
        {3, 13, 0, 0, 0, 0, 0, "STIN_Sorrin_dead00.bmp", 11, "STIN_energy00.bmp"},
        {2, 14, 0, 0, 0, 0, 0, "STIN_Bexil_dead00.bmp", 11, "STIN_energy00.bmp"},
        {1, 9, 84, 0, 0, 0, 0, "STIN_Tavro_hit00.bmp", 12, "STIN_energy00.bmp"},
        {1, 10, 83, 0, 0, 0, 0, "STIN_Tavro_hit00.bmp", 10, "STIN_energy00.bmp"},
        {1, 9, 82, 0, 0, 0, 0, "STIN_Tavro_hit00.bmp", 11, "STIN_energy00.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.portrait) + " action " + std::to_string(c.action) + " c1 " + std::to_string(c.c1));
        // Set afresh for each case, because the frame before has already moved them on.
        hud->m_nCounter1 = c.c1;
        hud->m_nCounter2 = c.c2;
        hud->m_nCounter3 = c.c3;
        hud->m_nCounter4 = c.c4;
        CKZObject hero;
        // One hit point gives exactly one heart, so counting it is enough to tell which heart
        // picture is in use.
        MakeHero(hero, c.type, 1, c.action);
        hero.m_nInvincible = c.invincible;
        const std::vector<Stamp> stamps = Frame(&hero, nullptr);
        EXPECT_EQ(Count(stamps, c.portrait), 1);
        const auto it = std::find_if(stamps.begin(), stamps.end(), [&](const Stamp& s) { return s.name == c.portrait; });
        // The count above does not stop the test, so this guards the iterator before it is read.
        ASSERT_NE(it, stamps.end());
        EXPECT_EQ(it->x, c.x);
        EXPECT_EQ(Count(stamps, c.heart), 1);
    }
}

TEST_F(Hud, CountersAdvanceOncePerDrawnFrameAndWrap) {
    Load();
    struct Case {
        int frames, c1, c2, c3, c4;
    };
    // The steps are 1, 4, 2 and 1, and the counters wrap at 100, 400, 200 and 200. After 250
    // frames, c2 has moved 1000 and stands at 200, while c4 has wrapped once and stands at 50.
    const Case cases[] = {{1, 1, 4, 2, 1}, {99, 99, 396, 198, 99}, {100, 0, 0, 0, 100}, {250, 50, 200, 100, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        hud->m_nCounter1 = hud->m_nCounter2 = hud->m_nCounter3 = hud->m_nCounter4 = 0;
        // The counters advance even when there is no hero to draw. Frame is not needed, as no
        // pixels are read.
        for (int i = 0; i < c.frames; ++i) hud->Draw(nullptr, nullptr);
        EXPECT_EQ(hud->m_nCounter1, c.c1);
        EXPECT_EQ(hud->m_nCounter2, c.c2);
        EXPECT_EQ(hud->m_nCounter3, c.c3);
        EXPECT_EQ(hud->m_nCounter4, c.c4);
    }
}

TEST_F(Hud, HeartsAndScrollsStayWithinWhatThePanelHolds) {
    Load();
    struct Case {
        int hp, magic;
        int hearts, hpAfter, scrolls;
    };
    // Hit points are held between 0 and 7 and written back to the hero, so -3 becomes 0. A magic
    // count below zero draws no scrolls.
    const Case cases[] = {
        {9, 3, 7, 7, 3},
        {-3, -1, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {7, HUD_MAGIC_SLOTS, 7, 7, HUD_MAGIC_SLOTS},
        {1, 1000, 1, 1, HUD_MAGIC_SLOTS},  // a damaged save: no more scrolls than the panel has room for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " " + std::to_string(c.magic));
        // The count belongs to the player, not to the hero: Bexil stands in the first place here
        // and so uses nMagic[0].
        Record().nMagic[0] = c.magic;
        // A new hero for each case, since Draw may have changed the last one's hit points.
        CKZObject hero;
        MakeHero(hero, 2, c.hp);
        const std::vector<Stamp> stamps = Frame(&hero, nullptr);
        EXPECT_EQ(Count(stamps, "STIN_energy00.bmp"), c.hearts);
        EXPECT_EQ(hero.m_nHP, c.hpAfter);
        EXPECT_EQ(Count(stamps, "STIN_scroll.bmp"), c.scrolls);
    }
}

TEST_F(Hud, BossBarShowsTheShareOfHitPointsLeftWithinItsWidth) {
    Load();
    const float nan = std::nanf("");
    struct Case {
        BYTE shown;
        float max, hp;
        int width;
    };
    // The width is the share of hit points times 100, cut to whole pixels: 1 of 3 gives 33, and
    // 0.5 of 100 gives 0. The bar shows for the flag value 1 and not for 2. A maximum that is
    // zero, negative or not a number gives no bar. 1e30 has to be limited before it is turned into
    // an integer, since it does not fit one.
    const Case cases[] = {
        {1, 100.0f, 50.0f, 50},    {1, 100.0f, 100.0f, 100}, {1, 3.0f, 1.0f, 33},  {1, 100.0f, 0.5f, 0},
        {1, 100.0f, 0.0f, 0},      {0, 100.0f, 50.0f, 0},    {2, 100.0f, 50.0f, 0},
        {1, 0.0f, 50.0f, 0},       {1, -5.0f, 3.0f, 0},      {1, nan, 3.0f, 0},    {1, 40.0f, nan, 0},
        {1, 40.0f, 80.0f, 100},    {1, 1.0f, 1e30f, 100},  // hit points raised past the maximum: a full bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.hp));
        hud->m_bShowBossBar = c.shown;
        hud->m_fBossMaxHP = c.max;
        hud->m_fBossHP = c.hp;
        const std::vector<Stamp> stamps = Frame(nullptr, nullptr);
        // With no heroes the bar is all there is, and it is not in the list.
        EXPECT_TRUE(stamps.empty());
        EXPECT_EQ(bossWidth, c.width);
    }
}

TEST_F(Hud, GameMenuShowsTheFocusedItemOnly) {
    Load();
    stage.m_bMenuOpen = 1;
    struct Case {
        int item;
        std::vector<Stamp> stamps;
    };
    const Stamp window{"STIN_GM_window.bmp", 193, 116};
    // The focused item adds its button and one hero picture to the window. Items 0 and 4 lie just
    // outside the valid range of 1 to 3 and leave the window by itself.
    const Case cases[] = {
        {1, {window, {"STIN_GM_exitbnt.bmp", 300, 184}, {"STIN_GM_exittavro.bmp", 224, 163}}},
        {2, {window, {"STIN_GM_savebnt.bmp", 300, 244}, {"STIN_GM_savebexil.bmp", 224, 209}}},
        {3, {window, {"STIN_GM_continuebnt.bmp", 300, 304}, {"STIN_GM_continuesorrin.bmp", 226, 271}}},
        {0, {window}},
        {4, {window}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        stage.m_nMenuItem = c.item;
        EXPECT_EQ(Frame(nullptr, nullptr), Sorted(c.stamps));
    }
    // Closing the menu removes the window as well, whatever item is still set.
    stage.m_bMenuOpen = 0;
    EXPECT_TRUE(Frame(nullptr, nullptr).empty());
}

TEST_F(Hud, SaveScreenShowsEachLoadedSlot) {
    Load();
    stage.m_bMenuOpen = 1;
    // With both flags set the save screen takes the place of the menu window, which is why no
    // STIN_GM picture is expected below.
    stage.m_bSaveMenu = 1;
    GameRecord one{};
    one.nHero[0] = 1;
    one.nHero[1] = 3;
    one.nLives[0] = 9;
    one.nLives[1] = -1;  // no second player: no face, no lives
    one.nStage = 6;      // stage 3
    GameRecord three{};
    three.nHero[0] = 7;  // hero numbers that name no hero: no face, the lives still show
    three.nHero[1] = -2;
    three.nLives[0] = 0;
    three.nLives[1] = 10;
    three.nStage = 17;   // no such part: no stage picture
    // The records count from 0, while m_nSaveSlot counts from 1.
    hud->m_SlotRecord[0] = one;
    // Filled with a good record on purpose, so that just the missing loaded flag can keep its
    // contents off the screen.
    hud->m_SlotRecord[1] = one;  // not loaded: the frame only
    hud->m_SlotRecord[2] = three;
    hud->m_abSlotLoaded[0] = 1;
    hud->m_abSlotLoaded[2] = 1;
    // The slots lie 184 pixels apart, and so do their contents: the first player's lives start at
    // 96 in slot one and at 96 + 368 = 464 in slot three. Lives of 10 take two digits 20 pixels
    // apart, at 531 and 551. The select picture does not move with the focus.
    const std::vector<Stamp> common = {
        {"SA_Slot01.bmp", 64, 112}, {"SA_Slot02.bmp", 248, 112}, {"SA_Slot03.bmp", 432, 112},
        {"SA_TavroFace.bmp", 76, 148}, {"digit9", 96, 222}, {"SA_ST3.bmp", 72, 266},
        {"digit0", 464, 222}, {"digit1", 531, 222}, {"digit0", 551, 222},
        {"SA_SELECT.bmp", 141, 322},
    };
    struct Case {
        int slot;
        std::vector<Stamp> highlight;
        int slotAfter;
    };
    // The highlight sits 7 pixels left of and above its slot's frame: 64 - 7 = 57 and 112 - 7 =
    // 105.
    const Case cases[] = {
        {1, {{"SA_Slothighlight.bmp", 57, 105}}, 1},
        {2, {{"SA_Slothighlight.bmp", 241, 105}}, 2},
        {3, {{"SA_Slothighlight.bmp", 425, 105}}, 3},
        {0, {}, 1},  // a focus outside the slots goes back to the first, without a highlight this frame
        {4, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        stage.m_nSaveSlot = c.slot;
        // Copied for each case, so one case's highlight does not carry over into the next.
        std::vector<Stamp> expected = common;
        expected.insert(expected.end(), c.highlight.begin(), c.highlight.end());
        EXPECT_EQ(Frame(nullptr, nullptr), Sorted(expected));
        EXPECT_EQ(stage.m_nSaveSlot, c.slotAfter);
    }
}

TEST_F(Hud, MagicIconsFollowTheStagePart) {
    struct Case {
        int part;
        int icons[3];
    };
    // Each row gives the icon numbers for the three heroes, and the heroes change icon at
    // different parts: between 9 and 11 just the third one moves on, from 11 to 12. Parts 0 and 17
    // lie outside 1 to 16 and leave all three at 0.
    const Case cases[] = {{1, {0, 6, 10}},  {2, {0, 6, 10}},  {3, {1, 6, 10}},  {5, {2, 7, 11}},
                          {8, {3, 7, 11}},  {9, {4, 8, 11}},  {11, {4, 8, 12}}, {13, {5, 9, 12}},
                          {16, {5, 9, 12}}, {0, {0, 0, 0}},   {17, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        stage.m_nStage = c.part;
        // A new display for each part, so numbers chosen for an earlier part cannot hide a missing
        // choice. It takes the place of the fixture's hud and needs no pictures, as nothing is
        // drawn.
        CKZStageInterface hud(&dd, back.get(), &engine, &stage);
        hud.SelectMagicIcons();
        EXPECT_EQ(std::vector<int>(hud.m_anMagicIcon, hud.m_anMagicIcon + 3),
                  std::vector<int>(c.icons, c.icons + 3));
    }
}

TEST_F(Hud, MissingAndUnreadablePicturesLeaveTheirSlotsEmpty) {
    // Has to happen before Load, which reads the files. The path is relative to the working
    // directory, the test's own folder.
    std::remove("Data/UI/STIN_X.bmp");
    WriteFile("Data/UI/STIN_scroll.bmp", "not a picture");
    Load();
    EXPECT_EQ(hud->m_pX, nullptr);
    EXPECT_EQ(hud->m_pScroll, nullptr);
    // One bad picture does not stop the loading of the others.
    EXPECT_NE(hud->m_pEnergy[0], nullptr);
    EXPECT_EQ(hud->m_pFocusSound, nullptr) << "no sound without a sound card";
    // Three scrolls would be due here, so the frame also shows that drawing skips an empty slot
    // instead of using it.
    Record().nMagic[0] = 3;
    CKZObject hero;
    MakeHero(hero, 1, 2);
    const std::vector<Stamp> stamps = Frame(&hero, nullptr);
    // Unknown colours are counted too, in case the unreadable file was drawn as rubbish.
    EXPECT_EQ(Count(stamps, "STIN_X.bmp") + Count(stamps, "STIN_scroll.bmp") + Count(stamps, "?"), 0);
    EXPECT_EQ(Count(stamps, "STIN_energy00.bmp"), 2);
    // Release empties the picture slots but leaves the object usable: drawing afterwards gives an
    // empty frame, and TearDown still destroys it as usual.
    hud->Release();
    EXPECT_EQ(hud->m_pEnergy[0], nullptr);
    EXPECT_TRUE(Frame(&hero, nullptr).empty());
}

}  // namespace
