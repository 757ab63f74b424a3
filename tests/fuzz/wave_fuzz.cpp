// Wave files come from the data folder: whatever their bytes, reading one and loading it
// into the eight buffers of an effect either fails cleanly or yields a playable sound
// whose data lies inside the file.
#include "engine/sound/CKZSoundBufferSet.h"
#include "engine/sound/CKZSoundDevice.h"
#include "engine/sound/CKZWaveReader.h"
#include "platform/Audio.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/kz_wave_fuzz." + std::to_string(::getpid()) + ".wav";
    static bool ready = [] {
        platform::audio::test::UseNullDevice();
        return true;
    }();
    (void)ready;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CKZWaveReader reader;
    if (SUCCEEDED(reader.Open(path.c_str(), WAVEFILE_READ))) {
        if (reader.GetSize() > size || !reader.GetFormat()) std::abort();
        std::vector<BYTE> bytes(reader.GetSize());
        DWORD read = 0;
        if (!bytes.empty() && (FAILED(reader.Read(bytes.data(), reader.GetSize(), &read)) || read != bytes.size()))
            std::abort();
    }
    CKZSoundDevice device;
    if (FAILED(device.Initialize(nullptr, DSSCL_PRIORITY, 2, 44100, 16))) return 0;
    CKZSoundBufferSet* set = nullptr;
    if (SUCCEEDED(device.CreateSound(&set, path.c_str(), DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLVOLUME, GUID_NULL, 8))) {
        set->GetFreeBuffer()->Play(0, 0, 0);
        platform::audio::test::Pull(256);
        delete set;
    }
    std::remove(path.c_str());
    return 0;
}
