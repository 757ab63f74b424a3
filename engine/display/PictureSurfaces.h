// Off-screen surfaces made from pictures: a picture file's pixels drawn in the new surface's
// own pixel format, or 16-bit pixels copied in as they are. Memory mode: 0 video memory,
// 1 system memory, other: either. Every surface returned belongs to the caller.
#pragma once

#include "engine/image/CKZImageLoader.h"  // the image types, and the pixels they decode into
#include "platform/DirectDraw.h"

// A new width x height off-screen surface, or none.
IDirectDrawSurface7* NewOffscreenSurface(IDirectDraw7* dd, int width, int height, int memoryMode);
// A new surface of the picture's size with the picture drawn into it; none when it cannot be
// made, locked or drawn into.
IDirectDrawSurface7* SurfaceFromPicture(IDirectDraw7* dd, const KZPixels& picture, int memoryMode);
// A picture file held in memory decoded into a new surface (image type 0 recognises the format
// by content); none when the file is not decoded.
IDirectDrawSurface7* LoadPictureFromMemory(IDirectDraw7* dd, DWORD size, const BYTE* bytes, int memoryMode,
                                           int imageType);
// The same for the whole file at a Windows-style path; none when it cannot be read whole.
IDirectDrawSurface7* LoadPictureFile(IDirectDraw7* dd, const char* path, int memoryMode, int imageType);
// A new width x height surface with 16-bit pixels copied as they are, rows packed one after
// another (they must already be in the surface's format); none when it cannot be made or
// locked, or is not 16-bit.
IDirectDrawSurface7* CreateSurfaceFromPixels(IDirectDraw7* dd, int width, int height, const WORD* pixels,
                                             int memoryMode);
