// Drawing an object: where its frame lands, what keeps it from being drawn, the blink of a
// freshly hit hero, the shake of a hit enemy, scaling, and props drawn still.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"

namespace {

using datawriter::SpriteFrameSpec;
using datawriter::SpriteSpec;
using kztest::StubType;

constexpr std::uint16_t kColour = 0x4A69;
// Halves each 5-6-5 channel at once. The mask clears the bit that the shift moves from one channel
// into the next: 0x4A69 becomes 0x2534, then 0x2124, so channels 9, 19, 9 turn into 4, 9, 4.
constexpr DWORD kHalf = (kColour >> 1) & 0x7BEF;  // over a black background

class Drawing : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        dest = kztest::MakeSurface(dd, 80, 60);
    }
    // One frame 8 x 6 at offset (-2, -1): kColour inside a transparent border.
    static SpriteSpec Frame(char attackLetter = 'X', int drawMode = 0) {
        SpriteFrameSpec f;
        f.width = 8;
        f.height = 6;
        f.offsetX = -2;
        f.offsetY = -1;
        f.colour = kColour;
        // The cases below use 'H' for a frame that is not drawn, and draw mode 1 for one blended
        // half and half with the background.
        f.attackLetter = attackLetter;
        f.drawMode = drawMode;
        return SpriteSpec{0, {f}, false};
    }
    // Writes the same sprite for each action, then loads the type from those files, so the files
    // must exist before LoadSpriteFiles runs. Mirrored twins need no file: a type loaded with
    // action 5 can also be drawn with action 6.
    void Load(StubType& type, const SpriteSpec& spec, std::initializer_list<int> actions) {
        for (int a : actions) WriteFile(datawriter::SpritePath(type.m_szName, a), datawriter::SpriteFile(spec));
        type.SetDisplay(&dd, dest.get());
        type.LoadSpriteFiles(type.m_szName, type.m_Default.m_nCategory, type.m_Default.m_bNoMirror);
    }
    // Stands in for what a stage would set up. The defaults go in first, since they would
    // overwrite the fields set after them. With the offset (-2, -1), position (22, 21) puts the 8
    // x 6 frame on columns 20..27 and rows 20..25.
    static void Place(CKZObject& o, CKZCharacter& type, int action) {
        static_cast<ObjectDefaults&>(o) = type.m_Default;
        o.m_pCharacter = &type;
        o.m_bActive = 1;
        o.m_nAction = action;
        o.m_nScreenX = 22;
        o.m_nScreenY = 21;
        o.m_byFacing = FACING_LEFT;
        o.m_pFrameHeader = type.GetFrameHeader(action, 0);
    }
    // The first column of row 21 showing the frame's inside, or -1; and that pixel.
    int DrawnAt(DWORD* pixel = nullptr) {
        // Row 20 holds the transparent top border, so row 21 is the first with colour in it. The
        // scan relies on a surface cleared to 0, and it leaves *pixel alone when nothing is found,
        // so callers preset it.
        for (int x = 0; x < 80; ++x) {
            const DWORD p = kztest::Get(*dest, x, 21);
            if (p != 0) {
                if (pixel) *pixel = p;
                return x;
            }
        }
        return -1;
    }

    // Declared before dest, and therefore destroyed after the surface that was made from it.
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> dest;
};

TEST_F(Drawing, WhereAndWhetherAFrameIsDrawn) {
    StubType imp("imp", 9, CATEGORY_ENEMY), shade("shade", 10, CATEGORY_ENEMY), glass("glass", 11, CATEGORY_ENEMY);
    Load(imp, Frame(), {5});
    Load(shade, Frame('H'), {5});
    Load(glass, Frame('X', 1), {5});
    struct Case {
        const char* name;
        StubType* type;
        // Runs after Place, so a case states just what differs from a plain active object.
        std::function<void(CKZObject&)> set;
        int at;  // first column of the inside; -1 not drawn
        bool half = false;
    };
    // An unshifted frame shows its inside from column 20 + 1 = 21. The twin's offset is mirrored
    // to 2 - 8 = -6, so it starts at 22 - 6 + 1 = 17. The shake moves by m_nInvincible, capped at
    // 8: 6 gives 21 + 6 = 27, 12 gives 29, 9 gives 21 - 8 = 13, 3 gives 18, and 7 gives no shift.
    const Case cases[] = {
        {"plain: screen position + offset, inside the border", &imp, [](CKZObject&) {}, 21},
        {"the mirrored twin", &imp, [](CKZObject& o) { o.m_nAction = 6; }, 17},
        {"a hit enemy shakes right", &imp, [](CKZObject& o) { o.m_nInvincible = 6; }, 27},
        {"at most 8", &imp, [](CKZObject& o) { o.m_nInvincible = 12; }, 29},
        {"and left", &imp, [](CKZObject& o) { o.m_nInvincible = 9; }, 13},
        {"by less while it fades", &imp, [](CKZObject& o) { o.m_nInvincible = 3; }, 18},
        {"still between", &imp, [](CKZObject& o) { o.m_nInvincible = 7; }, 21},
        {"only enemies shake", &imp, [](CKZObject& o) {
             o.m_nCategory = CATEGORY_HAZARD;
             o.m_nInvincible = 6;
         }, 21},
        {"half-blended frame", &glass, [](CKZObject&) {}, 21, true},
        {"hidden", &imp, [](CKZObject& o) { o.m_bHidden = 1; }, -1},
        {"not active", &imp, [](CKZObject& o) { o.m_bActive = 0; }, -1},
        {"hit points -7", &imp, [](CKZObject& o) { o.m_nHP = -7; }, -1},
        {"an 'H' frame", &shade, [](CKZObject&) {}, -1},
        {"an action without frames", &imp, [](CKZObject& o) { o.m_nAction = 7; }, -1},
        {"a frame past the action's", &imp, [](CKZObject& o) { o.m_nFrame = 1; }, -1},
        {"no such action", &imp, [](CKZObject& o) { o.m_nAction = 99; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dest->Clear(0);
        CKZObject o;
        Place(o, *c.type, 5);
        c.set(o);
        o.DrawUnit(dest.get());
        DWORD pixel = 0;
        EXPECT_EQ(DrawnAt(&pixel), c.at);
        if (c.at >= 0) {
            EXPECT_EQ(pixel, c.half ? kHalf : kColour);
        }
    }
}

TEST_F(Drawing, AFreshlyHitHeroBlinksAndAJumpFollowsTheFacing) {
    StubType hero("hero", 1, CATEGORY_HERO);
    Load(hero, Frame(), {2, 12});
    CKZObject o;
    Place(o, hero, 2);
    // At 95 each draw flips m_bBlink, so blended and full frames alternate; at 90, further down, a
    // draw leaves the flag alone.
    o.m_nInvincible = 95;
    std::vector<DWORD> seen;
    for (int i = 0; i < 4; ++i) {
        // A blended frame mixes with what is already there, so kHalf comes out only over a surface
        // cleared to black.
        dest->Clear(0);
        o.DrawUnit(dest.get());
        DWORD p = 0;
        DrawnAt(&p);
        seen.push_back(p);
    }
    EXPECT_EQ(seen, (std::vector<DWORD>{kHalf, kColour, kHalf, kColour}));
    o.m_nInvincible = 90;
    const BYTE blink = o.m_bBlink;
    o.DrawUnit(dest.get());
    EXPECT_EQ(o.m_bBlink, blink);

    struct Case {
        int action;
        BYTE facing;
        CKZSurface* dest;
        int after;
    };
    // Actions 11 and 12 are the two sides of the jump, and DrawUnit swaps them to fit the facing:
    // left gives 11, right gives 12. The swap happens even with no destination surface, and action
    // 2 is left as it is. The cases share one object, so each sets both fields anew.
    const Case cases[] = {{11, FACING_RIGHT, dest.get(), 12},
                          {12, FACING_LEFT, dest.get(), 11},
                          {11, FACING_RIGHT, nullptr, 12},
                          {11, FACING_LEFT, dest.get(), 11},
                          {2, FACING_LEFT, dest.get(), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        o.m_nAction = c.action;
        o.m_byFacing = c.facing;
        o.DrawUnit(c.dest);
        EXPECT_EQ(o.m_nAction, c.after);
    }
}

TEST_F(Drawing, AScaledFrameGrowsAboutItsCentre) {
    StubType imp("imp", 9, CATEGORY_ENEMY);
    Load(imp, Frame(), {5});
    CKZObject o;
    Place(o, imp, 5);
    o.m_fScale = 2.0f;
    o.m_nInvincible = 6;  // no shake when scaled
    o.ShowUnit(5);        // into the type's target
    // Unscaled the frame covers x 20..27, y 20..25; twice as large about its centre x 16..31, y 17..28.
    EXPECT_EQ(kztest::Get(*dest, 18, 19), kColour);
    // The one-pixel border doubles too, which leaves the inside on columns 18..29 and rows 19..26.
    // The two pixels checked are its opposite corners; a shake of 6 to the right would leave the
    // first one empty.
    EXPECT_EQ(kztest::Get(*dest, 29, 26), kColour);
    EXPECT_EQ(kztest::Get(*dest, 16, 17), 0u);  // the border is transparent
}

TEST_F(Drawing, PropsDrawTheirDefaultActionStill) {
    SpriteFrameSpec f;
    f.width = 4;
    f.height = 2;
    f.offsetX = -2;
    f.offsetY = -1;
    // Distinct values make the drawing direction visible, and the key in the last place shows
    // transparency. Four pixels wide at offset -2, the frame mirrors onto the same columns 20..23,
    // so both facings can be read from one spot.
    f.pixels = {1, 2, 3, 4, 5, 6, 7, datawriter::kSpriteKey};
    StubType prop("prop", 44, CATEGORY_PROP), flat("flat", 45, CATEGORY_PROP, 1);
    // Two frames, so that frame 1 is valid and frame 2 is the first past the end.
    Load(prop, SpriteSpec{0, {f, f}, false}, {5});
    Load(flat, SpriteSpec{0, {f}, false}, {5});
    constexpr DWORD K = datawriter::kSpriteKey;
    struct Case {
        const char* name;
        StubType* type;
        BYTE facing;
        BYTE opaque;
        int action, frame;
        std::vector<DWORD> rows;  // rows 20 and 21 from x 20
        // True where no header is found for the object's action and frame, so the old one stays.
        // With action 36 the twin's pixels still appear: the picture does not depend on m_nAction,
        // but the header does.
        bool headerKept = false;
    };
    const Case cases[] = {
        {"facing left", &prop, FACING_LEFT, 0, 5, 0, {1, 2, 3, 4, 5, 6, 7, 0}},
        {"facing right: the twin", &prop, FACING_RIGHT, 0, 5, 1, {4, 3, 2, 1, 0, 7, 6, 5}},
        {"without a twin", &flat, FACING_RIGHT, 0, 5, 0, {1, 2, 3, 4, 5, 6, 7, 0}},
        {"opaque", &prop, FACING_RIGHT, 1, 5, 0, {4, 3, 2, 1, K, 7, 6, 5}},
        {"a frame past the twin's", &prop, FACING_RIGHT, 0, 5, 2, {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"its action past the last", &prop, FACING_RIGHT, 0, 36, 0, {4, 3, 2, 1, 0, 7, 6, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dest->Clear(0);
        CKZObject o;
        Place(o, *c.type, c.action);
        // Place looked the header up by the case's action, which may be 36. Starting from action
        // 5's header gives the kept-header cases a known value to compare with.
        o.m_pFrameHeader = c.type->GetFrameHeader(5, 0);
        o.m_byFacing = c.facing;
        o.m_bOpaque = c.opaque;
        o.m_nFrame = c.frame;
        o.ShowUnit(0);
        std::vector<DWORD> rows;
        for (int y = 20; y < 22; ++y)
            for (int x = 20; x < 24; ++x) rows.push_back(kztest::Get(*dest, x, y));
        EXPECT_EQ(rows, c.rows);
        // Facing right moves on to the next action, but only for the type that has mirrored
        // frames.
        const int twin = c.facing == FACING_RIGHT && c.type == &prop ? 1 : 0;
        EXPECT_EQ(o.m_pFrameHeader, c.headerKept ? c.type->GetFrameHeader(5, 0)
                                                 : c.type->GetFrameHeader(c.action + twin, c.frame));
        EXPECT_EQ(o.m_nFrame, c.frame) << "props do not animate";
    }
}

}  // namespace
