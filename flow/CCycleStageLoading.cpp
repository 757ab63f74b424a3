/*
 * Shows one picture and hands over to the next cycle from the same Render call. The template at
 * the end supplies each stage's picture name and successor.
 */
#include "flow/CCycleStageLoading.h"

#include "engine/display/CKZSurface.h"
#include "flow/CycleIds.h"

#include <utility>

CCycleStageLoading::CCycleStageLoading(std::string picture, int next)
    : m_strPicture(std::move(picture)), m_nNext(next) {}

CCycleStageLoading::~CCycleStageLoading() { CCycleStageLoading::ReleaseObjects(); }

int CCycleStageLoading::InitObjects(int param) {
    m_dwFrame = 0;
    if (IsInitialized()) return 1;
    Enter(param);
    m_pPicture = LoadPicture(m_strPicture.c_str());
    return 1;
}

void CCycleStageLoading::DrawPicture() {
    Draw(m_pPicture.get(), m_nX, m_nY);
    PresentAndClear();
}

// Drawn once: the game part is asked for at once and builds its stage behind this picture.
void CCycleStageLoading::Render() {
    DrawPicture();
    // Asked for after presenting, so the picture is already up when the change comes.
    PostCycle(m_nNext);
}

int CCycleStageLoading::ReleaseObjects() {
    m_pPicture.reset();
    return CCycle::ReleaseObjects();
}

// Cycle ids lie four apart per stage: stage 3 loads "Loading\stage3.bmp" and continues at
// CYCLE_STAGE1_GAME + 8.
template <int Stage>
CCycleStageLoadingOf<Stage>::CCycleStageLoadingOf()
    : CCycleStageLoading("Loading\\stage" + std::to_string(Stage) + ".bmp", CYCLE_STAGE1_GAME + 4 * (Stage - 1)) {}

// The constructor is defined only here, so each stage used elsewhere needs its instantiation in
// this list to link.
template class CCycleStageLoadingOf<1>;
template class CCycleStageLoadingOf<2>;
template class CCycleStageLoadingOf<3>;
template class CCycleStageLoadingOf<4>;
template class CCycleStageLoadingOf<5>;
template class CCycleStageLoadingOf<6>;
template class CCycleStageLoadingOf<7>;
template class CCycleStageLoadingOf<8>;
