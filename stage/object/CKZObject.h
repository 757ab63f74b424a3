// One placed or spawned object of a stage part: a hero, a monster, a shot, an item, an effect.
// Its behaviour is its type object's Process and Move; type classes read and write its fields
// directly (the default block, ObjectDefaults, and the fields below) and change the world
// through the services here and the stage's.
//
// Objects are created by the stage, never move in memory and never leave their list while a
// part runs: a pointer to an object (owner, target hero) stays valid for the whole part.
#pragma once

#include "platform/Win32.h"
#include "stage/map/MapRecords.h"
#include "stage/object/ObjectDefaults.h"
#include "stage/object/ObjectTypes.h"

class CKZCharacter;
class CKZStage;
class CKZSurface;
class CKZTileMap;
struct GameRecord;

constexpr int OBJECT_MAX_FRAMES = 100;  // the frame end times an object keeps

class CKZObject : public ObjectDefaults {
public:
    CKZObject();
    virtual ~CKZObject();
    CKZObject(const CKZObject&) = delete;
    CKZObject& operator=(const CKZObject&) = delete;

    // ---- life
    // Takes the type's default block, the placement's position, parameters and option, the
    // default action's first frame, the difficulty rule. A null type only clears active.
    void Initialize(CKZStage* stage, CKZCharacter* type, const ObjectPlacement* placement, int target,
                    DWORD serial);
    // Screen position from the tile map's view (left as it is without a tile map), the current
    // frame header, the frame rectangle and the first two boxes.
    void UpdateBoxes(CKZTileMap* tileMap);

    // ---- actions and animation
    // Asks for an action (normally the odd id of its pair; the facing picks the member).
    // 0 when refused (no such action or no frames), else 1.
    int SetAction(int action);
    // Starts an action now when may-change is set.
    void StartAction(int action);
    // Advances the frame by the millisecond clock.
    void AdvanceFrame();
    // The action to start when the current one has finished; 0 for none.
    int DecideNextAction();
    // Animates, then draws into the type's target surface.
    void ShowUnit(int action);
    // The two halves of ShowUnit, called in this order. AnimateUnit starts `action` (0: advances
    // the current one and picks the next when it finished). DrawUnit draws the current frame into
    // `dest` and makes the drawing's own changes (blink, jump facing); null dest: the changes only.
    void AnimateUnit(int action);
    void DrawUnit(CKZSurface* dest);
    // Draws a category-0 object: its default action's frame, the twin when it faces right.
    void ShowStaticUnit(CKZSurface* dest);
    // The debug overlay: the frame rectangle and both boxes outlined, the contact state marked
    // at the position, and the object's numbers written beside it.
    void ShowDebugInfo(CKZSurface* dest);

    // ---- services for type classes
    void PlaySound(int soundId, int volume, int pan);
    // Keeps the target hero while it is enabled, else picks one of the stage's heroes.
    void SelectTarget();
    // Re-picks the target hero by vertical distance.
    void SelectTargetByHeight();
    // Removes the object and spawns explosions by pattern 1..4, each with the draw scale and
    // grow flag; the last explosion spawned (null for none).
    CKZObject* Explode(int pattern, float scale, BYTE grow);

    // ---- steering and moving through the tiles
    // One control step: the command byte into facing, impulses and an action, then the
    // impulses into speeds.
    void Control();
    // The impulses into speeds; all four impulses are cleared.
    void ApplyVelocity();
    // Moves by a distance, but not into solid tile faces.
    void MoveUp(int distance);
    void MoveDown(int distance);
    void MoveLeft(int distance);
    void MoveRight(int distance);
    // Pushes the object out of the cells of `list` it overlaps and lands it on floors and slopes.
    void ResolveTileCollision(const BoundTileList* list);
    // 1 when the player of this hero has magic left and no magic is running.
    int CanStartMagic();
    // Takes one magic from the player's stock and shows the start mark; 1, or 0 without stock.
    int StartMagic();

    // ---- fields beyond the default block
    CKZStage* m_pStage = nullptr;
    CKZCharacter* m_pCharacter = nullptr;  // type object
    float m_fLeftImpulse = 0.0f;           // impulses, turned into speeds and cleared by the control step
    float m_fRightImpulse = 0.0f;
    float m_fUpImpulse = 0.0f;
    float m_fDownImpulse = 0.0f;
    BYTE m_byCommand = 0;       // 8-bit command byte (PlayerCommand)
    BYTE m_bJumpDone = 0;       // 8-bit jump done: the jump's rise is over
    BYTE m_bSlideDone = 0;      // 8-bit slide done
    BYTE m_bDown = 0;           // 8-bit down flag: crouching
    WORD m_wAttackHold = 0;     // 16-bit attack hold: steps the attack key has been held
    WORD m_wJumpTimer = 0;      // 16-bit jump timer: 0 on the ground, 1000 once the rise is over
    WORD m_wSpecialLatch = 0;   // 16-bit special latch
    WORD m_wSlideTimer = 0;     // 16-bit slide timer
    WORD m_wDownTimer = 0;      // 16-bit down timer
    WORD m_wTimer6 = 0;         // two more 16-bit timers, kept within range
    WORD m_wTimer7 = 0;
    int m_bActionFinished = 1;  // the current action reached its end
    DWORD m_dwActionStart = 0;  // millisecond clock when the action (re)started
    int m_nFrameCount = 0;      // frames of the current action
    DWORD m_adwFrameEnd[OBJECT_MAX_FRAMES] = {};  // millisecond clock at which each frame ends

private:
    // The property record of a tile of the object's map: a zero record for a tile outside the
    // map's tile set (a negative animation cell, a number past the tile count) or without a map.
    const TileProperty& TileRecord(DWORD tile) const;
    const BoundTileList* BoundTiles(const RECT& rect) const;
    void Land();
    void LeaveGround();
    void ShiftBy(int dx, int dy);
    GameRecord* Record() const;
    // The current frame header follows the action and frame, or stays as it was when they have none.
    void RefreshFrameHeader();
    void LayFrameEnds(int fromFrame, DWORD from, float multiplier);
    // The clock has passed the end of `frame` of the current action.
    bool FrameOver(int frame, DWORD now) const;
    void ApplyPlacementOption(int option);
    void ApplyDifficulty(int lowest);
    void SetBoxesFromHeader();
};

// A float truncated toward zero into an int, held at the ends of the int range (NaN gives 0).
int TruncToInt(float value);
// A float truncated toward zero into 32 unsigned bits, held at 0 and the top (NaN gives 0).
DWORD TruncToDword(float value);
