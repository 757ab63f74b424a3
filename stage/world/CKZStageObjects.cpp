// The stage's objects: the five lists, the type objects made through the factory, spawning
// and removal, and the choice of the heroes.
#include "engine/app/CKZEngine.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/data/GameRecord.h"
#include "platform/Platform.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

// Indexed by part number minus one: part 1 has type 28 and part 16 has type 42. RemoveObject
// compares against this table, so the entries must stay in part order.
const int StageBossTypes[STAGE_PARTS] = {28, 14, 17, 18, 22, 23, 27, 13, 31, 32, 36, 37, 39, 40, 41, 42};

namespace {

// Must be installed before a part is loaded. While it is null, CharacterLoading treats every
// declared type id as undefined and ends the game.
CKZStage::CharacterFactory g_characterFactory = nullptr;

// Takes a hero out of play without deleting it, so list indexes and the pointers in m_pHeroType
// stay valid. Its position is overwritten, so any start position must be saved first.
void Park(CKZObject* hero) {
    hero->m_bEnabled = 0;
    hero->m_bDead = 1;
    hero->m_bHidden = 1;
    hero->m_nX = 1;
    hero->m_nY = 1;
    hero->m_bInView = 0;
    hero->m_bActive = 0;
}

}  // namespace

void CKZStage::SetCharacterFactory(CharacterFactory factory) { g_characterFactory = factory; }

int CKZStage::ListIndex(int target) {
    switch (target) {
        case MAP_BACKGROUND: return LIST_BG;
        case MAP_BACK: return LIST_BACK;
        case MAP_GAME: return LIST_GAME;
        case MAP_FRONT: return LIST_FRONT;
        case MAP_WATER: return LIST_WATER;
        default: return -1;
    }
}

// Returns the live record inside the game data, not a copy: what is written through it is what a
// later save stores.
GameRecord* CKZStage::Record() const {
    return m_pEngine && m_pEngine->m_pData ? &m_pEngine->m_pData->m_GameRecord : nullptr;
}

void CKZStage::ReserveLists() {
    // The lists hold pointers, so growing past the reserve moves only those; the objects stay at
    // their addresses.
    for (auto& list : m_Lists) list.reserve(STAGE_LIST_RESERVE);
}

// Takes ownership in both outcomes, so the caller must never delete the object itself.
bool CKZStage::AddObject(int target, CKZObject* object) {
    const int i = ListIndex(target);
    if (i < 0) {  // no list to hold it: it never takes part
        delete object;
        return false;
    }
    m_Lists[i].emplace_back(object);
    CountList(target);
    return true;
}

DWORD CKZStage::CountList(int target) {
    const int i = ListIndex(target);
    if (i < 0) return 0;
    m_anListCount[i] = static_cast<DWORD>(m_Lists[i].size());
    return m_anListCount[i];
}

CKZObject* CKZStage::GetListObject(int target, DWORD index) const {
    const int i = ListIndex(target);
    if (i < 0 || index >= m_Lists[i].size()) return nullptr;
    return m_Lists[i][index].get();
}

// Destroys the objects, so pointers to them, the hero pointers included, must not be used
// afterwards.
void CKZStage::DeleteList(int target) {
    const int i = ListIndex(target);
    if (i < 0) return;
    m_Lists[i].clear();
    m_anListCount[i] = 0;
}

// Relies on m_Characters[i] being the type for m_pTypeIds[i], which holds because CharacterLoading
// appends in id order. The second bound covers a lookup made before all types are loaded.
CKZCharacter* CKZStage::FindCharacter(DWORD typeId) const {
    for (DWORD i = 0; i < m_nTypeCount && i < m_Characters.size(); ++i)
        if (m_pTypeIds[i] == typeId) return m_Characters[i].get();
    return nullptr;
}

// Only flags change and the list is left alone, so a pass over it can remove objects without
// shifting indexes.
void CKZStage::RemoveObject(CKZObject* object) {
    if (!object) return;
    object->m_bActive = 0;
    object->m_bEnabled = 0;
    object->m_byCommand = 0;
    // In part 2 the key type is 14: removing such an object after its last action has finished
    // clears the part, while removing it earlier does not. The range check keeps the table index
    // within 0..15.
    if (m_nStage >= 1 && m_nStage <= STAGE_PARTS && object->m_nTypeId == StageBossTypes[m_nStage - 1] &&
        object->m_bActionFinished == 1)
        m_bStageClear = 1;
}

void CKZStage::CharacterLoading() {
    m_Characters.clear();
    m_Characters.reserve(m_nTypeCount);
    for (DWORD i = 0; i < m_nTypeCount; ++i) {
        const DWORD id = m_pTypeIds[i];
        CKZCharacter* type = id >= 1 && id <= TYPE_ID_MAX && g_characterFactory
                                 ? g_characterFactory(static_cast<int>(id))
                                 : nullptr;
        // An id outside 1..TYPE_ID_MAX, a missing factory and an id the factory does not know all
        // end here.
        if (!type) {
            KZLog("[Undefined] %d Unkhown Character.\n", static_cast<int>(id));
            platform::fatal("object type %u has no character class", id);
        }
        m_Characters.emplace_back(type);
        type->SetDisplay(m_pDevice, m_pBackSurface);
        type->LoadSpriteFiles(type->m_szName, type->m_Default.m_nCategory, type->m_Default.m_bNoMirror);
        type->CheckSprites();
    }
}

// Must run after the objects are built. The first object of a type in the game list wins. With
// nHero {2, 3}, player 1 gets the first type 2 object, player 2 the first type 3 object, and type
// 1 is parked.
void CKZStage::HeroSelecting() {
    const GameRecord* record = Record();
    const int heroOf[2] = {record ? record->nHero[0] : 0, record ? record->nHero[1] : 0};
    m_pHero1 = m_pHero2 = nullptr;
    for (auto& slot : m_pHeroType) slot = nullptr;
    for (DWORD i = 0; i < CountList(MAP_GAME); ++i) {
        CKZObject* o = GetListObject(MAP_GAME, i);
        if (!m_pHero1 && o->m_nTypeId == heroOf[0]) m_pHero1 = o;
        if (!m_pHero2 && o->m_nTypeId == heroOf[1]) m_pHero2 = o;
        if (o->m_nTypeId >= 1 && o->m_nTypeId <= 3 && !m_pHeroType[o->m_nTypeId - 1]) {
            m_pHeroType[o->m_nTypeId - 1] = o;
            // Saved in this pass because Park, further down, moves unchosen heroes to 1, 1.
            m_ptHeroStart[o->m_nTypeId - 1] = POINT{o->m_nX, o->m_nY};
        }
    }
    // Cleared for all hero types first, then set for the chosen ones, so an unchosen hero cannot
    // keep the flag.
    for (CKZObject* hero : m_pHeroType)
        if (hero) hero->m_bContact = 0;
    if (m_pHero1) m_pHero1->m_bContact = 1;
    if (m_pHero2) m_pHero2->m_bContact = 1;
    for (int type = 1; type <= 3; ++type)
        if (m_pHeroType[type - 1] && type != heroOf[0] && type != heroOf[1]) Park(m_pHeroType[type - 1]);
    CheckGameOver();  // a player without lives is parked before the first frame
}
