// A type object: one per object type in a stage part, shared by all its objects. It holds
// the frames of every action (read from one sprite file per action, with the mirrored twin
// of each action made at load), the sound that starts each action, the default block that
// every object of the type starts from, and the type's name, which is also the stem of its
// sprite files.
//
// Type classes derive from it (through their family base) and add no fields: the constructor
// names the type (SetName) and fills m_Default; Process and Move are the behaviour of every
// object of the type. In short:
//
//     class CFoo : public CGroundCharacter {
//     public:
//         CFoo() {
//             SetName("foo");                       // Data\Spr\foo_A05.spr, ...
//             m_Default.m_nTypeId = 99;
//             m_Default.m_nCategory = CATEGORY_ENEMY;
//             m_Default.m_nDefaultAction = ACTION_READY;
//             ...                                   // every other field of the block starts at 0
//         }
//         void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
//     };
//
// The game's own type classes take their defaults from their family's table of rows instead
// (objects/README.md). Process and Move keep all state in the objects: self->m_nHP, self->SetAction(ACTION_ATTACK),
// self->SelectTarget(), stage->ObjectGenerating(MAP_GAME, &placement, 0), stage->RemoveObject(self).
// An object pointer (owner, target hero, a spawned object) stays valid for the whole stage part.
#pragma once

#include "platform/Gdi.h"
#include "platform/Win32.h"
#include "stage/object/ObjectDefaults.h"
#include "stage/object/ObjectTypes.h"
#include "stage/object/SpriteFile.h"

#include <memory>
#include <vector>

class CKZDirectDraw;
class CKZObject;
class CKZStage;
class CKZSurface;

class CKZCharacter {
public:
    CKZCharacter();
    virtual ~CKZCharacter();
    CKZCharacter(const CKZCharacter&) = delete;
    CKZCharacter& operator=(const CKZCharacter&) = delete;

    // One contact or behaviour step of an object of this type. self: the object; other: the
    // object that started the contact, or self; stage: its stage; flag: always 0. The base
    // copies the box letters of other's and then self's current frame into them.
    virtual void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag);
    // The movement step after the behaviour (gravity, knock-back, tile collision). The base does nothing.
    virtual void Move(CKZObject* self, CKZStage* stage);
    // Called by the stage once the type's sprites are loaded: a type that cannot play without
    // some of its actions ends the game here with a clear message. The base needs nothing.
    virtual void CheckSprites() const {}

    void ClearFields();
    // The type name, cut to 79 characters.
    void SetName(const char* name);
    // The display device and the surface that objects of this type draw into.
    void SetDisplay(CKZDirectDraw* device, CKZSurface* target);
    // Loads "Data\Spr\<name>_Ann.spr" for every action a file exists for: the right-facing
    // actions of a hero (category 1), the left-facing ones of any other type; each file also
    // makes its action's mirrored twin unless noMirror is set. 1.
    int LoadSpriteFiles(const char* name, int category, int noMirror);
    // Reads one sprite file into `action` and its twin. 1; a file that cannot be opened or is
    // damaged ends the game.
    int BuildSprite(int action, const char* path, int category, int noMirror);
    void ReleaseSprite();
    // Rebuilds every frame surface from its sprite file after the display lost its surfaces.
    void RestoreSurfaces();

    // Bounded look-ups: an action outside 1..36 or a frame past the action's count has none.
    const FrameHeader* GetFrameHeader(int action, int frame) const;
    CKZSurface* GetFrameSurface(int action, int frame) const;
    int GetFrameCount(int action) const;
    bool HasFrames(int action) const { return GetFrameCount(action) > 0; }
    DWORD GetActionSound(int action) const;

    // Per action (index = ActionId; entry 0 stays empty): the frame surfaces (null where a
    // surface could not be made), the frame headers, the frame count and the sound.
    std::vector<std::unique_ptr<CKZSurface>> m_FrameSurfaces[ACTION_SLOTS];
    std::vector<FrameHeader> m_FrameHeaders[ACTION_SLOTS];
    DWORD m_anFrameCount[ACTION_SLOTS] = {};
    DWORD m_anActionSound[ACTION_SLOTS] = {};
    CKZDirectDraw* m_pDevice = nullptr;
    CKZSurface* m_pTarget = nullptr;  // where objects of this type draw
    COLORREF m_dwColorKey = 0x00FF00;
    ObjectDefaults m_Default{};
    char m_szName[80] = {};
    int m_nMemoryMode = 0;  // 1 system memory when drawing off the back buffer, else 2 any

private:
    // Builds one frame of `action`: its header (box moved by category, mirrored for a twin)
    // and its surface with the pixels (rows reversed for a twin).
    void CopyFrame(int action, const char* path, const std::uint8_t* file, const SpriteFrame& frame, int category);
    void CopyFrameMirrored(int action, const char* path, const std::uint8_t* file, const SpriteFrame& frame,
                           int category);
    std::unique_ptr<CKZSurface> CreateFrameSurface(const char* path, const SpriteFrame& frame, bool mirrored,
                                                   const std::vector<std::uint16_t>& pixels);
};
