// Where the stage's views look. Once per world step the camera moves the game map's view
// smoothly toward the hero (one player) or the heroes' midpoint (two players), leading the way
// a lone hero faces, and shakes it while the shake counter runs; the map then scrolls its other
// layers by their parallax. It also carries the whole-screen services of hero magic and bosses:
// saving and restoring the five layers' views, the earthquake, holding the world still,
// stunning and damaging every enemy on screen.
#pragma once

#include "platform/Win32.h"

class CKZStage;

constexpr int CAMERA_LAYERS = 5;  // background, back, game, front, water

class CKZCamera {
public:
    explicit CKZCamera(CKZStage* stage);

    // Keeps the stage and jumps the view to the heroes; 0 (view left alone) when no hero can be
    // followed, else 1.
    int Init(CKZStage* stage);
    // One world step of following, then the shake.
    void Update();

    void SaveLayerPositions();
    void RestoreLayerPositions();
    // Jitters each layer around its saved position by its depth, at most once every 11 ms.
    void Quake(int amplitude);
    // Holds every object but the heroes, stunning the enemies in view.
    void Freeze();
    void Resume();
    // Stuns the objects in view: flag 0 the enemies for 400 steps, any other flag the enemies
    // and hazards for 100.
    void FreezeEnemies(BYTE flag);
    // Takes `amount` hit points from every enemy, boss and hazard of the game list in view.
    void DamageAllOnScreen(BYTE amount);

    CKZStage* m_pStage = nullptr;
    int m_nHalfWidth = 320;
    int m_nHalfHeight = 240;
    int m_anSaved[CAMERA_LAYERS][2] = {};  // view x, y of each layer's tile map
    DWORD m_dwLastQuake = 0;               // GetTickCount of the last quake
    int m_nShake = 0;                      // world steps still to shake (type classes set it)
    int m_bWorldRunning = 1;               // 0 holds every object but the heroes (type classes write it)

private:
    void ScrollTo(long long x, long long y);
};
