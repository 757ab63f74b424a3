/*
 * Keeps one POSIX descriptor behind a small file object: OpenRead sets it, GetSize and Read use
 * it, and Close or the destructor gives it up. A negative m_hFile means closed.
 */
#include "engine/image/CKZFile.h"

#include "platform/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

CKZFile::~CKZFile() { Close(); }

int CKZFile::OpenRead(const char* path) {
    Close();
    if (!path) return -1;
    const std::string resolved = platform::ResolvePath(path);
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st{};
    // A directory can also be opened read-only, so the kind of file is tested before the
    // descriptor is kept.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    m_hFile = fd;
    return 0;
}

DWORD CKZFile::GetSize() const {
    struct stat st{};
    if (m_hFile < 0 || ::fstat(m_hFile, &st) != 0 || st.st_size < 0) return 0;
    // Files of 4 GiB and more do not fit the size; they read as too large to load anyway.
    if (static_cast<std::uint64_t>(st.st_size) > std::numeric_limits<DWORD>::max())
        return std::numeric_limits<DWORD>::max();
    return static_cast<DWORD>(st.st_size);
}

DWORD CKZFile::Read(void* buffer, DWORD count) {
    if (m_hFile < 0 || !buffer) return 0;
    DWORD done = 0;
    // One read may deliver less than asked, so it repeats until count or the end of the file. An
    // error discards the partial total and gives 0.
    while (done < count) {
        const ssize_t n = ::read(m_hFile, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return 0;
        if (n == 0) break;
        done += static_cast<DWORD>(n);
    }
    return done;
}

void CKZFile::Close() {
    if (m_hFile >= 0) ::close(m_hFile);
    m_hFile = -1;
}
