// The demo tree's scripted scenes in Data/Scene: the prologue and epilogue of each of the
// eight stages (scene01_P.sce .. scene08_E.sce), the opening and the ending (scene99_P.sce,
// scene99_E.sce), with their backgrounds, the heroes' portraits, the boxes that carry each
// line's words (drawn in Hangul with the fonts the platform maps), voices, music and a chime.
#pragma once

#include <string>

namespace datawriter {

bool WriteDemoScenes(const std::string& root, std::string& error);

// The boss dialogue of a stage part (Data/StageN/stageN.sce): the guardian wakes and speaks, the
// hero in play answers, the guardian takes up the fight; its pictures and voice beside it. It
// uses the scenes' box, portraits and voices (WriteDemoScenes).
bool WriteDemoStageDialogue(const std::string& root, int part, std::string& error);

}  // namespace datawriter
