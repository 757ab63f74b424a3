// The demo tree's scripted scenes in Data/Scene: the prologue and epilogue of each of the
// eight stages (scene01_P.sce .. scene08_E.sce), the opening and the ending (scene99_P.sce,
// scene99_E.sce), with their backgrounds, the heroes' portraits, the boxes that carry each
// line's words (drawn in Hangul with the fonts the platform maps), voices, music and a chime.
#pragma once

#include "tools/datawriter/Pictures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datawriter {

// The box every line's words are shown in, scenes and stage dialogue alike: the bottom 160
// lines of the screen, a dark panel in a light edge (the edge's left and right sides are the
// screen's columns 8..11 and 628..631).
constexpr int kWordsBoxTop = 320;
constexpr std::uint32_t kWordsBoxEdge = 0xC0A060, kWordsBoxInside = 0x182038;

bool WriteDemoScenes(const std::string& root, std::string& error);

// Where each stage 1..8 is played, as its scenes, its dialogues and its loading picture show
// it: its name and its colours.
struct StagePlace {
    const char* name;  // UTF-8
    std::uint32_t sky, horizon, land;
};
const StagePlace& DemoStagePlace(int stage);

// The boss dialogue of a stage part 1..16 (Data/StageN/stageN.sce), played when the part's
// mid-boss or boss wakes: that guardian speaks, naming the stage's place, the hero in play
// answers, the guardian takes up the fight; its pictures and voice beside it. It uses the
// scenes' box, portraits and voices (WriteDemoScenes).
bool WriteDemoStageDialogue(const std::string& root, int part, std::string& error);
// The type id of the one who speaks in a part's dialogue (the part's key character); 0 for no part.
int StageDialogueSpeaker(int part);

// A figure (its clear pixels the colour key) as the scenes' portraits show it, 160 x 200: the
// head and shoulders of one that stands, the whole of a beast wider than tall.
Picture FigurePortrait(const Picture& figure);
// The portrait of a part's guardian in its dialogue, cut from its own standing sprite.
Picture GuardianPortrait(int part);

// The quiz's true-or-false questions (Data\Random\Data00.qz .. Data59.qz): each question's
// words and its true answer. WriteDemoScenes writes them with their pictures and sounds.
struct DemoQuizQuestion {
    const char* words;  // UTF-8
    bool answer;        // true: O
};
const std::vector<DemoQuizQuestion>& DemoQuizQuestions();

}  // namespace datawriter
