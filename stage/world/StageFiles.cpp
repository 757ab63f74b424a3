/*
 * Turns the bytes of a part's extra-layer list and recording into bounded structs, and builds the
 * bytes of a recording. Reading and writing a recording share one fixed layout: the count in bytes
 * 0 to 3, player 1 from offset 4, player 2 from 48004, 96004 bytes in all. A change to the layout
 * must therefore be made in both functions.
 */
#include "stage/world/StageFiles.h"

#include "engine/data/TextScanner.h"

#include <algorithm>
#include <cstring>

ExtraLayerFile ParseExtraLayerFile(const std::vector<unsigned char>& text) {
    ExtraLayerFile file;
    TextScanner in(text);
    for (int i = 0; i < 2; ++i) {
        // A word longer than a path holds names no picture we could open: the layer stays
        // absent and the rest of the word is passed over.
        in.Word(file.szPicture[i]);
        if (in.SkipWord()) file.bPictureFits[i] = false;
        in.SkipSpace();
    }
    for (int i = 0; i < 2; ++i) in.Scan("%d %d\n", {TextScanner::D(file.nWorldY[i]), TextScanner::D(file.nStep[i])});
    return file;
}

namespace {

std::uint32_t ReadU32(const unsigned char* p) {
    // Each byte is widened to unsigned before its shift, as a top byte of 128 or more would
    // overflow a signed int. Bytes 80 BB 00 00 (hex) give 48000, the highest count accepted.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

RecordingError ParseStageRecording(const std::vector<unsigned char>& bytes, StageRecording& out) {
    // Cleared first, so a refused file leaves a count of 0 and empty command buffers.
    out = StageRecording{};
    if (bytes.size() < RECORD_FILE_SIZE) return RecordingError::Short;
    const std::uint32_t count = ReadU32(bytes.data());
    if (count > static_cast<std::uint32_t>(STAGE_RECORD_STEPS)) return RecordingError::CountTooLarge;
    out.nStepCount = count;
    for (int player = 0; player < 2; ++player) {
        const auto* first = bytes.data() + 4 + static_cast<std::size_t>(player) * STAGE_RECORD_STEPS;
        // The full 48000 bytes are taken whatever the count says, so any step index below that
        // limit stays inside the buffer.
        out.commands[player].assign(first, first + STAGE_RECORD_STEPS);
    }
    return RecordingError::None;
}

std::vector<unsigned char> StageRecordingBytes(std::uint32_t stepCount, const std::vector<BYTE>& player1,
                                               const std::vector<BYTE>& player2) {
    std::vector<unsigned char> bytes(RECORD_FILE_SIZE, 0);
    // Lowest byte first, the order ReadU32 expects.
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(stepCount >> (8 * i));
    const std::vector<BYTE>* players[2] = {&player1, &player2};
    for (int player = 0; player < 2; ++player) {
        // The cap keeps a long player 1 buffer out of player 2's block, and player 2's inside the
        // file.
        const std::size_t n = std::min(players[player]->size(), static_cast<std::size_t>(STAGE_RECORD_STEPS));
        std::memcpy(bytes.data() + 4 + static_cast<std::size_t>(player) * STAGE_RECORD_STEPS, players[player]->data(), n);
    }
    return bytes;
}
