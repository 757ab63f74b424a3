// A file opened for reading by a Windows-style path.
#pragma once

#include "platform/Win32.h"

class CKZFile {
public:
    CKZFile() = default;
    virtual ~CKZFile();
    CKZFile(const CKZFile&) = delete;
    CKZFile& operator=(const CKZFile&) = delete;

    // Opens an existing file for reading: 0, or -1 when it cannot.
    int OpenRead(const char* path);
    // The size in bytes; 0 while closed.
    DWORD GetSize() const;
    // The bytes read; 0 when reading fails.
    DWORD Read(void* buffer, DWORD count);
    void Close();

private:
    int m_hFile = -1;
};
