// Keyed copies of 16-bit pictures at least 128 pixels wide go by runs of non-key pixels that
// the picture keeps between copies. Many random wide copies against a per-pixel model, with
// the picture and its key changed between them in every way a picture can change; and scaled
// keyed copies at 16 bits against the same copies at 32 bits, which go pixel by pixel.
#include "engine/display/CKZSurface.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"
#include "tests/support/Random.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using kztest::MakeSurface;
using kztest::Paint;
using kztest::Pixels;

class KeyedCopies : public kztest::Headless {
protected:
    CKZDirectDraw dd;
};

using kztest::Random;

// The colours pictures are made of; the key is always one of them, so every key change
// turns some runs into gaps and some gaps into runs.
constexpr DWORD kColours[] = {0x07E0, 0x0000, 0xF81F, 0x1234, 0xFFFF};
DWORD AnyColour(Random& rng) {
    return rng.Below(3) ? kColours[rng.Below(5)] : static_cast<DWORD>(rng.Next() & 0xFFFF);
}

// Rows of stretches 1 to 40 pixels long, each one colour, so runs begin and end everywhere.
void PaintStretches(CKZSurface& s, Random& rng) {
    std::vector<DWORD> px(static_cast<std::size_t>(s.m_nWidth) * s.m_nHeight);
    for (int y = 0; y < s.m_nHeight; ++y)
        for (int x = 0; x < s.m_nWidth;) {
            const int n = std::min(rng.Between(1, 40), s.m_nWidth - x);
            const DWORD c = AnyColour(rng);
            for (int i = 0; i < n; ++i) px[static_cast<std::size_t>(y) * s.m_nWidth + x + i] = c;
            x += n;
        }
    Paint(s, [&](int x, int y) { return px[static_cast<std::size_t>(y) * s.m_nWidth + x]; });
}

RECT AnyRect(Random& rng, int w, int h) {
    const LONG left = rng.Between(-20, w - 1), top = rng.Between(-10, h - 1);
    return {left, top, left + rng.Between(1, w + 30), top + rng.Between(1, h + 20)};
}

// What a keyed copy of `src` (its pixels `sp`, key `key`) at (x, y) makes of `before`: the
// source rectangle is cut to the source's clip rectangle without moving the position; what
// then falls outside the destination's clip rectangle is dropped; key pixels are skipped.
std::vector<DWORD> ModelCopy(const std::vector<DWORD>& before, int dw, const RECT& destClip, const std::vector<DWORD>& sp,
                             int sw, const RECT& srcClip, DWORD key, int x, int y, const RECT& rect) {
    std::vector<DWORD> out = before;
    const RECT cut{std::max(rect.left, srcClip.left), std::max(rect.top, srcClip.top),
                   std::min(rect.right, srcClip.right), std::min(rect.bottom, srcClip.bottom)};
    for (int dy = destClip.top; dy < destClip.bottom; ++dy)
        for (int dx = destClip.left; dx < destClip.right; ++dx) {
            const int sx = dx - x + cut.left, sy = dy - y + cut.top;
            if (sx < cut.left || sx >= cut.right || sy < cut.top || sy >= cut.bottom) continue;
            const DWORD v = sp[static_cast<std::size_t>(sy) * sw + sx];
            if (v != key) out[static_cast<std::size_t>(dy) * dw + dx] = v;
        }
    return out;
}

// Every way the picture or its key can change between two copies.
enum class Change {
    None,             // the same picture again: the kept runs serve
    PixelsUnderLock,  // single pixels written between a lock and its unlock
    Fill,             // a filled rectangle
    CopiedOver,       // another picture copied over part of it
    KeyedCopiedOver,  // another wide picture keyed over it (by its own runs)
    ScaledOver,       // another picture scaled over it
    Text,             // text drawn through its device context
    NewKey,           // another colour of the picture becomes the key
    SameKey,          // the key set again to what it was
    LostAndRestored,  // its memory lost (scrambled) and the surface restored
    Count
};

const char* Name(Change c) {
    static const char* const names[] = {"none", "pixels under a lock", "fill", "copied over", "keyed copied over",
                                        "scaled over", "text", "new key", "same key", "lost and restored"};
    return names[static_cast<int>(c)];
}

TEST_F(KeyedCopies, WideKeyedCopiesFollowEveryChangeOfThePictureAndItsKey) {
    constexpr int kSrcW = 300, kSrcH = 40, kDstW = 360, kDstH = 90;
    Random rng{0x2545F491u};
    auto src = MakeSurface(dd, kSrcW, kSrcH);
    auto other = MakeSurface(dd, 200, 30);
    auto dst = MakeSurface(dd, kDstW, kDstH);
    PaintStretches(*src, rng);
    PaintStretches(*other, rng);
    other->SetColorKey(0x0000);
    DWORD key = 0x07E0;
    src->SetColorKey(key);

    int byRuns = 0;  // copies whose clipped source is wide enough for the runs
    int changes[static_cast<int>(Change::Count)] = {};
    for (int i = 0; i < 600; ++i) {
        const auto change = static_cast<Change>(i < 20 ? i % static_cast<int>(Change::Count)
                                                       : rng.Below(static_cast<int>(Change::Count)));
        ++changes[static_cast<int>(change)];
        switch (change) {
            case Change::None: break;
            case Change::PixelsUnderLock: {
                src->Lock();
                for (int n = rng.Between(1, 30); n > 0; --n)
                    src->PutPixel(rng.Below(kSrcW), rng.Below(kSrcH), rng.Below(2) ? key : AnyColour(rng));
                src->Unlock();
                break;
            }
            case Change::Fill: {
                const RECT r = AnyRect(rng, kSrcW, kSrcH);
                src->FillRect(r.left, r.top, r.right, r.bottom, rng.Below(2) ? key : AnyColour(rng));
                break;
            }
            case Change::CopiedOver: {
                RECT r = AnyRect(rng, 200, 30);
                other->Blt(src.get(), rng.Between(-50, kSrcW), rng.Between(-20, kSrcH), &r);
                break;
            }
            case Change::KeyedCopiedOver: other->BltKey(src.get(), rng.Between(-50, 150), rng.Between(-20, kSrcH), nullptr); break;
            case Change::ScaledOver:
                other->BltScaled(src.get(), rng.Between(0, kSrcW), rng.Between(0, kSrcH), nullptr, 0.25f * rng.Between(1, 6));
                break;
            case Change::Text:
                src->DrawText(rng.Between(-10, kSrcW - 20), rng.Between(-10, kSrcH - 5), RGB(0, 255, 0), "WIDE 16");
                break;
            case Change::NewKey:
                key = kColours[rng.Below(5)];
                src->SetColorKey(key);
                break;
            case Change::SameKey: src->SetColorKey(key); break;
            case Change::LostAndRestored:
                platform::test::LoseSurface(src->m_pSurface);
                src->Restore();  // no file to reload: the scrambled memory stays
                break;
            case Change::Count: break;
        }

        // Now and then the source and destination clip rectangles narrow the copy.
        RECT srcClip{0, 0, kSrcW, kSrcH}, destClip{0, 0, kDstW, kDstH};
        if (rng.Below(4) == 0) srcClip = RECT{rng.Between(0, 40), rng.Between(0, 8), rng.Between(200, kSrcW), rng.Between(30, kSrcH)};
        if (rng.Below(3) == 0) destClip = RECT{rng.Between(0, 30), rng.Between(0, 20), rng.Between(250, kDstW), rng.Between(50, kDstH)};
        src->SetClipRect(&srcClip);
        dst->SetClipRect(&destClip);
        srcClip = src->m_rcClip;
        destClip = dst->m_rcClip;

        // Mostly wide rectangles with a left edge anywhere in the picture, sometimes the whole.
        const bool whole = rng.Below(5) == 0;
        RECT rect{rng.Between(-5, 120), rng.Between(-3, 20), 0, 0};
        rect.right = rect.left + rng.Between(128, kSrcW);
        rect.bottom = rect.top + rng.Between(1, kSrcH);
        const int x = rng.Between(-60, 120), y = rng.Between(-20, 60);
        const RECT modelRect = whole ? RECT{0, 0, kSrcW, kSrcH} : rect;
        if (std::min(modelRect.right, srcClip.right) - std::max(modelRect.left, srcClip.left) >= 128) ++byRuns;

        if (rng.Below(8) == 0) dst->Clear(static_cast<DWORD>(rng.Next() & 0xFFFF));
        const std::vector<DWORD> before = Pixels(*dst);
        const std::vector<DWORD> want =
            ModelCopy(before, kDstW, destClip, kztest::UnlockedPixels(*src), kSrcW, srcClip, key, x, y, modelRect);
        ASSERT_EQ(src->BltKey(dst.get(), x, y, whole ? nullptr : &rect), 0);
        const std::vector<DWORD> got = Pixels(*dst);
        for (std::size_t p = 0; p < got.size(); ++p)
            ASSERT_EQ(got[p], want[p]) << "copy " << i << " after " << Name(change) << ": pixel "
                                       << p % kDstW << "," << p / kDstW << " (at " << x << "," << y << ")";
    }
    EXPECT_GT(byRuns, 400);
    for (int c = 0; c < static_cast<int>(Change::Count); ++c) EXPECT_GT(changes[c], 20) << Name(static_cast<Change>(c));
}

// Scaled keyed copies at 16 bits gather each source row and key it in by vectors; at 32 bits
// they go pixel by pixel. The same pictures (16-bit values at both depths) scaled the same way
// must give the same pixels.
TEST_F(KeyedCopies, ScaledKeyedCopiesAt16BitsDrawWhatThePixelByPixelCopyAt32BitsDraws) {
    Random rng{0x6A09E667u};
    int enlarged = 0, reduced = 0;
    for (int i = 0; i < 300; ++i) {
        const int w = rng.Between(1, 150), h = rng.Between(1, 60);
        auto src16 = MakeSurface(dd, w, h, 16), src32 = MakeSurface(dd, w, h, 32);
        auto dst16 = MakeSurface(dd, 200, 120, 16), dst32 = MakeSurface(dd, 200, 120, 32);
        PaintStretches(*src16, rng);
        const std::vector<DWORD> picture = Pixels(*src16);
        Paint(*src32, [&](int x, int y) { return picture[static_cast<std::size_t>(y) * w + x]; });
        const std::uint32_t back = rng.Next();
        Paint(*dst16, [&](int x, int y) { return static_cast<DWORD>((back + x * 7 + y * 13) & 0xFFFF); });
        Paint(*dst32, [&](int x, int y) { return static_cast<DWORD>((back + x * 7 + y * 13) & 0xFFFF); });
        const DWORD key = kColours[rng.Below(5)];
        src16->SetColorKey(key);
        src32->SetColorKey(key);
        if (rng.Below(3) == 0) {
            const RECT clip{rng.Between(0, 50), rng.Between(0, 30), rng.Between(100, 200), rng.Between(60, 120)};
            dst16->SetClipRect(&clip);
            dst32->SetClipRect(&clip);
        }
        const float scale = rng.Below(6) == 0 ? 1.0f : 0.05f * static_cast<float>(rng.Between(1, 80));
        (scale > 1.0f ? enlarged : reduced) += scale != 1.0f;
        const int x = rng.Between(-100, 180), y = rng.Between(-60, 110);
        RECT part = AnyRect(rng, w, h);
        RECT* rect = rng.Below(2) ? &part : nullptr;
        RECT part32 = part;
        ASSERT_EQ(src16->BltScaled(dst16.get(), x, y, rect, scale),
                  src32->BltScaled(dst32.get(), x, y, rect ? &part32 : nullptr, scale));
        ASSERT_EQ(Pixels(*dst16), Pixels(*dst32)) << "case " << i << ": " << w << "x" << h << " at " << x << ","
                                                  << y << " scaled by " << scale;
    }
    EXPECT_GT(enlarged, 100);
    EXPECT_GT(reduced, 50);
}

}  // namespace
