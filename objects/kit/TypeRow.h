// The defaults row of an object type: what its constructor puts into the type's default block,
// the base it derives from, and the types its objects may spawn. Every family keeps its rows in
// one constexpr table in its folder (objects/<family>/<Family>Rows.h), columns in the order of
// the family's own documentation, so a review reads the two side by side; TypeRows.h gathers
// them into one index by type id.
//
// A row is written with its family's maker (which holds what all members share) and, where a
// member differs, the modifiers below:
//
//     Prop(48, "WALL00", 1).Set(ROW_OPAQUE)
//     Missile(160, "tooth", 1, 1, 2.0f, 3).Param(4).Life(200)
#pragma once

#include "platform/Win32.h"
#include "stage/object/ObjectTypes.h"

#include <cstdint>
#include <span>

struct ObjectDefaults;
class CKZCharacter;

// The intermediate base a type class derives from.
enum class TypeBase : std::uint8_t { Floating, Ground, Prop, Hero, Boss };
// Short names for the base column of the family tables.
inline constexpr TypeBase kFloating = TypeBase::Floating;
inline constexpr TypeBase kGround = TypeBase::Ground;
inline constexpr TypeBase kProp = TypeBase::Prop;

// The flags of the default block a row sets.
enum RowFlag : unsigned {
    ROW_CONTACT = 1u << 0,    // contact flag: starts interactions with every object in view
    ROW_HURT = 1u << 1,       // hurts on touch
    ROW_SPARE = 1u << 2,      // the two spare flags
    ROW_NO_MIRROR = 1u << 3,  // sprites without mirrored twins; always faces left
    ROW_IMMUNE = 1u << 4,     // immune flag
    ROW_ON_STAIRS = 1u << 5,  // starts on stairs
    ROW_OPAQUE = 1u << 6,     // a still prop drawn without its colour key
    ROW_CHARGE = 1u << 7,     // charge attack: the attack key is read once per press
    ROW_FACE_LEFT = 1u << 8,  // facing 4 in the block (heroes; every object's facing is set when placed)
};

// Short names for the hurts-on-touch column of the family tables.
inline constexpr unsigned kHurts = ROW_HURT;
inline constexpr unsigned kHurtsSpare = ROW_HURT | ROW_SPARE;  // with the two spare flags

// The ids of a spawn list, as a constant array: Spawns(kIds<161, 169>).
template <std::uint16_t... Ids>
inline constexpr std::uint16_t kIds[] = {Ids...};

struct TypeRow {
    int id = 0;                // the TypeId
    const char* name = "";     // the sprite name, stem of "Data\Spr\<name>_Ann.spr"
    TypeBase base = TypeBase::Floating;
    int category = CATEGORY_PROP;  // ObjectCategory
    int order = 0;             // draw order: the pass of the game list that draws it
    unsigned flags = 0;        // RowFlag
    int hp = 0;                // hit points; 10000 endless
    int attack = 0;            // attack power: damage done is attack + 1
    float speed = 0.0f;        // speed factor
    int defaultAction = ACTION_READY;
    int life = 0;              // life timer
    BYTE tileBits = 0;         // tile-collision bits at the start: 0, 2 grounded, 8 airborne
    WORD airTime = 0;          // air time at the start
    float scale = 0.0f;        // draw scale; 0 normal size
    RECT third{};              // third-box offsets from the frame rectangle (stairs)
    int param = 0;             // first placement parameter in the block (a placement replaces it)
    int variant = 0;           // the family's own constant, named in the family's table
    std::span<const std::uint16_t> spawns{};  // types its objects spawn, beside what its base spawns

    constexpr bool Has(unsigned flag) const { return (flags & flag) != 0; }

    // Modifiers, each giving a copy with one column changed.
    constexpr TypeRow On(TypeBase b) const { TypeRow r = *this; r.base = b; return r; }
    constexpr TypeRow Set(unsigned f) const { TypeRow r = *this; r.flags |= f; return r; }
    constexpr TypeRow Clear(unsigned f) const { TypeRow r = *this; r.flags &= ~f; return r; }
    constexpr TypeRow Attack(int a) const { TypeRow r = *this; r.attack = a; return r; }
    constexpr TypeRow Speed(float s) const { TypeRow r = *this; r.speed = s; return r; }
    constexpr TypeRow Action(int a) const { TypeRow r = *this; r.defaultAction = a; return r; }
    constexpr TypeRow Life(int n) const { TypeRow r = *this; r.life = n; return r; }
    constexpr TypeRow Tiles(BYTE bits) const { TypeRow r = *this; r.tileBits = bits; return r; }
    constexpr TypeRow Air(WORD steps) const { TypeRow r = *this; r.airTime = steps; return r; }
    constexpr TypeRow Scale(float s) const { TypeRow r = *this; r.scale = s; return r; }
    constexpr TypeRow Third(int l, int t, int rt, int b) const {
        TypeRow r = *this;
        r.third = RECT{l, t, rt, b};
        return r;
    }
    constexpr TypeRow Param(int p) const { TypeRow r = *this; r.param = p; return r; }
    constexpr TypeRow Variant(int v) const { TypeRow r = *this; r.variant = v; return r; }
    constexpr TypeRow Spawns(std::span<const std::uint16_t> ids) const { TypeRow r = *this; r.spawns = ids; return r; }
};

// The default block a row gives: every field the row names, enabled, action 5, animation
// speed 1.0; every other field 0.
ObjectDefaults DefaultsOf(const TypeRow& row);
// What a type class's constructor does with its row: names the type and fills its default block.
void TakeRow(CKZCharacter& type, const TypeRow& row);
