// The demo tree for a test's folder. Writing it takes seconds (its music is encoded, its stage
// parts drawn), and the same test program always writes the same tree: the program writes it
// once (for each set of stage parts asked for) into its build folder and every test copies it
// from there. A new build of the program writes it again; where the copy cannot be had, the
// tree is written into the folder itself.
#pragma once

#include "objects/TypeTable.h"
#include "tools/datawriter/DemoTree.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace kztest {

namespace demotree {

// This program's build, as its file's size and time of change.
inline std::string ProgramStamp() {
    struct stat st{};
    if (::stat("/proc/self/exe", &st) != 0) return {};
    std::ostringstream out;
    out << st.st_size << ' ' << st.st_mtim.tv_sec << ' ' << st.st_mtim.tv_nsec;
    return out.str();
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The kept tree with these stage parts of this build of the program, written under a lock the
// first time; empty when it cannot be had.
inline std::filesystem::path Kept(const std::set<int>& parts) {
    namespace fs = std::filesystem;
    const std::string stamp = ProgramStamp();
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (stamp.empty() || ec) return {};
    std::string name = "demo_tree." + program.filename().string() + ".parts";
    for (int part : parts) name += "_" + std::to_string(part);
    const fs::path base = fs::path(KZ_BINARY_DIR) / "tests" / name;
    const fs::path tree = base.string() + ".d", stampFile = base.string() + ".stamp";
    const int lock = ::open((base.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return {};
    bool ready = false;
    if (::flock(lock, LOCK_EX) == 0) {
        ready = ReadAll(stampFile) == stamp && fs::is_directory(tree, ec);
        if (!ready) {
            fs::remove(stampFile, ec);
            fs::remove_all(tree, ec);
            std::string error;
            ready = fs::create_directories(tree, ec) && datawriter::WriteDemoTree(tree.string(), &SpawnsOf, error, parts);
            if (ready) {
                std::ofstream(stampFile, std::ios::binary) << stamp;
                ready = ReadAll(stampFile) == stamp;
            }
        }
        ::flock(lock, LOCK_UN);
    }
    ::close(lock);
    return ready ? tree : fs::path();
}

}  // namespace demotree

// Puts the demo tree with these stage parts into `root`. With `shareData`, the folders under Data
// are links to the kept tree (the whole game's tree is large): only for tests that never change a
// file below Data; the files the game may write are always copies.
inline bool PutDemoTree(const std::string& root, std::string& error, const std::set<int>& parts,
                        bool shareData = false) {
    namespace fs = std::filesystem;
    const fs::path kept = demotree::Kept(parts);
    if (!kept.empty()) {
        std::error_code ec;
        fs::create_directories(root, ec);
        for (const auto& top : fs::directory_iterator(kept, ec)) {
            const fs::path to = fs::path(root) / top.path().filename();
            if (shareData && top.path().filename() == "Data" && top.is_directory()) {
                fs::create_directories(to, ec);
                for (const auto& entry : fs::directory_iterator(top.path(), ec)) {
                    const fs::path into = to / entry.path().filename();
                    if (entry.is_directory()) fs::create_directory_symlink(entry.path(), into, ec);
                    else fs::copy_file(entry.path(), into, fs::copy_options::overwrite_existing, ec);
                    if (ec) break;
                }
            } else {
                fs::copy(top.path(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            }
            if (ec) break;
        }
        if (!ec) return true;
    }
    return datawriter::WriteDemoTree(root, &SpawnsOf, error, parts);
}

}  // namespace kztest
