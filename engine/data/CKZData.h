// Everything the game keeps about the players between screens: the game record, the
// settings file "Data\init.dat" (read at start, written at the end), the three save
// slots, whether a sound card exists, and the music players and stage sound list whose
// volume follows the settings.
#pragma once

#include "engine/data/GameRecord.h"

class CKZDirectInput;
class CKZEngine;
class CKZSoundResource;
class OggStreamPlayer;

constexpr int BGM_REGISTRY_SIZE = 4;

class CKZData {
public:
    CKZData();
    ~CKZData();  // writes the settings file

    // 1 when an audio device could be opened, else 0; also kept in m_bSoundCard.
    int CheckSoundCard();
    int Init(CKZEngine* engine);
    // Reads the settings file, all of it or only the keys; 1 or 0.
    int LoadInitData(int keysOnly);
    // Writes the settings file; 1 or 0.
    int SaveInitData();
    // The new-game values.
    void ResetGameData();
    // Reads save slot `slot` into `buffer`; 1, or 0 when it is missing, unreadable or short.
    static int LoadSlot(int slot, GameRecord* buffer);
    // Writes the game record into save slot `slot`; 1 or 0.
    int SaveSlot(int slot);

    void RegisterBGM(OggStreamPlayer* player);
    void UnregisterBGM(OggStreamPlayer* player);
    void RegisterSoundResource(CKZSoundResource* list);
    void UnregisterSoundResource(CKZSoundResource* list);
    // Gives the registered players and list the current volumes (defined with the sound code).
    void ApplySoundVolume();

    // The built-in key map, used when the settings file cannot be read.
    static const BYTE kDefaultKeyMap[KEYMAP_SIZE];

    CKZEngine* m_pEngine = nullptr;
    GameRecord m_GameRecord{};
    OggStreamPlayer* m_pBGM[BGM_REGISTRY_SIZE] = {};
    CKZSoundResource* m_pSoundResource = nullptr;
    int m_bSoundCard = 0;

private:
    const CKZDirectInput* Input() const;
    // The key tool may have changed the keys while the game ran: take them from the file
    // again, unless it cannot be read.
    void ReloadKeysBeforeExit();
};
