// Two small files of a stage part, read here from their bytes so that every value in them is
// bounded before the stage uses it: the extra-layer list "Data\StageN\LAYER.add" and the
// recording of the players' commands "StageN.rec".
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------- extra layers

constexpr std::size_t EXTRA_LAYER_PATH_CHARS = 260;  // a picture path holds at most 259 characters

// "LAYER.add": two lines with a picture path each (one word), then "y step" for each layer.
struct ExtraLayerFile {
    char szPicture[2][EXTRA_LAYER_PATH_CHARS] = {};
    bool bPictureFits[2] = {true, true};  // false: the word was longer than a path holds
    int nWorldY[2] = {};                  // 0 where the file gives no number
    int nStep[2] = {};                    // scroll step per world step
};
ExtraLayerFile ParseExtraLayerFile(const std::vector<unsigned char>& text);

// ---------------------------------------------------------------- recordings

constexpr int STAGE_RECORD_STEPS = 48000;  // commands kept per player; byte 0 is never used
constexpr std::size_t RECORD_FILE_SIZE = 4 + 2 * static_cast<std::size_t>(STAGE_RECORD_STEPS);

// A 32-bit step count, then the command bytes of player 1 and of player 2 (little-endian, no header).
struct StageRecording {
    std::uint32_t nStepCount = 0;
    std::vector<BYTE> commands[2];
};
enum class RecordingError { None, Short, CountTooLarge };
// Refuses a file shorter than a whole recording or with a step count above STAGE_RECORD_STEPS;
// bytes after a whole recording are not read.
RecordingError ParseStageRecording(const std::vector<unsigned char>& bytes, StageRecording& out);
// The bytes of a recording: count, then STAGE_RECORD_STEPS bytes of each player (short buffers are padded with 0).
std::vector<unsigned char> StageRecordingBytes(std::uint32_t stepCount, const std::vector<BYTE>& player1,
                                               const std::vector<BYTE>& player2);
