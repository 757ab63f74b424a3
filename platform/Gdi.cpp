// Fonts and text for the drawing-interface stand-in: fontconfig finds the font file for a
// face name, FreeType draws monochrome glyphs straight into the context's pixels.
#include "platform/Gdi.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Spans.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <strings.h>

// Holds only what was asked for. No font file is looked up until TextOutA draws with it, so a face
// that cannot be opened shows up there and not in CreateFontA.
struct GdiObject {
    std::string face;  // as the game named it
    int height = 0;
    int width = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    // Set for DefaultFont's static object, which DeleteObject must refuse because it did not come
    // from new.
    bool stock = false;
};

// Either a memory context with pixels to draw on or, with `screen` set, one that only answers
// queries. DeleteMemoryContext frees the first kind and ReleaseDC the second; each leaves the
// other alone.
struct DeviceContext {
    platform::PixelTarget target;
    bool screen = false;
    // Borrowed, not freed with the context; null stands for DefaultFont. A selected font must stay
    // alive, since TextOutA reads it at each call.
    HFONT font = nullptr;
    COLORREF textColour = 0;
    int bkMode = OPAQUE;
    // Half-open: right and bottom are the first column and row outside. CreateMemoryContext starts
    // it as the whole target, and TextOutA relies on it to stay inside the pixel buffer.
    RECT clip{};
};

namespace {

// The context's own font before the game selects one: a bold sans of 16 pixels a line.
GdiObject& DefaultFont() {
    static GdiObject font{"System", 16, 0, FW_BOLD, false, true};
    return font;
}

// ---------------------------------------------------------------- face names
struct FaceRequest {
    std::string family;
    int weight;
    bool italic;
};

bool EndsWithNoCase(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

// The installed family that stands in for a face name of the game's, with the weight and
// slant that the name itself carries ("Times New Roman Bold Italic").
FaceRequest MapFace(const char* faceName, int weight, bool italic) {
    std::string name = faceName ? faceName : "";
    // The suffixes may come in either order, so passes repeat until one strips nothing: "Times New
    // Roman Bold Italic" loses " Italic" in the first pass and " Bold" in the second.
    for (bool again = true; again;) {
        again = false;
        if (EndsWithNoCase(name, " Bold")) {
            name.resize(name.size() - 5);
            // The name can only make the font heavier; a requested weight above 700 is kept.
            weight = std::max(weight, FW_BOLD);
            again = true;
        }
        if (EndsWithNoCase(name, " Italic")) {
            name.resize(name.size() - 7);
            italic = true;
            again = true;
        }
    }
    static const std::pair<const char*, const char*> kFamilies[] = {
        {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
        {"Arial", "Liberation Sans"},            {"Helvetica", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},      {"Courier", "Liberation Mono"},
        {"System", "DejaVu Sans"},               {"", "DejaVu Sans"},
        {"굴림", "NanumGothic"},                 {"돋움", "NanumGothic"},
        {"Gulim", "NanumGothic"},                {"Dotum", "NanumGothic"},
        {"굴림체", "NanumGothicCoding"},         {"돋움체", "NanumGothicCoding"},
        {"GulimChe", "NanumGothicCoding"},       {"DotumChe", "NanumGothicCoding"},
        {"바탕", "NanumMyeongjo"},               {"바탕체", "NanumMyeongjo"},
        {"궁서", "NanumMyeongjo"},               {"궁서체", "NanumMyeongjo"},
        {"Batang", "NanumMyeongjo"},             {"BatangChe", "NanumMyeongjo"},
    };
    // The whole name must match, so the order of the table does not matter. A name not listed goes
    // to fontconfig as it is.
    for (const auto& [game, installed] : kFamilies)
        if (strcasecmp(name.c_str(), game) == 0) return {installed, weight, italic};
    return {name, weight, italic};
}

struct FontFile {
    std::string path;
    int index = 0;
};

// Answers are cached for the life of the process, an empty path for a failed lookup included, so
// fontconfig is asked once for each family, weight and slant.
FontFile MatchFile(const FaceRequest& request) {
    static std::map<std::string, FontFile> cache;
    const std::string key = request.family + "|" + std::to_string(request.weight) + "|" + (request.italic ? "i" : "r");
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FontFile result;
    if (FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
        // Just two weights are asked for: 600 and above is bold, anything lighter regular.
        FcPatternAddInteger(pattern, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // FcFontMatch expects both substitutions to be done first. It picks the nearest font, so a
        // family that is not installed can still yield a file of another one.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult res = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &res)) {
            FcChar8* file = nullptr;
            int index = 0;
            // The string belongs to the match pattern, so it is copied before FcPatternDestroy
            // frees it.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                result.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.index = index;
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    cache[key] = result;
    return result;
}

// ---------------------------------------------------------------- FreeType faces
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// Faces stay open and are shared by path and index; a failed open is cached as null. A shared face
// keeps the size last set on it, which is why TextOutA calls SetSize again for each text.
FT_Face OpenFace(const FontFile& file) {
    static std::map<std::string, FT_Face> faces;
    if (file.path.empty() || !Library()) return nullptr;
    const std::string key = file.path + "#" + std::to_string(file.index);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0) face = nullptr;
    faces[key] = face;
    return face;
}

// One face set to the size the game asked for, and where its baseline lies below the top
// of a line: a positive height is the whole line (ascent and descent), a negative one the
// character height alone, a width other than 0 the average character width.
struct SizedFace {
    FT_Face face = nullptr;
    double ascent = 0;  // pixels from the top of the line to the baseline
};

// Writes to `out` only on success. After a failure out.face is still null, which TextOutA takes as
// a fallback to pass over.
bool SetSize(FT_Face face, const GdiObject& font, SizedFace& out) {
    if (!face) return false;
    const double units = face->units_per_EM ? face->units_per_EM : 2048;
    // FreeType gives the descender as a negative number below the baseline; the sum further down
    // needs it positive.
    double ascentUnits = face->ascender, descentUnits = -face->descender;
    double avgUnits = units / 2;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        // The Windows ascent and descent of the OS/2 table win over FreeType's own, because
        // Windows measures line height by them.
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            ascentUnits = os2->usWinAscent;
            descentUnits = os2->usWinDescent;
        }
        if (os2->xAvgCharWidth > 0) avgUnits = os2->xAvgCharWidth;
    }
    const int height = font.height == 0 ? 16 : font.height;
    // With 1000 units per em, ascent 900 and descent 300, a height of 24 gives an em of 24 * 1000
    // / 1200 = 20 pixels and a baseline at 18. A height of -24 gives an em of 24 and a baseline at
    // 22.
    double em = height < 0 ? -height : height * units / std::max(1.0, ascentUnits + descentUnits);
    em = std::clamp(em, 1.0, 1000.0);
    double emWidth = em;
    // Stretches only horizontally. If the average character is 500 of 1000 units, an em of 20
    // makes it 10 pixels wide; asking for 8 gives a horizontal em of 20 * 8 / 10 = 16.
    if (font.width > 0) emWidth = std::clamp(em * font.width / std::max(1e-6, avgUnits * em / units), 1.0, 1000.0);
    // Sizes are in 64ths of a point, and at 72 dots per inch a point is one pixel.
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(emWidth * 64)),
                         static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72) != 0)
        return false;
    out.face = face;
    out.ascent = std::round(ascentUnits * em / units);
    return true;
}

// Next code point of UTF-8 text; a broken sequence yields one replacement for its first byte.
std::uint32_t NextCodePoint(const unsigned char*& p, const unsigned char* end) {
    const unsigned char c = *p++;
    if (c < 0x80) return c;
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    // These bytes also pass the 0xE0 test above but start no valid sequence.
    if (c >= 0xF8) extra = -1;
    if (extra < 0 || end - p < extra) return 0xFFFD;
    // The first byte keeps 5, 4 or 3 payload bits for 1, 2 or 3 further bytes. For EA B5 B4, 0xEA
    // gives 0xA, then 0x35 and 0x34 are shifted in to make 0xAD74.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // p still stands just after the first byte, so the bytes that follow are decoded afresh
        // and a good character among them is not lost.
        if ((p[i] & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

// Moves the top bits of an 8-bit channel into its mask, which must be one unbroken run of bits.
// With mask 0xF800, low is 11 and n is 5, so 0x84 becomes (0x84 << 11) >> 3 = 0x8400, and masking
// leaves 0x8000.
DWORD ChannelValue(BYTE c, DWORD mask) {
    // An empty mask has no lowest bit, and the search below would not end.
    if (!mask) return 0;
    int low = 0;
    while (!(mask >> low & 1)) ++low;
    int n = 0;
    while (low + n < 32 && (mask >> (low + n) & 1)) ++n;
    // Worked in 64 bits because a channel shifted to the top of a 32-bit mask can pass bit 31
    // before it is shifted back.
    const std::uint64_t v = n >= 8 ? std::uint64_t{c} << (low + n - 8) : (std::uint64_t{c} << low) >> (8 - n);
    return static_cast<DWORD>(v) & mask;
}

DWORD PixelOf(COLORREF colour, const platform::PixelTarget& t) {
    // In a one-byte format the low byte of the colour is itself the stored value; the masks are
    // not used.
    if (t.bytesPerPixel == 1) return colour & 0xFF;
    return platform::ColourToPixel(colour, t.redMask, t.greenMask, t.blueMask);
}

// Checks no bounds: x and y must already lie inside the target, so callers clip first.
void Plot(const platform::PixelTarget& t, int x, int y, DWORD pixel) {
    platform::spans::StorePixel(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch + static_cast<std::ptrdiff_t>(x) * t.bytesPerPixel,
                                t.bytesPerPixel, pixel);
}

}  // namespace

HFONT CreateFontA(int height, int width, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, LPCSTR faceName) {
    // The caller owns the font and gives it back through DeleteObject. The unnamed parameters have
    // no effect on the text.
    auto* font = new GdiObject;
    font->face = faceName ? faceName : "";
    font->height = height;
    font->width = width;
    font->weight = weight == FW_DONTCARE ? FW_NORMAL : weight;
    font->italic = italic != 0;
    return font;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!object || object->stock) return FALSE;
    delete object;
    return TRUE;
}

// With valid arguments the result is not null even the first time, so the caller can always select
// the old font again.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    if (!hdc || !object) return nullptr;
    HGDIOBJ previous = hdc->font ? hdc->font : &DefaultFont();
    hdc->font = object;
    return previous;
}

int SetBkMode(HDC hdc, int mode) {
    // 0 can mean failure because the two valid modes are 1 and 2.
    if (!hdc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    const int previous = hdc->bkMode;
    hdc->bkMode = mode;
    return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    if (!hdc) return CLR_INVALID;
    const COLORREF previous = hdc->textColour;
    // Dropping the top byte means a stored colour can never be mistaken for CLR_INVALID when it is
    // returned later.
    hdc->textColour = colour & 0x00FFFFFF;
    return previous;
}

// Can only shrink the clip: 0 to 640 cut with 600 to 700 leaves 600 to 640. A rectangle wholly
// outside leaves left >= right or top >= bottom, and TextOutA then draws nothing.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    if (!hdc) return ERROR_REGION;
    hdc->clip.left = std::max<LONG>(hdc->clip.left, left);
    hdc->clip.top = std::max<LONG>(hdc->clip.top, top);
    hdc->clip.right = std::min<LONG>(hdc->clip.right, right);
    hdc->clip.bottom = std::min<LONG>(hdc->clip.bottom, bottom);
    return hdc->clip.left < hdc->clip.right && hdc->clip.top < hdc->clip.bottom ? SIMPLEREGION : NULLREGION;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    // An empty text may come with a null pointer; it draws nothing and succeeds if the font can be
    // opened.
    if (!hdc || hdc->screen || !hdc->target.pixels || length < 0 || (length > 0 && !text)) return FALSE;
    const GdiObject& font = hdc->font ? *hdc->font : DefaultFont();
    SizedFace main;
    if (!SetSize(OpenFace(MatchFile(MapFace(font.face.c_str(), font.weight, font.italic))), font, main)) return FALSE;
    // Characters the face lacks (Hangul in a Latin face, and the reverse) come from these.
    SizedFace fallbacks[2];
    // Fallbacks are opened when a character first needs them, and tried once per call even if
    // opening fails.
    bool fallbackReady[2] = {false, false};
    const char* fallbackFamilies[2] = {"NanumGothic", "DejaVu Sans"};

    const platform::PixelTarget& t = hdc->target;
    const RECT& clip = hdc->clip;
    const DWORD pixel = PixelOf(hdc->textColour, t);
    // y is the top of the line, while glyphs are placed from the baseline.
    const double baseline = y + main.ascent;
    double penX = x;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + length;
    while (p < end) {
        const std::uint32_t cp = NextCodePoint(p, end);
        FT_Face face = main.face;
        FT_UInt glyph = FT_Get_Char_Index(face, cp);
        for (int i = 0; glyph == 0 && i < 2; ++i) {
            if (!fallbackReady[i]) {
                fallbackReady[i] = true;
                // A copy, so the selected font keeps its own height. The negative height makes
                // SetSize take it as the em size.
                GdiObject scaled = font;
                // The fallback's line height matches the main face's character height.
                scaled.height = -static_cast<int>(std::lround(main.face->size->metrics.y_ppem));
                SetSize(OpenFace(MatchFile({fallbackFamilies[i], font.weight, false})), scaled, fallbacks[i]);
            }
            if (fallbacks[i].face && (glyph = FT_Get_Char_Index(fallbacks[i].face, cp)) != 0) face = fallbacks[i].face;
        }
        // If glyph is still 0, no face has the character and `face` is the main one, so its
        // missing-glyph shape is drawn. A glyph that fails to load is skipped and takes no width.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        const int left = static_cast<int>(std::floor(penX)) + slot->bitmap_left;
        // bitmap_top counts upwards from the baseline while rows count downwards: baseline 118 and
        // bitmap_top 12 put the first row at 106.
        const int top = static_cast<int>(baseline) - slot->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row) {
            const int py = top + static_cast<int>(row);
            if (py < clip.top || py >= clip.bottom) continue;
            const unsigned char* bits = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
            for (unsigned col = 0; col < bm.width; ++col) {
                // Monochrome bitmaps pack eight pixels to a byte, leftmost in the highest bit:
                // column 10 is bit 5 of byte 1.
                const bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (bits[col >> 3] >> (7 - (col & 7))) & 1
                                                                     : bits[col] >= 128;
                const int px = left + static_cast<int>(col);
                if (ink && px >= clip.left && px < clip.right) Plot(t, px, py, pixel);
            }
        }
        // The advance is in 64ths of a pixel, so 576 is 9 pixels. It counts for clipped glyphs
        // too, which keeps later ones in place.
        penX += static_cast<double>(slot->advance.x) / 64.0;
    }
    return TRUE;
}

// Each call makes a new context that must go back through ReleaseDC.
HDC GetDC(HWND) {
    if (!platform::EnsureVideo()) return nullptr;
    auto* dc = new DeviceContext;
    dc->screen = true;
    return dc;
}

int ReleaseDC(HWND, HDC hdc) {
    if (!hdc || !hdc->screen) return 0;
    delete hdc;
    return 1;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (!hdc) return 0;
    switch (index) {
        case BITSPIXEL: return 16;  // the desktop the game sees is 5-6-5, like every surface it makes
        case PLANES: return 1;
        case HORZRES: return hdc->screen ? GetSystemMetrics(SM_CXSCREEN) : hdc->target.width;
        case VERTRES: return hdc->screen ? GetSystemMetrics(SM_CYSCREEN) : hdc->target.height;
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        default: return 0;
    }
}

// Takes the window rectangle's corner as the client origin: with the window at (100, 50), the
// point (10, 10) becomes (110, 60). On failure the point is unchanged.
BOOL ClientToScreen(HWND hwnd, POINT* point) {
    RECT r{};
    if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
    point->x += r.left;
    point->y += r.top;
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

namespace platform {

// RGB(255, 128, 0) in 5-6-5 gives 0xF800 for red, 0x0400 for green and 0 for blue, together
// 0xFC00.
DWORD ColourToPixel(COLORREF colour, DWORD redMask, DWORD greenMask, DWORD blueMask) {
    return ChannelValue(colour & 0xFF, redMask) | ChannelValue((colour >> 8) & 0xFF, greenMask) |
           ChannelValue((colour >> 16) & 0xFF, blueMask);
}

// Copies the description, not the pixels: the buffer stays the caller's and must outlive the
// drawing done through the context.
HDC CreateMemoryContext(const PixelTarget& target) {
    auto* dc = new DeviceContext;
    dc->target = target;
    dc->clip = RECT{0, 0, target.width, target.height};
    return dc;
}

void DeleteMemoryContext(HDC hdc) {
    if (hdc && !hdc->screen) delete hdc;
}

// Takes the same path as TextOutA's main face, so it names the file used there; empty when none
// was found.
std::string FontFileFor(const char* faceName, int weight, bool italic) {
    return MatchFile(MapFace(faceName, weight, italic)).path;
}

}  // namespace platform
