/*
 * Turns the map structures into the byte layouts of the package, tile, property, placement and
 * layer files, and writes a whole stage map to disk. The byte builders check nothing and put out
 * what the structures hold, so a count can deliberately disagree with the data after it.
 * WriteStageMap first derives a package from the stage, then takes the file locations from that
 * package, which keeps the names inside it and the files on disk in step. SmallStageMap supplies a
 * ready stage to feed into it.
 */
#include "tools/datawriter/MapFiles.h"

#include "tools/datawriter/ByteWriter.h"

#include <algorithm>

namespace datawriter {

namespace {

constexpr std::size_t kNameField = 260;

// Any negative `stated` selects the real count; 0 is a stated count like any other, so a file can
// claim to be empty while data follows.
std::uint32_t Stated(std::int64_t stated, std::size_t real) {
    return static_cast<std::uint32_t>(stated >= 0 ? stated : static_cast<std::int64_t>(real));
}

// A string in a fixed field: cut to the field, zero-filled after it.
void Field(ByteWriter& out, const std::string& s) {
    // "ab" gives 2 characters and 258 zeros; a string of 260 or more leaves no room for a
    // terminating zero.
    const std::size_t n = std::min(s.size(), kNameField);
    out.Text(std::string_view(s).substr(0, n));
    out.Zeros(kNameField - n);
}

// With root "out", "Data\Stage1\stage1.mxp" becomes "out/Data/Stage1/stage1.mxp"; an empty root
// leaves the path relative, with no leading slash.
std::string HostPath(const std::string& root, const std::string& windowsPath) {
    std::string p = windowsPath;
    std::replace(p.begin(), p.end(), '\\', '/');
    return root.empty() ? p : root + "/" + p;
}

// Indexed by MapLayer, so the order has to follow that enum.
const char* const kLayerNames[kMapLayers] = {"bg", "back", "game", "front", "water"};

}  // namespace

// The cells carry no count of their own: a reader has to take it from columns times rows, which is
// not compared with the vector's size here.
std::vector<std::uint8_t> TileMapBytes(const TileMapFile& map) {
    ByteWriter out;
    out.U32LE(map.columns);
    out.U32LE(map.rows);
    for (std::int32_t v : map.cells) out.U32LE(static_cast<std::uint32_t>(v));
    // Leaves out even the animation count, which differs from a block stating zero animations.
    if (!map.animationBlock) return out.Data();
    out.U32LE(Stated(map.statedAnimations, map.animations.size()));
    for (const TileAnimation& a : map.animations) {
        out.U32LE(a.ticks);
        out.U32LE(a.pause);
        out.U32LE(a.third);
        out.U32LE(a.pingPong);
        out.U32LE(0xCDCDCDCD);  // where the frames' address stood; readers ignore it
        out.U32LE(Stated(a.statedFrames, a.frames.size()));
        for (std::uint32_t f : a.frames) out.U32LE(f);
    }
    return out.Data();
}

// A 12-byte header, then 10 bytes a record (eight single bytes and a 16-bit tile number). No
// record count is written; the 8 records of the small map make 92 bytes.
std::vector<std::uint8_t> TilePropertyBytes(const TilePropertyFile& file) {
    ByteWriter out;
    out.U32LE(file.animatedCells);
    out.U32LE(file.columns);
    out.U32LE(file.rows);
    for (const TileProp& p : file.records) {
        for (std::uint8_t b : {p.faces, p.topInset, p.leftInset, p.bottomInset, p.rightInset, p.flags, p.slopeRun,
                               p.drawMode})
            out.U8(b);
        out.U16LE(p.nextTile);
    }
    return out.Data();
}

// Each placement takes 16 bytes: three 32-bit values and four single bytes. Negative coordinates
// keep their two's complement bits through the cast.
std::vector<std::uint8_t> PlacementBytes(const PlacementFile& file) {
    ByteWriter out;
    out.U32LE(Stated(file.statedTypeIds, file.typeIds.size()));
    for (std::uint32_t id : file.typeIds) out.U32LE(id);
    out.U32LE(Stated(file.statedPlacements, file.placements.size()));
    for (const Placement& p : file.placements) {
        out.U32LE(p.type);
        out.U32LE(static_cast<std::uint32_t>(p.x));
        out.U32LE(static_cast<std::uint32_t>(p.y));
        for (std::uint8_t b : {p.param, p.difficulty, p.param2, p.option}) out.U8(b);
    }
    return out.Data();
}

// Both counts stand ahead of both lists, so the placements begin at 8 + 260 times the number of
// pictures.
std::vector<std::uint8_t> LayerBytes(const LayerList& layer) {
    ByteWriter out;
    out.U32LE(Stated(layer.statedPictures, layer.pictures.size()));
    out.U32LE(Stated(layer.statedPlacements, layer.placements.size()));
    for (const std::string& path : layer.pictures) Field(out, path);
    for (const LayerPlacement& p : layer.placements) {
        out.U32LE(p.picture);
        out.U32LE(static_cast<std::uint32_t>(p.x));
        out.U32LE(static_cast<std::uint32_t>(p.y));
    }
    return out.Data();
}

// The header's four orders: sizes game, back, background, water, front; names background,
// back, game, water, front; parallax background, back, front, water; periods background,
// back, game, front, water.
std::vector<std::uint8_t> MapPackageBytes(const MapPackage& package) {
    // The package has a fixed length of 2996 bytes: an absent map still fills its places, with
    // zeros and its default parallax, because skipping it would shift every later field.
    const auto& m = package.maps;
    ByteWriter out;
    out.U32LE(package.version);
    const MapLayer sizeOrder[] = {kMapGame, kMapBack, kMapBackground, kMapWater, kMapFront};
    for (MapLayer l : sizeOrder) {
        out.U32LE(m[l].tileWidth);
        out.U32LE(m[l].tileHeight);
    }
    // A second pass in the same order: all five tile sizes come before the first column count, not
    // interleaved with them.
    for (MapLayer l : sizeOrder) {
        out.U32LE(m[l].columns);
        out.U32LE(m[l].rows);
    }
    Field(out, package.layerName);
    for (MapLayer l : {kMapBackground, kMapBack, kMapGame, kMapWater, kMapFront}) {
        Field(out, m[l].bitmap);
        Field(out, m[l].map);
    }
    // Four maps only: the game map has no parallax fields.
    for (MapLayer l : {kMapBackground, kMapBack, kMapFront, kMapWater}) {
        out.U32LE(static_cast<std::uint32_t>(m[l].parallaxX));
        out.U32LE(static_cast<std::uint32_t>(m[l].parallaxY));
    }
    for (MapLayer l : {kMapBackground, kMapBack, kMapGame, kMapFront, kMapWater}) out.U32LE(m[l].period);
    return out.Data();
}

Picture TileSheet(int across, int down, int width, int height,
                  const std::function<std::uint32_t(int tile, int x, int y)>& colour) {
    return MakePicture(across * width, down * height, [&](int x, int y) {
        // In a sheet 4 across with 32 x 32 tiles, pixel (40, 35) lies in tile 35/32*4 + 40/32 = 5,
        // at (8, 3) inside it.
        return colour(y / height * across + x / width, x % width, y % height);
    });
}

std::string StageMapPackagePath(const StageMap& stage) { return stage.folder + "\\" + stage.name + ".mxp"; }

std::string StageMapFilePath(const StageMap& stage, MapLayer layer) {
    return stage.folder + "\\" + stage.name + "_" + kLayerNames[layer] + ".map";
}

MapPackage StageMapPackage(const StageMap& stage) {
    MapPackage package;
    package.layerName = stage.folder + "\\" + stage.name + ".lay";
    for (int l = 0; l < kMapLayers; ++l) {
        // A map that is not there keeps the tile size 0 x 0, which marks it absent in the package.
        if (!stage.maps[l]) continue;
        const StageMapLayer& s = *stage.maps[l];
        PackagedMap& p = package.maps[l];
        p.tileWidth = s.tileWidth;
        p.tileHeight = s.tileHeight;
        p.columns = s.map.columns;
        p.rows = s.map.rows;
        p.bitmap = stage.folder + "\\" + stage.name + "_" + kLayerNames[l] + ".bmp";
        p.map = StageMapFilePath(stage, static_cast<MapLayer>(l));
        p.parallaxX = s.parallaxX;
        p.parallaxY = s.parallaxY;
        p.period = s.period;
    }
    return package;
}

// Stops at the first file that fails and leaves the earlier ones on disk, the package among them.
bool WriteStageMap(const std::string& root, const StageMap& stage, std::string& error) {
    const MapPackage package = StageMapPackage(stage);
    if (!WriteDataFile(HostPath(root, StageMapPackagePath(stage)), MapPackageBytes(package), error)) return false;
    for (int l = 0; l < kMapLayers; ++l) {
        if (!stage.maps[l]) continue;
        const StageMapLayer& s = *stage.maps[l];
        const std::string map = HostPath(root, package.maps[l].map);
        if (!WriteDataFile(HostPath(root, package.maps[l].bitmap), EncodeBmp(s.sheet, {24}), error) ||
            !WriteDataFile(map, TileMapBytes(s.map), error) ||
            !WriteDataFile(map + ".pro", TilePropertyBytes(s.properties), error) ||
            !WriteDataFile(map + ".gps", PlacementBytes(s.placements), error))
            return false;
    }
    if (!stage.maps[kMapBackground]) return true;
    // The package names the layer ".lay" while the file is stored as ".lxy"; the 4 characters cut
    // off are that ending.
    const std::string layer = package.layerName.substr(0, package.layerName.size() - 4) + ".lxy";
    if (!WriteDataFile(HostPath(root, layer), LayerBytes(stage.layer), error)) return false;
    // Pictures and paths pair up by index, and the shorter list ends the loop; a path without a
    // picture is still listed in the layer file.
    for (std::size_t i = 0; i < stage.layerPictures.size() && i < stage.layer.pictures.size(); ++i)
        if (!WriteDataFile(HostPath(root, stage.layer.pictures[i]), EncodeBmp(stage.layerPictures[i], {24}), error))
            return false;
    return true;
}

StageMap SmallStageMap() {
    StageMap stage;
    StageMapLayer game;
    game.sheet = TileSheet(4, 2, 32, 32, [](int tile, int x, int y) -> std::uint32_t {
        if (tile == 0) return 0x00FF00;                       // empty: the colour key
        // The open part shrinks from 16 pixels at x = 0 to 1 at x = 31, a rise to the right of one
        // pixel in two, matching the inset 16 and run 2 of record 3.
        if (tile == 3 && y < 16 - x / 2) return 0x00FF00;     // the slope's open part
        const std::uint32_t base[] = {0, 0x806040, 0xA08060, 0x70A040, 0x3060C0, 0x4080E0, 0x808080, 0xC0C0C0};
        return (x == 0 || y == 0) ? 0x202020 : base[tile];
    });
    game.map.columns = 20;
    game.map.rows = 15;
    game.map.cells.assign(20 * 15, 0);
    // Cells are addressed as row * 20 + column; row 14 is the bottom one, so the ground's top edge
    // lies at y = 448.
    for (int c = 0; c < 20; ++c) game.map.cells[14 * 20 + c] = 1;
    for (int c = 6; c < 10; ++c) game.map.cells[10 * 20 + c] = 2;
    game.map.cells[13 * 20 + 12] = 3;
    game.map.cells[13 * 20 + 16] = 4;
    // Counts the one animated cell placed above, tile 4 at column 16.
    game.properties.animatedCells = 1;
    game.properties.columns = 4;
    game.properties.rows = 2;
    // One record for each of the 4 x 2 tiles; those not set below stay all zero, without faces or
    // flags.
    game.properties.records.resize(8);
    game.properties.records[1] = {kFaceTop | kFaceLeft | kFaceBottom | kFaceRight, 0, 0, 0, 0, 0, 0, 0, 0};
    game.properties.records[2] = {kFaceTop, 0, 0, 0, 0, kLanding, 0, 1, 0};
    game.properties.records[3] = {kFaceTop, 16, 0, 0, 0, kLanding | kSlopeUp, 2, 1, 0};
    game.properties.records[4] = {0, 0, 0, 0, 0, kAnimated, 0, 1, 5};
    // Tiles 4 and 5 name each other as the next tile, which closes the two-step loop.
    game.properties.records[5] = {0, 0, 0, 0, 0, kAnimated, 0, 1, 4};
    game.placements.typeIds = {1};
    // The placed type also stands in the type list above.
    game.placements.placements = {{1, 64, 352, 1, 0, 0, 0}};
    game.period = 200;
    stage.maps[kMapGame] = game;
    return stage;
}

}  // namespace datawriter
