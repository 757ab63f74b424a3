/*
 * Collects the lines of a script in memory and turns them into file bytes at the end. The command
 * methods format their text and pass it to Add, which returns the writer so that calls can be
 * chained. Encoding and line ends are left to Write, so one script can be written in several
 * formats. QuizScript fills a writer from a question in the order quiz files keep.
 */
#include "tools/datawriter/SceneScripts.h"

#include "platform/CodePage.h"

#include <cstdio>
#include <string_view>

namespace datawriter {

namespace {

// The result is cut at 511 bytes. Callers here pass numbers only and append paths afterwards, so a
// long path is not cut and a percent sign in it is not taken as a format.
std::string Format(const char* format, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Formats four pictures as one line; `p` must point at the first of at least four.
std::string Pictures(const ScriptPicture* p) {
    return Format("%d,%d,%d\t%d,%d,%d\t %d,%d,%d\t  %d,%d,%d", p[0].id, p[0].x, p[0].y, p[1].id, p[1].x, p[1].y,
                  p[2].id, p[2].x, p[2].y, p[3].id, p[3].x, p[3].y);
}

}  // namespace

SceneScriptWriter& SceneScriptWriter::Add(std::string text, bool raw) {
    lines_.push_back({std::move(text), raw});
    return *this;
}

SceneScriptWriter& SceneScriptWriter::Comment(const std::string& text) { return Add("// " + text); }
SceneScriptWriter& SceneScriptWriter::Scene(const std::string& title) { return Add("*SCENE " + title); }
SceneScriptWriter& SceneScriptWriter::Blank() { return Add(""); }
SceneScriptWriter& SceneScriptWriter::Line(const std::string& raw) { return Add(raw, true); }

SceneScriptWriter& SceneScriptWriter::LoadBgm(const std::string& path, int number) {
    Add("*LOADBGM");
    return Add(Format("%d ", number) + path);
}

SceneScriptWriter& SceneScriptWriter::LoadTalk(int id, const std::string& path) {
    Add("*LOADTALK");
    return Add(Format("%d ", id) + path);
}

SceneScriptWriter& SceneScriptWriter::LoadSnd(int id, const std::string& path) {
    Add("*LOADSND");
    return Add(Format("%d ", id) + path);
}

SceneScriptWriter& SceneScriptWriter::LoadImg(int id, const std::string& path) {
    Add("*LOADIMG");
    return Add(Format("%d ", id) + path);
}

SceneScriptWriter& SceneScriptWriter::Setup(int answer, int a, int b) {
    Add("*SETUP");
    return Add(Format("%d %d,%d", answer, a, b));
}

// The command is followed by six lines whose positions give them their meaning. The eight pictures
// are split over two of them, entries 0 to 3 and then 4 to 7.
SceneScriptWriter& SceneScriptWriter::Event(const ScriptEventBlock& e) {
    Add("**EVENT");
    Add(Format("%d %d,%d", e.heroCondition, e.line1[0], e.line1[1]));
    Add(Format("%d %d\t %d %d %d,%d", e.number, e.duration, e.voice, e.sound, e.hero1Command, e.hero2Command));
    Add(Format("%d %d %d\t%d,%d", e.font, e.size, e.colour, e.line3[0], e.line3[1]));
    Add(Pictures(e.pictures));
    Add(Pictures(e.pictures + 4));
    return Add(e.text);
}

// A raw line skips the conversion, so it may hold bytes that are not valid UTF-8. On failure `out`
// keeps the lines converted before the bad one, so use it only after true.
bool SceneScriptWriter::Write(const ScriptFormat& format, std::string& out, std::string& error) const {
    out.clear();
    const std::string_view end = format.crlf ? "\r\n" : "\n";
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Text& line = lines_[i];
        if (line.raw || format.encoding == ScriptEncoding::Utf8) {
            out += line.text;
        } else {
            std::string bytes;
            if (!platform::Utf8ToCp949(line.text, bytes)) {
                error = "no CP949 form for the line \"" + line.text + "\"";
                return false;
            }
            out += bytes;
        }
        // Without a final line end, the lines A and B come out as A, line end, B.
        if (i + 1 < lines_.size() || format.finalLineEnd) out += end;
    }
    return true;
}

// A script without lines also gives an empty string, so call Write where failure must be told
// apart.
std::string SceneScriptWriter::Cp949() const {
    std::string out, error;
    return Write(ScriptFormat{}, out, error) ? out : std::string();
}

std::string StageDialoguePath(int part) { return Format("Data\\Stage%d\\stage%d.sce", part, part); }

// The number is padded to two digits: question 7 is in Data07.qz.
std::string QuizFilePath(int question) { return Format("Data\\Random\\Data%02d.qz", question); }

SceneScriptWriter QuizScript(const QuizQuestion& q) {
    SceneScriptWriter w;
    if (!q.music.empty()) w.LoadBgm(q.music);
    for (const auto& [id, path] : q.voices) w.LoadTalk(id, path);
    for (const auto& [id, path] : q.sounds) w.LoadSnd(id, path);
    for (const auto& [id, path] : q.pictures) w.LoadImg(id, path);
    w.Setup(q.answer);
    for (const ScriptEventBlock& e : q.events) w.Event(e);
    return w;
}

}  // namespace datawriter
