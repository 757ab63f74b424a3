// The end of a stage part, and the music of the events that change it: the boss dialogue,
// the boss battle, the quiz and the victory.
#include "engine/app/Globals.h"
#include "engine/input/CKZDirectInput.h"
#include "engine/sound/OggStreamPlayer.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZStage.h"

#include <cstring>

// Starts a track at the current volume and records it as the one EndStage will stop. When the
// track was never loaded it returns early, and m_pCurrentMusic keeps its old value.
void CKZStage::PlayTrack(int track, bool loop) {
    OggStreamPlayer* music = m_pMusic[track];
    if (!music) return;
    music->SetVolume(g_nBgmVolume);
    music->Play(loop);
    m_pCurrentMusic = music;
}

void CKZStage::StopTrack(int track) {
    if (m_pMusic[track]) m_pMusic[track]->Stop();
}

void CKZStage::EndStage() {
    if (m_pCurrentMusic) m_pCurrentMusic->Stop();
    // The key states belong to the input device, so they are released here; the next reader sees
    // no key still held.
    if (m_pKeyState) std::memset(m_pKeyState, KEY_UP, KEY_SLOT_COUNT);
    m_bReady = 0;
    if (m_pfnExit) m_pfnExit();
}

// The guard keeps a repeated call from reloading the script while the dialogue runs.
void CKZStage::BeginBossBattle() {
    if (m_bTalkMode) return;
    StopTrack(MUSIC_PLAY);
    if (m_pTalk) m_pTalk->LoadFromScriptFile();
    m_bTalkMode = 1;
}

void CKZStage::EndBossTalk() {
    m_bTalkMode = 0;
    StopTrack(MUSIC_PLAY);
    PlayTrack(MUSIC_BATTLE, true);
}

void CKZStage::StartQuiz() {
    if (m_bQuizMode) return;
    StopTrack(MUSIC_PLAY);
    if (m_pQuiz) m_pQuiz->LoadQuiz();
    m_bQuizMode = 1;
}

void CKZStage::EndQuiz() {
    m_bQuizMode = 0;
    PlayTrack(MUSIC_PLAY, true);
}

// m_bVictory is not cleared here, so a second call cannot restart the victory music.
void CKZStage::EndBossBattle() {
    if (m_bVictory) return;
    m_bVictory = 1;
    m_bStageClear = 1;
    StopTrack(MUSIC_PLAY);
    StopTrack(MUSIC_BATTLE);
    PlayTrack(MUSIC_VICTORY, false);
}
