// The loading picture before the game part of each stage: drawn once at the top-left corner,
// and left on the screen while the game part that is asked for next builds its stage. Keys do
// nothing here. A missing picture shows black for that moment; play goes on all the same.
#pragma once

#include "flow/CScreenCycle.h"

#include <memory>
#include <string>

class CCycleStageLoading : public CScreenCycle {
public:
    // The picture below "Data\UI\" and the cycle that follows the one drawn frame.
    CCycleStageLoading(std::string picture, int next);
    ~CCycleStageLoading() override;
    void Render() override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;

protected:
    void DrawPicture();

    int m_nX = 0;
    int m_nY = 0;
    std::unique_ptr<CKZSurface> m_pPicture;
    DWORD m_dwFrame = 0;

private:
    std::string m_strPicture;
    int m_nNext;
};

// The loading picture of stage N (1..8), followed by that stage's game part.
template <int Stage>
class CCycleStageLoadingOf : public CCycleStageLoading {
    static_assert(Stage >= 1 && Stage <= 8);

public:
    CCycleStageLoadingOf();
};

using CCycleStage1Loading = CCycleStageLoadingOf<1>;
using CCycleStage2Loading = CCycleStageLoadingOf<2>;
using CCycleStage3Loading = CCycleStageLoadingOf<3>;
using CCycleStage4Loading = CCycleStageLoadingOf<4>;
using CCycleStage5Loading = CCycleStageLoadingOf<5>;
using CCycleStage6Loading = CCycleStageLoadingOf<6>;
using CCycleStage7Loading = CCycleStageLoadingOf<7>;
using CCycleStage8Loading = CCycleStageLoadingOf<8>;
