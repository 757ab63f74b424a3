// The walk through a script's events that the scene player, the stage dialogue and the quiz
// share. Each keeps the same fields for it: the loaded script `m_Script`, the current event
// `m_nEventIndex` (from 0), its ticks `m_dwTicks`, its state `m_nState` (0 not started, 1
// running), the time of the last tick `m_dwLastTick` and the loaded flag `m_bLoaded`.
#pragma once

#include "platform/Win32.h"
#include "stage/script/LoadedScript.h"
#include "stage/script/ScriptStage.h"

// Back to the first event, not started, nothing loaded: where every load begins.
template <class Player>
void RewindEvents(Player& p) {
    p.m_bLoaded = 0;
    p.m_nEventIndex = 0;
    p.m_dwTicks = 0;
    p.m_nState = 0;
    p.m_dwLastTick = 0;
}

// What one step of the current event came to.
enum class EventStep {
    NotStarted,   // the current event has not started yet
    Running,      // it runs on
    Next,         // its time is up; the next event is current and not started
    PastTheLast,  // its time is up and it was the one past the last: the script is over
};

// Once per frame: feeds the music and the voices, counts a tick once more than 100 ms have
// passed since the last, and moves on from the running event once its ticks are above its
// duration. Past the last event the index stays one beyond it.
template <class Player>
EventStep StepEvent(Player& p) {
    p.m_Script.Refill();
    if (ScriptTick(timeGetTime(), p.m_dwLastTick)) ++p.m_dwTicks;
    if (p.m_nState != 1) return EventStep::NotStarted;
    if (p.m_dwTicks <= p.m_Script.Event(p.m_nEventIndex).values.dwDuration) return EventStep::Running;
    ++p.m_nEventIndex;
    if (p.m_nEventIndex > p.m_Script.EventCount()) return EventStep::PastTheLast;
    p.m_nState = 0;
    return EventStep::Next;
}

// Starts the current event: its ticks from 0, `atStart` (the event), its voice and sound, state
// 1. An event that names a hero `inPlay` (the hero type id) does not find is passed over
// instead: the index moves on and nothing starts.
template <class Player, class InPlay, class AtStart>
void StartEvent(Player& p, InPlay inPlay, AtStart atStart) {
    const ScriptEvent& event = p.m_Script.Event(p.m_nEventIndex);
    if (event.values.bHeroCondition != 0 && !inPlay(event.values.bHeroCondition)) {
        ++p.m_nEventIndex;
        return;
    }
    p.m_dwTicks = 0;
    atStart(event);
    p.m_Script.StartEventMedia(event);
    p.m_nState = 1;
}

// StartEvent for a script played over a stage: the stage's heroes meet an event's hero
// condition and take its commands.
template <class Player>
void StartEventOverStage(Player& p, ScriptStage* stage) {
    StartEvent(
        p, [stage](BYTE hero) { return stage && stage->ScriptHeroInPlay(hero); },
        [stage](const ScriptEvent& event) {
            if (stage) stage->GiveHeroCommands(event.values);
        });
}

// What a key that moves on does: the next event, not started; every voice and sound stops
// (the sounds turned down first when `mute`). Past the last event the music stops too and the
// script is no longer loaded.
template <class Player>
void SkipEvent(Player& p, bool mute) {
    ++p.m_nEventIndex;
    p.m_nState = 0;
    p.m_dwTicks = 0;
    p.m_Script.StopVoices();
    p.m_Script.StopSounds(mute);
    if (p.m_nEventIndex <= p.m_Script.EventCount()) return;
    p.m_Script.StopMusic();
    p.m_bLoaded = 0;
}
