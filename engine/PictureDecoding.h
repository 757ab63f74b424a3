// Where surfaces get their pictures from: the picture-file decoders and the builder of a
// surface from raw 16-bit pixels. Loading, reloading after a loss and rebuilding sprite
// frames all come through these two calls.
#pragma once

#include "platform/DirectDraw.h"

#include <cstdint>

// A new surface holding the picture of this file (format recognised by content), or none.
IDirectDrawSurface7* DecodePictureFile(IDirectDraw7* dd, const char* path, int memoryMode);
// A new width x height surface with these pixels copied as they are (rows packed one after
// another; they must already be in the surface's 16-bit format), or none.
IDirectDrawSurface7* SurfaceFromPixels(IDirectDraw7* dd, int width, int height, const std::uint16_t* pixels,
                                       int memoryMode);
