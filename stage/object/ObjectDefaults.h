// The default block: every field of an object from its type id to its type field, in the
// order the object holds them. A type object (CKZCharacter) keeps one filled by its
// constructor; each object (CKZObject) is one of these and takes a copy of its type's block
// in a single assignment when it is initialised. Type classes read and write these fields
// directly. Beside each field: its width where it is not 32 bits, and what it is.
#pragma once

#include "platform/Win32.h"

#include <cstdint>
#include <type_traits>

class CKZObject;
struct FrameHeader;
struct TileProperty;

struct ObjectDefaults {
    int m_nTypeId;             // type id (TypeId 1..304)
    int m_nSerial;             // serial: number given at creation, unique within the stage part
    int m_nCategory;           // category (ObjectCategory)
    int m_nTargetList;         // target list: the MapTarget of the list (and map) the object lives in
    int m_nDrawOrder;          // draw order: pass 0..4 of the game list in which it is drawn
    BYTE m_bActive;            // active: the object exists; cleared by removal
    BYTE m_bContact;           // contact flag: starts interactions with every object in view
    BYTE m_bHurtOnTouch;       // hurts on touch (category 3 hurts a touching hero when set)
    BYTE m_bSpare1;            // first spare flag: set by most types, read nowhere
    BYTE m_bSpare2;            // second spare flag
    BYTE m_bEnabled;           // enabled: takes part in play; cleared by removal
    BYTE m_bInView;            // in view: set by the stage each world step
    int m_nAction;             // action: the current ActionId
    int m_nFrame;              // frame: the current frame of the action
    int m_nHP;                 // hit points; 10000 endless, -7 never drawn, -77 exploded
    int m_nSPSteps;            // special-attack steps (heroes: SP Attack while above 0; others: a counter)
    int m_nParam1;             // first placement parameter (byte 12 of the placement)
    int m_nParam2;             // second placement parameter (byte 14 of the placement)
    int m_nAttack;             // attack power: damage done is attack power + 1
    int m_nVSpeed;             // vertical speed, negative up
    int m_nHSpeed;             // horizontal speed, positive right
    float m_fSpeedFactor;      // speed factor: multiplier of impulses and of the type's own speeds
    int m_nFallCounter;        // fall counter: type-defined (the fall step of heroes and ground types)
    int m_nWalkCounter;        // walk counter: type-defined (walkers: signed steps of the patrol leg;
                               // heroes: the damping divisor)
    float m_fAnimSpeed;        // animation speed: multiplier of frame durations
    int m_nX;                  // x: world position, the anchor of the frame offsets
    int m_nY;                  // y
    int m_nGroundX;            // last ground x: where the object last left the ground
    int m_nGroundY;            // last ground y
    int m_nScreenX;            // screen x: position minus its map's view
    int m_nScreenY;            // screen y
    int m_nSpawnX;             // spawn x: position after initialisation
    int m_nSpawnY;             // spawn y
    RECT m_rcFrame;            // frame rectangle of the current frame, world
    RECT m_rcBody;             // first box (body box), world: tiles and hits
    RECT m_rcAttack;           // second box (attack box), world
    RECT m_rcThird;            // third box (stairs), world; in a type's block, offsets from the frame rectangle
    char m_cBodyLetter;        // 8-bit body-box letter of the current frame ('X' absent)
    char m_cAttackLetter;      // 8-bit attack-box letter ('X' absent, 'H' not drawn)
    BYTE m_byFacing;           // 8-bit facing: 1 right, 4 left
    BYTE m_byTileBits;         // 8-bit tile-collision bits: 2 on the ground, 8 in the air or floating
    BYTE m_bMayChange;         // 8-bit may change action: StartAction starts an action only while set
    BYTE m_byAnimMode;         // 8-bit animation mode: 0 loop, 1 hold, 2 to the last frame and hold,
                               // 3 next action at half durations, 4 next action at 1.25 times
    const FrameHeader* m_pFrameHeader;   // current frame header
    const TileProperty* m_pTileAttr;     // tile properties: the tile-property table of its map
    int m_nDefaultAction;      // default action: taken at initialisation (and by category 5)
    BYTE m_bOnce2;             // 8-bit second one-shot flag: type-defined
    BYTE m_bState;             // 8-bit state flag: type-defined (bosses: awake; villagers: rescued)
    BYTE m_bBlink;             // 8-bit blink: alternates each drawn frame of a freshly hit hero
    BYTE m_bOnStairs;          // 8-bit on stairs
    BYTE m_bOpaque;            // 8-bit opaque draw: a category-0 object is drawn without colour key
    BYTE m_byMagicLevel;       // 8-bit magic level: serial mod 10 at initialisation; heroes' magic level
    BYTE m_bJumpLatch;         // 8-bit jump latch
    BYTE m_bOnce;              // 8-bit one-shot flag: type-defined; SetAction(7) clears it
    BYTE m_bHidden;            // 8-bit hidden: not drawn
    WORD m_wAirTime;           // 16-bit unsigned air time: steps in the air
    BYTE m_bDying;             // 8-bit dying flag: type-defined
    WORD m_wFallOut;           // 16-bit fall-out counter: type-defined
    BYTE m_bDead;              // 8-bit dead: the hero is out; target selection skips it
    BYTE m_byFlag1;            // 8-bit first type flag (heroes: charged shot pending; effects: grow)
    BYTE m_byFlag2;            // 8-bit second type flag (heroes: full charge)
    BYTE m_byFlag3;            // 8-bit third type flag (heroes: ready)
    std::int16_t m_sUntouchable;  // 16-bit signed untouchable counter: type-defined steps
    int m_nLife;               // life timer: type-defined countdown in steps
    int m_nInvincible;         // invincibility counter: steps of invincibility after a hit
    int m_nStun;               // stun counter: type-defined steps
    CKZObject* m_pOwner;       // owner: the object that made this one
    CKZObject* m_pTargetHero;  // target hero: the hero this object acts on
    BYTE m_bNoMirror;          // 8-bit no mirror: always faces left
    BYTE m_bChargeAttack;      // 8-bit charge attack: the attack key is read once per press
    BYTE m_bCasting;           // 8-bit casting: a hero's magic is running
    BYTE m_bBlocked;           // 8-bit blocked: a horizontal move was stopped
    BYTE m_bImmune;            // 8-bit immune flag: type-defined (never damaged)
    float m_fScale;            // draw scale: 0 normal size, else scaled about the frame's centre
    DWORD m_dwTypeField;       // type field: type-defined (the magic keeps its tick time here)
};

static_assert(std::is_trivially_copyable_v<ObjectDefaults>, "an object takes its type's block in one copy");
static_assert(std::is_standard_layout_v<ObjectDefaults>, "the block is plain data");
