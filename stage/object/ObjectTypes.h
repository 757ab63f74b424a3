// The small vocabularies of the object model: actions, object categories, the command byte,
// facing and the tile-contact bits.
#pragma once

#include "platform/Win32.h"

// Actions come in facing pairs: the odd id faces left, the next even id faces right.
enum ActionId : int {
    ACTION_NONE = 0,
    ACTION_ATTACK = 1,
    ACTION_MOVE = 3,
    ACTION_READY = 5,
    ACTION_MAGIC = 7,
    ACTION_DAMAGED = 9,
    ACTION_JUMP = 11,
    ACTION_DEATH = 13,
    ACTION_SP_ATTACK = 15,
    ACTION_SLIDING = 17,
    ACTION_THANKS = 19,
    ACTION_HAPPY = 21,
    ACTION_SURPRISED = 23,
    ACTION_JOY = 25,
    ACTION_ST_DAMAGED = 27,
    ACTION_JUMP_ATTACK = 29,
    ACTION_ST_DAMAGED_EFFECT = 31,
    ACTION_CROUCH = 33,  // taken while the down key is held
    ACTION_35 = 35,
};
constexpr int ACTION_MAX = 36;             // actions are 1..36
constexpr int ACTION_SLOTS = ACTION_MAX + 1;  // tables indexed by action; entry 0 stays empty

// The name of an action as the debug overlay writes it; null for the unnamed and unknown ones.
const char* ActionName(int action);

enum ObjectCategory : int {
    CATEGORY_PROP = 0,         // static prop
    CATEGORY_HERO = 1,
    CATEGORY_BOSS = 2,         // boss or boss part
    CATEGORY_HAZARD = 3,       // hazard or animated scenery
    CATEGORY_ENEMY = 4,
    CATEGORY_BOX = 5,          // box or switch
    CATEGORY_VILLAGER = 6,     // villager or mechanism
    CATEGORY_HERO_ATTACK = 7,  // damages enemies, used up by each hit
    CATEGORY_NEUTRAL = 8,      // items, effects, platforms
    CATEGORY_TRIGGER = 10,     // hidden trigger
};

// A hero's command byte, one bit per key; also what computer-driven objects set to steer.
enum PlayerCommandBit : BYTE {
    CMD_RIGHT = 0x01,
    CMD_DOWN = 0x02,
    CMD_LEFT = 0x04,
    CMD_UP = 0x08,
    CMD_SPECIAL = 0x10,
    CMD_JUMP = 0x20,
    CMD_ATTACK = 0x40,
};

enum Facing : BYTE {
    FACING_RIGHT = 1,
    FACING_LEFT = 4,
};

// The tile-collision bits of an object.
enum TileContactBit : BYTE {
    CONTACT_GROUND = 2,  // standing on a floor
    CONTACT_AIR = 8,     // in the air or floating
};

// Hit points that mean something to the object model.
constexpr int HP_ENDLESS = 10000;   // never brought to 0 in play
constexpr int HP_NEVER_DRAWN = -7;
constexpr int HP_EXPLODED = -77;

// Type ids the object model itself spawns or compares.
constexpr int TYPE_MAGIC_START = 180;  // the mark every cast shows
constexpr int TYPE_EXPLOSION = 201;
constexpr int TYPE_ID_MAX = 304;

// Sound ids the object model itself plays.
constexpr int SOUND_EXPLOSION = 1197;

// World positions read from placement files lie within this many pixels of 0.
constexpr int WORLD_COORD_LIMIT = 1 << 24;
