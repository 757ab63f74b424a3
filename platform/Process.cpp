// Starting another program: an absolute path and an argument vector, never a shell, so
// nothing in a folder name can change what runs. The child is reaped by a small thread.
#include "platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace platform {

bool StartProgram(const std::string& absolutePath, const std::vector<std::string>& args,
                  const std::string& workingFolder) {
    if (absolutePath.empty() || absolutePath[0] != '/') return false;
    std::vector<char*> argv;
    std::string arg0 = absolutePath;
    argv.push_back(arg0.data());
    std::vector<std::string> copies(args);
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, absolutePath.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
