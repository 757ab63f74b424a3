/*
 * Draws the shared looks of the screen pictures and turns the full list of them into results in
 * memory or files on disk. The list pairs each name with a drawing function and an encoding, so a
 * picture is drawn only once its name has passed the prefix test. DemoPictures returns the drawn
 * pixels, while WriteDemoPictures encodes and stores them.
 */
#include "tools/datawriter/DemoPictures.h"

#include "tools/datawriter/DemoHeroes.h"
#include "tools/datawriter/DemoPictureParts.h"

#include <algorithm>

namespace datawriter {

Canvas Backdrop(std::uint32_t top, std::uint32_t bottom, const std::string& title) {
    Canvas c(640, 480, top);
    c.Gradient(0, 0, 640, 480, top, bottom);
    if (!title.empty()) c.TextCentred(320, 28, title, 5, kTitleColour, kInkColour);
    return c;
}

Canvas DigitStrip(int cellWidth, int cellHeight, int scale, std::uint32_t colour) {
    Canvas c(cellWidth * 10, cellHeight, kColourKey);
    // Digit d is centred in its own cell: with cells 20 wide, 3 sits at x = 70. A reader can
    // therefore find a digit at d * cellWidth.
    for (int d = 0; d < 10; ++d)
        c.TextCentred(d * cellWidth + cellWidth / 2, (cellHeight - Canvas::TextHeight(scale)) / 2,
                      std::string(1, static_cast<char>('0' + d)), scale, colour, kInkColour);
    return c;
}

Canvas Label(int width, int height, const std::string& text, int scale, std::uint32_t border, std::uint32_t face,
             std::uint32_t textColour) {
    Canvas c(width, height, kColourKey);
    // The corner size follows the height up to 10: a stage label 28 high gets 7, and from a height
    // of 40 on it stays at 10.
    c.Panel(0, 0, width, height, std::min(height / 4, 10), 3, border, face);
    c.TextCentred(width / 2, (height - Canvas::TextHeight(scale)) / 2, text, scale, textColour, kInkColour);
    return c;
}

Canvas SlotFrame(int slot, std::uint32_t border, std::uint32_t face) {
    Canvas c(kSlotWidth, kSlotHeight, kColourKey);
    c.Panel(0, 0, kSlotWidth, kSlotHeight, 12, 3, border, face);
    c.TextCentred(kSlotWidth / 2, 10, "SLOT " + std::to_string(slot), 2, 0xFFFFFF, kInkColour);
    return c;
}

// 14 pixels larger than a slot in both directions, which is 7 on each side when centred on it. The
// band takes 5 of them, leaving a gap of 2 before the slot's edge.
Canvas SlotHighlight(std::uint32_t colour) {
    Canvas c(kSlotWidth + 14, kSlotHeight + 14, kColourKey);
    c.Frame(0, 0, kSlotWidth + 14, kSlotHeight + 14, 5, colour);
    return c;
}

Canvas SlotFace(int hero, std::uint32_t ring) {
    Canvas c(60, 64, kColourKey);
    // The disc spans 1 to 59 across and 4 to 62 down, just inside the canvas. The face goes on top
    // of it, so the disc shows as the ring.
    c.Disc(30, 33, 29, ring);
    DrawHeroFace(c, 30, 35, 22, hero);
    return c;
}

Canvas StageLabel(int stage, std::uint32_t border, std::uint32_t face) {
    return Label(154, 28, "STAGE " + std::to_string(stage), 2, border, face, 0xFFFFFF);
}

namespace {

std::vector<DemoPictureFile> AllFiles() {
    std::vector<DemoPictureFile> files;
    AddMenuPictures(files);
    AddPlayPictures(files);
    AddStagePictures(files);
    return files;
}

// The comparison is case-sensitive and uses the game's backslashes. A name shorter than the prefix
// does not match, and an empty prefix matches every name.
bool Selected(const DemoPictureFile& f, const std::string& prefix) { return f.name.compare(0, prefix.size(), prefix) == 0; }

std::vector<std::uint8_t> Encode(const Picture& picture, PictureEncoding encoding) {
    BmpFormat bmp;
    switch (encoding) {
        case PictureEncoding::Bmp8RunLength: {
            const Picture indexed = Indexed(picture);
            // An empty result means the picture could not be reduced to a palette, so it is stored
            // with 16 bits instead.
            if (indexed.pixels.empty()) return Encode(picture, PictureEncoding::Bmp16);
            bmp.bitsPerPixel = 8;
            bmp.runLength = true;
            return EncodeBmp(indexed, bmp);
        }
        // Takes BmpFormat as it is by default, so a change to those defaults changes these files.
        case PictureEncoding::Bmp24: return EncodeBmp(picture, bmp);
        case PictureEncoding::Pcx8: return EncodePcx(Indexed(picture), PcxFormat{});
        case PictureEncoding::Psd: {
            PsdFormat psd;
            psd.runLength = true;
            return EncodePsd(picture, psd);
        }
        case PictureEncoding::Tga32: {
            TgaFormat tga;
            tga.depth = 32;
            tga.runLength = true;
            return EncodeTga(picture, tga);
        }
        case PictureEncoding::Jpeg: {
            JpegFormat jpeg;
            jpeg.quality = 92;
            return EncodeJpeg(picture, jpeg);
        }
        case PictureEncoding::Bmp16:
        default:
            bmp.bitsPerPixel = 16;
            bmp.bitFields = true;
            // The game copies bit-field rows in stored order, so another order would show the
            // picture upside down.
            bmp.order = RowOrder::TopDown;
            return EncodeBmp(picture, bmp);
    }
}

}  // namespace

std::vector<DemoPicture> DemoPictures(const std::string& prefix) {
    std::vector<DemoPicture> pictures;
    for (const DemoPictureFile& f : AllFiles())
        if (Selected(f, prefix)) pictures.push_back({f.name, f.draw(), f.encoding == PictureEncoding::Jpeg});
    return pictures;
}

bool WriteDemoPictures(const std::string& root, std::string& error, const std::string& prefix) {
    for (const DemoPictureFile& f : AllFiles()) {
        if (!Selected(f, prefix)) continue;
        std::string relative = f.name;
        // Done after the prefix test, which needs the game's spelling. Staff\STAFF_0000.bmp ends
        // up as Data/UI/Staff/STAFF_0000.bmp below the root.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        // The first failure ends the run, and files written before it stay on disk.
        if (!WriteDataFile(root + "/Data/UI/" + relative, Encode(f.draw(), f.encoding), error)) return false;
    }
    return true;
}

}  // namespace datawriter
