/*
 * Gives screens their shared access to the engine, the display, the asset folders and the message
 * queue. Enter caches the device and back buffer, which the picture loader, Draw and
 * PresentAndClear then use, so a screen calls it before loading pictures. The sound loaders depend
 * on Data instead and return null when it is missing. Ownership of loaded objects passes to the
 * screen through unique_ptr, while the cached display pointers are only borrowed.
 */
#include "flow/CScreenCycle.h"

#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/app/ProgramStart.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kPictureFolder = "Data\\UI\\";
constexpr const char* kMediaFolder = "Data\\Media\\";
constexpr int kSoundReserved = 49;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

CKZEngine* CScreenCycle::Engine() const { return m_pManager ? m_pManager->GetEngine() : nullptr; }

CKZData* CScreenCycle::Data() const {
    CKZEngine* engine = Engine();
    return engine ? engine->m_pData : nullptr;
}

// Follows manager, engine, display, device and back buffer in turn. A null at one link makes those
// after it null, and the drawing methods then do nothing instead of failing.
void CScreenCycle::Enter(int param) {
    CCycle::InitObjects(param);
    // ShowCursor keeps a counter, so each call with FALSE needs its own call with TRUE to undo it.
    ShowCursor(FALSE);
    CKZEngine* engine = Engine();
    CKZDisplay* display = engine ? engine->m_pDisplay : nullptr;
    m_pDirectDraw = display ? display->m_pDirectDraw : nullptr;
    m_pBackBuffer = m_pDirectDraw ? m_pDirectDraw->m_pBackBuffer : nullptr;
}

std::unique_ptr<CKZSurface> CScreenCycle::LoadPicture(const char* name) const {
    const std::string path = std::string(kPictureFolder) + name;
    if (!m_pDirectDraw || !Exists(path)) return nullptr;
    auto picture = std::make_unique<CKZSurface>();
    // A negative result means failure; returning here lets the unique_ptr destroy the unfinished
    // surface.
    if (picture->LoadImage(m_pDirectDraw, path.c_str(), 1) < 0) return nullptr;
    picture->SetColorKey(m_pDirectDraw->ConvertColor(0x00FF00));
    return picture;
}

std::unique_ptr<KZSound> CScreenCycle::LoadEffect(const char* name) const {
    const std::string path = std::string(kMediaFolder) + name;
    const CKZData* data = Data();
    if (!data || !data->m_bSoundCard || !Exists(path)) return nullptr;
    return std::make_unique<KZSound>(path.c_str(), m_hWnd, kSoundReserved);
}

std::unique_ptr<OggStreamPlayer> CScreenCycle::LoadMusic(const char* name, bool loop) const {
    const std::string path = std::string(kMediaFolder) + name;
    const CKZData* data = Data();
    if (!data || !data->m_bSoundCard || !Exists(path)) return nullptr;
    auto music = std::make_unique<OggStreamPlayer>();
    music->Open(m_hWnd, path.c_str());  // a player that cannot open stays silent
    music->SetVolume(g_nBgmVolume);
    music->Play(loop);
    return music;
}

void CScreenCycle::Draw(CKZSurface* picture, int x, int y, RECT* part) const {
    if (picture && m_pBackBuffer) picture->BltKey(m_pBackBuffer, x, y, part);
}

void CScreenCycle::PresentAndClear() const {
    if (!m_pDirectDraw) return;
    m_pDirectDraw->Present(0, 0, g_bShowDemoInfo);
    // Clearing after Present gives the next frame a black start, so areas that no picture covers
    // keep no old pixels.
    if (m_pBackBuffer) m_pBackBuffer->Clear(0);
}

void PlayEffect(KZSound* sound, int volume) {
    if (!sound) return;
    sound->SetVolume(volume);
    sound->Play(volume, 0);
}

void RefillMusic(OggStreamPlayer* music) {
    if (music) music->Update();
}

// PostMessageA only queues the request and returns, so the calling handler runs to its end before
// the change is handled.
void PostCycle(int id) { PostMessageA(g_hWnd, WM_CHANGECYCLE, static_cast<WPARAM>(id), 0); }

void StartKeyConfigProgram() {
    if (!StartProgramInCurrentFolder(kKeyConfigProgram)) {
        char folder[4096] = {};
        // When the buffer is too small the call returns the size it needs, which is at least
        // sizeof folder, and the text is emptied. On failure it returns 0 and the zeroed buffer
        // already reads as empty.
        if (GetCurrentDirectoryA(sizeof folder, folder) >= sizeof folder) folder[0] = 0;
        std::fprintf(stderr, "game: the key configuration program %s could not be started from %s\n",
                     kKeyConfigProgram, folder);
    }
    Sleep(0);
}
