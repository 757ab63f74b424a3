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

bool WriteFileAtomic(std::string_view windowsPath, const void* data, std::size_t size) {
    const std::string target = ResolvePath(windowsPath);
    const std::string temp = target + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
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
