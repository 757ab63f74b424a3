/*
 * Plain functions that reach into a CKZStage for what a script needs of it. The services are
 * pointers copied from the stage, and a null stage gives empty services, no hero in play and no
 * commands.
 */
#include "stage/script/StageScript.h"

#include "engine/app/CKZEngine.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

ScriptServices StageScriptServices(const CKZStage* stage) {
    ScriptServices services;
    if (!stage) return services;
    services.hWnd = stage->m_hWnd;
    // A stage without an engine still gives its window and device.
    services.pData = stage->m_pEngine ? stage->m_pEngine->m_pData : nullptr;
    services.pDisplay = stage->m_pDevice;
    return services;
}

bool StageHeroInPlay(const CKZStage* stage, BYTE hero) {
    if (!stage) return false;
    for (const CKZObject* h : {stage->m_pHero1, stage->m_pHero2})
        if (h && !h->m_bDead && h->m_nTypeId == hero) return true;
    return false;
}

void GiveHeroCommands(CKZStage* stage, const ScriptEventValues& event) {
    if (!stage) return;
    const std::pair<CKZObject*, BYTE> heroes[] = {{stage->m_pHero1, event.bHero1Command},
                                                  {stage->m_pHero2, event.bHero2Command}};
    for (const auto& [hero, command] : heroes) {
        if (!hero) continue;
        // The command byte is filled for this Control call and zeroed straight after, so the
        // event's command does not stay in it.
        hero->m_byCommand = command;
        hero->Control();
        hero->m_byCommand = 0;
    }
}
