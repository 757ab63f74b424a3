// A recording to replay comes from the player's folder: whatever its bytes, it is taken only
// whole, with a step count the command buffers hold, and it reads back as the bytes it came from.
#include "stage/world/StageFiles.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    StageRecording recording;
    const RecordingError error = ParseStageRecording(bytes, recording);
    if (size < RECORD_FILE_SIZE) {
        if (error != RecordingError::Short) std::abort();
        return 0;
    }
    std::uint32_t count = 0;
    for (int i = 0; i < 4; ++i) count |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    if ((count > STAGE_RECORD_STEPS) != (error == RecordingError::CountTooLarge)) std::abort();
    if (error != RecordingError::None) return 0;
    if (recording.nStepCount != count) std::abort();
    for (const auto& commands : recording.commands)
        if (commands.size() != static_cast<std::size_t>(STAGE_RECORD_STEPS)) std::abort();
    const std::vector<unsigned char> again =
        StageRecordingBytes(recording.nStepCount, recording.commands[0], recording.commands[1]);
    if (again.size() != RECORD_FILE_SIZE || std::memcmp(again.data(), data, RECORD_FILE_SIZE) != 0) std::abort();
    return 0;
}
