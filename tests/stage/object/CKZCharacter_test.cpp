// Type objects: sprite files into frames and mirrored twins, the boxes a category moves, the
// pixels after a lost surface, damaged files, and the base Process.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/DirectDraw.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"

#include <filesystem>
#include <set>

namespace {

using datawriter::SpriteDefect;
using datawriter::SpriteFrameSpec;
using datawriter::SpriteSpec;
using kztest::Frames;
using kztest::StubType;

// Tests write a file through Write, build a type of the same name and load it, then read back
// headers, surfaces or letters. The display belongs to the fixture, so types local to a test, with
// the surfaces made for them, are gone before it is.
class Sprites : public kztest::Headless {
protected:
    void Write(const std::string& type, int action, const SpriteSpec& spec) {
        WriteFile(datawriter::SpritePath(type, action), datawriter::SpriteFile(spec));
    }
    void Load(StubType& type) {
        // The display is set before loading because the load turns the frames into surfaces, and
        // the target given here decides in which memory they are made.
        type.SetDisplay(&dd, nullptr);
        type.LoadSpriteFiles(type.m_szName, type.m_Default.m_nCategory, type.m_Default.m_bNoMirror);
    }
    CKZDirectDraw dd;
};

TEST_F(Sprites, FilesMakeTheirActionsAndTheMirroredTwins) {
    struct Case {
        const char* name;
        int category, noMirror;
        std::set<int> files, expected;
    };
    // A file's action number also serves as its frame count, and 1000 plus that number as its
    // sound, so an action reveals which file it came from. The hero's action 1 must show 2 frames
    // and sound 1002, both taken from file 2. With the mirror flag set no twin appears, and a file
    // on the wrong side for its category yields nothing at all.
    const Case cases[] = {
        {"hero", CATEGORY_HERO, 0, {2, 6}, {1, 2, 5, 6}},
        {"enemy", CATEGORY_ENEMY, 0, {5, 35}, {5, 6, 35, 36}},
        {"prop", CATEGORY_PROP, 1, {5}, {5}},
        {"stiffhero", CATEGORY_HERO, 1, {2}, {2}},
        // Heroes' files hold right-facing actions, every other type's left-facing ones.
        {"wrongside", CATEGORY_ENEMY, 0, {4}, {}},
        {"wronghero", CATEGORY_HERO, 0, {3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int a : c.files) Write(c.name, a, Frames(a, 100, 1000 + a));
        StubType type(c.name, 9, c.category, c.noMirror);
        Load(type);
        // Runs over the unwritten actions too, so that a stray action made by the loader would be
        // noticed.
        for (int a = 0; a <= 40; ++a) {
            const bool expected = c.expected.count(a) > 0;
            EXPECT_EQ(type.HasFrames(a), expected) << "action " << a;
            if (!expected) continue;
            // An action without a file of its own is a twin. Its source is the next number for a
            // hero and the previous one for other categories, so enemy action 36 comes from file
            // 35.
            const int file = c.files.count(a) ? a : c.category == CATEGORY_HERO ? a + 1 : a - 1;
            EXPECT_EQ(type.GetFrameCount(a), file);
            EXPECT_EQ(type.GetActionSound(a), 1000u + file);
        }
    }
}

TEST_F(Sprites, TheCategoryMovesTheBodyBoxBeforeTheTwinIsMirrored) {
    struct Case {
        int category;
        LONG body[4];  // the body box of the file's action
        LONG twin[4];  // of the mirrored twin
    };
    // A frame 50 wide at x offset -10, body box (5, 2, 20, 30), attack box (1, 3, 11, 13).
    const Case cases[] = {
        {CATEGORY_HAZARD, {5, 2, 20, 30}, {30, 2, 45, 30}},
        {CATEGORY_ENEMY, {5, 18, 20, 46}, {30, 18, 45, 46}},
        {CATEGORY_NEUTRAL, {-11, 2, 20, 46}, {30, 2, 61, 46}},
        {CATEGORY_HERO, {5, 2, 20, 46}, {30, 2, 45, 46}},
        {CATEGORY_PROP, {5, 2, 20, 46}, {30, 2, 45, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category);
        SpriteFrameSpec f;
        f.width = 50;
        f.height = 40;
        f.offsetX = -10;
        f.offsetY = -7;
        f.body = datawriter::SpriteBox{5, 2, 20, 30};
        f.attack = datawriter::SpriteBox{1, 3, 11, 13};
        const std::string name = "box" + std::to_string(c.category);
        // Heroes need an even file and the others an odd one, or the loader would skip the file
        // and there would be no headers to compare.
        const int file = c.category == CATEGORY_HERO ? 2 : 1, twin = c.category == CATEGORY_HERO ? 1 : 2;
        Write(name, file, SpriteSpec{0, {f}, false});
        StubType type(name.c_str(), 9, c.category);
        Load(type);
        const FrameHeader* h = type.GetFrameHeader(file, 0);
        const FrameHeader* t = type.GetFrameHeader(twin, 0);
        ASSERT_TRUE(h && t);
        EXPECT_EQ(h->nOffsetX, -10);
        // The twin's offset is -(width + offset), here -(50 - 10) = -40, so that the picture is
        // mirrored about the object's own position. The vertical offset stays as it was.
        EXPECT_EQ(t->nOffsetX, -40);
        EXPECT_EQ(t->nOffsetY, -7);
        const LONG got[4] = {h->rcBody.left, h->rcBody.top, h->rcBody.right, h->rcBody.bottom};
        const LONG gotTwin[4] = {t->rcBody.left, t->rcBody.top, t->rcBody.right, t->rcBody.bottom};
        EXPECT_TRUE(std::equal(got, got + 4, c.body));
        EXPECT_TRUE(std::equal(gotTwin, gotTwin + 4, c.twin));
        EXPECT_EQ(h->rcAttack.left, 1);
        // The attack box is mirrored with the same rule, 50 - 11 = 39 and 50 - 1 = 49, but the
        // category does not shift it.
        EXPECT_EQ(t->rcAttack.left, 39);
        EXPECT_EQ(t->rcAttack.right, 49);
    }
}

// Frames drawn on the device's back buffer are made where the device likes (no memory asked
// for); drawn on any other surface, in system memory; the angel's backdrop (type 220) always in
// system memory.
TEST_F(Sprites, FrameSurfacesAreMadeInTheMemoryTheirTargetAndTypeAskFor) {
    // Serves only as a target that is not the back buffer; nothing is drawn on it.
    CKZSurface elsewhere;
    struct Case {
        const char* name;
        int typeId;
        bool onBackBuffer;
        int mode;    // the type's surface memory mode
        DWORD caps;  // the memory capabilities of its frames
    };
    // The mode follows the target: 2 for the back buffer, 1 for another surface. Type 220 keeps
    // mode 2 on the back buffer although its frames go to system memory, so m_nMemoryMode alone
    // does not tell where a type's frames are.
    const Case cases[] = {
        {"on the back buffer: any memory", 9, true, 2, 0},
        {"elsewhere: system memory", 9, false, 1, DDSCAPS_SYSTEMMEMORY},
        {"type 220 on the back buffer: system memory", 220, true, 2, DDSCAPS_SYSTEMMEMORY},
        {"type 220 elsewhere", 220, false, 1, DDSCAPS_SYSTEMMEMORY},
    };
    Write("memory", 5, Frames(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StubType type("memory", c.typeId, CATEGORY_ENEMY);
        // Has to come before the load, since the surfaces are made while loading and a target set
        // later would not move them.
        type.SetDisplay(&dd, c.onBackBuffer ? dd.m_pBackBuffer : &elsewhere);
        type.LoadSpriteFiles(type.m_szName, type.m_Default.m_nCategory, type.m_Default.m_bNoMirror);
        EXPECT_EQ(type.m_nMemoryMode, c.mode);
        for (int a : {5, 6})
            for (int frame : {0, 1}) {
                CKZSurface* surface = type.GetFrameSurface(a, frame);
                ASSERT_NE(surface, nullptr);
                DDSURFACEDESC2 desc{};
                // DirectDraw requires the structure's size to be filled in before the call and
                // refuses a description without it.
                desc.dwSize = sizeof desc;
                ASSERT_EQ(surface->m_pSurface->GetSurfaceDesc(&desc), DD_OK);
                // Masked to the two memory flags, because the surface reports other capabilities
                // as well. 0 means that neither kind of memory was asked for.
                EXPECT_EQ(desc.ddsCaps.dwCaps & (DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY), c.caps);
                EXPECT_NE(desc.ddsCaps.dwCaps & DDSCAPS_OFFSCREENPLAIN, 0u);
            }
    }
}

TEST_F(Sprites, TwinsAreMirrorImagesAndComeBackWholeAfterALostSurface) {
    SpriteFrameSpec f;
    // An odd width has a middle column that mirrors onto itself, so an error of one in the
    // reversal shows up at once.
    f.width = 7;
    f.height = 3;
    // Every fifth pixel is the transparent key and the others differ from one another, so a
    // shifted or swapped pixel cannot pass unnoticed.
    for (int i = 0; i < 21; ++i) f.pixels.push_back(i % 5 == 0 ? datawriter::kSpriteKey : std::uint16_t(0x100 + i));
    SpriteFrameSpec g = f;
    // One changed pixel sets the second frame apart from the first, so a restore that mixes the
    // frames up is caught.
    g.pixels[3] = 0xFFFF;
    Write("mirror", 5, SpriteSpec{0, {f, g}, false});
    StubType type("mirror", 9, CATEGORY_ENEMY);
    Load(type);
    std::vector<std::vector<DWORD>> before;
    for (int a : {5, 6})
        for (int frame : {0, 1}) {
            CKZSurface* s = type.GetFrameSurface(a, frame);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->m_dwColorKey, dd.ConvertColor(0x00FF00, s));
            const auto& src = frame == 0 ? f.pixels : g.pixels;
            const auto got = kztest::Pixels(*s);
            // In the twin, column x shows source column 6 - x: the first pixel of a row is the
            // seventh one of the file's row.
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 7; ++x)
                    ASSERT_EQ(got[y * 7 + x], src[y * 7 + (a == 5 ? x : 6 - x)]) << a << " " << frame;
            before.push_back(got);
        }
    // The four surfaces are lost together and brought back by a single call, so the twins must be
    // rebuilt as mirror images and not as copies of the file's pixels.
    for (int a : {5, 6})
        for (int frame : {0, 1}) platform::test::LoseSurface(type.GetFrameSurface(a, frame)->m_pSurface);
    type.RestoreSurfaces();
    std::size_t i = 0;
    // Walks through actions and frames in the same order as the loop that filled `before`, which
    // is what makes the running index match.
    for (int a : {5, 6})
        for (int frame : {0, 1}) EXPECT_EQ(kztest::Pixels(*type.GetFrameSurface(a, frame)), before[i++]);
}

TEST_F(Sprites, AFrameWrittenMirroredLoadsBackAsDescribedInTheTwin) {
    SpriteFrameSpec f;
    f.width = 5;
    f.height = 2;
    f.offsetX = -3;
    f.body = datawriter::SpriteBox{1, 0, 3, 2};
    f.attack = datawriter::SpriteBox{0, 1, 4, 2};
    f.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The last argument writes the frame reversed, so the file's own action 1 holds the mirror
    // image and its twin, action 2, looks as described above.
    Write("back", 1, SpriteSpec{0, {f}, true});
    // A hazard's body box is not moved by its category, so the box can be compared with the
    // description directly.
    StubType type("back", 9, CATEGORY_HAZARD);
    Load(type);
    const FrameHeader* twin = type.GetFrameHeader(2, 0);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->nOffsetX, -3);
    EXPECT_EQ(twin->rcBody.left, 1);
    EXPECT_EQ(twin->rcBody.right, 3);
    EXPECT_EQ(twin->rcAttack.left, 0);
    EXPECT_EQ(twin->rcAttack.right, 4);
    const auto pixels = kztest::Pixels(*type.GetFrameSurface(2, 0));
    EXPECT_EQ(pixels, (std::vector<DWORD>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The file's side holds the reversed values: offset -(5 - 3) = -2, and the body's left edge 5
    // - 3 = 2.
    EXPECT_EQ(type.GetFrameHeader(1, 0)->nOffsetX, -2);
    EXPECT_EQ(type.GetFrameHeader(1, 0)->rcBody.left, 2);
}

// A frame whose byte count is larger than its width x height x 2 holds its pixels first; the
// next frame follows after the byte count.
TEST_F(Sprites, AFrameLargerThanItsPixelsIsReadAndTheNextFollowsIt) {
    SpriteFrameSpec first;
    first.width = 3;
    first.height = 2;
    first.pixels = {1, 2, 3, 4, 5, 6};
    first.padding = 7;  // not even a whole pixel
    SpriteFrameSpec second;
    second.width = 2;
    second.height = 2;
    second.offsetX = -5;
    second.duration = 40;
    second.pixels = {7, 8, 9, 10};
    // The small frame stands between two padded ones. If the loader stepped by 12 bytes of pixels
    // instead of the stored 19, the second header would be read from the middle of the padding.
    Write("padded", 1, SpriteSpec{0, {first, second, first}});
    StubType type("padded", 9, CATEGORY_HAZARD);
    Load(type);
    ASSERT_EQ(type.GetFrameCount(1), 3);
    EXPECT_EQ(type.GetFrameHeader(1, 0)->nSize, 3 * 2 * 2 + 7);
    EXPECT_EQ(type.GetFrameHeader(1, 1)->nWidth, 2);
    EXPECT_EQ(type.GetFrameHeader(1, 1)->nOffsetX, -5);
    EXPECT_EQ(type.GetFrameHeader(1, 1)->dwDuration, 40u);
    EXPECT_EQ(type.GetFrameHeader(1, 2)->nWidth, 3);
    EXPECT_EQ(kztest::Pixels(*type.GetFrameSurface(1, 0)), (std::vector<DWORD>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(kztest::Pixels(*type.GetFrameSurface(1, 1)), (std::vector<DWORD>{7, 8, 9, 10}));
    EXPECT_EQ(kztest::Pixels(*type.GetFrameSurface(1, 2)), (std::vector<DWORD>{1, 2, 3, 4, 5, 6}));
    // The extra bytes take no part in the mirroring; each row of three is reversed by itself.
    EXPECT_EQ(kztest::Pixels(*type.GetFrameSurface(2, 0)), (std::vector<DWORD>{3, 2, 1, 6, 5, 4})) << "the twin";

    // The byte count still may not run past the frame data.
    SpriteFrameSpec past = first;
    std::string bytes = datawriter::SpriteFile(SpriteSpec{0, {past}});
    // One byte is cut off and the stored data length is lowered to match. File and header then
    // agree, and the frame's own count of 19 bytes is left as the single thing that runs past the
    // end.
    bytes.resize(bytes.size() - 1);
    bytes[168] = static_cast<char>(bytes[168] - 1);  // the frame data as long as the file
    WriteFile(datawriter::SpritePath("cut", 1), bytes);
    StubType cut("cut", 9, CATEGORY_HAZARD);
    EXPECT_EXIT(Load(cut), testing::ExitedWithCode(1), "cut_A01.spr\" is damaged");
}

TEST_F(Sprites, DamagedFilesEndTheGameAndAHundredFramesDoNot) {
    const SpriteDefect defects[] = {SpriteDefect::ShortHeader,  SpriteDefect::TooManyFrames,
                                    SpriteDefect::DataPastEnd,  SpriteDefect::SizeMismatch,
                                    SpriteDefect::ZeroWidth,    SpriteDefect::NegativeHeight,
                                    SpriteDefect::FramePastData, SpriteDefect::HugeOffset};
    for (SpriteDefect d : defects) {
        SCOPED_TRACE(static_cast<int>(d));
        WriteFile(datawriter::SpritePath("bad", 1), datawriter::MalformedSprite(d));
        StubType type("bad", 9, CATEGORY_ENEMY);
        // The load runs in a child process, as EXPECT_EXIT does it, so ending the game there
        // leaves this test running and the loop can go on to the next defect.
        EXPECT_EXIT(Load(type), testing::ExitedWithCode(1), "bad_A01.spr\" is damaged");
    }
    // A directory under the sprite's name exists but cannot be read as a file. That ends the game
    // with a message of its own, whereas a missing file just means an action without frames.
    std::filesystem::create_directories(Folder() + "/" + datawriter::SpritePath("dir", 3));
    StubType unreadable("dir", 9, CATEGORY_ENEMY);
    EXPECT_EXIT(Load(unreadable), testing::ExitedWithCode(1), "dir_A03.spr\" cannot be read");

    Write("full", 1, Frames(100, 10));
    StubType full("full", 9, CATEGORY_ENEMY);
    Load(full);
    EXPECT_EQ(full.GetFrameCount(1), 100);
    EXPECT_EQ(full.GetFrameCount(2), 100);
}

TEST_F(Sprites, TheBaseProcessTakesEachObjectsLettersFromItsOwnType) {
    // Builds one frame per pair, so the position of a pair in the list is the frame number to
    // which its letters belong.
    auto lettered = [](std::initializer_list<std::pair<char, char>> letters) {
        SpriteSpec s;
        for (auto [body, attack] : letters) {
            SpriteFrameSpec f;
            f.bodyLetter = body;
            f.attackLetter = attack;
            s.frames.push_back(f);
        }
        return s;
    };
    Write("one", 5, lettered({{'a', 'b'}, {'c', 'd'}}));
    Write("two", 5, lettered({{'E', 'F'}, {'G', 'H'}, {'I', 'J'}}));
    StubType one("one", 1, CATEGORY_ENEMY), two("two", 2, CATEGORY_ENEMY);
    Load(one);
    Load(two);
    struct Case {
        CKZCharacter* type;
        int action, frame;
        char body, attack;  // afterwards
    };
    // The calling type is `one` in every case, and it has two frames. Frame 2 of `two` can thus
    // give 'I' and 'J' only if the letters are looked up through the object's own type. Actions
    // and frames outside what a type has leave the letters as they were.
    const Case cases[] = {
        {&two, 5, 2, 'I', 'J'},  // a frame the calling type does not have
        {&two, 6, 1, 'G', 'H'},  // the twin
        {&one, 5, 1, 'c', 'd'},
        {&one, 9, 0, '?', '!'},  // an action without frames: the letters stay
        {&two, 40, 0, '?', '!'},  // no such action
        {&one, 5, 7, '?', '!'},  // past the frames
    };
    CKZObject self;
    self.m_pCharacter = &one;
    self.m_nAction = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << "/" << c.frame);
        CKZObject other;
        other.m_pCharacter = c.type;
        other.m_nAction = c.action;
        other.m_nFrame = c.frame;
        // Neither marker occurs in the files, so seeing them afterwards proves that nothing was
        // written.
        other.m_cBodyLetter = '?';
        other.m_cAttackLetter = '!';
        one.Process(&self, &other, nullptr, 0);
        EXPECT_EQ(other.m_cBodyLetter, c.body);
        EXPECT_EQ(other.m_cAttackLetter, c.attack);
        // The first object is served by the same call: it stands in action 5 of its own type and
        // gets the letter of that action's first frame.
        EXPECT_EQ(self.m_cBodyLetter, 'a');
    }
}

}  // namespace
