// An object steered by random commands and moved through a random small map, the way the
// heroes' and ground types' steps move them: whatever the cells (animation cells and tile
// numbers past the tile set included) and tile properties (slopes of run 0 included), nothing
// reads outside a table, no arithmetic overflows, and the body box keeps its size.
#include "engine/display/CKZDirectDraw.h"
#include "stage/map/CKZMap.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/fuzz/support/FuzzBytes.h"
#include "tools/datawriter/MapFiles.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Bytes = FuzzBytes;

void Check(bool ok) {
    if (!ok) std::abort();
}

// The map of this input: up to 8 x 6 cells over five tiles with the input's properties.
datawriter::StageMap MapOf(Bytes& in) {
    datawriter::StageMapLayer game;
    const std::uint32_t sizes[] = {8, 16, 32};
    game.tileWidth = game.tileHeight = sizes[in.U8() % 3];
    const int size = static_cast<int>(game.tileWidth);
    game.sheet = datawriter::TileSheet(5, 1, size, size, [](int tile, int, int) { return 0x101010u * tile; });
    game.map.columns = in.U8() % 8 + 1;
    game.map.rows = in.U8() % 6 + 1;
    const std::int32_t values[] = {0, 1, 2, 3, 4, -1, 999, -7};
    for (std::uint32_t i = 0; i < game.map.columns * game.map.rows; ++i) game.map.cells.push_back(values[in.U8() % 8]);
    game.properties.columns = 5;
    game.properties.rows = 1;
    game.properties.records.resize(5);
    for (int t = 1; t < 5; ++t) {
        datawriter::TileProp& p = game.properties.records[static_cast<std::size_t>(t)];
        p.faces = in.U8();
        p.topInset = in.U8();
        p.leftInset = in.U8();
        p.bottomInset = in.U8();
        p.rightInset = in.U8();
        p.flags = static_cast<std::uint8_t>(in.U8() & 0x4D);  // no animated cells: the list is not the point here
        p.slopeRun = in.U8() % 4;
    }
    datawriter::StageMap map;
    map.maps[datawriter::kMapGame] = game;
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        const std::string folder = "/tmp/kz_objectmove_fuzz." + std::to_string(::getpid());
        std::filesystem::create_directories(folder);
        return ::chdir(folder.c_str()) == 0;
    }();
    if (!ready) return 0;
    Bytes in{data, size};
    const datawriter::StageMap part = MapOf(in);
    std::string error;
    if (!datawriter::WriteStageMap(".", part, error)) return 0;

    CKZDirectDraw dd;
    CKZStage stage;
    stage.m_pMap = new CKZMap();
    stage.m_pMap->Init(&stage, &dd, nullptr);
    stage.m_pMap->ReadMapPackageFile(datawriter::StageMapPackagePath(part).c_str());
    stage.m_rcView[LIST_GAME] = RECT{0, 0, 640, 480};

    CKZObject o;
    o.m_pStage = &stage;
    o.m_nTargetList = MAP_GAME;
    o.m_bEnabled = 1;
    o.m_nCategory = in.U8() & 1 ? CATEGORY_HERO : CATEGORY_ENEMY;
    o.m_fSpeedFactor = static_cast<float>(in.U8()) / 16.0f;
    o.m_nX = in.S16();
    o.m_nY = in.S16();
    const int w = in.U8() % 64 + 1, h = in.U8() % 64 + 1;
    o.m_rcBody = RECT{o.m_nX - w / 2, o.m_nY - h, o.m_nX - w / 2 + w, o.m_nY};
    o.m_byTileBits = in.U8() & 1 ? CONTACT_GROUND : CONTACT_AIR;

    for (int step = 0; step < 200 && in.n; ++step) {
        o.m_byCommand = in.U8();
        o.Control();
        // A fall and the speeds, as the heroes' and the ground types' steps apply them.
        o.m_nFallCounter += 10;
        o.m_byTileBits = CONTACT_GROUND;
        o.MoveDown(o.m_nFallCounter);
        o.ResolveTileCollision(stage.m_pMap->GetpBoundTileList(MAP_GAME, &o.m_rcBody));
        if (o.m_byTileBits & CONTACT_GROUND) o.m_nFallCounter = 0;
        if (o.m_nHSpeed < 0) o.MoveLeft(-(o.m_nHSpeed / 4));
        if (o.m_nHSpeed > 0) o.MoveRight(o.m_nHSpeed / 4);
        if (o.m_nVSpeed < 0) o.MoveUp(-(o.m_nVSpeed / 20));
        if (o.m_nVSpeed > 0) o.MoveDown(o.m_nVSpeed / 50);
        const int jolt = in.S16();
        switch (in.U8() % 5) {
            case 0: o.MoveUp(jolt); break;
            case 1: o.MoveDown(jolt); break;
            case 2: o.MoveLeft(jolt); break;
            case 3: o.MoveRight(jolt); break;
            default: break;
        }
        Check(o.m_rcBody.right - o.m_rcBody.left == w && o.m_rcBody.bottom - o.m_rcBody.top == h);
        Check(o.m_wJumpTimer <= 1024 && o.m_wSlideTimer <= 1024 && o.m_wAttackHold <= 1025);
    }
    return 0;
}
