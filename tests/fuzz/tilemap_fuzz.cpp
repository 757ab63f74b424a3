// Tile-map files come from the data folder: whatever their bytes, reading one either fails or
// gives a map whose every cell, tile animation and frame draws (from any view, wrapping or
// not) inside the tile set and the destination.
#include "engine/display/CKZDirectDraw.h"
#include "stage/map/CKZTileMap.h"
#include "stage/map/CKZTileSet.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/Pictures.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

struct World {
    CKZDirectDraw dd;
    CKZSurface* dest = nullptr;
    CKZTileSet* set = nullptr;  // 4 x 2 tiles of 8 x 8, in every draw mode
    std::string folder;
    std::string bitmap;

    World() {
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        dest = kztest::NewTestSurface(dd, 96, 64);
        char pattern[] = "/tmp/kzfuzz.XXXXXX";
        if (!dest || !::mkdtemp(pattern)) std::abort();
        folder = pattern;
        bitmap = folder + "/tiles.bmp";
        const auto sheet = datawriter::MakePicture(32, 16, [](int x, int y) -> std::uint32_t { return x * 0x70503 + y; });
        std::string error;
        if (!datawriter::WriteDataFile(bitmap, datawriter::EncodeBmp(sheet, {24}), error)) std::abort();
        set = new CKZTileSet();
        if (set->Load(&dd, bitmap.c_str(), 8, 8, 0, 1) != 1) std::abort();
        for (int t = 0; t < set->m_nTileCount; ++t) set->m_abyDrawMode[t] = static_cast<BYTE>(t % 6);
    }
    ~World() {
        delete set;
        delete dest;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

std::int32_t Tail(const std::uint8_t* data, std::size_t size, std::size_t back) {
    std::int32_t v = 0;
    if (size >= back) std::memcpy(&v, data + size - back, 4);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::FILE* file = std::tmpfile();
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::rewind(file);
    CKZTileSet& set = *world.set;
    CKZTileMap map(&set, &world.dd);
    const int result = map.ReadFrom(file) == 1 ? set.ReadAnims(file) : 0;
    std::fclose(file);
    if (result != 1) return 0;
    if (map.GetCellCount() != map.GetCols() * map.GetRows() || map.GetCellCount() <= 0) std::abort();
    if (map.GetCellCount() > 1 << 16) return 0;  // drawing a huge map teaches nothing new

    // Views from the file's last bytes, also far outside the map.
    map.SetViewPos(Tail(data, size, 8), Tail(data, size, 4));
    for (int counter : {0, 1, 7, 1 << 30}) {
        set.m_nAnimCounter = counter;
        map.Draw(world.dest, nullptr, 0);
        map.DrawWrapped(world.dest);
        for (int i = 0; i < map.GetCellCount() && i < 1024; ++i)
            set.DrawTileStill(0, 0, world.dest, nullptr, map.GetTile(i % map.GetCols(), i / map.GetCols()));
    }
    return 0;
}
