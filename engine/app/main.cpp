// The game takes no arguments and works on the current folder.
#include "engine/app/CGame.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/GameIcon.h"
#include "flow/CycleRegistry.h"
#include "objects/TypeTable.h"
#include "stage/world/CKZStage.h"

int main() {
    AddGameIcon();
    CKZEngine::SetCycleFactory(&CreateCycleObject);
    CKZStage::SetCharacterFactory(&CreateGameCharacter);
    return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 1);
}
