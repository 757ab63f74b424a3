// make_world_seeds FOLDER: writes the seed corpus of the whole-world fuzz target into
// FOLDER/world, each input written field by field in the order the target reads it (see the
// comment at the top of tests/fuzz/world_fuzz.cpp). Run it as
// build/release/tests/fuzz/make_world_seeds tests/fuzz/corpus.
#include "tools/datawriter/Pictures.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t kAttack = 0x40, kJump = 0x20, kSpecial = 0x10, kUp = 0x08, kLeft = 0x04, kDown = 0x02,
                       kRight = 0x01;

struct Input {
    std::vector<std::uint8_t> bytes;
    void U8(int v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void U16(int v) {
        U8(v & 0xFF);
        U8((v >> 8) & 0xFF);
    }

    // twoPlayers, player 1's hero (1..3), player 2's hero as the first (0) or second (1) of the
    // other two, lives 0..2 each.
    void Players(bool two, int hero, int other, int lives1, int lives2) {
        U8((two ? 1 : 0) | (hero - 1) << 1 | other << 3 | lives1 << 4 | lives2 << 6);
    }
    void Magic(int stock1, int stock2, int difficulty) { U8(stock1 | stock2 << 2 | (difficulty - 1) << 4); }
    void Part(int number, int columns, int rows) {
        U8(number - 1);
        U8(columns - 20);
        U8(rows - 15);
    }
    void Tile(int faces, int top, int left, int bottom, int right, int flags, int run) {
        for (int v : {faces, top, left, bottom, right, flags, run}) U8(v);
    }
    void Ground(int depth, int tile) {
        U8(depth - 1);
        U8(tile - 1);
    }
    struct Pit {
        int column, width;
    };
    void Pits(const std::vector<Pit>& pits) {
        U8(static_cast<int>(pits.size()));
        for (const Pit& p : pits) {
            U16(p.column);
            U8(p.width - 1);
        }
    }
    struct Box {
        int column, row, width, height, tile;
    };
    void Boxes(const std::vector<Box>& boxes) {
        U8(static_cast<int>(boxes.size()));
        for (const Box& b : boxes) {
            U16(b.column);
            U16(b.row);
            U8(b.width - 1);
            U8(b.height - 1);
            U8(b.tile);
        }
    }
    void Heroes(int x, int y) {
        U8((x - 64) / 2);
        U8(y - 32);
    }
    struct Object {
        int type, x, y, param = 0, param2 = 0, option = 0;
    };
    void Objects(const std::vector<Object>& objects) {
        U8(static_cast<int>(objects.size()));
        for (const Object& o : objects) {
            U16(o.type - 1);
            U16(o.x);
            U16(o.y);
            U8(o.param);
            U8(o.param2);
            U8(o.option);
            U8(0);  // on every difficulty
        }
    }
    // `steps` world steps of these commands (at most 16 a chunk).
    void Keys(int steps, int first, int second = 0) {
        for (; steps > 0; steps -= 16) {
            U8((steps > 16 ? 16 : steps) - 1);
            U8(first);
            U8(second);
        }
    }
};

bool Write(const std::string& folder, const std::string& name, const Input& input) {
    std::string error;
    if (datawriter::WriteDataFile(folder + "/" + name, input.bytes, error)) return true;
    std::fprintf(stderr, "make_world_seeds: %s\n", error.c_str());
    return false;
}

// The two tiles of the input: a one-way floor (a landing floor that does not hold on stairs)
// and a wall of left faces with an inset.
void UsualTiles(Input& in) {
    in.Tile(0x08, 0, 0, 0, 0, 0x44, 0);
    in.Tile(0x04, 0, 6, 0, 0, 0, 0);
}

// One player walks right over the ground, past a pit, and fights the soldiers and the archer.
Input WalkAndFight() {
    Input in;
    in.Players(false, 1, 0, 2, 0);
    in.Magic(2, 0, 1);
    in.Part(1, 40, 15);
    UsualTiles(in);
    in.Ground(2, 1);
    in.Pits({{25, 3}});
    in.Boxes({{12, 9, 4, 1, 2}, {30, 10, 2, 3, 1}});
    in.Heroes(64, 132);
    in.Objects({{4, 500, 300}, {5, 700, 300}, {6, 900, 300}, {47, 320, 360}, {88, 1100, 200}, {10, 400, 300}});
    in.Keys(30, kRight);
    in.Keys(12, kRight | kAttack);
    in.Keys(2, 0);
    in.Keys(10, kRight | kJump);
    in.Keys(40, kRight);
    in.Keys(8, kAttack);
    in.Keys(4, kSpecial);
    in.Keys(30, kLeft | kJump);
    in.Keys(20, kRight | kDown);
    return in;
}

// Two players by a pit: the first walks into it and falls out while the second stays beside
// it, then both go on.
Input TwoPlayersAtAPit() {
    Input in;
    in.Players(true, 1, 0, 1, 1);
    in.Magic(1, 1, 2);
    in.Part(5, 30, 15);
    UsualTiles(in);
    in.Ground(1, 2);
    in.Pits({{9, 4}});
    in.Boxes({});
    in.Heroes(160, 200);
    in.Objects({{4, 700, 300}});
    in.Keys(70, kRight, 0);
    in.Keys(60, 0, kLeft);
    in.Keys(30, kRight | kJump, kRight | kJump);
    in.Keys(30, kAttack, kSpecial);
    return in;
}

// A pit whose rock walls reach the map's last row: one player drops in and walks against the
// walls at the bottom, turning and jumping.
Input PitWallBottom() {
    Input in;
    in.Players(false, 3, 0, 1, 0);
    in.Magic(0, 0, 1);
    in.Part(2, 40, 15);
    UsualTiles(in);
    in.Ground(3, 1);
    in.Pits({{20, 4}});
    in.Boxes({});
    in.Heroes(560, 60);
    in.Objects({});
    in.Keys(120, kRight);
    return in;
}

// A crowd: two players among two dozen objects of every family, on a map of slopes, ceilings
// and tiles of the input, pressing everything.
Input Crowd() {
    Input in;
    in.Players(true, 2, 1, 2, 2);
    in.Magic(3, 3, 3);
    in.Part(9, 60, 18);
    in.Tile(0x0F, 3, 3, 3, 3, 0x08, 2);
    in.Tile(0x0A, 31, 0, 8, 0, 0x41, 0);
    in.Ground(2, 1);
    in.Pits({{15, 2}, {40, 5}});
    in.Boxes({{5, 12, 3, 1, 3}, {8, 11, 3, 1, 4}, {18, 6, 8, 1, 5}, {26, 13, 4, 2, 6}, {34, 9, 6, 1, 7}});
    in.Heroes(100, 120);
    std::vector<Input::Object> objects;
    const int types[] = {13, 28, 42, 47, 60, 71, 85, 92, 101, 110, 120, 140, 150, 160, 170, 190,
                         205, 220, 240, 255, 257, 270, 285, 295};
    int k = 0;
    for (int type : types) {
        objects.push_back({type, 200 + 75 * k, 100 + 13 * (k % 20), k, 3 * k, k % 16});
        ++k;
    }
    in.Objects(objects);
    const int keys[][2] = {{kRight, kLeft},  {kRight | kAttack, kJump}, {kJump, kRight}, {kSpecial, kSpecial},
                           {kLeft | kDown, kUp}, {kUp, kAttack},       {kRight | kJump | kAttack, kLeft | kJump}};
    for (int round = 0; round < 3; ++round)
        for (const auto& key : keys) in.Keys(15, key[0], key[1]);
    return in;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_world_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/world";
    bool ok = Write(folder, "walk_and_fight", WalkAndFight());
    ok &= Write(folder, "two_players_at_a_pit", TwoPlayersAtAPit());
    ok &= Write(folder, "pit_wall_bottom", PitWallBottom());
    ok &= Write(folder, "crowd", Crowd());
    return ok ? 0 : 1;
}
