// What the stage gives the dialogue and the quiz it owns and plays over itself.
#include "engine/app/CKZEngine.h"
#include "stage/object/CKZObject.h"
#include "stage/script/LoadedScript.h"
#include "stage/world/CKZStage.h"

#include <utility>

// A stage without an engine passes a null data pointer, so the services can still be built.
ScriptServices CKZStage::ScriptServicesOfStage() const {
    ScriptServices services;
    services.hWnd = m_hWnd;
    services.pData = m_pEngine ? m_pEngine->m_pData : nullptr;
    services.pDisplay = m_pDevice;
    return services;
}

bool CKZStage::ScriptHeroInPlay(BYTE hero) const {
    // Either hero may be missing, and a dead one does not count even if its type matches.
    for (const CKZObject* h : {m_pHero1, m_pHero2})
        if (h && !h->m_bDead && h->m_nTypeId == hero) return true;
    return false;
}

void CKZStage::GiveHeroCommands(const ScriptEventValues& event) {
    const std::pair<CKZObject*, BYTE> heroes[] = {{m_pHero1, event.bHero1Command}, {m_pHero2, event.bHero2Command}};
    for (const auto& [hero, command] : heroes) {
        if (!hero) continue;
        // Control() acts on the scripted command at once. The zero afterwards keeps that command
        // from staying on the hero once the event is done.
        hero->m_byCommand = command;
        hero->Control();
        hero->m_byCommand = 0;
    }
}
