// make_map_seeds FOLDER: writes the seed corpora of the map fuzz targets (FOLDER/mappack,
// FOLDER/placement, FOLDER/tileprop, FOLDER/layer, FOLDER/tilemap) and of the stage part's own
// files (FOLDER/extralayer, FOLDER/recording) with the data writer:
// small sound files of each kind and a few that the readers must refuse. Run it as
// build/release/tests/fuzz/make_map_seeds tests/fuzz/corpus.
#include "tools/datawriter/MapFiles.h"
#include "tools/datawriter/StagePart.h"

#include <cstdio>
#include <string>

using namespace datawriter;

namespace {

// Prints the writer's message and returns false rather than ending the program, so main can go on
// to the remaining seeds.
bool Write(const std::string& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (WriteDataFile(folder + "/" + name, bytes, error)) return true;
    std::fprintf(stderr, "make_map_seeds: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_map_seeds FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];
    // Write stands on the right of every &=, which does not short-circuit: a failed seed clears ok
    // but the later ones are still written.
    bool ok = true;

    StageMap stage = SmallStageMap();
    // The background starts as a copy of the game layer, then gets its own parallax and tile width
    // so that the two layers of the package differ.
    stage.maps[kMapBackground] = stage.maps[kMapGame];
    stage.maps[kMapBackground]->parallaxX = 70;
    stage.maps[kMapBackground]->tileWidth = 16;
    MapPackage package = StageMapPackage(stage);
    ok &= Write(root + "/mappack", "two_maps", MapPackageBytes(package));
    ok &= Write(root + "/mappack", "game_only", MapPackageBytes(StageMapPackage(SmallStageMap())));
    package.maps[kMapFront].bitmap = std::string(300, 'f');
    ok &= Write(root + "/mappack", "name_filling_its_field", MapPackageBytes(package));
    package.version = 1000;
    // The package still carries the 300-character front name from the seed before, so only the
    // version tells these two seeds apart.
    ok &= Write(root + "/mappack", "old_version", MapPackageBytes(package));

    const StageMap small = SmallStageMap();
    // A reference into small, which therefore has to live until the demo_game_map seed below.
    const StageMapLayer& game = *small.maps[kMapGame];
    ok &= Write(root + "/placement", "one", PlacementBytes(game.placements));
    ok &= Write(root + "/placement", "several", PlacementBytes({{1, 2, 3, 9998}, {{1, 64, 96, 1, 0, 0, 0}, {3, -5, 7, 255, 2, 9, 15}}}));
    ok &= Write(root + "/placement", "type_id_9999", PlacementBytes({{9999}, {}}));
    ok &= Write(root + "/placement", "overcount", PlacementBytes({{1}, {}, -1, 50}));

    ok &= Write(root + "/tileprop", "four_by_two", TilePropertyBytes(game.properties));
    TilePropertyFile wide = game.properties;
    wide.columns = 6;
    wide.rows = 3;
    // The resize keeps the records already there and fills only the added ones, up to 6 * 3 = 18.
    wide.records.resize(18, TileProp{kFaceTop, 1, 2, 3, 4, kLanding | kSlopeDown, 3, 4, 7});
    ok &= Write(root + "/tileprop", "larger_grid", TilePropertyBytes(wide));
    // The grid still says 6 by 3, so 13 of its 18 records are now absent.
    wide.records.resize(5);
    ok &= Write(root + "/tileprop", "short", TilePropertyBytes(wide));

    LayerList layer;
    layer.pictures = {"Data\\Stage1\\far.bmp", "Data\\Stage1\\near.bmp"};
    layer.placements = {{1, 0, 0}, {2, 600, 400}, {1, -20, 5}};
    ok &= Write(root + "/layer", "two_pictures", LayerBytes(layer));
    // The edits from here on add up: the next seed has both picture number 0 and a path of 300
    // characters, more than the 260 bytes layer_fuzz counts for a picture.
    layer.placements[2].picture = 0;
    layer.pictures[1] = std::string(300, 'n');
    ok &= Write(root + "/layer", "picture_0_long_path", LayerBytes(layer));
    // Four stated pictures against three placements; layer_fuzz accepts no taken layer with more
    // pictures than placements.
    layer.statedPictures = 4;
    ok &= Write(root + "/layer", "unused_picture", LayerBytes(layer));

    TileMapFile map;
    map.columns = 5;
    map.rows = 3;
    // 5 * 3 = 15 cells, mixing small tile numbers with negative values and 99.
    map.cells = {0, 1, 2, 3, -1, -2, 7, 8, 99, -9, 4, 4, 5, 6, 0};
    map.animations = {{2, 1, 0, 0, {1, 2, 3}}, {1, 0, 0, 1, {4, 5, 100}}};
    ok &= Write(root + "/tilemap", "animated", TileMapBytes(map));
    map.animations = {{0, 0, 0, 1, {1}}, {1, 0, 0, 0, {}}};
    ok &= Write(root + "/tilemap", "empty_animations", TileMapBytes(map));
    // Only the flag changes here; the two animations stay in the structure.
    map.animationBlock = false;
    ok &= Write(root + "/tilemap", "no_animation_block", TileMapBytes(map));
    ok &= Write(root + "/tilemap", "demo_game_map", TileMapBytes(game.map));

    const auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    ExtraLayers layers{{"Data\\Stage1\\far.bmp", "Data\\Stage1\\near.bmp"}, {120, -40}, {3, -2}};
    ok &= Write(root + "/extralayer", "two_layers", text(ExtraLayerText(layers)));
    layers.picture[0] = std::string(300, 'x');
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation could
    // not be an int literal.
    layers.step[1] = -2147483647 - 1;
    ok &= Write(root + "/extralayer", "long_name_lowest_step", text(ExtraLayerText(layers)));
    ok &= Write(root + "/extralayer", "names_only", text("a.bmp\nb.bmp\n"));

    Recording recording;
    recording.stepCount = 3;
    recording.commands[0] = {0, 0x01, 0x21, 0x40};
    recording.commands[1] = {0, 0x04, 0x04, 0x00};
    ok &= Write(root + "/recording", "three_steps", RecordingBytes(recording));
    recording.stepCount = 48001;
    ok &= Write(root + "/recording", "count_too_large", RecordingBytes(recording));
    // The count returns to a small number, leaving the length as the only unusual value in this
    // seed.
    recording.stepCount = 2;
    recording.length = 1000;
    ok &= Write(root + "/recording", "short", RecordingBytes(recording));
    return ok ? 0 : 1;
}
