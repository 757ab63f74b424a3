// What the stage dialogue and the quiz, scripts played over a running stage, ask of that
// stage: where their files go, what they draw over, which of its heroes an event's hero
// condition finds, and the commands an event gives the heroes as it starts. The stage owns
// its script players and hands itself to them as this; they know nothing else of it.
#pragma once

#include "platform/Win32.h"

class CKZSurface;
struct ScriptEventValues;
struct ScriptServices;

class ScriptStage {
public:
    virtual ~ScriptStage() = default;

    // The stage's window, the game data and the display device the stage draws with.
    virtual ScriptServices ScriptServicesOfStage() const = 0;
    // The stage part number.
    virtual int ScriptPart() const = 0;
    // The surface the scripts draw over; none before the stage has one.
    virtual CKZSurface* ScriptTarget() const = 0;
    // Whether hero 1 or hero 2 of the stage is present, not dead and of type id `hero`.
    virtual bool ScriptHeroInPlay(BYTE hero) const = 0;
    // Each present hero takes its command of the event for one control step; its command
    // byte is empty again afterwards.
    virtual void GiveHeroCommands(const ScriptEventValues& event) = 0;
};
