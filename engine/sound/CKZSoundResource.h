// A stage part's sound list: one effect per sound id, played on request.
#pragma once

#include "platform/Win32.h"

#include <string>
#include <vector>

class KZSound;

class CKZSoundResource {
public:
    // One line of a sound list as read: the id and the wave path, and whether the path
    // fits the path buffer (a longer one names no file we load).
    struct Entry {
        int id = 0;
        std::string path;
        bool pathFits = true;
    };
    static constexpr std::size_t kPathChars = 259;

    CKZSoundResource();
    virtual ~CKZSoundResource();
    CKZSoundResource(const CKZSoundResource&) = delete;
    CKZSoundResource& operator=(const CKZSoundResource&) = delete;

    // Loads every listed sound that exists; 0 without a sound card. A list that cannot be
    // opened ends the process.
    int ReadSoundResourceFile(HWND hwnd, const char* path);
    void MixerAddPlay(int id, int volume, int pan);
    void SetAllVolume(int volume);

    // The entries of a list's text: a count, then that many "id path" lines. Reading stops
    // at the count or at the first entry that cannot be read, whichever comes first.
    static std::vector<Entry> ParseSoundList(const std::vector<unsigned char>& text);

    HWND m_hWnd = nullptr;
    char m_szPath[260] = {};
    int m_nCount = 0;
    std::vector<int> m_anIds;
    std::vector<KZSound*> m_apSounds;  // null where the file is missing
    int m_bSoundCard = 0;
};
