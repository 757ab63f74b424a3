// The settings file is edited by hand and by another program: whatever its bytes, reading
// it stays inside its buffers, stores only key slots the file may name and values in range,
// and what it read writes back and reads again the same.
#include "engine/input/CKZDirectInput.h"
#include "engine/data/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const KeyNameSource names = [](int slot) { return CKZDirectInput::KeySlotName(slot); };
    GameRecord record{};
    std::memcpy(record.KeyMap, "\x82\x84\x20\x88\x86\x89\x87iop\x88\x86\x89\x87" "123wasd", KEYMAP_SIZE);
    const int result = ReadSettingsText(text, size % 2 == 1, names, record);
    for (BYTE key : record.KeyMap)
        if (key > KEY_LAST_KEYBOARD_NAME || CKZDirectInput::KeySlotName(key)[0] == '\0') std::abort();
    if (result != 1) return 0;
    if (record.fGamma < 0.0f || record.fGamma > 2.0f) std::abort();
    if (record.nBgmVolume < 0 || record.nBgmVolume > 64 || record.nEffectVolume < 0 || record.nEffectVolume > 64)
        std::abort();

    GameRecord again = record;
    std::memset(again.KeyMap, 0, KEYMAP_SIZE);
    if (ReadSettingsText(WriteSettingsText(record, names), false, names, again) != 1) std::abort();
    if (std::memcmp(again.KeyMap, record.KeyMap, KEYMAP_SIZE) != 0) {
        // Only names that stand twice may come back as their lower slot.
        for (int i = 0; i < KEYMAP_SIZE; ++i)
            if (std::strcmp(CKZDirectInput::KeySlotName(again.KeyMap[i]),
                            CKZDirectInput::KeySlotName(record.KeyMap[i])) != 0)
                std::abort();
    }
    if (again.fGamma != record.fGamma || again.nBgmVolume != record.nBgmVolume) std::abort();
    return 0;
}
