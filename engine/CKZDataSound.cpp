// The game data's side of the sound: giving registered music players and the stage's
// sound list the volumes of the settings.
#include "engine/CKZData.h"
#include "engine/CKZSoundResource.h"
#include "engine/Globals.h"
#include "engine/OggStreamPlayer.h"

void CKZData::ApplySoundVolume() {
    if (!m_bSoundCard) return;
    const int music = m_GameRecord.bMusicOn ? g_nBgmVolume : 0;
    for (OggStreamPlayer* player : m_pBGM)
        if (player) player->SetVolume(music);
    if (m_pSoundResource) m_pSoundResource->SetAllVolume(m_GameRecord.bEffectOn ? g_nEffectVolume : 0);
}
