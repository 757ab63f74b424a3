// What the stage dialogue and the quiz share as scripts played over a running stage: where
// their files go, which of the stage's heroes an event's hero condition finds, and the
// commands an event gives the heroes as it starts.
#pragma once

#include "stage/script/LoadedScript.h"

class CKZStage;

// The stage's window, the game data and the display device the stage draws with.
ScriptServices StageScriptServices(const CKZStage* stage);
// Whether hero 1 or hero 2 of the stage is present, not dead and of type id `hero`.
bool StageHeroInPlay(const CKZStage* stage, BYTE hero);
// Each present hero takes its command of the event for one control step; its command byte is
// empty again afterwards.
void GiveHeroCommands(CKZStage* stage, const ScriptEventValues& event);
