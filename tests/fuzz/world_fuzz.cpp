// The whole object world: a small stage part built from the input (its map cells and tiles, up
// to a few dozen objects of any type the game has, with every type they may spawn declared,
// one or two heroes), loaded by the real stage and played and drawn world step by world step
// with the players' commands of the input, replayed as the game replays a recording.
//
// A part the game refuses or ends (the program's exit with code 1 on bad data) is no failure;
// a sanitizer report, a signal or a hang is. So is a hero frozen for good: every hero in play
// must be moved by the world step (its body meets the view) at least once in every
// kStallSteps full world steps, since a hero outside the view is never moved again and can
// neither fall out nor come back.
//
// The input, read in this order (an input that runs out reads as zeros; numbers of two bytes
// are little-endian; tests/fuzz/support/MakeWorldSeeds.cpp writes inputs this way):
// - players: bit 0 two players, bits 1-2 player 1's hero (1 + n % 3), bit 3 which of the other
//   two player 2 has, bits 4-5 and 6-7 the players' lives (n % 3);
// - bits 0-1 and 2-3 the players' magic stock, bits 4-5 the difficulty (1 + n % 3);
// - the stage part (1 + n % 16), the map's columns (20 + n % 41) and rows (15 + n % 6);
// - tiles 6 and 7 (1..5 are fixed): faces, top, left, bottom and right insets, flags, slope run;
// - the ground: its depth in rows (1 + n % 4) and tile (1 + n % 2); pits (n % 4), each a column
//   (2 bytes) and a width (1 + n % 6); rectangles (n % 12), each a column and a row (2 bytes
//   each), a width (1 + n % 8), a height (1 + n % 6) and a tile (n % 8);
// - the heroes' place: x (64 + 2n) and y (32 + n % 128), cleared of tiles around and below;
// - the objects (n % 25), each a type id (2 bytes; the next placeable id when the game has no
//   class for it), x and y (2 bytes each), the two parameters, the option (n % 16) and the
//   lowest difficulty (n % 3); one whose sprites would make the part too large to load is
//   left out;
// - the commands to the end: chunks of a length in world steps (1 + n % 16) and the command
//   byte of player 1 and of player 2.
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/data/GameRecord.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/input/CKZInput.h"
#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "objects/kit/Players.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/fuzz/support/FuzzBytes.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/DemoBosses.h"
#include "tools/datawriter/DemoEnemies.h"
#include "tools/datawriter/DemoItems.h"
#include "tools/datawriter/DemoMachines.h"
#include "tools/datawriter/DemoSprites.h"
#include "tools/datawriter/DemoTraps.h"
#include "tools/datawriter/StagePart.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kTile = 32;
constexpr int kMaxPlaced = 24;       // objects placed besides the heroes
constexpr long long kObjectPixels = 8'000'000;  // sprite pixels their types may add to a part
constexpr int kMaxSteps = 360;       // world steps of commands at the most
constexpr int kIdleSteps = 120;      // and then steps without a key, for a frozen hero to show
constexpr int kStallSteps = 100;     // full world steps a hero in play may go unmoved
constexpr double kFrameMs = 14.0;    // a little more than a world step
constexpr int kTileKinds = 8;        // tile records 1..7 after the empty tile 0
constexpr int kHeroClearance = 224;  // free space below a hero's place, for its figure

// The end of the program that the game makes on bad data, turned into an exception so that
// the next input can run: the target is linked with platform::fatal wrapped (CMakeLists.txt).
struct IntendedEnd {};

// ---- the sprites, written once

// Frames for a type the demo does not draw: a numbered strip of small frames, each with a body
// box and some with an attack box, so that every action of every type can be taken and hit.
// Small and few: every part loads them for every action of each of its types.
datawriter::SpriteSpec PlainFrames(int size) {
    static constexpr const char* kLetters[] = {"BX", "BA", "XA", "BS", "BU", "XX"};
    datawriter::SpriteSpec spec;
    for (int f = 0; f < 8; ++f) {
        datawriter::SpriteFrameSpec frame;
        frame.width = frame.height = size;
        frame.offsetX = -size / 2;
        frame.duration = 40;
        frame.bodyLetter = kLetters[f % 6][0];
        frame.attackLetter = kLetters[f % 6][1];
        frame.attack = datawriter::SpriteBox{0, 0, size, size};
        frame.colour = static_cast<std::uint16_t>(0x1000 + 0x111 * f);
        spec.frames.push_back(frame);
    }
    return spec;
}

// Sprite pixels by type id, filled when the sprites are written.
std::map<std::uint32_t, long long>& TypePixels() {
    static std::map<std::uint32_t, long long> pixels;
    return pixels;
}

// Every type's sprite files below the current folder: the demo's where it draws the type, else
// plain frames for every action the type's category reads.
bool WriteSprites() {
    datawriter::SpriteSet sprites = datawriter::DemoHeroSprites();
    for (const datawriter::SpriteSet& more : {datawriter::DemoShotSprites(), datawriter::DemoEffectSprites(),
                                              datawriter::DemoMagicSprites(), datawriter::DemoMachineSprites()})
        sprites.insert(more.begin(), more.end());
    for (const auto& family : {datawriter::DemoEnemySprites(), datawriter::DemoBossSprites(),
                               datawriter::DemoItemSprites(), datawriter::DemoVillagerSprites(),
                               datawriter::DemoTrapSprites()})
        for (const datawriter::DemoSprite& sprite : family) sprites.emplace(sprite.name, sprite.actions);
    for (const TypeEntry& entry : GameTypeEntries()) {
        const TypeRow* row = RowOf(entry.id);
        if (!row) continue;
        // An action the demo does not draw gets a file of no frames, which the game takes as it
        // takes a missing file: a missing file costs a search of the folder for the name in
        // other letter cases, at every load of every part.
        std::map<int, datawriter::SpriteSpec>& actions = sprites[row->name];
        const datawriter::SpriteSpec frames =
            actions.empty() ? PlainFrames(row->category == CATEGORY_PROP ? 32 : 24) : datawriter::SpriteSpec{};
        for (int action = row->category == CATEGORY_HERO ? 2 : 1; action <= ACTION_MAX; action += 2)
            actions.emplace(action, frames);
        // What the type costs a part's load: the pixels of its frames, twice over when the game
        // makes the mirrored frames as well.
        long long pixels = 0;
        for (const auto& [action, spec] : actions)
            for (const datawriter::SpriteFrameSpec& frame : spec.frames) pixels += 1LL * frame.width * frame.height;
        TypePixels()[static_cast<std::uint32_t>(entry.id)] = row->Has(ROW_NO_MIRROR) ? pixels : 2 * pixels;
    }
    // Written plainly, a scratch folder needing none of the care of the data writer's own
    // writes; a file whose bytes were written before is a link to that file.
    std::filesystem::create_directories("Data/Spr");
    std::map<std::string, std::string> written;  // bytes -> the first file that holds them
    for (const auto& [name, actions] : sprites)
        for (const auto& [action, spec] : actions) {
            const std::string path = datawriter::SpritePath(name, action);
            std::string bytes = datawriter::SpriteFile(spec);
            std::error_code ec;
            if (const auto same = written.find(bytes); same != written.end()) {
                std::filesystem::create_hard_link(same->second, path, ec);
                if (!ec) continue;
            }
            std::ofstream out(path, std::ios::binary);
            out << bytes;
            if (!out) {
                std::fprintf(stderr, "world_fuzz: cannot write %s\n", path.c_str());
                return false;
            }
            written.emplace(std::move(bytes), path);
        }
    return true;
}

// ---- the part of an input

// The type of a placement: the input's type id, or the first id after it that the game has a
// class for. Never a hero: the part places the heroes itself.
std::uint32_t PlaceableType(std::uint32_t raw) {
    for (std::uint32_t k = 0; k < TYPE_ID_MAX; ++k) {
        const int id = static_cast<int>(1 + (raw + k) % TYPE_ID_MAX);
        if (GameTypeEntry(id) && RowOf(id) && RowOf(id)->category != CATEGORY_HERO) return static_cast<std::uint32_t>(id);
    }
    return 0;
}

struct World {
    datawriter::StagePart part;
    GameRecord record{};
    int difficulty = 1;
    int steps = 0;
};

// Tile records: a solid block, a landing floor, two slopes, a ceiling, and two of the input's.
std::vector<datawriter::TileProp> TileRecords(FuzzBytes& in) {
    using namespace datawriter;
    std::vector<TileProp> records(kTileKinds);
    records[1] = TileProp{kFaceTop | kFaceLeft | kFaceBottom | kFaceRight, 0, 0, 0, 0, 0, 0, 0, 0};
    records[2] = TileProp{kFaceTop, 0, 0, 0, 0, kLanding, 0, 0, 0};
    records[3] = TileProp{kFaceTop, 31, 0, 0, 0, kLanding | kSlopeUp, 1, 0, 0};
    records[4] = TileProp{kFaceTop, 0, 0, 0, 0, kLanding | kSlopeDown, 1, 0, 0};
    records[5] = TileProp{kFaceBottom, 0, 0, 4, 0, 0, 0, 0, 0};
    for (int t = 6; t < kTileKinds; ++t) {
        TileProp& p = records[static_cast<std::size_t>(t)];
        p.faces = in.U8() & 0x0F;
        p.topInset = in.U8() % 33;
        p.leftInset = in.U8() % 33;
        p.bottomInset = in.U8() % 33;
        p.rightInset = in.U8() % 33;
        p.flags = in.U8() & (kSlopeDown | kNotOnStairs | kSlopeUp | kLanding);
        p.slopeRun = in.U8() % 4;
    }
    return records;
}

World WorldOf(FuzzBytes& in) {
    World w;
    GameRecord& r = w.record;
    std::memcpy(r.KeyMap, CKZData::kDefaultKeyMap, sizeof r.KeyMap);
    r.nBgmVolume = r.nEffectVolume = 64;
    const std::uint8_t header = in.U8();
    const auto bits = [](std::uint8_t byte, int first, int count) { return (byte >> first) & ((1 << count) - 1); };
    r.nPlayers = bits(header, 0, 1) ? 2 : 1;
    r.nHero[0] = 1 + bits(header, 1, 2) % 3;
    r.nHero[1] = 1 + (r.nHero[0] + bits(header, 3, 1)) % 3;  // one of the other two
    r.nLives[0] = bits(header, 4, 2) % 3;
    r.nLives[1] = r.nPlayers == 2 ? bits(header, 6, 2) % 3 : -1;
    const std::uint8_t more = in.U8();
    r.nMagic[0] = bits(more, 0, 2);
    r.nMagic[1] = bits(more, 2, 2);
    w.difficulty = 1 + bits(more, 4, 2) % 3;
    w.part.number = 1 + in.U8() % STAGE_PARTS;
    r.nStage = w.part.number;

    // The game map: the ground along the last rows with pits in it, and rectangles of tiles.
    datawriter::StageMapLayer game;
    game.map.columns = 20 + in.U8() % 41;
    game.map.rows = 15 + in.U8() % 6;
    const int columns = static_cast<int>(game.map.columns), rows = static_cast<int>(game.map.rows);
    game.properties.records = TileRecords(in);
    game.properties.columns = kTileKinds;
    game.properties.rows = 1;
    game.sheet = datawriter::TileSheet(kTileKinds, 1, kTile, kTile, [](int tile, int, int) -> std::uint32_t {
        return tile == 0 ? 0x00FF00 : 0x203040u * static_cast<std::uint32_t>(tile);
    });
    std::vector<std::int32_t>& cells = game.map.cells;
    cells.assign(static_cast<std::size_t>(columns * rows), 0);
    const auto fill = [&](int x0, int y0, int width, int height, std::int32_t tile) {
        for (int y = std::max(y0, 0); y < std::min(y0 + height, rows); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + width, columns); ++x)
                cells[static_cast<std::size_t>(y * columns + x)] = tile;
    };
    const int ground = 1 + in.U8() % 4;
    fill(0, rows - ground, columns, ground, 1 + in.U8() % 2);
    for (int pits = in.U8() % 4; pits > 0; --pits) {
        const int x = static_cast<int>(in.Below(columns)), width = 1 + in.U8() % 6;
        fill(x, rows - ground, width, ground, 0);
    }
    for (int boxes = in.U8() % 12; boxes > 0; --boxes) {
        const int x = static_cast<int>(in.Below(columns)), y = static_cast<int>(in.Below(rows));
        const int width = 1 + in.U8() % 8, height = 1 + in.U8() % 6;
        fill(x, y, width, height, in.U8() % kTileKinds);
    }

    // The heroes near one another on the first screen, in the air: a hero put inside tiles is
    // pushed or lifted out of them, out of the view as well, and that is a fault of the data.
    std::vector<datawriter::Placement>& placed = game.placements.placements;
    const std::int32_t heroX = 64 + in.U8() * 2, heroY = 32 + in.U8() % 128;
    fill(heroX / kTile - 4, 0, 11, (heroY + kHeroClearance) / kTile, 0);
    // Only the heroes in play: a hero's sprites and everything it may spawn are the largest part
    // of a part's load.
    for (std::uint32_t id : {1u, 2u, 3u})
        if (static_cast<int>(id) == r.nHero[0] || (r.nPlayers == 2 && static_cast<int>(id) == r.nHero[1]))
            placed.push_back({id, heroX + 40 * static_cast<std::int32_t>(id - 1), heroY});
    // Loading sprites is most of the cost of an input, so the objects' types may add only so
    // many pixels to the heroes' (a boss or two dozen small types): an object whose type and
    // what it spawns would go past them is left out.
    std::set<std::uint32_t> declared;
    for (const datawriter::Placement& hero : placed) declared.insert(hero.type);
    declared = datawriter::SpawnClosure(declared, &SpawnsOf);
    long long budget = kObjectPixels;
    for (int n = in.U8() % (kMaxPlaced + 1); n > 0; --n) {
        datawriter::Placement p;
        p.type = PlaceableType(in.U16());
        p.x = static_cast<std::int32_t>(in.Below(static_cast<std::uint32_t>(columns * kTile)));
        p.y = static_cast<std::int32_t>(in.Below(static_cast<std::uint32_t>(rows * kTile)));
        p.param = in.U8();
        p.param2 = in.U8();
        p.option = in.U8() % 16;
        p.difficulty = in.U8() % 3;
        long long cost = 0;
        const std::set<std::uint32_t> reach = datawriter::SpawnClosure({p.type}, &SpawnsOf);
        for (std::uint32_t type : reach)
            if (!declared.count(type)) cost += TypePixels()[type];
        if (cost > budget) continue;
        budget -= cost;
        declared.insert(reach.begin(), reach.end());
        placed.push_back(p);
    }
    w.part.map.maps[datawriter::kMapGame] = std::move(game);
    datawriter::DeclareSpawnClosure(w.part.map, &SpawnsOf);

    // The commands, replayed from the part's recording.
    datawriter::Recording recording;
    for (auto& commands : recording.commands) commands.push_back(0);  // byte 0 is never a step's
    while (in.n && w.steps < kMaxSteps) {
        const int length = 1 + in.U8() % 16;
        const std::uint8_t first = in.U8(), second = in.U8();
        for (int k = 0; k < length && w.steps < kMaxSteps; ++k, ++w.steps) {
            recording.commands[0].push_back(first);
            recording.commands[1].push_back(second);
        }
    }
    recording.stepCount = static_cast<std::uint32_t>(w.steps);
    w.part.replay = recording;
    w.steps += kIdleSteps;
    return w;
}

// ---- playing it

bool g_ended = false;
void NoteEnd() { g_ended = true; }

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "world_fuzz: %s\n", what);
    std::abort();
}

// Plays the part: a frame per world step, each drawn, until the part ends or the steps run
// out, watching that no hero in play stays unmoved.
void Play(const World& w, HWND hwnd) {
    CKZDirectDraw dd;
    dd.m_nWidth = 640;
    dd.m_nHeight = 480;
    // The part draws into a picture of a quarter of the screen: every object is animated and
    // drawn as on the screen, the blits clipped to the picture. With every check on, blitting
    // whole screens (scaled pictures above all) would cost more than all the rest of a part.
    std::unique_ptr<CKZSurface> target(kztest::NewTestSurface(dd, 320, 240));
    if (!target) return;
    CKZEngine engine;
    engine.m_hWnd = hwnd;
    engine.m_pInput = new CKZInput();
    engine.m_pInput->Initialize(&engine, nullptr, hwnd);
    engine.m_pData = new CKZData();
    engine.m_pData->m_pEngine = &engine;
    engine.m_pData->m_GameRecord = w.record;
    g_nDifficulty = w.difficulty;
    g_ended = false;
    try {
        auto stage = std::make_unique<CKZStage>();
        stage->m_pfnExit = &NoteEnd;
        stage->Initialize(hwnd, &engine, &dd, target.get(), datawriter::StagePartMapPath(w.part.number).c_str(),
                          datawriter::StagePartSoundListPath(w.part.number).c_str(), w.part.number, 1);
        int unmoved[2] = {};
        for (int frame = 0; frame < w.steps && !g_ended; ++frame) {
            const DWORD stepBefore = stage->m_nStepIndex;
            platform::test::AdvanceClock(kFrameMs);
            stage->Update();
            stage->Render();
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            }
            if (stage->m_nStepIndex == stepBefore) continue;  // no full world step: the world held
            const CKZObject* heroes[2] = {stage->m_pHero1, stage->m_pHero2};
            for (int h = 0; h < 2; ++h) {
                const CKZObject* hero = heroes[h];
                const bool moved = !kit::InPlay(hero) || RectsOverlap(&stage->m_rcView[LIST_GAME], &hero->m_rcBody);
                unmoved[h] = moved ? 0 : unmoved[h] + 1;
                Check(unmoved[h] <= kStallSteps, "a hero in play has been outside the view, never moved, for too long");
            }
        }
    } catch (const IntendedEnd&) {
    }
    engine.m_pInput->Destroy();
    delete engine.m_pInput;
    engine.m_pInput = nullptr;
    delete engine.m_pData;
    engine.m_pData = nullptr;
}

// The folders of the run: the sprites, written once, and the part of each input, rewritten at
// every input and so kept in memory where the system has a memory file system (creating and
// replacing files on a disk costs far more than playing the part).
std::string g_spriteFolder, g_partFolder;

constexpr const char* kFolderStem = "kz_world_fuzz.";  // then the process id

void RemoveFolders() {
    std::error_code ec;
    for (const std::string& folder : {g_partFolder, g_spriteFolder})
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

// A run that ended on a failure or was stopped left its folders behind: those of processes
// that are gone are removed.
void RemoveLeftFolders(const std::string& parent) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderStem, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + std::strlen(kFolderStem), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

bool MakeFolders() {
    std::error_code ec;
    const bool memory = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
    RemoveLeftFolders("/tmp");
    if (memory) RemoveLeftFolders("/dev/shm");
    const std::string stem = kFolderStem + std::to_string(::getpid());
    g_spriteFolder = "/tmp/" + stem + ".spr";
    g_partFolder = (memory ? "/dev/shm/" : "/tmp/") + stem;
    std::atexit(&RemoveFolders);
    std::filesystem::create_directories(g_spriteFolder, ec);
    if (ec || ::chdir(g_spriteFolder.c_str()) != 0 || !WriteSprites()) return false;
    std::filesystem::create_directories(g_partFolder + "/Data", ec);
    if (ec) return false;
    std::filesystem::create_directory_symlink(g_spriteFolder + "/Data/Spr", g_partFolder + "/Data/Spr", ec);
    return !ec && ::chdir(g_partFolder.c_str()) == 0;
}

HWND Setup() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!MakeFolders()) return nullptr;
    platform::audio::test::UseNullDevice();
    CKZStage::SetCharacterFactory(&CreateGameCharacter);
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "KZWORLDFUZZ";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, "KZWORLDFUZZ", "world", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
    g_hWnd = hwnd;
    g_nBgmVolume = g_nEffectVolume = 64;
    return hwnd;
}

}  // namespace

// The game's end on bad data, as the platform makes it, but back to the target instead of out
// of the process.
extern "C" [[noreturn]] void __wrap__ZN8platform5fatalEPKcz(const char* format, ...) {
    std::fputs("game: fatal: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    throw IntendedEnd{};
}

HWND Window() {
    static const HWND hwnd = Setup();
    return hwnd;
}

// libFuzzer calls this once before the first input and outside its time limit: drawing and
// writing every sprite takes longer than an input may.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HWND hwnd = Window();
    if (!hwnd) return 0;
    FuzzBytes in{data, size};
    const World w = WorldOf(in);
    std::string error;
    if (!datawriter::WriteStagePart(".", w.part, error)) return 0;
    platform::test::UseVirtualClock(true);  // each input from the same clock and random numbers
    crt::srand(1);
    Play(w, hwnd);
    return 0;
}
