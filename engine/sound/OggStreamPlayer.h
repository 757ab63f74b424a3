// One music track streamed from an Ogg Vorbis file through a four-second ring buffer
// that the owner refills from Update once per frame.
#pragma once

#include "platform/DirectSound.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

class CKZData;

class OggStreamPlayer {
public:
    OggStreamPlayer();
    virtual ~OggStreamPlayer();
    OggStreamPlayer(const OggStreamPlayer&) = delete;
    OggStreamPlayer& operator=(const OggStreamPlayer&) = delete;

    bool Open(HWND hwnd, const char* path);
    bool Play(bool loop);
    bool Stop();
    bool SetVolume(int volume);
    void Update();
    bool IsPlaying() const { return m_bPlaying; }
    bool Rewind(DWORD frame);
    // Stops and goes back to the start of the track with the ring filled as Open left it, so
    // that the next Play hears it from its beginning (a scene's voice played a second time).
    // False when the player is not valid or the decoder cannot go back.
    bool Restart();
    void Release();
    bool ReadOggFile(DWORD startFrame, DWORD frameCount, DWORD lockFlags, DWORD* framesWritten);

    IDirectSound8* m_pDS = nullptr;
    IDirectSoundBuffer* m_pBuffer = nullptr;
    HWND m_hWnd = nullptr;
    DWORD m_dwBufferFrames = 0;
    DWORD m_dwLeadFrames = 0;
    DWORD m_dwMaxRefillFrames = 0;
    DWORD m_dwTotalFrames = 0;
    DWORD m_dwPlayedFrames = 0;
    DWORD m_dwDecodedFrames = 0;
    DWORD m_dwReservedFrames = 0;
    DWORD m_dwCursor = 0;
    DWORD m_dwPrevCursor = 0;
    DWORD m_dwWriteFrame = 0;
    FILE* m_pFile = nullptr;
    OggVorbis_File m_vf{};
    vorbis_info* m_pInfo = nullptr;
    WAVEFORMATEX m_wfx{};
    DSBUFFERDESC m_desc{};
    char m_szPath[260] = {};
    bool m_bPlaying = false;
    bool m_bLoop = false;
    bool m_bFileOpen = false;
    bool m_bValid = false;
    bool m_bMuted = false;
    bool m_bStreamEnded = false;  // the last ReadOggFile met the end of the stream
    // The game data that holds this player in its registry, set while it does; a player
    // deleted while still registered takes itself out.
    CKZData* m_pRegistry = nullptr;

private:
    // Decodes up to `frameCount` frames at the write position and counts them.
    bool FillAhead(DWORD frameCount);
};
