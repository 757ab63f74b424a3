// Pixel routines, shapes with their inclusive ends, and text by its properties.
#include "engine/display/CKZSurface.h"
#include "platform/Gdi.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"

#include <set>
#include <utility>

namespace {

using kztest::Get;
using kztest::MakeSurface;
using kztest::Paint;
using kztest::Pixels;

// Shared base for shapes, pixels and text. Tests draw with a value found nowhere else on the
// surface, then compare the set of points that hold it.
class Drawing : public kztest::Headless {
protected:
    // The points of the surface holding the pixel value.
    static std::set<std::pair<int, int>> Set(CKZSurface& s, DWORD pixel) {
        // The set is taken from the final pixels, so a point drawn twice counts once and overdraw
        // goes unseen. Tests that lock a surface unlock it before asking for this set.
        std::set<std::pair<int, int>> out;
        const auto all = Pixels(s);
        for (int y = 0; y < s.m_nHeight; ++y)
            for (int x = 0; x < s.m_nWidth; ++x)
                if (all[static_cast<std::size_t>(y * s.m_nWidth + x)] == pixel) out.insert({x, y});
        return out;
    }
    CKZDirectDraw dd;
};

TEST_F(Drawing, AnOutlineIncludesItsRightAndBottomEdges) {
    for (int bits : {8, 15, 16, 24, 32}) {
        auto s = MakeSurface(dd, 32, 32, bits);
        EXPECT_EQ(s->DrawRect(10, 10, 20, 20, 0x5A), 0);
        const auto pts = Set(*s, 0x5A);
        // Four sides of 11 pixels share four corners: 4 * 11 - 4 = 40. Together with the loop
        // below, the count rules out stray pixels. The value 0x5A fits in 8 bits, so it reads back
        // alike at every depth.
        EXPECT_EQ(pts.size(), 40u) << bits;
        for (int i = 10; i <= 20; ++i) {
            EXPECT_TRUE(pts.count({i, 10}) && pts.count({i, 20}) && pts.count({10, i}) && pts.count({20, i})) << bits;
        }
    }
}

struct SpanCase {
    bool vertical;
    // The ends run along the span and may come in either order; the third number is the fixed
    // column of a vertical span or the fixed row of a horizontal one.
    int from, to, at;
    int first, last;  // the span expected, or first > last for none
};

class Spans : public Drawing, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(Spans, AreClippedAndIncludeBothEnds) {
    const SpanCase& c = GetParam();
    for (int bits : {8, 16, 24, 32}) {
        auto s = MakeSurface(dd, 640, 480, bits);
        // The span routines are called between a lock and its unlock, unlike DrawRect and
        // DrawLine, which these tests call on an unlocked surface.
        s->Lock();
        if (c.vertical)
            s->DrawVLine(c.from, c.to, c.at, 0x77);
        else
            s->DrawHLine(c.from, c.to, c.at, 0x77);
        s->Unlock();
        const auto pts = Set(*s, 0x77);
        // The count and the points together pin the span exactly. For an empty case, 1 to 0, the
        // count must be 0 and the loop below does not run.
        EXPECT_EQ(static_cast<int>(pts.size()), c.first <= c.last ? c.last - c.first + 1 : 0) << bits;
        for (int i = c.first; i <= c.last; ++i)
            EXPECT_TRUE(pts.count(c.vertical ? std::make_pair(c.at, i) : std::make_pair(i, c.at))) << i;
    }
}

// On the 640 x 480 surface, rows 470 to 490 are cut to 470 to 479, ten pixels, with the ends in
// either order. Column 640 and row 480 lie just outside and draw nothing, while 7 to 7 is a single
// pixel.
INSTANTIATE_TEST_SUITE_P(All, Spans,
                         ::testing::Values(SpanCase{true, 470, 490, 5, 470, 479}, SpanCase{true, 490, 470, 5, 470, 479},
                                           SpanCase{true, -5, -1, 5, 1, 0}, SpanCase{true, 0, 10, 640, 1, 0},
                                           SpanCase{false, 635, 700, 0, 635, 639}, SpanCase{false, 3, -9, 479, 0, 3},
                                           SpanCase{false, 1, 2, 480, 1, 0}, SpanCase{false, 7, 7, 7, 7, 7}));

TEST_F(Drawing, ALineSetsOnePixelPerColumnWhicheverEndComesFirst) {
    const std::set<std::pair<int, int>> want = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1},
                                                {5, 1}, {6, 1}, {7, 1}, {8, 2}};
    for (auto [a, b] : {std::make_pair(0, 8), std::make_pair(8, 0)}) {
        auto s = MakeSurface(dd, 16, 16);
        // The row follows the column, 0 with 0 and 2 with 8, so both calls join the same two
        // points in opposite directions. The line rises a quarter row per column and the fraction
        // is dropped: column 3 is at 0.75, row 0, and column 4 is at row 1.
        EXPECT_EQ(s->DrawLine(a, a == 0 ? 0 : 2, b, b == 0 ? 0 : 2, 0x1111), 0);
        EXPECT_EQ(Set(*s, 0x1111), want);
    }
    auto steep = MakeSurface(dd, 16, 16);
    steep->DrawLine(1, 0, 3, 8, 0x2222);
    // Here the rows are the longer way, 0 to 8, so there is one pixel per row: nine.
    EXPECT_EQ(Set(*steep, 0x2222).size(), 9u);
    auto off = MakeSurface(dd, 16, 16);
    // Both ends are far outside, yet the line crosses the surface: at column 0 it is at -50 + 100
    // * 110 / 200 = 5.
    EXPECT_EQ(off->DrawLine(-100, -50, 100, 60, 0x3333), 0);  // clipped point by point
    EXPECT_FALSE(Set(*off, 0x3333).empty());
}

TEST_F(Drawing, LinesTruncateTowardZero) {
    // Lines rising out of negative coordinates by 3/8 a step: -0.875 .. -0.125 become 0,
    // so the line reaches the surface three steps earlier than rounding down would put it.
    struct Case {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> visible;
    };
    // From (0, -2), column 2 is at -1.25, which truncates to -1 and is off the surface; column 3
    // is at -0.875, which becomes row 0.
    const std::set<std::pair<int, int>> shallow = {{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 1}};
    const std::set<std::pair<int, int>> steep = {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 8}};
    // The steep line is the shallow one with its coordinates swapped, and each is drawn from both
    // ends, so neither the axis nor the direction may change the rounding.
    const Case cases[] = {{0, -2, 8, 1, shallow}, {8, 1, 0, -2, shallow}, {-2, 0, 1, 8, steep}, {1, 8, -2, 0, steep}};
    for (const Case& c : cases) {
        auto s = MakeSurface(dd, 16, 16);
        EXPECT_EQ(s->DrawLine(c.x1, c.y1, c.x2, c.y2, 0x1111), 0);
        EXPECT_EQ(Set(*s, 0x1111), c.visible) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(Drawing, CirclesKeepTheirSpecifiedRows) {
    auto dot = MakeSurface(dd, 16, 16);
    EXPECT_EQ(dot->DrawCircle(5, 6, 0, 0x4444), 0);
    // Radius 0 is a single point, not an empty circle.
    EXPECT_EQ(Set(*dot, 0x4444), (std::set<std::pair<int, int>>{{5, 6}}));

    // Each step's offset is the root rounded to nearest (+0.5, then truncated): an eighth of
    // the ring of radius 5 is (0, 5), (1, 5), (2, 5), (3, 4), mirrored into the other seven.
    auto ring = MakeSurface(dd, 32, 32);
    ring->DrawCircle(16, 16, 5, 0x4444);
    std::set<std::pair<int, int>> want;
    for (auto [i, j] : {std::make_pair(0, 5), std::make_pair(1, 5), std::make_pair(2, 5), std::make_pair(3, 4)})
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                // Four sign pairs, each with the offsets as they are and swapped, give the eight
                // mirrored parts. The set absorbs repeats: (0, 5) yields 4 points and the other
                // three 8 each, 28 in all.
                want.insert({16 + sx * i, 16 + sy * j});
                want.insert({16 + sx * j, 16 + sy * i});
            }
    EXPECT_EQ(Set(*ring, 0x4444), want);

    auto disc = MakeSurface(dd, 200, 200);
    EXPECT_EQ(disc->FillCircle(100, 100, 10, 0x5555), 0);
    const auto filled = Set(*disc, 0x5555);
    // The extremes start beyond the surface on the wrong side, so an empty disc fails the checks
    // below.
    int top = 1000, bottom = -1, left = 1000, right = -1;
    for (auto [x, y] : filled) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        if (y == 100) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_EQ(top, 90);
    // The rows stop one short of the centre plus the radius, 109 and not 110, while the columns
    // include both 90 and 110. Making the disc symmetrical would change what is drawn.
    EXPECT_EQ(bottom, 109);
    EXPECT_EQ(left, 90);
    EXPECT_EQ(right, 110);
    // Half the width of each row from 90 down, rounded to nearest: 97 to 99 reach 10
    // (9.54, 9.80, 9.95), 95 reaches 9 (8.66).
    const int halves[] = {0, 4, 6, 7, 8, 9, 9, 10, 10, 10, 10, 10, 10, 10, 9, 9, 8, 7, 6, 4};
    // Each row is compared whole, so a gap inside it fails as well as a wrong end. Row 90 has half
    // width 0, a single pixel; row 109 is 9 below the centre, and the root of 19, 4.36, gives 4.
    for (int y = 90; y < 110; ++y) {
        std::set<std::pair<int, int>> row;
        for (int x = 100 - halves[y - 90]; x <= 100 + halves[y - 90]; ++x) row.insert({x, y});
        std::set<std::pair<int, int>> got;
        for (const auto& p : filled)
            if (p.second == y) got.insert(p);
        EXPECT_EQ(got, row) << "row " << y;
    }
    EXPECT_EQ(disc->FillCircle(100, 500, 10, 0x6666), 0);  // misses: nothing
    EXPECT_TRUE(Set(*disc, 0x6666).empty());
}

TEST_F(Drawing, HugeCirclesStayRound) {
    // The squares of these radii pass 32 bits; the whole surface lies inside the disc, and
    // no point of the outline around it lands on the surface.
    auto disc = MakeSurface(dd, 64, 64);
    // 60000 squared is 3,600,000,000, beyond a signed 32-bit number, and 70000 squared, used for
    // the ring, is 4,900,000,000, beyond an unsigned one too.
    EXPECT_EQ(disc->FillCircle(32, 32, 60000, 0x7777), 0);
    EXPECT_EQ(Set(*disc, 0x7777).size(), 64u * 64u);
    auto ring = MakeSurface(dd, 64, 64);
    EXPECT_EQ(ring->DrawCircle(32, 32, 70000, 0x7777), 0);
    EXPECT_TRUE(Set(*ring, 0x7777).empty());
}

TEST_F(Drawing, PixelsAreReadOnlyInsideTheSurfaceAndBlendsClampTheirAlpha) {
    auto s = MakeSurface(dd, 8, 8);
    Paint(*s, [](int, int) { return DWORD{0xFFFF}; });
    s->Lock();
    EXPECT_EQ(s->ReadPixel(7, 7), 0xFFFFu);
    EXPECT_EQ(s->ReadPixel(8, 0), 0u);
    EXPECT_EQ(s->ReadPixel(-1, 3), 0u);
    // The row must be checked before its offset is worked out: 2 to the 30th times a pitch
    // divisible by four wraps to 0 in 32 bits, which would read the white pixel at (0, 0).
    EXPECT_EQ(s->ReadPixel(0, 1 << 30), 0u);
    s->BlendPixel(1, 1, 0x0000, 128);      // halfway: each channel floor((0 - 31) * 128 / 256)
    s->BlendPixel(2, 2, 0x0000, 0x10000);  // low 16 bits: alpha 0, nothing moves
    s->BlendPixel(3, 3, 0x0000, 5000);     // above 256: as 256, the new pixel
    s->BlendPixel(4, 4, 0x0000, 256);
    s->BlendPixel(50, 4, 0x0000, 256);     // outside: dropped
    // Red and blue go from 31 by floor(-15.5) = -16 to 15, green from 63 by floor(-31.5) = -32 to
    // 31. Truncating toward zero would leave 16 and 32.
    EXPECT_EQ(s->ReadPixel(1, 1), (15u << 11) | (31u << 5) | 15u);
    EXPECT_EQ(s->ReadPixel(2, 2), 0xFFFFu);
    EXPECT_EQ(s->ReadPixel(3, 3), 0u);
    EXPECT_EQ(s->ReadPixel(4, 4), 0u);
    s->Unlock();

    auto wide = MakeSurface(dd, 2, 2, 32);
    Paint(*wide, [](int, int) { return DWORD{0xFF102030}; });
    wide->Lock();
    wide->BlendPixel(0, 0, 0x00305070, 128);
    // Each byte moves half of its way: 0x10 toward 0x30 gives 0x20, 0x20 toward 0x50 gives 0x38,
    // and 0x30 toward 0x70 gives 0x50.
    EXPECT_EQ(wide->ReadPixel(0, 0), 0x00203850u);  // per byte; the fourth byte becomes 0
    wide->Unlock();

    auto eight = MakeSurface(dd, 2, 2, 8);
    eight->Lock();
    // At 8 bits the new value is stored as it is, even with an alpha as low as 3.
    eight->BlendPixel(1, 1, 0x42, 3);
    EXPECT_EQ(eight->ReadPixel(1, 1), 0x42u);
    eight->Unlock();
}

// ---------------------------------------------------------------- text
class Text : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        s = MakeSurface(dd, 200, 60);
        Paint(*s, [](int, int) { return kGround; });
    }
    // Differs from the text colours used in these tests, so any pixel the text writes can be told
    // from the ground.
    static constexpr DWORD kGround = 0x1234;
    // As a member of the derived class it is destroyed before dd in the base, through which it was
    // made.
    std::unique_ptr<CKZSurface> s;
};

TEST_F(Text, OnlyTheTextColourIsWrittenAndOnlyInsideTheClipRectangle) {
    RECT clip{20, 10, 90, 30};
    s->SetClipRect(&clip);
    s->GetDC();
    ASSERT_EQ(s->CreateFont("Times New Roman", 0, 24, FW_BOLD), 0);
    ASSERT_EQ(s->SelectFont(), 0);
    // The text starts left of and above the clip rectangle and is long enough to run past its
    // right side, so clipping is tried on several edges.
    EXPECT_EQ(s->DrawText(5, 5, 0x00FF00, "Kelmora WWWWWWWW"), 0);
    s->ReleaseDC();
    // Text takes an RGB colour, while the surface holds pixel values, so the colour is converted
    // before comparing.
    const DWORD green = dd.ConvertColor(0x00FF00, s.get());
    int ink = 0;
    const auto all = Pixels(*s);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const DWORD v = all[static_cast<std::size_t>(y * 200 + x)];
            // Only two values are allowed, so smoothed glyph edges with shades in between would
            // fail.
            ASSERT_TRUE(v == kGround || v == green) << x << "," << y;
            if (v == green) {
                ++ink;
                ASSERT_TRUE(x >= 20 && x < 90 && y >= 10 && y < 30) << x << "," << y;
            }
        }
    // Without a least amount of ink the test would pass when no text is drawn at all.
    EXPECT_GT(ink, 50);
}

TEST_F(Text, HangulProducesInkAndFaceNamesMapToInstalledFonts) {
    s->GetDC();
    ASSERT_EQ(s->CreateFont("굴림체", 0, 16, FW_NORMAL), 0);
    s->SelectFont();
    EXPECT_EQ(s->DrawText(2, 2, 0xFFFFFF, "한글 글꼴"), 0);
    s->ReleaseDC();
    EXPECT_GT(Set(*s, 0xFFFF).size(), 40u);

    EXPECT_NE(platform::FontFileFor("Times New Roman", FW_NORMAL, false).find("LiberationSerif-Regular"), std::string::npos);
    // The style words in the face name pick the bold italic file, although the weight passed is
    // FW_NORMAL and the flag is false.
    EXPECT_NE(platform::FontFileFor("Times New Roman Bold Italic", FW_NORMAL, false).find("LiberationSerif-BoldItalic"),
              std::string::npos);
    EXPECT_NE(platform::FontFileFor("굴림체", FW_NORMAL, false).find("NanumGothicCoding"), std::string::npos);
    char name[256] = "x";
    // The name comes back as it was given to CreateFont, not as that of the installed font
    // standing in for it.
    EXPECT_STREQ(s->GetFontName(name), "굴림체");
}

TEST_F(Text, TheFontCountsOnlyWhileTheCallerHoldsTheContext) {
    auto other = MakeSurface(dd, 200, 60);
    Paint(*other, [](int, int) { return kGround; });
    // Both surfaces make the same large font, so only the way it is selected can tell their ink
    // apart.
    for (CKZSurface* t : {s.get(), other.get()}) ASSERT_EQ(t->CreateFont("Times New Roman", 0, 40, FW_BOLD), 0);
    // Held around the selection and the text: the big font.
    s->GetDC();
    s->SelectFont();
    s->DrawText(0, 0, 0xFFFFFF, "Wm");
    s->ReleaseDC();
    // Selected in a context of its own that is then given back: the default font.
    other->SelectFont();
    other->DrawText(0, 0, 0xFFFFFF, "Wm");
    // Text, colour and ground are the same on both, so the extra ink can only come from the larger
    // font; the margin of 50 pixels keeps a slight difference from passing.
    EXPECT_GT(Set(*s, 0xFFFF).size(), Set(*other, 0xFFFF).size() + 50);
}

TEST_F(Text, NoTextTakesNoContextAndAnEmptySurfaceDrawsNothing) {
    EXPECT_EQ(s->DrawText(0, 0, 0xFFFFFF, nullptr), 0);
    EXPECT_EQ(s->DrawText(0, 0, 0xFFFFFF, ""), 0);
    // No context may still be counted after text that is null or empty.
    EXPECT_EQ(s->m_nDCCount, 0u);
    EXPECT_EQ(s->SelectFont(), -1);  // no font made yet
    char name[256] = "x";
    EXPECT_STREQ(s->GetFontName(name), "");
    CKZSurface empty;
    // On a surface without memory, text reports 0 like any text with nothing to draw, while the
    // shapes below report -1.
    EXPECT_EQ(empty.DrawText(0, 0, 0, "text"), 0);
    EXPECT_EQ(empty.DrawRect(0, 0, 1, 1, 0), -1);
    EXPECT_EQ(empty.DrawLine(0, 0, 1, 1, 0), -1);
    EXPECT_EQ(empty.DrawCircle(0, 0, 1, 0), -1);
    // Text at any position, odd bytes included, stays on the surface.
    EXPECT_EQ(s->DrawText(-30000, 100000, 0xFFFFFF, "\xff\xfe\xc3 broken"), 0);
    EXPECT_EQ(s->DrawText(190, 55, 0xFFFFFF, "edge"), 0);
}

}  // namespace
