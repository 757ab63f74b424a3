// The cycles that play a stage part: the game part and the boss part of each stage, and the
// replay of stage part 1 from a recording (which nothing in the game asks for). Entering one
// builds a fresh stage from the part's map package and sound list, so a part always starts
// from its beginning; every frame and every window message goes to the stage; leaving deletes
// it. A cleared part posts the cycle's successor; the stage itself posts the main menu (its
// menu's exit) and game over.
#pragma once

#include "flow/CScreenCycle.h"
#include "flow/CycleIds.h"

#include <memory>
#include <string>

class CKZStage;

class CCycleStagePlay : public CScreenCycle {
public:
    // What sets one part apart from another.
    struct Part {
        const char* className;  // for the log
        int number;             // the stage part 1..16: 2N-1 the game part, 2N the boss part of stage N
        bool fileTest;          // a missing map package or sound list returns to the main menu
        int recordMode;         // 0 records the players' commands, 1 replays "record\StageN.rec"
        void (*onStageClear)(); // posts the successor of a cleared part
    };

    explicit CCycleStagePlay(const Part& part);
    ~CCycleStagePlay() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;

    // "Data\StageK\stageK.mxp" and "Data\StageK\stageK.sxd".
    const std::string& MapPackPath() const { return m_strMapPath; }
    const std::string& SoundListPath() const { return m_strSoundPath; }
    const Part& GetPart() const { return m_Part; }
    // The stage while the cycle is current; null otherwise.
    CKZStage* GetStage() const { return m_pStage.get(); }

    // The stage-clear function of a member: posts cycle `Next`.
    template <int Next>
    static void OnStageClear() {
        PostCycle(Next);
    }

protected:
    // Loads the part into a new stage; its result says whether the stage can be played.
    virtual int InitializeStage(CKZStage* stage);

private:
    Part m_Part;
    std::string m_strMapPath;
    std::string m_strSoundPath;
    std::unique_ptr<CKZStage> m_pStage;
};

// The game part of stage N: stage part 2N-1; only stage 1 checks its files; cleared, the scene
// between the two parts of the stage.
template <int Stage>
class CCycleStageGameOf : public CCycleStagePlay {
    static_assert(Stage >= 1 && Stage <= 8);

public:
    CCycleStageGameOf();
};

// The boss part of stage N: stage part 2N; it checks its files; cleared, the scene after the boss.
template <int Stage>
class CCycleStageBossOf : public CCycleStagePlay {
    static_assert(Stage >= 1 && Stage <= 8);

public:
    CCycleStageBossOf();
};

// Stage part 1 played back from "record\Stage1.rec"; afterwards the main menu.
class CCycleStage1Replay : public CCycleStagePlay {
public:
    CCycleStage1Replay();
};

using CCycleStage1Game = CCycleStageGameOf<1>;
using CCycleStage2Game = CCycleStageGameOf<2>;
using CCycleStage3Game = CCycleStageGameOf<3>;
using CCycleStage4Game = CCycleStageGameOf<4>;
using CCycleStage5Game = CCycleStageGameOf<5>;
using CCycleStage6Game = CCycleStageGameOf<6>;
using CCycleStage7Game = CCycleStageGameOf<7>;
using CCycleStage8Game = CCycleStageGameOf<8>;
using CCycleStage1Boss = CCycleStageBossOf<1>;
using CCycleStage2Boss = CCycleStageBossOf<2>;
using CCycleStage3Boss = CCycleStageBossOf<3>;
using CCycleStage4Boss = CCycleStageBossOf<4>;
using CCycleStage5Boss = CCycleStageBossOf<5>;
using CCycleStage6Boss = CCycleStageBossOf<6>;
using CCycleStage7Boss = CCycleStageBossOf<7>;
using CCycleStage8Boss = CCycleStageBossOf<8>;
