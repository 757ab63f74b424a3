// makedata FOLDER: writes the demo data tree into FOLDER, ready for the game to run in; its stage
// parts declare what the game's types may spawn.
#include "objects/TypeTable.h"
#include "tools/datawriter/DemoTree.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedata FOLDER\n");
        return 2;
    }
    std::string error;
    if (!datawriter::WriteDemoTree(argv[1], &SpawnsOf, error)) {
        std::fprintf(stderr, "makedata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
