/*
 * Loads a type's sprite files into per-action lists of frame headers and surfaces and answers
 * bounded look-ups into them. LoadSpriteFiles finds the files, BuildSprite parses each one, and
 * the two CopyFrame methods append every frame to the action and to its mirrored twin. SetDisplay
 * has to come before loading, because surfaces are created with the device and memory mode it
 * stores. Headers and surfaces are appended in pairs, so one frame index fits both lists.
 */
#include "stage/object/CKZCharacter.h"

#include "engine/app/KZLog.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The twin of a file's action: heroes' files hold the right-facing actions and make the
// left-facing ones, every other type's the other way round; none without mirroring.
int TwinOf(int action, int category, int noMirror) {
    if (noMirror) return 0;
    // A hero's file for action 6 also makes 5; another type's file for 5 also makes 6. The result
    // 0 means no twin, which works because slot 0 is never a real action.
    const int twin = category == CATEGORY_HERO ? action - 1 : action + 1;
    return twin >= 1 && twin <= ACTION_MAX ? twin : 0;
}

// The type that draws the tavro angel's background keeps its frames in system memory.
constexpr int kSystemMemoryType = 220;

// A sprite file that cannot be read, or whose numbers do not fit its bytes, ends the game.
[[noreturn]] void SpriteFailure(const char* path, const char* damage) {
    // Logged first, since neither call to fatal comes back. A null damage text selects the message
    // for a file that could not be read.
    KZLog("[BuildSprite] %s 스프라이트 파일을 열지 못했습니다.\n", path);
    if (damage) platform::fatal("the sprite file \"%s\" is damaged: %s", path, damage);
    platform::fatal("the sprite file \"%s\" cannot be read", path);
}

}  // namespace

// Runs before a derived constructor's body, so the name and defaults set there survive.
CKZCharacter::CKZCharacter() { ClearFields(); }

// Defined here, where CKZSurface is a complete type, as the unique_ptr members need that to delete
// their surfaces.
CKZCharacter::~CKZCharacter() { ReleaseSprite(); }

// Also wipes the name and the default block, so a call after construction loses what the type's
// constructor set.
void CKZCharacter::ClearFields() {
    ReleaseSprite();
    m_pDevice = nullptr;
    m_pTarget = nullptr;
    m_dwColorKey = 0x00FF00;
    m_Default = ObjectDefaults{};
    std::memset(m_szName, 0, sizeof m_szName);
    m_nMemoryMode = 0;
}

void CKZCharacter::SetName(const char* name) {
    std::snprintf(m_szName, sizeof m_szName, "%s", name ? name : "");
}

void CKZCharacter::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    // Each object's letters come from its own type's frame tables.
    for (CKZObject* o : {other, self}) {
        if (!o || !o->m_pCharacter) continue;
        const FrameHeader* h = o->m_pCharacter->GetFrameHeader(o->m_nAction, o->m_nFrame);
        // An object without a valid current frame keeps the letters it had.
        if (!h) continue;
        o->m_cBodyLetter = h->cBodyLetter;
        o->m_cAttackLetter = h->cAttackLetter;
    }
}

void CKZCharacter::Move(CKZObject*, CKZStage*) {}

void CKZCharacter::SetDisplay(CKZDirectDraw* device, CKZSurface* target) {
    m_pDevice = device;
    m_pTarget = target;
    // Read when a frame surface is created, so a change does not affect surfaces already loaded.
    m_nMemoryMode = device && device->m_pBackBuffer == target ? 2 : 1;
}

int CKZCharacter::LoadSpriteFiles(const char* name, int category, int noMirror) {
    const std::string stem = std::string("Data\\Spr\\") + (name ? name : "");
    ReleaseSprite();
    // Steps by two over the actions that have files of their own; the ones between come from
    // mirroring. With noMirror set they stay empty.
    for (int action = category == CATEGORY_HERO ? 2 : 1; action <= ACTION_MAX; action += 2) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_A%02d.spr", action);
        const std::string path = stem + suffix;
        // Tested first because BuildSprite ends the game on a missing file, while here a missing
        // file only leaves the action without frames.
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            BuildSprite(action, path.c_str(), category, noMirror);
    }
    return 1;
}

int CKZCharacter::BuildSprite(int action, const char* path, int category, int noMirror) {
    if (action < 1 || action > ACTION_MAX || !path) return 0;
    std::vector<unsigned char> file;
    if (!platform::ReadWholeFile(path, file)) SpriteFailure(path, nullptr);
    SpriteContents sprite;
    // The parser returns null on success and otherwise a text naming the damage.
    if (const char* why = ParseSpriteFile(file.data(), file.size(), &sprite)) SpriteFailure(path, why);

    const int twin = TwinOf(action, category, noMirror);
    KZLog("[CKZCharacter] %s 파일로 부터 %d 행동과 %d 행동을  로딩하고 있습니다.\n", path, action, twin);
    // Both slots are emptied before any frame is added, so building an action again replaces its
    // frames. Header and surface pointers handed out earlier for these actions are then no longer
    // valid.
    for (int a : {action, twin}) {
        if (a == 0) continue;
        m_anFrameCount[a] = static_cast<DWORD>(sprite.frames.size());
        m_anActionSound[a] = sprite.nSound;
        m_FrameHeaders[a].clear();
        m_FrameHeaders[a].reserve(sprite.frames.size());
        m_FrameSurfaces[a].clear();
    }
    // The file buffer must outlive this loop, because each frame's pixels are still taken from it.
    for (const SpriteFrame& frame : sprite.frames) {
        CopyFrame(action, path, file.data(), frame, category);
        if (twin) CopyFrameMirrored(twin, path, file.data(), frame, category);
    }
    return 1;
}

void CKZCharacter::CopyFrame(int action, const char* path, const std::uint8_t* file, const SpriteFrame& frame,
                             int category) {
    FrameHeader header = frame.header;
    ShiftBodyBoxForCategory(header, category);
    m_FrameHeaders[action].push_back(header);
    // A surface that could not be made is appended as null all the same; skipping it would shift
    // later surfaces against their headers.
    m_FrameSurfaces[action].push_back(CreateFrameSurface(path, frame, false, FramePixels(file, frame, false)));
}

void CKZCharacter::CopyFrameMirrored(int action, const char* path, const std::uint8_t* file,
                                     const SpriteFrame& frame, int category) {
    FrameHeader header = frame.header;
    ShiftBodyBoxForCategory(header, category);  // before mirroring: the moved box is what gets mirrored
    MirrorFrameHeader(header);
    m_FrameHeaders[action].push_back(header);
    m_FrameSurfaces[action].push_back(CreateFrameSurface(path, frame, true, FramePixels(file, frame, true)));
}

std::unique_ptr<CKZSurface> CKZCharacter::CreateFrameSurface(const char* path, const SpriteFrame& frame,
                                                             bool mirrored,
                                                             const std::vector<std::uint16_t>& pixels) {
    // Depends on the type id in m_Default, which must therefore be set before the sprites are
    // loaded.
    const int memoryMode = m_Default.m_nTypeId == kSystemMemoryType ? 1 : m_nMemoryMode;
    const int w = frame.header.nWidth, h = frame.header.nHeight;
    auto surface = std::make_unique<CKZSurface>();
    // The surface remembers where its frame lies so that it can be rebuilt after a loss.
    if (surface->CreateFromSprite(m_pDevice, w, h, path, static_cast<int>(frame.headerPos), mirrored ? 1 : 0,
                                  memoryMode) != 0)
        return nullptr;
    // The key is converted for this surface, because the stored COLORREF is not in the surface's
    // own pixel format.
    surface->SetColorKey(m_pDevice->ConvertColor(m_dwColorKey, surface.get()));
    // A failed lock still returns the surface, with its colour key set but no pixels copied. The
    // copy below goes row by row because lPitch may be larger than the w * 2 bytes of a row: 50
    // pixels take 100 bytes, whatever the pitch.
    if (surface->Lock() < 0) return surface;
    // The pixels are already in the display's 16-bit format: only a 16-bit surface takes them.
    if (surface->m_ddsd.ddpfPixelFormat.dwRGBBitCount == 16)
        for (int row = 0; row < h; ++row)
            std::memcpy(static_cast<std::uint8_t*>(surface->m_ddsd.lpSurface) +
                            static_cast<std::ptrdiff_t>(row) * surface->m_ddsd.lPitch,
                        pixels.data() + static_cast<std::ptrdiff_t>(row) * w, static_cast<std::size_t>(w) * 2);
    surface->Unlock();
    return surface;
}

// Deletes the surfaces the type owns, so pointers from GetFrameSurface and GetFrameHeader must not
// be kept across it. Calling it on empty slots is harmless.
void CKZCharacter::ReleaseSprite() {
    for (int a = 0; a < ACTION_SLOTS; ++a) {
        m_FrameSurfaces[a].clear();
        m_FrameHeaders[a].clear();
        m_anFrameCount[a] = 0;
        m_anActionSound[a] = 0;
    }
}

void CKZCharacter::RestoreSurfaces() {
    for (auto& frames : m_FrameSurfaces)
        for (auto& surface : frames)
            if (surface) surface->Restore();
}

const FrameHeader* CKZCharacter::GetFrameHeader(int action, int frame) const {
    // Slot 0 exists in the arrays but is refused here. The test for a negative frame has to
    // precede the cast to size_t, which would turn it into a huge index.
    if (action < 1 || action > ACTION_MAX || frame < 0) return nullptr;
    const auto& headers = m_FrameHeaders[action];
    return static_cast<std::size_t>(frame) < headers.size() ? &headers[static_cast<std::size_t>(frame)] : nullptr;
}

// Null has two meanings: no such frame, or a frame whose surface could not be created. A valid
// header therefore does not promise a surface.
CKZSurface* CKZCharacter::GetFrameSurface(int action, int frame) const {
    if (action < 1 || action > ACTION_MAX || frame < 0) return nullptr;
    const auto& surfaces = m_FrameSurfaces[action];
    return static_cast<std::size_t>(frame) < surfaces.size() ? surfaces[static_cast<std::size_t>(frame)].get()
                                                              : nullptr;
}

int CKZCharacter::GetFrameCount(int action) const {
    if (action < 1 || action > ACTION_MAX) return 0;
    // Counts headers, so frames with a null surface are included.
    return static_cast<int>(m_FrameHeaders[action].size());
}

DWORD CKZCharacter::GetActionSound(int action) const {
    // An action out of range gives 0, the same as one for which nothing was loaded.
    return action >= 1 && action <= ACTION_MAX ? m_anActionSound[action] : 0;
}
