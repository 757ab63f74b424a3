// The builders behind the demo tree's screen pictures, one per file, in three groups: the
// menu screens (main menu, options, load game), the screens of play (character select,
// loading pictures, game over, staff roll, score) and the stage's heads-up display.
#pragma once

#include "tools/datawriter/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datawriter {

// How a picture file is stored. Bmp16 is a 5-6-5 BMP with its top row first (exact colours for
// a 16-bit screen; the game copies bit-field rows in the order they are stored); Bmp8RunLength
// falls back to Bmp16 for a picture of more than 256 colours.
enum class PictureEncoding { Bmp16, Bmp24, Bmp8RunLength, Pcx8, Psd, Tga32, Jpeg };

// One picture file below "Data/UI/", named as the game asks for it (backslashes for folders),
// how it is drawn and how it is stored.
struct DemoPictureFile {
    std::string name;
    std::function<Picture()> draw;
    PictureEncoding encoding;
};

void AddMenuPictures(std::vector<DemoPictureFile>& files);
void AddPlayPictures(std::vector<DemoPictureFile>& files);
// The stage's heads-up display, its in-game menu and save screen.
void AddStagePictures(std::vector<DemoPictureFile>& files);

// Shared looks of the screens.
constexpr std::uint32_t kTitleColour = 0xF0D040;
constexpr std::uint32_t kInkColour = 0x101010;
constexpr std::uint32_t kDimText = 0x8090A0;

// A 640 x 480 backdrop: a vertical gradient with a title on top (none when empty).
Canvas Backdrop(std::uint32_t top, std::uint32_t bottom, const std::string& title);
// A strip of the ten digits 0..9, each centred in a cell of cellWidth x cellHeight, on the key.
Canvas DigitStrip(int cellWidth, int cellHeight, int scale, std::uint32_t colour);
// A label of the given size: text centred on a rounded panel (on the key outside its corners).
Canvas Label(int width, int height, const std::string& text, int scale, std::uint32_t border, std::uint32_t face,
             std::uint32_t textColour);

// The pictures of a screen of three save slots (the load-game screen, and the save screen of the
// stage's in-game menu), 170 x 200 each: a slot's frame with its number, the highlight around a
// slot, a hero's face in a ring, a stage's label.
constexpr int kSlotWidth = 170, kSlotHeight = 200;
Canvas SlotFrame(int slot, std::uint32_t border, std::uint32_t face);
Canvas SlotHighlight(std::uint32_t colour);
Canvas SlotFace(int hero, std::uint32_t ring);
Canvas StageLabel(int stage, std::uint32_t border, std::uint32_t face);

}  // namespace datawriter
