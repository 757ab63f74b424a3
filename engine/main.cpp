// The game takes no arguments and works on the current folder.
#include "engine/CGame.h"
#include "engine/CKZEngine.h"
#include "engine/GameIcon.h"
#include "flow/CycleRegistry.h"

int main() {
    AddGameIcon();
    CKZEngine::SetCycleFactory(&CreateCycleObject);
    return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 1);
}
