#include "flow/CCycleStagePlay.h"

#include "engine/app/CKZEngine.h"
#include "engine/app/KZLog.h"
#include "stage/world/CKZStage.h"

#include <cstdio>

namespace {

std::string PartPath(int number, const char* extension) {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "Data\\Stage%d\\stage%d.%s", number, number, extension);
    return path;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

constexpr const char* kGameNames[] = {"CCycleStage1Game", "CCycleStage2Game", "CCycleStage3Game", "CCycleStage4Game",
                                      "CCycleStage5Game", "CCycleStage6Game", "CCycleStage7Game", "CCycleStage8Game"};
constexpr const char* kBossNames[] = {"CCycleStage1Boss", "CCycleStage2Boss", "CCycleStage3Boss", "CCycleStage4Boss",
                                      "CCycleStage5Boss", "CCycleStage6Boss", "CCycleStage7Boss", "CCycleStage8Boss"};

}  // namespace

CCycleStagePlay::CCycleStagePlay(const Part& part)
    : m_Part(part), m_strMapPath(PartPath(part.number, "mxp")), m_strSoundPath(PartPath(part.number, "sxd")) {}

CCycleStagePlay::~CCycleStagePlay() { CCycleStagePlay::ReleaseObjects(); }

int CCycleStagePlay::InitObjects(int param) {
    if (IsInitialized()) return 1;
    Enter(param);
    if (m_Part.fileTest) {
        if (!Exists(m_strMapPath)) {
            KZLog("%s 스테이지 파일 존재 하지 않음\n", m_strMapPath.c_str());
            PostCycle(CYCLE_MAINMENU);
            return 1;
        }
        if (!Exists(m_strSoundPath)) {
            KZLog("%s 사운드 리소스 파일 존재 하지 않음\n", m_strSoundPath.c_str());
            PostCycle(CYCLE_MAINMENU);
            return 1;
        }
    }
    m_pStage = std::make_unique<CKZStage>();
    // A replay, a tool for looking at recordings, plays on whatever the stage reports.
    if (!InitializeStage(m_pStage.get()) && m_Part.recordMode == 0) {
        KZLog("[%s] 스테이지 생성 실패\n", m_Part.className);
        // Gone before the main menu is asked for: a key or a frame that comes before the change
        // must not reach a stage that could not be built.
        m_pStage.reset();
        PostCycle(CYCLE_MAINMENU);
        return 1;
    }
    m_pStage->m_pfnExit = m_Part.onStageClear;
    return 1;
}

int CCycleStagePlay::InitializeStage(CKZStage* stage) {
    CKZEngine* engine = Engine();
    return stage->Initialize(engine ? engine->m_hWnd : m_hWnd, engine, m_pDirectDraw, m_pBackBuffer,
                             m_strMapPath.c_str(), m_strSoundPath.c_str(), m_Part.number, m_Part.recordMode);
}

void CCycleStagePlay::Update() {
    if (m_pStage) m_pStage->Update();
}

// The stage draws its frame and presents it itself.
void CCycleStagePlay::Render() {
    if (m_pStage) m_pStage->Render();
}

// Every message, not only keys: the stage also hears when the game comes back to the front.
void CCycleStagePlay::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_pStage) m_pStage->OnMessage(hwnd, msg, wParam, lParam);
}

// Deleting the stage stops its music, frees its objects and, for a part played normally, writes
// the players' commands.
int CCycleStagePlay::ReleaseObjects() {
    m_pStage.reset();
    return CCycle::ReleaseObjects();
}

template <int Stage>
CCycleStageGameOf<Stage>::CCycleStageGameOf()
    : CCycleStagePlay(Part{kGameNames[Stage - 1], 2 * Stage - 1, Stage == 1, 0,
                           &OnStageClear<CYCLE_STAGE1_PROLOGUE + 4 * (Stage - 1)>}) {}

template <int Stage>
CCycleStageBossOf<Stage>::CCycleStageBossOf()
    : CCycleStagePlay(Part{kBossNames[Stage - 1], 2 * Stage, true, 0,
                           &OnStageClear<CYCLE_STAGE1_EPILOGUE + 4 * (Stage - 1)>}) {}

CCycleStage1Replay::CCycleStage1Replay()
    : CCycleStagePlay(Part{"CCycleStage1Replay", 1, false, 1, &OnStageClear<CYCLE_MAINMENU>}) {}

template class CCycleStageGameOf<1>;
template class CCycleStageGameOf<2>;
template class CCycleStageGameOf<3>;
template class CCycleStageGameOf<4>;
template class CCycleStageGameOf<5>;
template class CCycleStageGameOf<6>;
template class CCycleStageGameOf<7>;
template class CCycleStageGameOf<8>;
template class CCycleStageBossOf<1>;
template class CCycleStageBossOf<2>;
template class CCycleStageBossOf<3>;
template class CCycleStageBossOf<4>;
template class CCycleStageBossOf<5>;
template class CCycleStageBossOf<6>;
template class CCycleStageBossOf<7>;
template class CCycleStageBossOf<8>;
