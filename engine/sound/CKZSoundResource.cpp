/*
 * Loads a text list of sound ids and wave paths and plays the sounds by id. The constructor probes
 * for a sound device, and without one loading, playing and volume changes do nothing. Loading
 * parses the list into entries, then builds two parallel arrays in which the same index gives an
 * id and its sound. Playing searches the ids in order and passes the request to the matching
 * sound.
 */
#include "engine/sound/CKZSoundResource.h"

#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/TextScanner.h"
#include "engine/sound/KZSound.h"
#include "platform/DirectSound.h"
#include "platform/Platform.h"

#include <cstdio>

CKZSoundResource::CKZSoundResource() {
    IDirectSound* ds = nullptr;
    // The device is opened only to learn whether one exists and is released at once; each KZSound
    // opens its own.
    if (SUCCEEDED(DirectSoundCreate(nullptr, &ds, nullptr)) && ds) {
        m_bSoundCard = 1;
        ds->Release();
    }
}

CKZSoundResource::~CKZSoundResource() {
    for (KZSound*& s : m_apSounds) {
        delete s;
        s = nullptr;
    }
}

std::vector<CKZSoundResource::Entry> CKZSoundResource::ParseSoundList(const std::vector<unsigned char>& text) {
    std::vector<Entry> entries;
    TextScanner in(text);
    int count = 0;
    if (!in.Int(count)) return entries;
    for (int i = 0; i < count; ++i) {
        Entry e;
        // One character more than a path may hold tells a longer path, whose rest is skipped.
        char path[kPathChars + 2];
        // An entry cut short is dropped whole, and the entries read before it are kept.
        if (!in.Int(e.id) || !in.Word(path)) break;
        in.SkipWord();
        // The path buffer holds a C string: what follows a zero byte never reaches a file call.
        e.path = path;
        // A path of 259 characters passes; one of 260 still fits the read buffer with its
        // terminator and is marked as too long.
        e.pathFits = e.path.size() <= kPathChars;
        entries.push_back(std::move(e));
    }
    return entries;
}

int CKZSoundResource::ReadSoundResourceFile(HWND hwnd, const char* path) {
    if (!m_bSoundCard) return 0;
    // A reload frees the old sounds before the arrays are cleared, since the vector holds plain
    // pointers and would not delete them.
    for (KZSound*& s : m_apSounds) delete s;
    m_apSounds.clear();
    m_anIds.clear();
    m_nCount = 0;
    m_hWnd = hwnd;
    std::snprintf(m_szPath, sizeof m_szPath, "%s", path ? path : "");

    std::vector<unsigned char> text;
    if (!path || !platform::ReadWholeFile(path, text)) {
        KZLog("[CKZSoundResource] ReadSoundResourceFile() Error open sound resource file [%s] ", path ? path : "");
        platform::fatal("cannot open the sound list \"%s\"", path ? path : "");
    }
    for (Entry& e : ParseSoundList(text)) {
        KZSound* sound = nullptr;
        // KZSound ends the process when it cannot load its file, so a missing file has to be
        // caught here.
        if (e.pathFits && GetFileAttributesA(e.path.c_str()) != INVALID_FILE_ATTRIBUTES)
            sound = new KZSound(e.path.c_str(), hwnd, 49);
        else
            KZLog("[CKZSoundResource] [오류] %s 사운드 파일이 존재하지 않습니다.", e.path.c_str());
        // The id is stored even when the sound is null. Both arrays must grow together, or later
        // ids would play the wrong sound.
        m_anIds.push_back(e.id);
        m_apSounds.push_back(sound);
    }
    m_nCount = static_cast<int>(m_anIds.size());
    return 1;
}

void CKZSoundResource::MixerAddPlay(int id, int volume, int pan) {
    if (!m_bSoundCard || id == 0) return;
    // Volumes outside 1..64 fall back to the global effect volume, so 0 means the default, not
    // silence. A volume of 1 passes through, and KZSound::Play then plays nothing.
    if (volume < 1 || volume > 64) volume = g_nEffectVolume;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_anIds[i] != id) continue;
        // The first entry with the id wins when a list repeats it. A known id without a sound ends
        // quietly, without the log line below.
        if (m_apSounds[i]) m_apSounds[i]->Play(volume, pan);
        return;
    }
    KZLog("[CKZSoundResource] MixerAddPlay() 해당 사운드파일이 없습니다 %d", id);
}

void CKZSoundResource::SetAllVolume(int volume) {
    if (!m_bSoundCard) return;
    // Lasts only until a sound's next Play, which sets its own volume on that sound's copies.
    for (KZSound* s : m_apSounds)
        if (s) s->SetVolume(volume);
}
