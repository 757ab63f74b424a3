/*
 * Turns a script file into tables of voices, sounds and pictures plus a list of events that point
 * into them, and plays and draws those events. Load clears everything, then applies the commands
 * in file order, so an event can name just the entries loaded before it. The tables own their
 * objects and the events merely borrow them, which is why Clear resets the events and Drop unhooks
 * them. m_Services must be set before Load, as loading takes the window, display and sound state
 * from it. ScriptFramePeriod separately swaps the global frame period and puts it back.
 */
#include "stage/script/LoadedScript.h"

#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

const ScriptEvent kNoEvent{};
// A second picture this tall is the words' box: drawn even for an event whose hero is absent.
constexpr int kTextBoxHeight = 160;

// Frees the entries but keeps the vector's length, so the slots can be filled again by the next
// load.
template <typename P>
void DeleteAll(std::vector<P*>& table) {
    for (P*& p : table) {
        delete p;
        p = nullptr;
    }
}

}  // namespace

LoadedScript::LoadedScript(int tableSize)
    : m_nTableSize(std::max(tableSize, 0)),
      m_pVoices(static_cast<std::size_t>(m_nTableSize)),
      m_pSounds(static_cast<std::size_t>(m_nTableSize)),
      m_pPictures(static_cast<std::size_t>(m_nTableSize)),
      m_Events(static_cast<std::size_t>(m_nTableSize)) {}

LoadedScript::~LoadedScript() { Clear(); }

void LoadedScript::Clear() {
    DeleteMusic();
    DeleteAll(m_pVoices);
    DeleteAll(m_pSounds);
    DeleteAll(m_pPictures);
    // The events still hold pointers to the objects deleted above, so they are reset as well.
    std::fill(m_Events.begin(), m_Events.end(), ScriptEvent{});
    m_nEventCount = 0;
}

void LoadedScript::DeleteMusic() {
    if (!m_pMusic) return;
    // The registry must let go of the player before it is deleted, or it would keep a dangling
    // pointer.
    if (m_Services.pData) m_Services.pData->UnregisterBGM(m_pMusic);
    delete m_pMusic;
    m_pMusic = nullptr;
}

bool LoadedScript::SoundCard() const { return m_Services.pData && m_Services.pData->m_bSoundCard; }

bool LoadedScript::Exists(const std::string& path) const {
    return !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Empties a table entry before a load fills it again. The events that named the entry show
// or play nothing for it from now on.
template <typename P>
bool LoadedScript::Drop(std::vector<P*>& table, std::size_t slot) {
    if (slot >= table.size()) return false;
    if (!table[slot]) return true;
    const void* entry = table[slot];
    for (ScriptEvent& e : m_Events) {
        for (CKZSurface*& p : e.pPicture)
            if (p == entry) p = nullptr;
        if (e.pVoice == entry) e.pVoice = nullptr;
        if (e.pSound == entry) e.pSound = nullptr;
    }
    delete table[slot];
    table[slot] = nullptr;
    return true;
}

int LoadedScript::Load(const char* path, const ScriptRules& rules, ScriptSetup* setup) {
    // Clearing comes first, so a file that cannot be opened leaves an empty script rather than the
    // previous one. The result 0 means that case; a file that is read but breaks the rules is
    // logged and passed to platform::fatal.
    Clear();
    std::vector<unsigned char> bytes;
    if (!path || !platform::ReadWholeFile(path, bytes)) return 0;
    const std::string fault =
        Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rules, setup);
    if (!fault.empty()) {
        KZLog("%s\n", fault.c_str());
        platform::fatal("%s (%s)", fault.c_str(), path);
    }
    return 1;
}

std::string LoadedScript::Read(std::string_view fileBytes, const ScriptRules& rules, ScriptSetup* setup) {
    SceneScriptReader reader(fileBytes, rules);
    ScriptCommand command;
    while (reader.Next(command)) {
        if (command.kind == ScriptCommand::SETUP) {
            if (setup) *setup = command.setup;
            continue;
        }
        Apply(command);
    }
    // Commands ahead of a fault have already been applied when it is reported.
    return reader.Fault();
}

CKZSurface* LoadedScript::LoadPicture(const std::string& path) const {
    if (!Exists(path)) return nullptr;
    auto* picture = new CKZSurface();
    if (picture->LoadImage(m_Services.pDisplay, path.c_str(), 1) < 0) {
        delete picture;
        return nullptr;
    }
    picture->SetColorKey(m_Services.pDisplay->ConvertColor(0x00FF00, picture));
    return picture;
}

KZSound* LoadedScript::LoadSound(const std::string& path) const {
    return Exists(path) && SoundCard() ? new KZSound(path.c_str(), m_Services.hWnd, 49) : nullptr;
}

void LoadedScript::Apply(const ScriptCommand& c) {
    // Ids count from 1. Id 1 gives slot 0, while id 0 wraps to 4294967295, which the bounds check
    // in Drop refuses; a negative id also lands far past the table.
    const std::size_t slot = static_cast<unsigned int>(c.nId) - 1u;
    switch (c.kind) {
    case ScriptCommand::LOADBGM:
        // The old music goes even when the new file is missing or there is no sound card; the
        // script then has no music.
        DeleteMusic();
        if (Exists(c.strPath) && SoundCard()) {
            m_pMusic = new OggStreamPlayer();
            m_pMusic->Open(m_Services.hWnd, c.strPath.c_str());
            m_pMusic->SetVolume(g_nBgmVolume);
            m_pMusic->Play(true);
            m_Services.pData->RegisterBGM(m_pMusic);
        }
        return;
    case ScriptCommand::LOADTALK:
        if (!Drop(m_pVoices, slot)) return;
        if (Exists(c.strPath) && SoundCard()) {
            m_pVoices[slot] = new OggStreamPlayer();
            m_pVoices[slot]->Open(m_Services.hWnd, c.strPath.c_str());
        }
        return;
    case ScriptCommand::LOADSND:
        if (m_Services.bRefillWhileLoading && m_pMusic) m_pMusic->Update();
        if (!Drop(m_pSounds, slot)) return;
        m_pSounds[slot] = LoadSound(c.strPath);
        return;
    case ScriptCommand::LOADIMG:
        if (m_Services.bRefillWhileLoading && m_pMusic) m_pMusic->Update();
        if (!Drop(m_pPictures, slot)) return;
        m_pPictures[slot] = LoadPicture(c.strPath);
        return;
    case ScriptCommand::SETUP:
        return;
    case ScriptCommand::EVENT: {
        const ScriptEventValues& v = c.event;
        const std::size_t index = static_cast<unsigned int>(v.nNumber) - 1u;
        if (index >= m_Events.size()) return;
        // Ids the reader let through are 0..size; 0 names nothing.
        const auto entry = [](const auto& table, int id) {
            const std::size_t i = static_cast<unsigned int>(id) - 1u;
            return i < table.size() ? table[i] : nullptr;
        };
        ScriptEvent& e = m_Events[index];
        // The pointers are taken now: a later load into the same slot clears them through Drop and
        // does not link this event to the new object.
        for (int k = 0; k < SCRIPT_PICTURES; ++k) e.pPicture[k] = entry(m_pPictures, v.nPicture[k]);
        e.pVoice = entry(m_pVoices, v.nVoice);
        e.pSound = entry(m_pSounds, v.nSound);
        e.values = v;
        // Capped at the table size, so an index below the count lies inside m_Events.
        if (m_nEventCount < m_nTableSize) ++m_nEventCount;
        return;
    }
    }
}

const ScriptEvent& LoadedScript::Event(int index) const {
    // A negative index becomes a huge unsigned value and so also yields kNoEvent.
    return static_cast<std::size_t>(index) < m_Events.size() ? m_Events[static_cast<std::size_t>(index)] : kNoEvent;
}

void LoadedScript::Refill() {
    if (m_pMusic) m_pMusic->Update();
    // A voice plays once: fed to its end, where it stops, instead of repeating its ring.
    for (OggStreamPlayer* v : m_pVoices)
        if (v && v->IsPlaying()) v->Update();
}

void LoadedScript::StopMusic() {
    if (m_pMusic) m_pMusic->Stop();
}

void LoadedScript::StartEventMedia(const ScriptEvent& e) {
    if (e.pVoice) {
        // A voice heard before starts again from its beginning.
        if (e.pVoice->m_dwPlayedFrames) e.pVoice->Restart();
        e.pVoice->SetVolume(g_nBgmVolume);
        e.pVoice->Play(false);
    }
    if (e.pSound) {
        e.pSound->SetVolume(g_nEffectVolume);
        e.pSound->Play(g_nEffectVolume, 0);
    }
}

void LoadedScript::StopVoices() {
    for (OggStreamPlayer* v : m_pVoices)
        if (v) v->Stop();
}

void LoadedScript::StopSounds(bool mute) {
    for (KZSound* s : m_pSounds) {
        if (!s) continue;
        if (mute) s->SetVolume(0);
        s->Stop();
    }
}

void DrawEventPictures(const ScriptEvent& event, CKZSurface* dest, bool show, int firstShift) {
    if (!dest) return;
    for (int k = 0; k < SCRIPT_PICTURES; ++k) {
        CKZSurface* picture = event.pPicture[k];
        if (!picture) continue;
        // With show false, picture 0 is still drawn, and so is picture 1 if it is 160 high;
        // pictures from 2 up are left out.
        const bool drawn = k == 0 || show || (k == 1 && picture->m_nHeight == kTextBoxHeight);
        const POINT at = event.values.ptPicture[k];
        // The shift moves picture 0 alone: at x 100 with a shift of -10 it is drawn at 90.
        if (drawn) picture->BltKey(dest, k == 0 ? at.x + firstShift : at.x, at.y, nullptr);
    }
}

ScriptFramePeriod::ScriptFramePeriod() : m_fSaved(g_fFramePeriod) {}

void ScriptFramePeriod::Save() {
    // A second Apply without a Restore keeps the first saved value: with 10 saved, Apply(30) and
    // then Apply(40) still restores 10.
    if (!m_bApplied) m_fSaved = g_fFramePeriod;
}

void ScriptFramePeriod::Apply(float period) {
    Save();
    m_bApplied = true;
    g_fFramePeriod = period;
}

// May be called repeatedly or without an Apply: it writes the saved value each time, at first the
// one found at construction.
void ScriptFramePeriod::Restore() {
    g_fFramePeriod = m_fSaved;
    m_bApplied = false;
}
