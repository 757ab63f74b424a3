// The game data's side of the sound: giving registered music players and the stage's
// sound list the volumes of the settings.
#include "engine/data/CKZData.h"
#include "engine/sound/CKZSoundResource.h"
#include "engine/app/Globals.h"
#include "engine/sound/OggStreamPlayer.h"

void CKZData::ApplySoundVolume() {
    if (!m_bSoundCard) return;
    const int music = m_GameRecord.bMusicOn ? g_nBgmVolume : 0;
    for (OggStreamPlayer* player : m_pBGM)
        if (player) player->SetVolume(music);
    if (m_pSoundResource) m_pSoundResource->SetAllVolume(m_GameRecord.bEffectOn ? g_nEffectVolume : 0);
}
