// A whole stage part as the game loads it: the map package with its maps (MapFiles.h), the
// sound list and the files it names, the extra layers of "LAYER.add" with their pictures, the
// music tracks, the sprites of its types, and a recording of the players' commands to replay.
// Also the set of types a part must declare so that every spawn finds its type.
#pragma once

#include "tools/datawriter/MapFiles.h"
#include "tools/datawriter/Pictures.h"
#include "tools/datawriter/SpriteWriter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace datawriter {

// ---------------------------------------------------------------- extra layers

// "LAYER.add": the two pictures (one word each), then each layer's world y and scroll step.
struct ExtraLayers {
    std::string picture[2];
    std::int32_t worldY[2] = {};
    std::int32_t step[2] = {};
};
// The file's text, with Windows line ends.
std::string ExtraLayerText(const ExtraLayers& layers);

// ---------------------------------------------------------------- recordings

constexpr int kRecordingSteps = 48000;

// A recording of the players' commands: the step count, then 48000 command bytes per player
// (byte k is the command of step k; byte 0 is never used).
struct Recording {
    std::uint32_t stepCount = 0;
    std::vector<std::uint8_t> commands[2];  // shorter lists are padded with 0, longer ones cut
    std::int64_t length = -1;               // the file is cut to this many bytes; -1: all 96004
};
std::vector<std::uint8_t> RecordingBytes(const Recording& recording);

// ---------------------------------------------------------------- stage parts

enum StageMusic { kMusicPlay, kMusicBattle, kMusicVictory, kMusicTracks };

struct StagePart {
    int number = 1;  // 1..16: names the folder, the files, the music and the recordings
    StageMap map;    // its folder and name are set from the number when written
    std::vector<std::pair<int, std::string>> sounds;  // the sound list: id, wave path
    std::optional<ExtraLayers> extraLayers;
    std::map<std::string, Picture> pictures;              // 24-bit BMPs by Windows path (extra layers)
    std::map<std::string, std::string> files;             // any other file by Windows path (waves)
    std::map<std::string, std::map<int, SpriteSpec>> sprites;  // type name -> action -> frames
    std::array<std::optional<std::string>, kMusicTracks> music;  // Ogg Vorbis bytes of each track
    std::optional<Recording> replay;  // written as record\StageN.rec, the recording a replay reads
};

std::string StagePartMapPath(int number);        // Data\StageN\stageN.mxp
std::string StagePartSoundListPath(int number);  // Data\StageN\stageN.sxd
std::string ExtraLayerPath(int number);          // Data\StageN\LAYER.add
std::string StageMusicPath(int number, StageMusic track);  // Data\Media\STnn_PLAY.ogg, _BATTLE, _VICTORY
std::string RecordingPath(int number);           // StageN.rec, written by every part played normally
std::string ReplayPath(int number);              // record\StageN.rec

// Writes every file of the part below `root`; false with the reason.
bool WriteStagePart(const std::string& root, const StagePart& part, std::string& error);

// ---------------------------------------------------------------- declared types

// What objects of a type may spawn, by type id.
using SpawnTable = std::function<std::vector<std::uint32_t>(std::uint32_t type)>;
// The roots and every type reachable from them through spawns.
std::set<std::uint32_t> SpawnClosure(const std::set<std::uint32_t>& roots, const SpawnTable& spawns);
// Every type a map's placements use or its files declare, in all five maps.
std::set<std::uint32_t> PlacedAndDeclaredTypes(const StageMap& map);
// Declares in the game map's placement file every type the part's placed and declared types
// can spawn, so that no spawn meets an undeclared type.
void DeclareSpawnClosure(StageMap& map, const SpawnTable& spawns);

}  // namespace datawriter
