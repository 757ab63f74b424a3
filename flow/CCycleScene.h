// Every scripted scene is a cycle that owns a scene player while it is current: the opening
// (after the menu), the ending (after the last stage), the scene between the two parts of each
// stage (its prologue) and the one after its boss (its epilogue), and one ending per hero (never
// asked for). A scene moves on to its successor when its script is over or at Esc; a scene
// whose script cannot be played returns to the main menu.
#pragma once

#include "engine/app/CCycle.h"
#include "flow/CycleIds.h"

#include <memory>

class CKZTalk;

class CCycleScene : public CCycle {
public:
    // The script "Data\Scene\scene<number>_P.sce" (prologue) or "_E.sce", and the cycle after it.
    CCycleScene(int scene, bool prologue, int next);
    ~CCycleScene() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;
    // Asks for the successor.
    void Next();

protected:
    // A script that cannot be played: the main menu.
    virtual void OnScriptMissing();

    int m_nReserved = 0;
    std::unique_ptr<CKZTalk> m_pTalk;
    int m_nScene;

private:
    bool m_bPrologue;
    int m_nNext;
};

class CCycleOpening : public CCycleScene {
public:
    CCycleOpening() : CCycleScene(99, true, CYCLE_CHARACTERSELECT) {}
};

class CCycleEnding : public CCycleScene {
public:
    CCycleEnding() : CCycleScene(99, false, CYCLE_CREDIT) {}
};

// The scene between the game part and the boss part of stage N.
template <int Stage>
class CCycleStagePrologueOf : public CCycleScene {
    static_assert(Stage >= 1 && Stage <= 8);

public:
    CCycleStagePrologueOf() : CCycleScene(Stage, true, CYCLE_STAGE1_BOSS + 4 * (Stage - 1)) {}
};

// The scene after the boss of stage N: the next stage's loading picture, after the last the ending.
template <int Stage>
class CCycleStageEpilogueOf : public CCycleScene {
    static_assert(Stage >= 1 && Stage <= 8);

public:
    CCycleStageEpilogueOf() : CCycleScene(Stage, false, Stage == 8 ? CYCLE_ENDING : CYCLE_STAGE1_LOADING + Stage) {}
};

using CCycleStage1Prologue = CCycleStagePrologueOf<1>;
using CCycleStage2Prologue = CCycleStagePrologueOf<2>;
using CCycleStage3Prologue = CCycleStagePrologueOf<3>;
using CCycleStage4Prologue = CCycleStagePrologueOf<4>;
using CCycleStage5Prologue = CCycleStagePrologueOf<5>;
using CCycleStage6Prologue = CCycleStagePrologueOf<6>;
using CCycleStage7Prologue = CCycleStagePrologueOf<7>;
using CCycleStage8Prologue = CCycleStagePrologueOf<8>;
using CCycleStage1Epilogue = CCycleStageEpilogueOf<1>;
// Stage 2's epilogue is a class of its own (flow/CCycleStage2Epilogue.h).
using CCycleStage3Epilogue = CCycleStageEpilogueOf<3>;
using CCycleStage4Epilogue = CCycleStageEpilogueOf<4>;
using CCycleStage5Epilogue = CCycleStageEpilogueOf<5>;
using CCycleStage6Epilogue = CCycleStageEpilogueOf<6>;
using CCycleStage7Epilogue = CCycleStageEpilogueOf<7>;
using CCycleStage8Epilogue = CCycleStageEpilogueOf<8>;

// A hero's own ending (scenes 20, 21, 22), followed by the main menu; nothing asks for them.
template <int Scene>
class CCycleHeroEndingOf : public CCycleScene {
public:
    CCycleHeroEndingOf() : CCycleScene(Scene, true, CYCLE_MAINMENU) {}
};

using CCycleTavroEnding = CCycleHeroEndingOf<20>;
using CCycleBexilEnding = CCycleHeroEndingOf<21>;
using CCycleSorrinEnding = CCycleHeroEndingOf<22>;
