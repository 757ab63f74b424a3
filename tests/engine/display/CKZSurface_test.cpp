// Surfaces: clipped copies, keyed copies and 50% blends at every depth the game can meet,
// scaled copies, fills, locks, the BMP writer and the recovery of lost surfaces.
#include "engine/display/CKZSurface.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace {

using kztest::Get;
using kztest::MakeSurface;
using kztest::Paint;
using kztest::Pixels;

// Checks CKZSurface by painting small surfaces with known patterns, making one call and comparing
// the destination pixel by pixel with a result worked out separately. The clipped blits use a
// model made of SourcePixel, DestPixel and Apply, the scaled ones use ScaledCover, and the BMP
// tests read the written file back as bytes. The sprite tests write a file, create a frame from
// it, load its pixels with ReLoadDummy and then lose or reload the surface. The shared device
// never has a display mode set, so it has no primary surface.
class Surfaces : public kztest::Headless {
protected:
    // Surfaces are locals of the test bodies and are destroyed before this fixture member, so none
    // of them outlives the device it was made from.
    CKZDirectDraw dd;
};

// ---------------------------------------------------------------- clipped blits
enum class Op { Copy, Key, Half, HalfKey };

// One placement of the 32 x 24 source on the 64 x 48 destination. rect is used only when hasRect
// is set; otherwise the blit is given a null rectangle and takes the whole picture.
struct BlitCase {
    const char* name;
    Op op;
    int bits;
    int x, y;
    bool hasRect;
    RECT rect;
    RECT destClip;
    int expected;  // the call's result
};

// Full green in each format: five bits at shift 5 for 15 bits, six bits at shift 5 for 16, and the
// second byte for 32.
DWORD KeyOf(int bits) { return bits == 15 ? 0x03E0 : bits == 16 ? 0x07E0 : 0x0000FF00; }

// A picture whose every pixel is distinct, with a diagonal band of key pixels. At 32 bits
// the key pixels carry a fourth byte the key does not.
DWORD SourcePixel(int bits, int x, int y) {
    // At 32 bits the stored pixel is 0xAB00FF00 and the key 0x0000FF00. The keyed copy therefore
    // sees no match and copies it, while the keyed blend skips it.
    if ((x + y) % 5 == 0) return bits == 32 ? 0xAB000000u | KeyOf(bits) : KeyOf(bits);
    // Two pixels share a value only when they lie 37 columns and 3 rows apart, and the picture is
    // 32 wide. The largest value is 23 * 37 + 31 * 3 + 1 = 945, so the masks below cut nothing off
    // and no value meets the 15-bit key (992) or the 16-bit one (2016).
    const DWORD v = static_cast<DWORD>(y * 37 + x * 3 + 1);
    if (bits == 32) return 0xAB000000u | (v * 0x010203u & 0xFFFFFF);
    if (bits == 15) return v & 0x7FFF;
    return v & 0xFFFF;
}

// The offset keeps the destination apart from the source: at 15 and 16 bits its values start at
// 17185, while source values and keys end at 2016. At 32 bits the top bytes differ, 0x5C against
// 0xAB. A pixel that was copied thus always shows as changed.
DWORD DestPixel(int bits, int x, int y) {
    const DWORD v = static_cast<DWORD>(x * 11 + y * 7 + 0x4321);
    if (bits == 32) return 0x5C000000u | (v * 0x030201u & 0xFFFFFF);
    return bits == 15 ? v & 0x7FFF : v & 0xFFFF;
}

// The keyed copy leaves out pixels equal to the key; the keyed blend at 32 bits compares
// only their low three bytes with it.
DWORD Apply(Op op, int bits, DWORD s, DWORD d) {
    const bool key =
        op == Op::HalfKey && bits == 32 ? (s & 0xFFFFFF) == (KeyOf(bits) & 0xFFFFFF) : s == KeyOf(bits);
    if ((op == Op::Key || op == Op::HalfKey) && key) return d;
    if (op == Op::Copy || op == Op::Key) return s;
    // The shift moves the low bit of each channel into the top bit of the one below it, and the
    // mask removes it, so the sum cannot carry between channels. The fourth byte stays the
    // destination's.
    if (bits == 32) return (d & 0xFF000000u) | (((s >> 1) & 0x7F7F7F) + ((d >> 1) & 0x7F7F7F));
    // Both masks clear the top bit of each channel after the shift: bits 14, 9 and 4 at 15 bits,
    // and bits 15, 10 and 4 at 16.
    const DWORD m = bits == 15 ? 0x3DEF : 0x7BEF;
    return ((s >> 1) & m) + ((d >> 1) & m);
}

class ClippedBlits : public Surfaces, public ::testing::WithParamInterface<BlitCase> {};

TEST_P(ClippedBlits, EveryPixelLandsWhereTheClippingSays) {
    const BlitCase& c = GetParam();
    auto src = MakeSurface(dd, 32, 24, c.bits);
    auto dst = MakeSurface(dd, 64, 48, c.bits);
    Paint(*src, [&](int x, int y) { return SourcePixel(c.bits, x, y); });
    Paint(*dst, [&](int x, int y) { return DestPixel(c.bits, x, y); });
    src->SetColorKey(KeyOf(c.bits));
    dst->SetClipRect(&c.destClip);
    RECT rect = c.rect;
    int result = 0;
    switch (c.op) {
        case Op::Copy: result = src->Blt(dst.get(), c.x, c.y, c.hasRect ? &rect : nullptr); break;
        case Op::Key: result = src->BltKey(dst.get(), c.x, c.y, c.hasRect ? &rect : nullptr); break;
        case Op::Half: result = src->BltHalf(dst.get(), c.x, c.y, c.hasRect ? &rect : nullptr); break;
        case Op::HalfKey: result = src->BltHalfKey(dst.get(), c.x, c.y, c.hasRect ? &rect : nullptr); break;
    }
    EXPECT_EQ(result, c.expected);

    // The model: the source rectangle is cut to the picture without moving the position;
    // what then falls outside the destination's clip rectangle is dropped.
    const RECT r = c.hasRect ? c.rect : RECT{0, 0, 32, 24};
    const RECT cut{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, 32),
                   std::min<LONG>(r.bottom, 24)};
    int changed = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Maps a destination pixel back to its source pixel. The position belongs to the
            // corner of the cut rectangle: with {-6, -4, 40, 30} drawn at 20,10, source pixel 0,0
            // lands at 20,10 and not at 26,14.
            const int sx = x - c.x + cut.left, sy = y - c.y + cut.top;
            const bool covered = sx >= cut.left && sx < cut.right && sy >= cut.top && sy < cut.bottom &&
                                 x >= c.destClip.left && x < c.destClip.right && y >= c.destClip.top &&
                                 y < c.destClip.bottom;
            const DWORD before = DestPixel(c.bits, x, y);
            const DWORD want = covered ? Apply(c.op, c.bits, SourcePixel(c.bits, sx, sy), before) : before;
            const DWORD got = Get(*dst, x, y);
            if (got != before) ++changed;
            ASSERT_EQ(got, want) << c.name << " at " << x << "," << y;
        }
    }
    // Applies to the placement at x = 200, which must leave the destination untouched.
    if (c.x > 100) {
        EXPECT_EQ(changed, 0);
    }
}

// Builds every pairing of operation, depth and placement. The two copies run at 16 and 32 bits and
// the two blends at 15 as well, which makes 10 pairs times 12 placements, 120 cases.
std::vector<BlitCase> BlitCases() {
    const RECT full{0, 0, 64, 48};
    const RECT inner{5, 4, 50, 40};
    std::vector<BlitCase> out;
    const std::pair<Op, const char*> ops[] = {{Op::Copy, "copy"}, {Op::Key, "key"}, {Op::Half, "half"}, {Op::HalfKey, "halfkey"}};
    for (const auto& entry : ops) {
        const Op op = entry.first;
        for (int bits : {15, 16, 32}) {
            if ((op == Op::Copy || op == Op::Key) && bits != 16 && bits != 32) continue;
            auto add = [&](const char* name, int x, int y, bool hasRect, RECT rect, RECT clip, int expected) {
                out.push_back({name, op, bits, x, y, hasRect, rect, clip, expected});
            };
            add("inside", 10, 10, false, {}, full, 0);
            add("left-top edge", -10, -10, false, {}, full, 0);
            add("right-bottom edge", 50, 40, false, {}, full, 0);
            // Only the 8 x 6 pixels inside this clip rectangle may change, although the picture
            // reaches past all four of its sides.
            add("inner clip on every edge", 0, 0, true, RECT{0, 0, 32, 24}, RECT{12, 8, 20, 14}, 0);
            // The clip begins at 5,4 and the picture at -3,-2, so the first source pixel to appear
            // is 8,6.
            add("clip left and top", -3, -2, false, {}, inner, 0);
            add("clip right and bottom", 40, 30, false, {}, inner, 0);
            add("wider rectangle than the picture", 20, 10, true, RECT{-6, -4, 40, 30}, full, 0);
            add("part of the picture", 30, 20, true, RECT{8, 6, 20, 18}, full, 0);
            // A width of one leaves a blend nothing but its single-pixel tail.
            add("one pixel wide", 7, 3, true, RECT{4, 0, 5, 24}, full, 0);
            // A blit that is clipped away completely still counts as a success and returns 0, here
            // and in the next two placements.
            add("entirely outside", 200, 10, false, {}, full, 0);
            add("outside left", -40, 10, false, {}, full, 0);
            // Cut to the picture, this rectangle gets a right side of 32 against a left side of
            // 40. It has to be treated as empty, not as a negative width.
            add("rectangle outside the picture", 10, 10, true, RECT{40, 0, 60, 10}, full, 0);
        }
    }
    return out;
}

// The index serves as the test name because the case names hold spaces and hyphens, which gtest
// does not accept, and repeat for each operation and depth.
INSTANTIATE_TEST_SUITE_P(All, ClippedBlits, ::testing::ValuesIn(BlitCases()), [](const auto& info) {
    std::string n = std::to_string(info.index);
    return n;
});

TEST_F(Surfaces, APictureAtMinusTenLandsItsBottomRightPartInTheCorner) {
    auto src = MakeSurface(dd, 32, 32);
    auto dst = MakeSurface(dd, 640, 480);
    // Each value is the pixel's running number plus one, so it tells where the pixel came from and
    // is never the 0 of an untouched destination.
    Paint(*src, [](int x, int y) { return static_cast<DWORD>(y * 32 + x + 1); });
    EXPECT_EQ(src->Blt(dst.get(), -10, -10, nullptr), 0);
    // The first 10 rows and columns are cut off. Source pixel 10,10 holds 331 and lands in the
    // corner; 32 - 10 = 22 columns and rows remain, so index 22 is the first one left blank.
    EXPECT_EQ(Get(*dst, 0, 0), 10u * 32 + 10 + 1);
    EXPECT_EQ(Get(*dst, 21, 21), 31u * 32 + 31 + 1);
    EXPECT_EQ(Get(*dst, 22, 0), 0u);
    EXPECT_EQ(Get(*dst, 0, 22), 0u);
}

struct HalfCase {
    int bits;
    DWORD src, dst, expected;
};

class HalfValues : public Surfaces, public ::testing::WithParamInterface<HalfCase> {};

TEST_P(HalfValues, TheBlendHalvesEachChannelWithoutCarry) {
    const HalfCase& c = GetParam();
    auto src = MakeSurface(dd, 9, 3, c.bits);  // odd width: the single-pixel tail too
    auto dst = MakeSurface(dd, 9, 3, c.bits);
    Paint(*src, [&](int, int) { return c.src; });
    Paint(*dst, [&](int, int) { return c.dst; });
    EXPECT_EQ(src->BltHalf(dst.get(), 0, 0, nullptr), 0);
    for (DWORD v : Pixels(*dst)) ASSERT_EQ(v, c.expected);
}

// 0xF800 over 0x07FF gives 0x7800 + 0x03EF = 0x7BEF. 1 over 1 gives 0, since each side is halved
// and cut before the sum. At 32 bits the destination's 0x12 stays in the top byte.
INSTANTIATE_TEST_SUITE_P(All, HalfValues,
                         ::testing::Values(HalfCase{16, 0xFFFF, 0x0000, 0x7BEF}, HalfCase{15, 0x7FFF, 0x0000, 0x3DEF},
                                           HalfCase{16, 0xF800, 0x07FF, 0x7BEF}, HalfCase{32, 0xFFFFFFFF, 0x12000000, 0x127F7F7F},
                                           HalfCase{24, 0xFFFFFF, 0x000000, 0x7F7F7F}, HalfCase{16, 0x0001, 0x0001, 0x0000}));

TEST_F(Surfaces, AOnePixelWideKeyedBlendChangesOnePixelPerRow) {
    auto src = MakeSurface(dd, 4, 10);
    auto dst = MakeSurface(dd, 20, 20);
    Paint(*src, [](int, int) { return DWORD{0xFFFF}; });
    // Column 2 only, ten rows high, so the blend lands on column 5 in rows 5 to 14. White over
    // black gives 0x7BEF there.
    RECT column{2, 0, 3, 10};
    src->SetColorKey(0x07E0);
    EXPECT_EQ(src->BltHalfKey(dst.get(), 5, 5, &column), 0);
    const auto after = Pixels(*dst);
    for (int y = 0; y < 20; ++y) {
        int changed = 0;
        for (int x = 0; x < 20; ++x) changed += after[static_cast<std::size_t>(y * 20 + x)] != 0;
        EXPECT_EQ(changed, y >= 5 && y < 15 ? 1 : 0) << y;
    }
    EXPECT_EQ(Get(*dst, 5, 5), 0x7BEFu);
}

// ---------------------------------------------------------------- scaled blits
struct ScaleCase {
    const char* name;
    float scale;
    int x, y;
    int expected;       // result
    // Already cut to the 200 x 150 destination, with right and bottom exclusive.
    RECT covered;       // destination pixels that change (empty: none)
};

class ScaledBlits : public Surfaces, public ::testing::WithParamInterface<ScaleCase> {};

// The position is where the unscaled picture would have its corner, and scaling keeps the centre
// in place. At 0.5 and position 0,0 the centre stays at 50,50 and a 50 x 50 square covers 25 to
// 75.
TEST_P(ScaledBlits, CoverTheScaledRectangleAboutTheCentre) {
    const ScaleCase& c = GetParam();
    auto src = MakeSurface(dd, 100, 100);
    auto dst = MakeSurface(dd, 200, 150);
    Paint(*src, [](int, int) { return DWORD{0xFFFF}; });
    src->SetColorKey(0x07E0);
    EXPECT_EQ(src->BltScaled(dst.get(), c.x, c.y, nullptr, c.scale), c.expected) << c.name;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool in = x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
            ASSERT_EQ(Get(*dst, x, y), in ? 0xFFFFu : 0u) << c.name << " at " << x << "," << y;
        }
}

// For "clipped left" the centre is at -60 + 50 = -10 and the width is 150, so the picture spans
// -85 to 65 and 65 columns remain. The huge scales give sizes no int can hold, and 100 * 3e38 does
// not even fit a float; the result must still be the whole destination. Zero, negative and
// sub-pixel sizes draw nothing and return 0.
INSTANTIATE_TEST_SUITE_P(All, ScaledBlits,
                         ::testing::Values(ScaleCase{"half", 0.5f, 0, 0, 0, {25, 25, 75, 75}},
                                           ScaleCase{"double", 2.0f, 50, 25, 0, {0, 0, 200, 150}},
                                           ScaleCase{"one", 1.0f, 10, 20, 0, {10, 20, 110, 120}},
                                           ScaleCase{"clipped left", 1.5f, -60, 0, 0, {0, 0, 65, 125}},
                                           ScaleCase{"negative", -1.0f, 0, 0, 0, {}},
                                           ScaleCase{"zero", 0.0f, 0, 0, 0, {}},
                                           ScaleCase{"below one pixel", 1e-30f, 0, 0, 0, {}},
                                           ScaleCase{"huge", 1e30f, 0, 0, 0, {0, 0, 200, 150}},
                                           ScaleCase{"huge far away", 3e38f, -2000000000, 2000000000, 0, {0, 0, 200, 150}},
                                           ScaleCase{"tiny far away", 1e-6f, 2000000000, 0, 0, {}}));

// Objects grow and shrink their draw scale by 0.1, 0.05, 0.005 or 0.2 a step in 32-bit
// floats. At each scale they reach between 0 and 1.0 a picture covers exactly: left from
// the width scaled as a float, top and bottom from the height scaled exactly, each
// truncated toward zero.
std::vector<float> ObjectScales() {
    std::vector<float> out;
    for (float step : {0.1f, 0.05f, 0.005f, 0.2f}) {
        // The step is subtracted again and again instead of multiplied, because the rounding that
        // builds up in the float is what produces the scales to be tested.
        for (float s = 1.0f; s > 0.0f; s -= step) out.push_back(s);     // shrinking from normal size
        for (float s = step; s <= 1.0f; s += step) out.push_back(s);    // growing from nothing
    }
    return out;
}

RECT ScaledCover(int w, int h, int x, int y, float scale) {
    // The width is rounded to a float while the height below stays a double. Treating both alike
    // would move an edge by a pixel at some scales.
    const float sw = static_cast<float>(w) * scale;
    const double sh = static_cast<double>(h) * static_cast<double>(scale);
    const LONG left = static_cast<LONG>(w * 0.5 + x - sw * 0.5);
    const LONG top = static_cast<LONG>(h * 0.5 + y - sh * 0.5);
    // Right and bottom come from the cut corner plus the cut size, not from cutting their sum. A
    // width of 50 at x = 10 and scale 0.25 starts at 28.75 and is 12.5 wide: 28 + 12 = 40, where
    // the sum 41.25 would give 41.
    return {left, top, left + static_cast<LONG>(sw), top + static_cast<LONG>(sh)};
}

TEST_F(Surfaces, ScaledCopiesAtTheObjectsScalesCoverTheirRectangleExactly) {
    struct Frame {
        int w, h, x, y;
    };
    // Inside the picture, and over its top-left edge (negative sides truncate toward zero).
    const Frame frames[] = {{100, 100, 40, 20}, {80, 120, 10, 15}, {150, 50, 20, 90}, {50, 30, -20, -12}};
    auto dst = MakeSurface(dd, 200, 150);
    int heightsAFloatWouldMove = 0;
    for (const Frame& f : frames) {
        auto src = MakeSurface(dd, f.w, f.h);
        Paint(*src, [](int, int) { return DWORD{0xFFFF}; });
        src->SetColorKey(0x07E0);
        for (float scale : ObjectScales()) {
            SCOPED_TRACE(testing::Message() << f.w << " x " << f.h << " at scale " << std::setprecision(9) << scale);
            const double exact = static_cast<double>(f.h) * scale;
            // Counts the scales at which a height rounded to a float would change the number of
            // rows or shift the top edge. If there were none, the test could not tell the two ways
            // of computing apart.
            heightsAFloatWouldMove += std::trunc(exact) != std::trunc(static_cast<float>(exact)) ||
                                      std::trunc(f.h * 0.5 + f.y - exact * 0.5) !=
                                          std::trunc(f.h * 0.5 + f.y - static_cast<float>(exact) * 0.5);
            const RECT r = ScaledCover(f.w, f.h, f.x, f.y, scale);
            const RECT want{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, 200),
                            std::min<LONG>(r.bottom, 150)};
            dst->Clear(0);
            EXPECT_EQ(src->BltScaled(dst.get(), f.x, f.y, nullptr, scale), 0);
            const std::vector<DWORD> px = Pixels(*dst);
            int wrong = 0;
            for (int y = 0; y < 150; ++y)
                for (int x = 0; x < 200; ++x) {
                    const bool in = x >= want.left && x < want.right && y >= want.top && y < want.bottom;
                    // The counter goes up for each wrong pixel, but only the first one is
                    // reported, so a shifted picture does not print thousands of failures.
                    if (px[static_cast<std::size_t>(y) * 200 + x] != (in ? 0xFFFFu : 0u) && ++wrong == 1)
                        ADD_FAILURE() << "pixel " << x << "," << y << " of {" << want.left << ", " << want.top
                                      << ", " << want.right << ", " << want.bottom << "}";
                }
            // Stops the test at the first scale that goes wrong.
            ASSERT_EQ(wrong, 0);
        }
    }
    // The table holds scales at which a height rounded through a float moves the picture.
    EXPECT_GT(heightsAFloatWouldMove, 20);
}

TEST_F(Surfaces, AScaleOfOneDrawsWhatTheKeyedCopyDraws) {
    auto src = MakeSurface(dd, 31, 17);
    auto a = MakeSurface(dd, 64, 48);
    auto b = MakeSurface(dd, 64, 48);
    Paint(*src, [](int x, int y) { return (x + y) % 3 ? static_cast<DWORD>(x * 100 + y) : DWORD{0x07E0}; });
    src->SetColorKey(0x07E0);
    // The 26 x 14 part is drawn at -5,40, so it is clipped at the left and, since 40 + 14 is more
    // than 48, at the bottom. Both paths have to clip alike as well as skip the same key pixels.
    RECT part{3, 2, 29, 16};
    src->BltKey(a.get(), -5, 40, &part);
    src->BltScaled(b.get(), -5, 40, &part, 1.0f);
    EXPECT_EQ(Pixels(*a), Pixels(*b));
}

// ---------------------------------------------------------------- fills, clip, locks
TEST_F(Surfaces, FillsAreClippedAndClearIsNot) {
    auto s = MakeSurface(dd, 40, 30);
    RECT clip{-5, -5, 1000, 1000};
    // A clip rectangle larger than the surface is cut to it, so later blits can rely on m_rcClip
    // for their bounds.
    s->SetClipRect(&clip);
    EXPECT_EQ(s->m_rcClip.left, 0);
    EXPECT_EQ(s->m_rcClip.right, 40);
    EXPECT_EQ(s->m_rcClip.bottom, 30);
    clip = RECT{10, 5, 30, 20};
    s->SetClipRect(&clip);
    // The arguments are left, top, right and bottom. Cut by the clip {10, 5, 30, 20}, this fill
    // leaves columns 10 to 14 and rows 5 to 7.
    EXPECT_EQ(s->FillRect(-10, -10, 15, 8, 0x1234), 0);
    EXPECT_EQ(s->FillRect(30, 0, 40, 30, 0x5678), 0);  // misses the clip rectangle
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(Get(*s, x, y), x >= 10 && x < 15 && y >= 5 && y < 8 ? 0x1234u : 0u);
    s->Clear(0xABCD);
    for (DWORD v : Pixels(*s)) ASSERT_EQ(v, 0xABCDu);
}

TEST_F(Surfaces, LocksAndDeviceContextsNestAndAnUnmatchedReleaseIsRefused) {
    auto s = MakeSurface(dd, 8, 8);
    // The count is unsigned, so a release without a lock has to be refused before it is lowered;
    // otherwise it would wrap round and the surface would look locked.
    EXPECT_EQ(s->Unlock(), DDERR_NOTLOCKED);
    EXPECT_EQ(s->m_nLockCount, 0u);
    EXPECT_EQ(s->Lock(), 1);
    EXPECT_EQ(s->Lock(), 2);
    EXPECT_EQ(s->Lock(), 3);
    EXPECT_EQ(s->m_pSurface->m_locks, 1);  // only the first lock locked
    // Unlock returns the number of locks still held, and the surface itself is unlocked only when
    // that reaches 0.
    EXPECT_EQ(s->Unlock(), 2);
    EXPECT_EQ(s->Unlock(), 1);
    EXPECT_EQ(s->m_pSurface->m_locks, 1);
    EXPECT_EQ(s->Unlock(), 0);
    EXPECT_EQ(s->m_pSurface->m_locks, 0);
    EXPECT_LT(s->Unlock(), 0);
    EXPECT_EQ(s->m_nLockCount, 0u);

    EXPECT_EQ(s->ReleaseDC(), -1);
    EXPECT_EQ(s->m_nDCCount, 0u);
    HDC first = s->GetDC();
    ASSERT_NE(first, nullptr);
    // A nested GetDC hands out the same handle again. ReleaseDC returns 0 for the inner and the
    // outer release alike, so the handle, which stays set until the last release, tells whether
    // one is still held.
    EXPECT_EQ(s->GetDC(), first);
    EXPECT_EQ(s->ReleaseDC(), 0);
    EXPECT_EQ(s->m_hDC, first);
    EXPECT_EQ(s->ReleaseDC(), 0);
    EXPECT_EQ(s->m_hDC, nullptr);
    EXPECT_EQ(s->ReleaseDC(), -1);
}

TEST_F(Surfaces, AnEmptySurfaceRefusesEverything) {
    CKZSurface s;
    CKZSurface d;
    EXPECT_EQ(s.Lock(), -1);
    EXPECT_EQ(s.Unlock(), -1);
    EXPECT_EQ(s.GetDC(), nullptr);
    EXPECT_EQ(s.ReleaseDC(), -1);
    EXPECT_EQ(s.Blt(&d, 0, 0, nullptr), -1);
    EXPECT_EQ(s.BltScaled(&d, 0, 0, nullptr, 1.0f), -1);
    EXPECT_EQ(s.FillRect(0, 0, 1, 1, 0), -1);
    EXPECT_EQ(s.SetColorKey(0), -1);
    EXPECT_EQ(s.Restore(), -1);
    // Clear is not checked for a result here; it only has to get through without a surface.
    s.Clear(0);
    EXPECT_EQ(s.SelectPixelFuncs(), 0);
}

TEST_F(Surfaces, PixelFormatsAreReadFromTheSurface) {
    const std::pair<int, int> cases[] = {{8, 8}, {15, 15}, {16, 16}, {24, 24}, {32, 32}};
    for (auto [bits, want] : cases) {
        auto s = MakeSurface(dd, 4, 4, bits);
        PixelFormat f{};
        s->GetPixelFormat(&f);
        EXPECT_EQ(f.bitsPerPixel, want);
        // The result is the depth minus 8, so 16 bits give 8. An 8-bit surface gives 0, the same
        // value an empty surface returns.
        EXPECT_EQ(s->SelectPixelFuncs(), want - 8);
        if (bits == 16) {
            // The mask applies after shifting down: six bits of green give 0x3F, found at shift 5.
            EXPECT_EQ(f.greenMask, 0x3F);
            EXPECT_EQ(f.greenShift, 5);
            EXPECT_EQ(f.redShift, 11);
        }
    }
}

// ---------------------------------------------------------------- colours
TEST_F(Surfaces, ColoursBecomeThePixelValuesOfEachFormat) {
    struct Case {
        int bits;
        COLORREF colour;
        DWORD pixel;
    };
    // A COLORREF keeps red in its low byte, so 0x0000FF turns into 0xF800 and, at 32 bits,
    // 0x123456 into 0x563412. Channels are cut, not rounded: 0x80 gives 16, 32 and 16, together
    // 0x8410. At 8 bits the value passes through unchanged.
    const Case cases[] = {
        {16, 0x00FF00, 0x07E0}, {16, 0xFFFFFF, 0xFFFF}, {16, 0x0000FF, 0xF800}, {16, 0xFF0000, 0x001F},
        {16, 0x808080, 0x8410}, {15, 0x00FF00, 0x03E0}, {15, 0x0000FF, 0x7C00}, {15, 0xFFFFFF, 0x7FFF},
        {32, 0x123456, 0x563412}, {24, 0x00FF00, 0x00FF00}, {8, 0x123456, 0x123456},
    };
    for (const Case& c : cases) {
        auto s = MakeSurface(dd, 2, 2, c.bits);
        EXPECT_EQ(dd.ConvertColor(c.colour, s.get()), c.pixel) << c.bits << " " << std::hex << c.colour;
    }
}

// ---------------------------------------------------------------- the BMP writer
std::string Slurp(const std::string& path) {
    // Binary mode keeps the byte counts exact. A file that cannot be opened gives an empty string,
    // which the size checks then catch.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads four bytes, lowest first. Each goes through uint8_t because a signed char above 0x7F would
// spread its sign over the higher bytes, and the last is widened before the shift so that it does
// not overflow an int.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

TEST_F(Surfaces, AScreenshotOfAFullScreenIsNineHundredThousandBytes) {
    auto s = MakeSurface(dd, 640, 480);
    EXPECT_EQ(s->SaveBMP("shot.bmp"), 1);
    const std::string b = Slurp("shot.bmp");
    // A row takes 640 * 3 = 1920 bytes, already a multiple of 4, so 480 rows and the 54 header
    // bytes make 921654.
    EXPECT_EQ(b.size(), 921654u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), 921654u);
    EXPECT_EQ(U32(b, 10), 54u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 640u);
    EXPECT_EQ(U32(b, 22), 480u);
    // Two 16-bit fields read at once: one plane in the low half and 24 bits per pixel in the high
    // half.
    EXPECT_EQ(U32(b, 26), 1u | 24u << 16);
    EXPECT_EQ(U32(b, 30), 0u);
    EXPECT_EQ(U32(b, 38), 10000u);
    EXPECT_EQ(U32(b, 42), 10000u);
}

struct BmpCase {
    int bits;
    DWORD pixel;
    std::uint8_t blue, green, red;
};

class BmpChannels : public Surfaces, public ::testing::WithParamInterface<BmpCase> {};

TEST_P(BmpChannels, RowsRunBottomUpInBlueGreenRedWithPadding) {
    const BmpCase& c = GetParam();
    auto s = MakeSurface(dd, 3, 2, c.bits);  // 9 bytes of pixels and 3 of padding a row
    // One coloured pixel in the middle of the bottom row is enough to show the row order, the
    // channel order and the padding.
    Paint(*s, [&](int x, int y) { return y == 1 && x == 1 ? c.pixel : 0; });
    ASSERT_EQ(s->SaveBMP("dir\\Shot.BMP") , -2);  // no folder: no file
    ASSERT_EQ(s->SaveBMP("shot.bmp"), 1);
    const std::string b = Slurp("shot.bmp");
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    // The bottom row comes first; its middle pixel holds the colour.
    const std::string row = b.substr(54, 12);
    EXPECT_EQ(static_cast<std::uint8_t>(row[3]), c.blue);
    EXPECT_EQ(static_cast<std::uint8_t>(row[4]), c.green);
    EXPECT_EQ(static_cast<std::uint8_t>(row[5]), c.red);
    EXPECT_EQ(row.substr(9), std::string(3, '\0'));
    // The second stored row is the top one and has to be all black, padding included.
    EXPECT_EQ(b.substr(66, 12), std::string(12, '\0'));
}

// Five- and six-bit channels are widened by a shift alone, so full red is 31 << 3 = 248 and full
// green at 16 bits is 63 << 2 = 252, never 255.
INSTANTIATE_TEST_SUITE_P(All, BmpChannels,
                         ::testing::Values(BmpCase{16, 0xF800, 0, 0, 248}, BmpCase{16, 0x07E0, 0, 252, 0},
                                           BmpCase{16, 0x001F, 248, 0, 0}, BmpCase{15, 0x7C00, 0, 0, 248},
                                           BmpCase{15, 0x03E0, 0, 248, 0}, BmpCase{32, 0xFF112233, 0x33, 0x22, 0x11},
                                           BmpCase{24, 0x445566, 0x66, 0x55, 0x44}));

TEST_F(Surfaces, OddWidthsPadEachRow) {
    // 641 * 3 = 1923 bytes, padded to 1924.
    auto s = MakeSurface(dd, 641, 2);
    ASSERT_EQ(s->SaveBMP("wide.bmp"), 1);
    EXPECT_EQ(Slurp("wide.bmp").size(), 54u + 2 * 1924);
}

TEST_F(Surfaces, APictureThatCannotBeConvertedLeavesNoFile) {
    auto s = MakeSurface(dd, 4, 4, 8);
    EXPECT_EQ(s->SaveBMP("eight.bmp"), -4);  // no primary surface on this device to take colours from
    auto odd = MakeSurface(dd, 4, 4, 16);
    // Changes the depth on the finished surface, since the writer takes its format from there.
    odd->m_pSurface->m_format.dwRGBBitCount = 12;  // a depth the writer does not know
    EXPECT_LT(odd->SaveBMP("odd.bmp"), 0);
    // A failed save must not leave a partly written file behind.
    EXPECT_EQ(GetFileAttributesA("eight.bmp"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA("odd.bmp"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(s->SaveBMP(nullptr), -1);
}

// ---------------------------------------------------------------- lost surfaces
// A sprite file: some leading bytes, then one frame: the 76-byte header (byte count, width,
// height, ...) and its 16-bit pixels, counted with `extra` bytes more than they take.
std::string SpriteFile(int width, int height, int lead, const std::function<std::uint16_t(int, int)>& f,
                       int extra = 0) {
    std::string b(static_cast<std::size_t>(lead), 'x');
    std::string header(76, '\0');
    // Only the first number takes extra into account. With -1 the header claims one byte too few
    // while all the pixels are still written; with a positive value filler bytes follow the
    // pixels.
    const std::int32_t numbers[3] = {width * height * 2 + extra, width, height};
    std::memcpy(header.data(), numbers, sizeof numbers);
    b += header;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint16_t v = f(x, y);
            b.append(reinterpret_cast<const char*>(&v), 2);
        }
    b.append(static_cast<std::size_t>(std::max(extra, 0)), '\x77');
    return b;
}

class LostSurfaces : public Surfaces, public ::testing::WithParamInterface<int> {};

TEST_P(LostSurfaces, AKeyedBlitOfALostSpriteFrameRestoresItAndThePictureComesBack) {
    const int mirror = GetParam();
    // Every fourth column holds the key. The other values are distinct because y stays below 16,
    // so a wrong row or a missed mirroring cannot go unnoticed.
    auto pattern = [](int x, int y) { return static_cast<std::uint16_t>(x % 4 == 0 ? 0x07E0 : 0x100 + x * 16 + y); };
    // Written with slashes and capitals but opened below with backslashes and small letters, so
    // the file lookup has to accept both.
    WriteFile("Data/Spr/Hero_A01.spr", SpriteFile(12, 6, 100, pattern));
    CKZSurface frame;
    // 100 is the offset of the frame header in the file and must match the leading bytes written
    // above. The surface keeps name, offset and mirroring, which is all it needs to rebuild itself
    // later.
    ASSERT_EQ(frame.CreateFromSprite(&dd, 12, 6, "Data\\Spr\\hero_a01.spr", 100, mirror, 1), 0);
    ASSERT_EQ(frame.ReLoadDummy(12, 6), 0);  // what the sprite loader does: the frame's pixels
    frame.SetColorKey(0x07E0);
    auto dst = MakeSurface(dd, 20, 10);
    const auto before = Pixels(frame);

    // A copy of the memory, taken to prove that the loss destroyed the picture; otherwise the
    // comparison after the restore would mean nothing.
    const std::vector<std::uint8_t> memory = frame.m_pSurface->m_pixels;
    platform::test::LoseSurface(frame.m_pSurface);
    EXPECT_NE(frame.m_pSurface->m_pixels, memory) << "the lost memory is scrambled";
    EXPECT_EQ(frame.BltKey(dst.get(), 2, 2, nullptr), 0);  // restored and reloaded; nothing drawn this time
    EXPECT_EQ(frame.m_pSurface->IsLost(), DD_OK);
    EXPECT_EQ(Pixels(frame), before);
    EXPECT_EQ(frame.BltKey(dst.get(), 2, 2, nullptr), 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) {
            // Mirrored, column 0 shows the file's column 11. Key pixels leave the destination at
            // 0.
            const std::uint16_t p = pattern(mirror ? 11 - x : x, y);
            ASSERT_EQ(Get(*dst, x + 2, y + 2), p == 0x07E0 ? 0u : p);
        }
}

INSTANTIATE_TEST_SUITE_P(Both, LostSurfaces, ::testing::Values(0, 1));

TEST_F(Surfaces, AnEmptySurfaceThatWasLostComesBackWithoutAPicture) {
    auto s = MakeSurface(dd, 8, 8);
    platform::test::LoseSurface(s->m_pSurface);
    EXPECT_EQ(s->Lock(), 1);  // restored on the way; there is no file to reload
    s->Unlock();
    // The surface was not made from a file, so a restore brings back the memory but reports -2 for
    // the missing picture.
    EXPECT_EQ(s->Restore(), -2);
    EXPECT_EQ(s->ReloadImage("Data\\UI\\missing.bmp"), -2);
}

// A frame whose byte count is larger than its pixels is rebuilt from its pixels, which come first.
TEST_F(Surfaces, ASpriteFrameCountingMoreBytesThanItsPixelsIsRebuilt) {
    auto pattern = [](int x, int y) { return static_cast<std::uint16_t>(0x200 + x * 16 + y); };
    // The pixels take 5 * 3 * 2 = 30 bytes and the header counts 39. The spare 9 bytes must not
    // end up in the picture.
    WriteFile("big.spr", SpriteFile(5, 3, 20, pattern, 9));
    CKZSurface frame;
    ASSERT_EQ(frame.CreateFromSprite(&dd, 5, 3, "big.spr", 20, 0, 1), 0);
    ASSERT_EQ(frame.ReLoadDummy(5, 3), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(Get(frame, x, y), pattern(x, y)) << x << "," << y;
    // One byte short of its pixels, it is not.
    WriteFile("short.spr", SpriteFile(5, 3, 0, pattern, -1));
    CKZSurface cut;
    // Creating the frame succeeds even with a bad file, as the header is only judged when the
    // pixels are loaded. Here it counts 29 bytes where 30 are needed.
    ASSERT_EQ(cut.CreateFromSprite(&dd, 5, 3, "short.spr", 0, 0, 1), 0);
    EXPECT_EQ(cut.ReLoadDummy(5, 3), -1);
}

TEST_F(Surfaces, ASpriteFrameWhoseFileChangedIsNotRebuiltFromBadNumbers) {
    WriteFile("a.spr", SpriteFile(4, 4, 0, [](int, int) { return std::uint16_t{1}; }));
    CKZSurface frame;
    // The file holds a 4 x 4 frame while 8 x 8 is asked for. Reading on would run past its 32
    // bytes of pixels, so the load is refused.
    ASSERT_EQ(frame.CreateFromSprite(&dd, 8, 8, "a.spr", 0, 0, 1), 0);
    EXPECT_EQ(frame.ReLoadDummy(8, 8), -1);
    CKZSurface past;
    // The offset lies far beyond the end of a 108-byte file, so there is no header to read.
    ASSERT_EQ(past.CreateFromSprite(&dd, 4, 4, "a.spr", 1 << 20, 0, 1), 0);
    EXPECT_EQ(past.ReLoadDummy(4, 4), -1);
}

TEST_F(Surfaces, ASpriteFileThatDisappearedEndsTheGame) {
    CKZSurface frame;
    // Creation does not need the file, so its absence shows only at the restore, which ends the
    // process with the file's name in the message.
    ASSERT_EQ(frame.CreateFromSprite(&dd, 4, 4, "gone.spr", 0, 0, 1), 0);
    EXPECT_EXIT(frame.Restore(), ::testing::ExitedWithCode(1), "gone.spr");
}

TEST_F(Surfaces, PicturesThatNoDecoderReadsAreReportedMissing) {
    WriteFile("Data/UI/MA_BG.bmp", "not a picture");
    CKZSurface s;
    EXPECT_EQ(s.LoadImage(&dd, nullptr, 1), -1);
    // -2 stands for a file that exists but cannot be decoded, -1 above for no name at all. In both
    // cases the surface stays empty.
    EXPECT_EQ(s.LoadImage(&dd, "Data\\UI\\MA_BG.bmp", 1), -2);
    EXPECT_EQ(s.m_pSurface, nullptr);
}

}  // namespace
