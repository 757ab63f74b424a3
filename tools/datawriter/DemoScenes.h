// The demo tree's scripted scenes in Data/Scene: the prologue and epilogue of each of the
// eight stages (scene01_P.sce .. scene08_E.sce), the opening and the ending (scene99_P.sce,
// scene99_E.sce), with their backgrounds, the heroes' portraits, the boxes that carry each
// line's words (drawn in Hangul with the fonts the platform maps), voices, music and a chime.
#pragma once

#include <cstdint>
#include <string>

namespace datawriter {

// The box every line's words are shown in, scenes and stage dialogue alike: the bottom 160
// lines of the screen, a dark panel in a light edge (the edge's left and right sides are the
// screen's columns 8..11 and 628..631).
constexpr int kWordsBoxTop = 320;
constexpr std::uint32_t kWordsBoxEdge = 0xC0A060, kWordsBoxInside = 0x182038;

bool WriteDemoScenes(const std::string& root, std::string& error);

// The boss dialogue of a stage part (Data/StageN/stageN.sce): the guardian wakes and speaks, the
// hero in play answers, the guardian takes up the fight; its pictures and voice beside it. It
// uses the scenes' box, portraits and voices (WriteDemoScenes).
bool WriteDemoStageDialogue(const std::string& root, int part, std::string& error);

}  // namespace datawriter
