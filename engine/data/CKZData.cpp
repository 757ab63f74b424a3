/*
 * Keeps the game record and moves it between memory, the settings text and the binary save slots.
 * Init fills it from the settings file or from defaults, copies volumes and gamma into the
 * globals, then sets the new-game values. From then on the globals hold the volumes in use, and
 * SaveInitData copies them back before writing. Key names come from the input device, so that
 * device must exist before Init and outlive this object. The sound registries hold borrowed
 * pointers and take entries only when a sound card was found.
 */
#include "engine/data/CKZData.h"

#include "engine/input/CKZDirectInput.h"
#include "engine/app/CKZEngine.h"
#include "engine/input/CKZInput.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/SettingsFile.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/DirectSound.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kSettingsPath = "Data\\init.dat";

// Keeps the low 32 bits of a pointer, to fit the %08X of the log texts.
unsigned Address(const void* p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); }

// Slot 1 gives "save\save01.sav".
std::string SlotPath(int slot) {
    char path[64];
    std::snprintf(path, sizeof path, "%ssave%02d.sav", "save\\", slot);
    return path;
}

// The returned function keeps the pointer, so it must not be used after the input device is gone.
KeyNameSource NamesOf(const CKZDirectInput* input) {
    // Without an input device no name is known, so no key line can match.
    return [input](int slot) -> const char* {
        return input && slot >= 0 && slot < KEY_SLOT_COUNT ? input->m_KeyNames[slot] : nullptr;
    };
}

bool ReadSettings(std::string& text) {
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(kSettingsPath, bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace

// Attack, Jump, Special, Up, Left, Down, Right per block.
const BYTE CKZData::kDefaultKeyMap[KEYMAP_SIZE] = {
    130, 132, 32, 136, 134, 137, 135,   // one player: LEFT_CTRL, LEFT_ALT, SPACE, the arrows
    'i', 'o', 'p', 136, 134, 137, 135,  // two players, player 1: I, O, P, the arrows
    '1', '2', '3', 'w', 'a', 's', 'd',  // two players, player 2: 1, 2, 3, W, A, S, D
};

CKZData::CKZData() {
    KZLog("[CKZData] Constructor.\n");
    CheckSoundCard();
}

CKZData::~CKZData() {
    // Players that outlive the game data must not reach back into it.
    for (OggStreamPlayer* player : m_pBGM)
        if (player) player->m_pRegistry = nullptr;
    // The keys are read again before saving, because SaveInitData rewrites the whole file and
    // would otherwise put the old keys back over newer ones.
    ReloadKeysBeforeExit();
    SaveInitData();
    KZLog("[CKZData] Destructor.\n");
}

int CKZData::CheckSoundCard() {
    // The same device creation every sound and music player makes, released at once.
    IDirectSound* ds = nullptr;
    m_bSoundCard = SUCCEEDED(DirectSoundCreate(nullptr, &ds, nullptr)) && ds ? 1 : 0;
    if (ds) ds->Release();
    KZLog(m_bSoundCard ? "SoundCard Working..." : "Not Available SoundCard.");
    return m_bSoundCard;
}

// Null until Init has stored the engine, and whenever the engine has no input.
const CKZDirectInput* CKZData::Input() const {
    return m_pEngine && m_pEngine->m_pInput ? m_pEngine->m_pInput->m_pDirectInput : nullptr;
}

int CKZData::Init(CKZEngine* engine) {
    // Stored first, because LoadInitData reaches the key names through the engine.
    m_pEngine = engine;
    std::memset(&m_GameRecord, 0, sizeof m_GameRecord);
    if (!LoadInitData(0)) {
        m_GameRecord.bMusicOn = 1;
        m_GameRecord.bEffectOn = 1;
        m_GameRecord.nBgmVolume = 48;
        m_GameRecord.nEffectVolume = 48;
        m_GameRecord.fGamma = 1.0f;
        std::memcpy(m_GameRecord.KeyMap, kDefaultKeyMap, sizeof m_GameRecord.KeyMap);
    }
    // Both switches start on in every run, whatever the file said.
    m_GameRecord.bMusicOn = 1;
    m_GameRecord.bEffectOn = 1;
    // The globals take the loaded volumes first; the floor of 32 below then changes record and
    // global together. A saved 10 becomes 32 in both, while 48 stays.
    g_nBgmVolume = m_GameRecord.nBgmVolume;
    g_nEffectVolume = m_GameRecord.nEffectVolume;
    g_fGamma = m_GameRecord.fGamma;
    // The game always starts loud enough to be heard, whatever was saved.
    if (m_GameRecord.nBgmVolume < 32) m_GameRecord.nBgmVolume = g_nBgmVolume = 32;
    if (m_GameRecord.nEffectVolume < 32) m_GameRecord.nEffectVolume = g_nEffectVolume = 32;
    ResetGameData();
    return 1;
}

int CKZData::LoadInitData(int keysOnly) {
    std::string text;
    if (!ReadSettings(text)) {
        KZLog("[CKZData] init.ini 파일을 열수 없습니다.");
        return 0;
    }
    // An unknown key is only logged; the reader's result is returned unchanged.
    bool unknownKey = false;
    const int result = ReadSettingsText(text, keysOnly != 0, NamesOf(Input()), m_GameRecord, &unknownKey);
    if (unknownKey) KZLog("[CKZData] 존재하지 않는 키가 정의되어 있습니다.");
    return result;
}

void CKZData::ReloadKeysBeforeExit() {
    std::string text;
    if (!Input() || !ReadSettings(text)) return;
    // The file is read into a copy, so the volumes and switches of this run stay as they are; only
    // the key map is taken over, and only when the reader returns 1.
    GameRecord fromFile = m_GameRecord;
    if (ReadSettingsText(text, true, NamesOf(Input()), fromFile) == 1)
        std::memcpy(m_GameRecord.KeyMap, fromFile.KeyMap, sizeof m_GameRecord.KeyMap);
}

int CKZData::SaveInitData() {
    const CKZDirectInput* input = Input();
    // Without an input device the keys have no names to write, so the existing file is left alone.
    if (!input) return 0;
    m_GameRecord.nBgmVolume = g_nBgmVolume;
    m_GameRecord.nEffectVolume = g_nEffectVolume;
    m_GameRecord.fGamma = g_fGamma;
    const std::string text = WriteSettingsText(m_GameRecord, NamesOf(input));
    if (!platform::WriteFileAtomic(kSettingsPath, text.data(), text.size())) {
        KZLog("[CKZData] init.ini 파일을 열수 없습니다.");
        return 0;
    }
    return 1;
}

// Sets only the fields of a game in progress. Volumes, gamma, sound switches and key map are
// untouched, which lets Init call this after loading the settings.
void CKZData::ResetGameData() {
    GameRecord& r = m_GameRecord;
    r.nHero[0] = 1;
    r.nHero[1] = 3;
    r.nPlayers = 1;
    r.nReserved80[0] = r.nReserved80[1] = 1;
    r.nReserved88[0] = r.nReserved88[1] = 7;
    r.nLives[0] = r.nLives[1] = 9;
    for (int p = 0; p < 2; ++p) {
        r.nGold[p] = 0;
        r.nSilver[p] = 0;
        r.nMagic[p] = 3;
        for (int& rescued : r.nRescued[p]) rescued = 0;
    }
    std::memset(r.reserved160, 0, sizeof r.reserved160);
    r.nStage = 1;
}

// The buffer is written only once the file has been read and found long enough, so a result of 0
// leaves it as it was. Bytes beyond GAME_RECORD_SIZE are ignored.
int CKZData::LoadSlot(int slot, GameRecord* buffer) {
    if (!buffer) return 0;
    const std::string path = SlotPath(slot);
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        KZLog("[CKZData] LoadSlot() %d 세이브 파일 존재하지 않음.", slot);
        return 0;
    }
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(path, bytes) || bytes.size() < GAME_RECORD_SIZE) {
        // A short slot is as good as none: half a record over whatever the buffer held is not a game.
        KZLog("[CKZData] LoadSlot() %s 파일을 열수 없습니다.", path.c_str());
        return 0;
    }
    BYTE record[GAME_RECORD_SIZE];
    std::memcpy(record, bytes.data(), GAME_RECORD_SIZE);
    GameRecordFromBytes(record, *buffer);
    // Key bytes become slot indices in play and names in the settings file: one that names
    // no key slot is replaced by the built-in key of its place.
    for (int i = 0; i < KEYMAP_SIZE; ++i) {
        const BYTE key = buffer->KeyMap[i];
        // The range test comes first, so KeySlotName is asked only about bytes up to
        // KEY_LAST_KEYBOARD_NAME. A bad byte at index 8, for example, becomes 'o'.
        if (key > KEY_LAST_KEYBOARD_NAME || CKZDirectInput::KeySlotName(key)[0] == '\0')
            buffer->KeyMap[i] = kDefaultKeyMap[i];
    }
    return 1;
}

int CKZData::SaveSlot(int slot) {
    const std::string path = SlotPath(slot);
    BYTE bytes[GAME_RECORD_SIZE];
    GameRecordToBytes(m_GameRecord, bytes);
    if (!platform::WriteFileAtomic(path, bytes, sizeof bytes)) {
        KZLog("[CKZData] SaveSlot() %s 파일을 열수 없습니다.", path.c_str());
        return 0;
    }
    return 1;
}

// Takes the first free of the four places. When all are taken the player is only logged, and gets
// no link back to this object.
void CKZData::RegisterBGM(OggStreamPlayer* player) {
    if (!m_bSoundCard) return;
    for (auto& slot : m_pBGM) {
        if (!slot) {
            slot = player;
            if (player) player->m_pRegistry = this;
            return;
        }
    }
    KZLog("[%08X] BGM 풀이 꽉 찼습니다. 등록을 할수 없습니다.", Address(this));
}

void CKZData::UnregisterBGM(OggStreamPlayer* player) {
    if (!m_bSoundCard) return;
    for (auto& slot : m_pBGM) {
        if (slot == player) {
            slot = nullptr;
            // A player may hold more than one place, since registering does not look for
            // duplicates. Its link back is cleared only when the last of them is gone.
            if (player && std::find(std::begin(m_pBGM), std::end(m_pBGM), player) == std::end(m_pBGM))
                player->m_pRegistry = nullptr;
            return;
        }
    }
    KZLog("[%08X]존재하지 않은 BGM을 해제하려고 했습니다.", Address(this));
}

void CKZData::RegisterSoundResource(CKZSoundResource* list) {
    if (!m_bSoundCard) return;
    // Only one list can be registered at a time; a second is refused until the first is
    // unregistered.
    if (m_pSoundResource) {
        KZLog("[%08X]해제하지 않은 사운드리소스가 있어 등록을 할수 없습니다.", Address(this));
        return;
    }
    m_pSoundResource = list;
}

void CKZData::UnregisterSoundResource(CKZSoundResource* list) {
    if (!m_bSoundCard) return;
    // Only the registered list can clear the entry, so a late call for another list does not
    // remove the current one.
    if (m_pSoundResource && m_pSoundResource == list) {
        m_pSoundResource = nullptr;
        return;
    }
    KZLog("[%08X]존재하지 않은 사운드리소스를 해제하려고 했습니다.", Address(this));
}
