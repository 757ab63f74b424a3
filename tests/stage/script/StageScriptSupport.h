// Scripts played over a stage part: the drawing harness's part with the files a dialogue or a
// quiz names (pictures of one colour, a voice, a sound, music) written beside it, and what the
// sounds are doing.
#pragma once

#include "engine/sound/CKZSoundBufferSet.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "tests/stage/world/StageFrameSupport.h"
#include "tests/support/Patterns.h"
#include "tools/datawriter/SceneScripts.h"
#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <string>

namespace kztest {

class StageScript : public StageFrame {
protected:
    void SetUp() override {
        StageFrame::SetUp();
        g_fFramePeriod = 0.0133f;
    }

    static constexpr int kMonster = 70;
    // The harness's open part with the three heroes and a monster that walks once the part
    // is loaded and the monster set walking: one pixel a world step.
    PartSpec WalkingPart() {
        Register(kMonster, "monster", CATEGORY_ENEMY);
        PartSpec part = OpenPart();
        part.game.push_back({kMonster, 300, 100});
        return part;
    }
    void SetTheMonsterWalking() {
        Type(kMonster)->onMove = [](CKZObject* self, CKZStage*) { ++self->m_nX; };
    }
    int MonsterX() { return OfType(kMonster).at(0)->m_nX; }

    // One step of the stage, then its frame drawn over a cleared back surface.
    void Drawn() {
        target->Clear(0);
        Step(1, {.render = true});
    }

    // A picture of one colour (0x00RRGGBB) written with the part.
    static void AddPicture(PartSpec& part, const std::string& path, int width, int height, std::uint32_t colour) {
        part.pictures[path] = datawriter::MakePicture(width, height, [colour](int, int) { return colour; });
    }
    // A short wave, and the harness's short Ogg Vorbis track, written with the part.
    static void AddWave(PartSpec& part, const std::string& path) {
        part.files[path] = datawriter::WaveFile({1, 16, 22050}, datawriter::Tone(880.0, 0.2, 22050, 1));
    }
    static void AddOgg(PartSpec& part, const std::string& path) { part.files[path] = Music(); }
    // A script written with the part, in CP949 or UTF-8.
    static void AddScript(PartSpec& part, const std::string& path, const datawriter::SceneScriptWriter& script,
                          datawriter::ScriptFormat format = {}) {
        std::string bytes, error;
        ASSERT_TRUE(script.Write(format, bytes, error)) << error;
        part.files[path] = bytes;
    }

    // How many copies of a sound are playing (nothing is pulled from the null device, so a
    // copy started plays until it is stopped).
    static int CopiesPlaying(const KZSound* sound) {
        if (!sound || !sound->m_pBufferSet) return 0;
        return static_cast<int>(std::count_if(sound->m_pBufferSet->m_apBuffers.begin(),
                                              sound->m_pBufferSet->m_apBuffers.end(), [](IDirectSoundBuffer* b) {
                                                  DWORD status = 0;
                                                  return b && b->GetStatus(&status) == DS_OK &&
                                                         (status & DSBSTATUS_PLAYING) != 0;
                                              }));
    }
    // The registered music players.
    int RegisteredMusic() const {
        const auto& bgm = engine.m_pData->m_pBGM;
        return static_cast<int>(std::count_if(std::begin(bgm), std::end(bgm), [](OggStreamPlayer* p) { return p; }));
    }
    bool Registered(const OggStreamPlayer* player) const {
        const auto& bgm = engine.m_pData->m_pBGM;
        return player && std::find(std::begin(bgm), std::end(bgm), player) != std::end(bgm);
    }
};

}  // namespace kztest
