// Windows-style paths on a case-sensitive file system.
#include "platform/Platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The entry of `folder` that matches `name` without regard to case; the smallest such name
// when several do, so the choice never depends on the directory's order.
bool FindNoCase(const std::string& folder, std::string_view name, std::string& found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool any = false;
    while (const dirent* e = ::readdir(dir)) {
        std::string_view entry(e->d_name);
        if (EqualNoCase(entry, name) && (!any || entry < found)) {
            found.assign(entry);
            any = true;
        }
    }
    ::closedir(dir);
    return any;
}

}  // namespace

std::string ResolvePath(std::string_view windowsPath) {
    std::string path(windowsPath);
    std::replace(path.begin(), path.end(), '\\', '/');

    std::string result;
    std::size_t pos = 0;
    if (!path.empty() && path[0] == '/') {
        result.push_back('/');
        pos = 1;
    }
    bool lost = false;  // once a component is missing, the rest cannot exist either
    while (pos <= path.size()) {
        std::size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string_view comp(path.data() + pos, next - pos);
        pos = next + 1;
        if (comp.empty()) continue;

        std::string candidate = result;
        if (!candidate.empty() && candidate.back() != '/') candidate += '/';
        const std::string folder = result;
        candidate += comp;
        if (!lost && comp != "." && comp != ".." && !Exists(candidate)) {
            std::string match;
            if (FindNoCase(folder, comp, match)) {
                candidate = folder;
                if (!candidate.empty() && candidate.back() != '/') candidate += '/';
                candidate += match;
            } else {
                lost = true;
            }
        }
        result = std::move(candidate);
    }
    if (path.size() > 1 && path.back() == '/' && !result.empty() && result.back() != '/') result += '/';
    return result;
}

FILE* OpenFile(std::string_view windowsPath, const char* mode) {
    // The C library here has no text mode: "t" is accepted and ignored, as on Windows
    // only line ends would differ, and the game's readers take both.
    std::string m;
    for (const char* p = mode; *p; ++p)
        if (*p != 't') m += *p;
    return std::fopen(ResolvePath(windowsPath).c_str(), m.c_str());
}

bool ReadWholeFile(std::string_view windowsPath, std::vector<unsigned char>& out) {
    out.clear();
    FILE* f = OpenFile(windowsPath, "rb");
    if (!f) return false;
    unsigned char buffer[65536];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        out.insert(out.end(), buffer, buffer + n);
        if (n < sizeof buffer) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    return ok;
}

namespace {

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a path finally names: symbolic links are followed, also to a file not made yet.
std::string FinalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char link[4096];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
        if (n < 0) return path;
        std::string next(link, static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        if (!next.empty() && next[0] != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        path = std::move(next);
    }
    return path;  // a loop of links: opening it fails
}

// Writes over an existing file where it stands, for a folder where nothing new can be made.
bool WriteInPlace(const std::string& target, const void* data, std::size_t size) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data, size) && ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace

bool WriteFileAtomic(std::string_view windowsPath, const void* data, std::size_t size) {
    const std::string target = FinalTarget(ResolvePath(windowsPath));
    struct stat old{};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // Only a file can be replaced; a read-only one is left as it is, whoever asks.
        if (!S_ISREG(old.st_mode) || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return false;
    }
    const std::string temp = target + ".tmp" + std::to_string(::getpid());
    ::unlink(temp.c_str());  // left over from an earlier run that ended half-way
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A folder closed to new files may still hold a file open to writing.
        return exists && (errno == EACCES || errno == EPERM) && WriteInPlace(target, data, size);
    }
    bool ok = WriteAll(fd, data, size);
    if (ok && exists) {
        // The new file takes the old one's place with its permissions, and its owner where the
        // system allows that; elsewhere the file becomes ours.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace platform

DWORD GetFileAttributesA(LPCSTR path) {
    if (!path) return INVALID_FILE_ATTRIBUTES;
    struct stat st{};
    if (::stat(platform::ResolvePath(path).c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes = FILE_ATTRIBUTE_READONLY;
    return attributes;
}

BOOL CreateDirectoryA(LPCSTR path, void*) {
    if (!path) return FALSE;
    return ::mkdir(platform::ResolvePath(path).c_str(), 0755) == 0 ? TRUE : FALSE;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return 0;
    const std::size_t length = std::strlen(cwd);
    if (!buffer || size <= length) return static_cast<DWORD>(length + 1);
    std::memcpy(buffer, cwd, length + 1);
    return static_cast<DWORD>(length);
}
