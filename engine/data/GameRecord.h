// The block of game data that a save slot holds byte for byte: sound switches, volumes,
// gamma, the heroes, the number of players, the key map, lives, money, magic stock,
// rescued villagers and the stage part. The layout is fixed by the save files: every field
// sits at the offset noted, and the bytes are little-endian whatever the machine.
#pragma once

#include "platform/Win32.h"

#include <cstddef>

constexpr std::size_t GAME_RECORD_SIZE = 188;

// The key map: three blocks of seven key slots (one player; two players, player 1; two
// players, player 2), each in the order below.
constexpr int KEYMAP_BLOCKS = 3;
constexpr int KEYMAP_KEYS = 7;
constexpr int KEYMAP_SIZE = KEYMAP_BLOCKS * KEYMAP_KEYS;
enum KeyMapKey { KEYMAP_ATTACK = 0, KEYMAP_JUMP, KEYMAP_SPECIAL, KEYMAP_UP, KEYMAP_LEFT, KEYMAP_DOWN, KEYMAP_RIGHT };
enum KeyMapBlock { KEYMAP_SINGLE = 0, KEYMAP_PLAYER1, KEYMAP_PLAYER2 };

// Rescued villagers, per player.
enum RescueKind { RESCUE_MEN = 0, RESCUE_WOMEN, RESCUE_AGED };

struct GameRecord {
    BYTE bMusicOn;                // 0   music on; set at every start
    BYTE bEffectOn;               // 1   effects on; set at every start
    BYTE reserved2[2];            // 2
    int nBgmVolume;               // 4   0..64
    int nEffectVolume;            // 8   0..64
    float fGamma;                 // 12  0.0..2.0; never applied to the display
    BYTE reserved16[12];          // 16
    int nHero[2];                 // 28  per player: 1 Tavro, 2 Bexil, 3 Sorrin
    int nPlayers;                 // 36  players in play, 1 or 2
    BYTE reserved40[8];           // 40
    BYTE KeyMap[KEYMAP_SIZE];     // 48
    BYTE reserved69[11];          // 69
    int nReserved80[2];           // 80  per player; nothing reads them
    int nReserved88[2];           // 88  per player; nothing reads them
    int nLives[2];                // 96  per player; -1 for an absent second player
    BYTE reserved104[8];          // 104
    int nGold[2];                 // 112 per player
    int nSilver[2];               // 120 per player
    int nMagic[2];                // 128 per player: magic stock
    int nRescued[2][3];           // 136 per player: men, women, aged villagers
    BYTE reserved160[24];         // 160
    int nStage;                   // 184 stage part 1..16
};

static_assert(sizeof(GameRecord) == GAME_RECORD_SIZE, "a save slot is exactly one record");
static_assert(offsetof(GameRecord, fGamma) == 12 && offsetof(GameRecord, nHero) == 28 &&
              offsetof(GameRecord, nPlayers) == 36 && offsetof(GameRecord, KeyMap) == 48 &&
              offsetof(GameRecord, nReserved80) == 80 && offsetof(GameRecord, nLives) == 96 &&
              offsetof(GameRecord, nGold) == 112 && offsetof(GameRecord, nSilver) == 120 &&
              offsetof(GameRecord, nMagic) == 128 && offsetof(GameRecord, nRescued) == 136 &&
              offsetof(GameRecord, reserved160) == 160 && offsetof(GameRecord, nStage) == 184,
              "fields sit where the save files have them");

// The record as the bytes of a save slot, and back.
void GameRecordToBytes(const GameRecord& record, BYTE (&bytes)[GAME_RECORD_SIZE]);
void GameRecordFromBytes(const BYTE (&bytes)[GAME_RECORD_SIZE], GameRecord& record);
