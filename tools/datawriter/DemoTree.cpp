/*
 * Builds the folder tree the demo is played from: folders first, then settings and saves, music,
 * effects, pictures, scenes, stage parts and the movie. Each step reports through the same `error`
 * string, and the first failure ends the run with the files already written left in place. The
 * music and effects steps make their own folder, so they can also run without the rest.
 */
#include "tools/datawriter/DemoTree.h"

#include "tools/datawriter/DemoMovie.h"
#include "tools/datawriter/DemoPictures.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/DemoStage.h"
#include "tools/datawriter/SettingsWriter.h"
#include "tools/datawriter/SoundFiles.h"

#include <filesystem>

namespace datawriter {

// The running `variation` number gives each screen its own tune, so moving a name in the list
// changes which tune it gets.
bool WriteDemoMusic(const std::string& mediaFolder, std::string& error, double seconds) {
    const char* music[] = {"MA_BGM.ogg", "CS_BGM.ogg", "LD_BGM.ogg", "GO_BGM.ogg", "STAFF_BGM.ogg", "SC_BGM.ogg"};
    std::error_code ec;
    std::filesystem::create_directories(mediaFolder, ec);
    int variation = 0;
    for (const char* name : music) {
        std::string ogg;
        // The rate and channel count handed to Tune and to the encoder have to agree, or the tune
        // would play at the wrong speed.
        if (!EncodeOggVorbis(Tune(seconds, 44100, 2, variation++), 2, 44100, ogg, error, 0.2f)) return false;
        if (!WriteBytes((std::filesystem::path(mediaFolder) / name).string(), ogg)) {
            error = std::string("cannot write ") + name;
            return false;
        }
    }
    return true;
}

bool WriteDemoEffects(const std::string& mediaFolder, std::string& error) {
    const std::filesystem::path media(mediaFolder);
    std::error_code ec;
    std::filesystem::create_directories(media, ec);
    struct Effect {
        const char* name;
        WaveShape shape;
        double frequency;
        double seconds;
    };
    // Each shape reads channels, bits, rate: {1, 8, 11025} is 8-bit mono at 11025 Hz.
    const Effect effects[] = {
        {"MA_Start.wav", {2, 16, 44100}, 660.0, 0.40},    {"MA_Focus.wav", {1, 8, 11025}, 880.0, 0.08},
        {"MA_SelectButton.wav", {1, 16, 22050}, 990.0, 0.12}, {"CS_Selected.wav", {1, 8, 22050}, 740.0, 0.10},
        {"CS_Tavro.wav", {1, 16, 22050}, 330.0, 0.50},    {"CS_Bexil.wav", {1, 16, 22050}, 392.0, 0.50},
        {"CS_Sorrin.wav", {1, 16, 22050}, 294.0, 0.50},   {"CS_Info.wav", {2, 8, 11025}, 523.0, 0.20},
        {"CS_Focus.wav", {1, 16, 44100}, 1046.0, 0.15},   {"OP_Selected.wav", {1, 8, 11025}, 784.0, 0.08},
        {"QZ_correct.wav", {2, 16, 22050}, 1318.0, 0.30}, {"QZ_incorrect.wav", {1, 16, 22050}, 196.0, 0.40},
        {"STIN_GM_focus.wav", {1, 8, 22050}, 880.0, 0.06},
    };
    for (const Effect& e : effects) {
        std::vector<float> samples = Tone(e.frequency, e.seconds, e.shape.rate, e.shape.channels, 0.6f);
        // Fade out so the blip ends without a click.
        const std::size_t frames = samples.size() / static_cast<std::size_t>(e.shape.channels);
        // Dividing by the channel count turns a sample index into a frame index, so both sides of
        // a stereo frame fade alike: samples 0 and 1 keep gain 1, and the last frame gets
        // 1/frames.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] *= 1.0f - static_cast<float>(i / static_cast<std::size_t>(e.shape.channels)) / static_cast<float>(frames);
        if (!WriteBytes((media / e.name).string(), WaveFile(e.shape, samples))) {
            error = std::string("cannot write ") + e.name;
            return false;
        }
    }
    return true;
}

bool WriteDemoTree(const std::string& root, const SpawnTable& spawns, std::string& error, const std::set<int>& parts) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The game creates none of these folders itself: saves and screenshots need them.
    for (const char* folder : {"Data", "Data/Media", "save", "screenshot"}) {
        fs::create_directories(fs::path(root) / folder, ec);
        // A folder that already exists sets no error, so writing over an earlier tree works.
        if (ec) {
            error = std::string("cannot create ") + folder + ": " + ec.message();
            return false;
        }
    }
    if (!WriteDemoSettingsAndSaves(root, error)) return false;
    const std::string media = (fs::path(root) / "Data" / "Media").string();
    if (!WriteDemoMusic(media, error) || !WriteDemoEffects(media, error)) return false;
    if (!WriteDemoPictures(root, error)) return false;
    if (!WriteDemoScenes(root, error)) return false;
    if (!WriteDemoStages(root, spawns, error, parts)) return false;
    if (!WriteDemoMovie((fs::path(root) / "Data" / "Media" / "LOGO.mpg").string(), MovieShape{}, error)) return false;
    return true;
}

}  // namespace datawriter
