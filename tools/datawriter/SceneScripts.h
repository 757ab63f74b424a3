// Scene scripts and stage dialogues (".sce") and quiz files (".qz"): every command, event
// blocks, and broken variants for tests. Texts are given as UTF-8 and written in CP949 as the
// game's files are (or left in UTF-8, which the game reads too).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace datawriter {

struct ScriptPicture {
    int id = 0;  // 0 none
    int x = 0;
    int y = 0;
};

// One "**EVENT" block. Every value is written as it stands, bad ones included.
struct ScriptEventBlock {
    int heroCondition = 0;       // 0 any, else the hero type id 1..3
    int line1[2] = {0, 0};       // two numbers the game does not use
    int number = 1;              // 1..100 (quiz 1..10)
    int duration = 10;           // ticks of 100 ms
    int voice = 0;
    int sound = 0;
    int hero1Command = 0;
    int hero2Command = 0;
    int font = 0, size = 0, colour = 0;
    int line3[2] = {0, 0};       // two numbers the game does not use
    ScriptPicture pictures[8];
    // UTF-8; the sixth line. The game reads the picture lines with a format that passes over
    // blank lines, so an empty text takes the line after it as the text.
    std::string text = "...";
};

enum class ScriptEncoding { Cp949, Utf8 };

struct ScriptFormat {
    ScriptEncoding encoding = ScriptEncoding::Cp949;
    bool crlf = true;            // Windows line ends
    bool finalLineEnd = true;    // the last line ends with a line end
};

// A script built line by line, in file order.
class SceneScriptWriter {
public:
    SceneScriptWriter& Comment(const std::string& text);             // "// text"
    SceneScriptWriter& Scene(const std::string& title);              // "*SCENE title"
    SceneScriptWriter& LoadBgm(const std::string& path, int number = 0);
    SceneScriptWriter& LoadTalk(int id, const std::string& path);
    SceneScriptWriter& LoadSnd(int id, const std::string& path);
    SceneScriptWriter& LoadImg(int id, const std::string& path);
    SceneScriptWriter& Setup(int answer, int a = 0, int b = 0);      // quiz files only
    SceneScriptWriter& Event(const ScriptEventBlock& event);
    SceneScriptWriter& Blank();
    // A line written byte for byte in either encoding (a broken command, an overlong word,
    // bytes that are no character).
    SceneScriptWriter& Line(const std::string& raw);

    // The script's bytes. False (with the reason) when a text has no CP949 form.
    bool Write(const ScriptFormat& format, std::string& out, std::string& error) const;
    // The bytes in CP949 with Windows line ends; empty when a text has no CP949 form.
    std::string Cp949() const;

private:
    SceneScriptWriter& Add(std::string text, bool raw = false);
    struct Text {
        std::string text;  // without its line end
        bool raw;          // written byte for byte, in either encoding
    };
    std::vector<Text> lines_;
};

// Where the game reads them (Windows paths).
// Data\StageN\stageN.sce: the boss dialogue of stage part N, in the part's own folder (the
// game names it "Data\stageN\..."; names match whatever their case).
std::string StageDialoguePath(int part);
std::string QuizFilePath(int question);   // Data\Random\DataNN.qz: question 0..59

// A quiz question: its music, voices, sounds and pictures (ids 1..10 in a well-made file),
// its correct answer, and the events that put the question.
struct QuizQuestion {
    std::string music;                                     // empty: none
    std::vector<std::pair<int, std::string>> voices;       // id, Ogg Vorbis file
    std::vector<std::pair<int, std::string>> sounds;       // id, wave file
    std::vector<std::pair<int, std::string>> pictures;     // id, picture file
    int answer = 1;                                        // "*SETUP": non-zero O, 0 X
    std::vector<ScriptEventBlock> events;                  // numbered 1..10 in a well-made file
};
// The question as a script, in the order the game's quiz files keep: the loads, "*SETUP",
// the events. More lines can be added to it.
SceneScriptWriter QuizScript(const QuizQuestion& question);

}  // namespace datawriter
