// The game takes no arguments and works on the current folder.
#include "engine/app/CGame.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/GameIcon.h"
#include "flow/CycleRegistry.h"

int main() {
    AddGameIcon();
    CKZEngine::SetCycleFactory(&CreateCycleObject);
    return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 1);
}
