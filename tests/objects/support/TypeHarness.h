// The type-class harness, on the stage harness: a stage part written by the data writer with
// the game's own type classes (and probe types on their real bases where a test needs to watch
// or stand in for a class still to be written), loaded by the real CKZStage::Initialize.
//
// - Use(id) declares a game type for the next part with its sprites (the letter sheet below, at
//   a size by category) and everything it may spawn (its spawn closure, from the rows' lists).
//   Load() does it for every placed game type.
// - Probe(id, row) makes the type of an id a probe: the row's base with the row's defaults, a
//   count of its Process calls, and optional steps of its own.
// - Pair tests: Fresh(id) spawns a new object, Lay() sets the boxes two objects touch with,
//   Frame() picks the frame whose letters a row names, Call(self, other) runs self's Process once.
// - Scenario rows: Play() runs placements, the players' keys and checks at given world steps.
// - Spies: every spawn and sound a type class makes through the kit, in Spawned() and Sounds();
//   a spawn outside the spawner's list fails the test.
#pragma once

#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "objects/bases/CBossCharacter.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"
#include "objects/bases/CHeroCharacter.h"
#include "objects/bases/CPropCharacter.h"
#include "objects/kit/Spawns.h"
#include "stage/map/CKZMap.h"
#include "tests/stage/support/StageHarness.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kztest {

// The letters of the frames the harness writes: frame f of every action carries
// kLetterSheet[f] (body-box letter, attack-box letter). Objects rest on frame 0 ("BX": a body,
// no attack box) unless a test animates them.
inline constexpr const char* kLetterSheet[] = {"BX", "BA", "XA", "XX", "BS", "BU"};
inline constexpr int kSheetFrames = 6;

// Frames of the letter sheet, `width` by `height`, both boxes the whole frame; `frames` of them,
// the letters repeating after the sixth.
inline datawriter::SpriteSpec LetterSheet(int width, int height, std::uint32_t duration = 100,
                                          int frames = kSheetFrames) {
    datawriter::SpriteSpec spec;
    for (int f = 0; f < frames; ++f) {
        datawriter::SpriteFrameSpec frame;
        frame.width = width;
        frame.height = height;
        frame.duration = duration;
        frame.bodyLetter = kLetterSheet[f % kSheetFrames][0];
        frame.attackLetter = kLetterSheet[f % kSheetFrames][1];
        frame.attack = datawriter::SpriteBox{0, 0, width, height};
        frame.colour = static_cast<std::uint16_t>(0x1000 + f);
        spec.frames.push_back(frame);
    }
    return spec;
}

// The sprite of a type by its category: heroes 32 by 64, props and hidden triggers 64 by 64,
// everything else 48 by 48.
inline datawriter::SpriteSpec SpriteFor(int category) {
    if (category == CATEGORY_HERO) return LetterSheet(32, 64);
    if (category == CATEGORY_PROP || category == CATEGORY_TRIGGER) return LetterSheet(64, 64);
    return LetterSheet(48, 48);
}

// The actions written apart from the type's sprite: a still prop shows only its default action
// (and its twin), so it gets no other files.
inline std::map<int, datawriter::SpriteSpec> ActionsFor(const TypeRow& row) {
    std::map<int, datawriter::SpriteSpec> actions;
    if (row.category != CATEGORY_PROP) return actions;
    for (int a = 1; a <= ACTION_MAX; a += 2)
        if (a != row.defaultAction) actions[a] = datawriter::SpriteSpec{};
    return actions;
}

// A probe type: the base of its row, a count of its Process calls, and steps a test gives it.
struct ProbeSpec {
    std::string name;
    TypeRow row;
    bool callBase = true;  // Process runs the base's Process first
    bool opening = false;  // Process opens with the base's Opening, onProcess only when it allows
    std::function<void(CKZObject* self, CKZObject* other, CKZStage* stage)> onProcess;
    std::function<void(CKZObject* self, CKZStage* stage)> onMove;  // replaces the base's Move
    int calls = 0;
};

inline std::map<int, ProbeSpec>& Probes() {
    static std::map<int, ProbeSpec> probes;
    return probes;
}
inline std::set<int>& GameTypesInUse() {
    static std::set<int> ids;
    return ids;
}

template <class Base>
class ProbeType : public Base {
public:
    explicit ProbeType(int id) : Base(Probes().at(id).row), id_(id) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        ProbeSpec& spec = Probes().at(id_);
        ++spec.calls;
        if constexpr (requires { this->Opening(self, other, stage, flag); }) {
            if (spec.opening) {
                if (this->Opening(self, other, stage, flag) && spec.onProcess) spec.onProcess(self, other, stage);
                return;
            }
        }
        if (spec.callBase) Base::Process(self, other, stage, flag);
        if (spec.onProcess) spec.onProcess(self, other, stage);
    }
    void Move(CKZObject* self, CKZStage* stage) override {
        ProbeSpec& spec = Probes().at(id_);
        if (spec.onMove)
            spec.onMove(self, stage);
        else
            Base::Move(self, stage);
    }

private:
    int id_;  // a test type may keep what it likes
};

// The factory of the harness: probes first, then the stage harness's stubs, then the game's table.
inline CKZCharacter* MakeHarnessType(int id) {
    if (const auto it = Probes().find(id); it != Probes().end()) {
        switch (it->second.row.base) {
            case TypeBase::Floating: return new ProbeType<CFloatingCharacter>(id);
            case TypeBase::Ground: return new ProbeType<CGroundCharacter>(id);
            case TypeBase::Prop: return new ProbeType<CPropCharacter>(id);
            case TypeBase::Hero: return new ProbeType<CHeroCharacter>(id);
            case TypeBase::Boss: return new ProbeType<CBossCharacter>(id);
        }
    }
    if (!GameTypesInUse().count(id) && TestTypes().count(id)) return MakeTestType(id);
    return CreateGameCharacter(id);
}

// Spawns and sounds as the spies saw them.
struct SpawnSeen {
    int by;      // the spawner's type id
    int serial;  // and serial
    int type;    // the type spawned
};
struct SoundSeen {
    int by;
    int id;
    int pan;
};

// How two objects touch in a pair test (Lay): which of self's boxes other's body box overlaps,
// and whether other's attack box overlaps self's body box.
enum Touch : unsigned {
    kApart = 0,
    kBodies = 1,    // other's body box on self's body box
    kOnAttack = 2,  // other's body box on self's attack box
    kOnThird = 4,   // other's body box on self's third box
    kHit = 8,       // other's attack box on self's body box
};

class TypeHarness : public StageHarness, public kit::Watch {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        if (HasFatalFailure()) return;
        Probes().clear();
        GameTypesInUse().clear();
        CKZStage::SetCharacterFactory(&MakeHarnessType);
        kit::SetWatch(this);
    }
    void TearDown() override {
        kit::SetWatch(nullptr);
        StageHarness::TearDown();
        Probes().clear();
        GameTypesInUse().clear();
    }

    // ---- types
    // Declares a game type for the next part, with its sprites and its spawn closure.
    void Use(int id) {
        if (TestTypes().count(id) || Probes().count(id)) return;
        const TypeRow* row = RowOf(id);
        ASSERT_NE(row, nullptr) << "type " << id << " has no row";
        GameTypesInUse().insert(id);
        std::vector<std::uint32_t> spawns = SpawnsOf(static_cast<std::uint32_t>(id));
        TestTypes()[id] = TestTypeSpec{row->name, row->category, row->Has(ROW_NO_MIRROR) ? 1 : 0, nullptr,
                                       SpriteFor(row->category), ActionsFor(*row), spawns};
        for (std::uint32_t s : spawns) Use(static_cast<int>(s));
    }
    // Makes `id` a probe with `row` (its id is set to `id`) and declares it like Use.
    ProbeSpec& Probe(int id, TypeRow row) {
        ProbeSpec& spec = Probes()[id];
        spec.name = row.name && *row.name ? row.name : "probe" + std::to_string(id);
        row.id = id;
        spec.row = row;
        spec.row.name = spec.name.c_str();
        std::vector<std::uint32_t> spawns(row.spawns.begin(), row.spawns.end());
        for (std::uint16_t s : BaseSpawns(row.base)) spawns.push_back(s);
        TestTypes()[id] = TestTypeSpec{spec.name, row.category, row.Has(ROW_NO_MIRROR) ? 1 : 0, nullptr,
                                       SpriteFor(row.category), {}, spawns};
        return spec;
    }
    // A probe hero for player `id` (1..3) on the hero base, with the hero's row.
    ProbeSpec& ProbeHero(int id) { return Probe(id, kHeroRows[id - 1]); }

    // Loads the part with every placed game type and every probe declared, and what the types
    // may spawn.
    void Load(PartSpec part) {
        for (const auto& [id, probe] : Probes()) part.declared.insert(static_cast<std::uint32_t>(id));
        for (const auto* list : {&part.game, &part.back, &part.front})
            for (const auto& p : *list) Use(static_cast<int>(p.type));
        for (std::uint32_t id : std::set<std::uint32_t>(part.declared)) Use(static_cast<int>(id));
        std::set<std::uint32_t> spawned;
        for (const auto& [id, spec] : TestTypes()) spawned.insert(spec.spawns.begin(), spec.spawns.end());
        for (std::uint32_t id : spawned) Use(static_cast<int>(id));
        if (HasFatalFailure()) return;
        StageHarness::Load(part);
    }

    // ---- pair tests
    // A new object of a declared type at (x, y) on the game list.
    CKZObject* Fresh(int id, int x = 1000, int y = 1000) {
        const ObjectPlacement p{static_cast<std::uint32_t>(id), x, y, 0, 0, 0, 0};
        return stage->ObjectGenerating(MAP_GAME, &p, 0);
    }
    // What hits in a pair test: a hero, or a hero attack of type `shotType` that the hero owns
    // (0: the hero itself).
    struct Attacker {
        CKZObject* hero;
        CKZObject* other;  // the hero or its shot
    };
    Attacker FreshAttacker(int heroType, int shotType) {
        CKZObject* hero = Fresh(heroType);
        if (!shotType) return Attacker{hero, hero};
        CKZObject* shot = Fresh(shotType);
        shot->m_pOwner = hero;
        return Attacker{hero, shot};
    }
    // Puts the object on the frame of its action whose letters are `letters` ("BA": a body box
    // and an attack box) and gives it those letters now.
    static void Letters(CKZObject* o, const char* letters) {
        for (int f = 0; f < kSheetFrames; ++f)
            if (std::strcmp(kLetterSheet[f], letters) == 0) {
                o->m_nFrame = f;
                o->m_pFrameHeader = o->m_pCharacter->GetFrameHeader(o->m_nAction, f);
                o->m_cBodyLetter = letters[0];
                o->m_cAttackLetter = letters[1];
                return;
            }
        ADD_FAILURE() << "no frame of the letter sheet has the letters " << letters;
    }
    // Lays the boxes of self and other (whatever their positions): self's body box, attack box
    // and third box side by side and below, other's body box over the ones `touch` names, other's
    // attack box on self's body box or far away.
    static void Lay(CKZObject* self, CKZObject* other, unsigned touch) {
        const int x = self->m_nX, y = self->m_nY;
        auto at = [&](int l, int t, int r, int b) { return RECT{x + l, y + t, x + r, y + b}; };
        self->m_rcBody = at(0, 0, 100, 100);
        self->m_rcAttack = at(100, 0, 200, 100);
        self->m_rcThird = at(0, 100, 100, 200);
        const unsigned zones = touch & (kBodies | kOnAttack | kOnThird);
        switch (zones) {
            case kApart: other->m_rcBody = at(1000, 1000, 1100, 1100); break;
            case kBodies: other->m_rcBody = at(10, 10, 50, 50); break;
            case kOnAttack: other->m_rcBody = at(150, 10, 190, 50); break;
            case kOnThird: other->m_rcBody = at(10, 150, 50, 190); break;
            case kBodies | kOnAttack: other->m_rcBody = at(50, 10, 150, 50); break;
            case kBodies | kOnThird: other->m_rcBody = at(10, 50, 50, 150); break;
            case kBodies | kOnAttack | kOnThird: other->m_rcBody = at(50, 50, 150, 150); break;
            default: ADD_FAILURE() << "other's body box cannot touch self's attack and third boxes alone"; break;
        }
        other->m_rcAttack = (touch & kHit) ? at(20, 20, 60, 60) : at(2000, 2000, 2100, 2100);
    }
    // self's Process with other, once.
    void Call(CKZObject* self, CKZObject* other) { self->m_pCharacter->Process(self, other, stage.get(), 0); }

    // ---- scenario rows
    struct Keys {
        int step;     // from this world step on (1 is the first)
        int player;   // 1 or 2
        BYTE command; // the command bits held
    };
    struct Check {
        int step;  // after this world step
        std::function<void()> check;
    };
    // Loads the part, then runs `steps` world steps, holding the keys from their step on and
    // running each check after its step; `options` say what follows each step (animation for
    // objects whose behaviour follows their frames).
    void Play(const PartSpec& part, int steps, const std::vector<Keys>& keys, const std::vector<Check>& checks,
              StepOptions options = {}) {
        Load(part);
        if (HasFatalFailure()) return;
        for (int step = 1; step <= steps; ++step) {
            for (const Keys& k : keys)
                if (k.step == step) Hold(k.player, k.command);
            Step(1, options);
            for (const Check& c : checks)
                if (c.step == step) {
                    SCOPED_TRACE("after world step " + std::to_string(step));
                    c.check();
                }
        }
    }

    // ---- spies
    const std::vector<SpawnSeen>& Spawned() const { return spawned_; }
    const std::vector<SoundSeen>& Sounds() const { return sounds_; }
    std::vector<int> SoundIds() const {
        std::vector<int> ids;
        for (const SoundSeen& s : sounds_) ids.push_back(s.id);
        return ids;
    }
    void ForgetSpies() {
        spawned_.clear();
        sounds_.clear();
    }
    // Objects of a type made after `since` objects were in the game list.
    std::vector<CKZObject*> MadeSince(DWORD since, int typeId) {
        std::vector<CKZObject*> made;
        for (DWORD i = since; i < stage->CountList(MAP_GAME); ++i)
            if (stage->GetListObject(MAP_GAME, i)->m_nTypeId == typeId) made.push_back(stage->GetListObject(MAP_GAME, i));
        return made;
    }

    void Spawning(const CKZObject* by, int typeId) override {
        spawned_.push_back(SpawnSeen{by->m_nTypeId, by->m_nSerial, typeId});
        const auto it = TestTypes().find(by->m_nTypeId);
        const bool listed = it != TestTypes().end() &&
                            std::find(it->second.spawns.begin(), it->second.spawns.end(),
                                      static_cast<std::uint32_t>(typeId)) != it->second.spawns.end();
        EXPECT_TRUE(listed) << "type " << by->m_nTypeId << " spawned type " << typeId
                            << ", which its spawn list does not name";
    }
    void Sounding(const CKZObject* by, int id, int pan) override { sounds_.push_back(SoundSeen{by->m_nTypeId, id, pan}); }

private:
    std::vector<SpawnSeen> spawned_;
    std::vector<SoundSeen> sounds_;
};

}  // namespace kztest
