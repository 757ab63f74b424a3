// What the game's screens do alike: entering takes the display's device and back buffer and
// hides the cursor; pictures come from "Data\UI\" keyed with pure green, effects and music from
// "Data\Media\" (only with a sound card); a missing file leaves an empty slot that drawing and
// playing skip; a change of screen is a posted WM_CHANGECYCLE.
#pragma once

#include "engine/app/CCycle.h"

#include <memory>

class CKZData;
class CKZDirectDraw;
class CKZEngine;
class CKZSurface;
class KZSound;
class OggStreamPlayer;

class CScreenCycle : public CCycle {
protected:
    CKZEngine* Engine() const;
    CKZData* Data() const;  // null without an engine

    // The start of every screen's first InitObjects: the base InitObjects, the cursor hidden,
    // the display's device and back buffer taken.
    void Enter(int param);

    // "Data\UI\" + name, keyed with pure green; null when the file is missing or cannot be read.
    std::unique_ptr<CKZSurface> LoadPicture(const char* name) const;
    // "Data\Media\" + name, only with a sound card and when the file exists.
    std::unique_ptr<KZSound> LoadEffect(const char* name) const;
    // "Data\Media\" + name opened, set to the music volume and played (looping or once), only
    // with a sound card and when the file exists.
    std::unique_ptr<OggStreamPlayer> LoadMusic(const char* name, bool loop) const;

    // Draws a picture with its colour key onto the back buffer; an empty slot draws nothing.
    void Draw(CKZSurface* picture, int x, int y, RECT* part = nullptr) const;
    // Shows the back buffer, then clears it to black.
    void PresentAndClear() const;

    CKZDirectDraw* m_pDirectDraw = nullptr;  // not owned
    CKZSurface* m_pBackBuffer = nullptr;     // not owned
};

// Plays an effect at `volume` without pan; an empty slot plays nothing.
void PlayEffect(KZSound* sound, int volume);
// Refills a music stream; an empty slot does nothing.
void RefillMusic(OggStreamPlayer* music);
// Asks for the cycle `id` to become current between two frames.
void PostCycle(int id);
// The key code of a WM_KEYDOWN's first parameter.
inline int KeyCode(WPARAM wParam) { return static_cast<int>(wParam & 0xFFFF); }
// Starts the key configuration program beside the game. A failure is reported on stderr and
// the screen stays as it is.
void StartKeyConfigProgram();
