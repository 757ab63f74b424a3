/*
 * Writes a whole stage part as files below a root folder and works out which types its map has to
 * declare. Windows paths become host paths only at the moment of writing. Writing goes step by
 * step and ends at the first failure, with the files written so far left in place. Declaring the
 * spawned types is a separate step that changes the map, so it has to come before writing to show
 * up in the files.
 */
#include "tools/datawriter/StagePart.h"

#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <cstdio>

namespace datawriter {

namespace {

std::string HostPath(const std::string& root, const std::string& windowsPath) {
    std::string p = windowsPath;
    std::replace(p.begin(), p.end(), '\\', '/');
    // An empty root leaves the path relative to the current directory.
    return root.empty() ? p : root + "/" + p;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

// The format must contain exactly one int conversion; results beyond 63 characters are cut.
std::string Format(const char* format, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

}  // namespace

std::string ExtraLayerText(const ExtraLayers& layers) {
    std::string text = layers.picture[0] + "\r\n" + layers.picture[1] + "\r\n";
    for (int i = 0; i < 2; ++i) text += std::to_string(layers.worldY[i]) + " " + std::to_string(layers.step[i]) + "\r\n";
    return text;
}

std::vector<std::uint8_t> RecordingBytes(const Recording& recording) {
    // 4 + 2 x 48000 = 96004 bytes, zeroed from the start, so short command lists need no padding
    // step.
    std::vector<std::uint8_t> bytes(4 + 2 * static_cast<std::size_t>(kRecordingSteps), 0);
    // The step count is stored low byte first: 300 becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(recording.stepCount >> (8 * i));
    for (int player = 0; player < 2; ++player) {
        const std::vector<std::uint8_t>& c = recording.commands[player];
        // Player 0 starts at byte 4, player 1 at byte 48004, however many commands were given.
        const std::size_t first = 4 + static_cast<std::size_t>(player) * kRecordingSteps;
        for (std::size_t k = 0; k < c.size() && k < static_cast<std::size_t>(kRecordingSteps); ++k)
            bytes[first + k] = c[k];
    }
    // A length of 4 leaves only the step count and 0 an empty file; one above 96004 extends the
    // file with zeros.
    if (recording.length >= 0) bytes.resize(static_cast<std::size_t>(recording.length), 0);
    return bytes;
}

std::string StagePartMapPath(int number) { return Format("Data\\Stage%d", number) + Format("\\stage%d.mxp", number); }
std::string StagePartSoundListPath(int number) {
    return Format("Data\\Stage%d", number) + Format("\\stage%d.sxd", number);
}
std::string ExtraLayerPath(int number) { return Format("Data\\Stage%d\\LAYER.add", number); }
std::string StageMusicPath(int number, StageMusic track) {
    // Indexed by StageMusic, so the order must follow the enum. kMusicTracks is the number of
    // tracks and not a valid argument.
    static const char* const kFormats[kMusicTracks] = {"Data\\Media\\ST%02d_PLAY.ogg", "Data\\Media\\ST%02d_BATTLE.ogg",
                                                       "Data\\Media\\ST%02d_VICTORY.ogg"};
    return Format(kFormats[track], number);
}
std::string RecordingPath(int number) { return Format("Stage%d.rec", number); }
std::string ReplayPath(int number) { return Format("record\\Stage%d.rec", number); }

bool WriteStagePart(const std::string& root, const StagePart& part, std::string& error) {
    // The part is const, so a copy takes the folder and name. Any values the caller set there are
    // replaced, which keeps the map beside the sound list.
    StageMap map = part.map;
    map.folder = Format("Data\\Stage%d", part.number);
    map.name = Format("stage%d", part.number);
    if (!WriteStageMap(root, map, error)) return false;
    if (!WriteDataFile(HostPath(root, StagePartSoundListPath(part.number)), Bytes(SoundList(part.sounds)), error))
        return false;
    for (const auto& [path, bytes] : part.files)
        if (!WriteDataFile(HostPath(root, path), Bytes(bytes), error)) return false;
    for (const auto& [path, picture] : part.pictures)
        if (!WriteDataFile(HostPath(root, path), EncodeBmp(picture, {24}), error)) return false;
    if (part.extraLayers &&
        !WriteDataFile(HostPath(root, ExtraLayerPath(part.number)), Bytes(ExtraLayerText(*part.extraLayers)), error))
        return false;
    for (const auto& [name, actions] : part.sprites)
        for (const auto& [action, spec] : actions)
            if (!WriteDataFile(HostPath(root, SpritePath(name, action)), Bytes(SpriteFile(spec)), error)) return false;
    // A track without a value gets no file.
    for (int track = 0; track < kMusicTracks; ++track)
        if (part.music[track] && !WriteDataFile(HostPath(root, StageMusicPath(part.number, static_cast<StageMusic>(track))),
                                                Bytes(*part.music[track]), error))
            return false;
    // The replay goes to the record folder, not to the path that RecordingPath names.
    if (part.replay && !WriteDataFile(HostPath(root, ReplayPath(part.number)), RecordingBytes(*part.replay), error))
        return false;
    return true;
}

std::set<std::uint32_t> SpawnClosure(const std::set<std::uint32_t>& roots, const SpawnTable& spawns) {
    // Roots belong to the result even if nothing spawns them.
    std::set<std::uint32_t> reached = roots;
    std::vector<std::uint32_t> open(roots.begin(), roots.end());
    while (!open.empty()) {
        const std::uint32_t type = open.back();
        open.pop_back();
        // Calling an empty std::function would throw; without a table the result is just the
        // roots.
        if (!spawns) continue;
        // A type is queued only when first reached, so cycles end: if 1 spawns 2, and 2 spawns 1
        // and 3, the root 1 gives 1, 2 and 3.
        for (std::uint32_t child : spawns(type))
            if (reached.insert(child).second) open.push_back(child);
    }
    return reached;
}

std::set<std::uint32_t> PlacedAndDeclaredTypes(const StageMap& map) {
    std::set<std::uint32_t> types;
    for (const auto& layer : map.maps) {
        // A part need not have all its maps; absent ones add nothing.
        if (!layer) continue;
        types.insert(layer->placements.typeIds.begin(), layer->placements.typeIds.end());
        for (const Placement& p : layer->placements.placements) types.insert(p.type);
    }
    return types;
}

void DeclareSpawnClosure(StageMap& map, const SpawnTable& spawns) {
    // Without a game map there is no list to extend, so the map stays unchanged.
    if (!map.maps[kMapGame]) return;
    std::set<std::uint32_t> declared = SpawnClosure(PlacedAndDeclaredTypes(map), spawns);
    // The game map's own declarations and placements keep their place in the file's list.
    std::vector<std::uint32_t>& ids = map.maps[kMapGame]->placements.typeIds;
    // Only missing types are appended, in ascending order: a list of 5, 2 with the closure 2, 3,
    // 5, 7 becomes 5, 2, 3, 7. Types found only in the other maps are added too, and a second run
    // with the same table adds nothing.
    for (std::uint32_t id : ids) declared.erase(id);
    ids.insert(ids.end(), declared.begin(), declared.end());
}

}  // namespace datawriter
