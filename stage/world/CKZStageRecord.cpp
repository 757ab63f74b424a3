// Recording and replay of the players' commands: every part played normally writes its
// commands when it ends; a part started in replay mode plays a recording back.
#include "engine/app/KZLog.h"
#include "platform/Platform.h"
#include "stage/world/CKZStage.h"
#include "stage/world/StageFiles.h"

#include <algorithm>
#include <cstdio>

int CKZStage::LoadRecord() {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "record\\Stage%d.rec", m_nStage);
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        KZLog("[CKZStage] 레코딩 데이타 파일이 존재하지 않습니다.\n");
        return 0;
    }
    std::vector<unsigned char> bytes;
    StageRecording recording;
    if (!platform::ReadWholeFile(path, bytes) || ParseStageRecording(bytes, recording) != RecordingError::None) {
        // A damaged recording replays nothing: the live input drives the heroes.
        KZLog("[CKZStage] 레코딩 데이타를 로드할수 없습니다.\n");
        m_nStepCount = 0;
        return 0;
    }
    m_nStepCount = recording.nStepCount;
    for (int player = 0; player < 2; ++player) m_abyCommands[player] = std::move(recording.commands[player]);
    return 1;
}

int CKZStage::SaveRecord() {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "Stage%d.rec", m_nStage);
    const std::vector<unsigned char> bytes = StageRecordingBytes(m_nStepCount, m_abyCommands[0], m_abyCommands[1]);
    if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size())) {
        KZLog("[CKZStage] 레코딩 데이타를 저장할수 없습니다.\n");
        return 0;
    }
    return 1;
}
