/*
 * Gives a test a world of its own and takes it away again. Setting up resets the platform, turns
 * on the virtual clock and moves the process into a new temporary folder, which the file helpers
 * then use as their base; tearing down goes back and deletes it. The current folder belongs to the
 * whole process, so two such tests cannot overlap in one process. Separate functions make a window
 * and run a program as a child.
 */
#include "tests/support/Headless.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace kztest {

namespace {

// Where the tests' folders go: in memory where the system has room there, for the data writer
// syncs every file it writes to the disk, and a test may write a stage part of a thousand files
// (some tens of megabytes) many times over, with other tests doing the same beside it.
const std::string& TemporaryRoot() {
    // Chosen once, on the first call, and kept for the life of the process.
    static const std::string root = [] {
        constexpr unsigned long long kRoom = 2ull << 30;
        struct statvfs fs{};
        // Room means blocks free to ordinary users times block size: 524288 blocks of 4096 bytes
        // are exactly the 2 GiB asked for.
        const bool memory = ::access("/dev/shm", W_OK | X_OK) == 0 && ::statvfs("/dev/shm", &fs) == 0 &&
                            static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= kRoom;
        return std::string(memory ? "/dev/shm" : "/tmp");
    }();
    return root;
}

}  // namespace

void Headless::SetUp() {
    platform::test::Reset();
    platform::test::UseVirtualClock(true);
    char cwd[4096];
    // Kept before the first assertion, because TearDown runs even when SetUp fails and needs a
    // folder to go back to.
    previous_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    // mkdtemp replaces the X's in place, so afterwards the string holds the real folder name.
    std::string pattern = TemporaryRoot() + "/kztest.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    ASSERT_EQ(::chdir(folder_.c_str()), 0);
}

void Headless::TearDown() {
    platform::test::Reset();
    // Staying in a folder about to be deleted would upset every later test, so the process ends
    // here instead.
    if (::chdir(previous_.c_str()) != 0) std::abort();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void Headless::WriteFile(const std::string& relative, const std::string& content) {
    const std::filesystem::path p = std::filesystem::path(folder_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

std::string Headless::ReadFile(const std::string& relative) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(std::filesystem::path(folder_) / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Headless::AsUserWithoutRoot(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user nobody to test file permissions as";
    // Copied out at once, since getpwnam's record is static storage that a later lookup may
    // overwrite.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // What the test has made so far becomes nobody's too.
    bool given = ::chown(folder_.c_str(), uid, gid) == 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         given && !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        given = ::lchown(it->path().c_str(), uid, gid) == 0;
    if (!given || ec) GTEST_SKIP() << "the test's folder cannot be given to nobody";
    constexpr int kCannotBecomeNobody = 77;
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Groups go first: once setuid has given up root, the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0)
            ::_exit(kCannotBecomeNobody);
        body();
        // _exit flushes no stdio buffers, so the child's failure messages would be lost without
        // this.
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ASSERT_GT(pid, 0) << "no child process";
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeNobody) GTEST_SKIP() << "cannot become nobody";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the checks made as the user nobody failed (above)";
}

HWND MakeTestWindow(const char* className, const char* title, int width, int height, WNDPROC proc, DWORD style,
                    int x, int y) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = className;
    // A later call with the same class name therefore keeps the first procedure, unless the class
    // is unregistered in between.
    RegisterClassA(&wc);  // a class already there is kept
    return CreateWindowExA(0, className, title, style, x, y, width, height, nullptr, nullptr, nullptr, nullptr);
}

// The exit code stays -1 when the program cannot be started, runs out of time or dies by a signal.
ProgramResult RunProgram(const std::string& path, const std::string& workingFolder, int timeoutSeconds) {
    ProgramResult result;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    std::string arg0 = path;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        return result;
    }
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    int status = 0;
    // The pipe is emptied on every turn, for a child that fills it would block and never exit.
    // Time is counted in sleeps of 10 ms, so 30 seconds means giving up once the count passes
    // 30000.
    for (int waited = 0;; waited += 10) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.standardError.append(buffer, n);
        if (::waitpid(pid, &status, WNOHANG) == pid) break;
        if (waited > timeoutSeconds * 1000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        ::usleep(10'000);
    }
    // Picks up what was written between the last read and the exit.
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.standardError.append(buffer, n);
    ::close(pipeFds[0]);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace kztest
