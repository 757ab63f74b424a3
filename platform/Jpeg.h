// Our stand-in for the component library's picture object, which the game only asks to
// read JPEG files. The work is done by libjpeg-turbo.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <vector>

namespace platform {

// Decodes a JPEG file held in memory (baseline or progressive, grey or colour) at its own
// pixel size into the layout of a 24-bit top-down DIB: rows of blue, green, red, each padded
// to a multiple of 4 bytes. False, with nothing handed back, when the data is not a JPEG it
// can read or the rows would take more than `maxBytes`.
bool DecodeJpeg(const void* data, std::size_t size, std::size_t maxBytes, int& width, int& height,
                std::vector<BYTE>& rows);

}  // namespace platform
