// The script reader shared by the scene player, the stage dialogue and the quiz: commands in
// file order, the id ranges of each kind of file, the text line, byte fields, and CP949 and
// UTF-8 files read alike.
#include "stage/script/SceneScript.h"
#include "tools/datawriter/SceneScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using datawriter::ScriptEventBlock;
using datawriter::SceneScriptWriter;

// Drains the reader in one go. The fault is asked for only after the loop, when the reader has
// stopped; a caller that passes no pointer never hears of one, so a test that must see a
// well-formed file has to pass it.
std::vector<ScriptCommand> ReadAll(const std::string& bytes, const ScriptRules& rules, std::string* fault = nullptr) {
    SceneScriptReader reader(bytes, rules);
    std::vector<ScriptCommand> out;
    // The same object is handed to every Next, so a value left over from the command before would
    // show up here. The first test relies on this: its event follows a LOADIMG with id 3 and must
    // still come back with id 0 and an empty path.
    ScriptCommand c;
    while (reader.Next(c)) out.push_back(c);
    if (fault) *fault = reader.Fault();
    return out;
}

// A refused write marks the test as failed but does not stop it, so the caller goes on with
// whatever bytes were produced. The default format is the CP949 one.
std::string Bytes(const SceneScriptWriter& w, datawriter::ScriptFormat format = {}) {
    std::string out, error;
    EXPECT_TRUE(w.Write(format, out, error)) << error;
    return out;
}

// The plain fields all hold different numbers, so two fields swapped between writer and reader
// cannot pass unseen. Keep them different, and within a byte where the field is read as one, when
// changing this block.
ScriptEventBlock FullEvent() {
    ScriptEventBlock e;
    e.heroCondition = 3;
    e.line1[0] = 7;
    e.line1[1] = 8;
    e.number = 42;
    e.duration = 10000;
    e.voice = 100;
    e.sound = 5;
    e.hero1Command = 0x24;
    e.hero2Command = 0x41;
    e.font = 9;
    e.size = 1;
    e.colour = 4;
    e.line3[0] = -3;
    e.line3[1] = 123456;
    // Picture k gets an id and a point that tell it from its neighbours: k = 3 gives id 4 at (-30,
    // 61). From k = 1 on, x is negative and y positive, so exchanged coordinates fail too.
    for (int k = 0; k < 8; ++k) e.pictures[k] = {k + 1, -10 * k, 20 * k + 1};
    e.text = "소린: 빛의 가호가 함께하기를.";
    return e;
}

TEST(SceneScript, EveryCommandComesInFileOrderWithItsValues) {
    SceneScriptWriter w;
    // None of these three lines may yield a command; the first one expected is the music.
    w.Comment("the first scene").Scene("01 prologue").Blank();
    // The music is written with the number 7 but is expected back with id 0, while voices and
    // sounds keep theirs; 100 is the highest sound id used here.
    w.LoadBgm("Data\\Scene\\bgm.ogg", 7).LoadTalk(1, "Data\\Scene\\v1.ogg").LoadSnd(100, "Data\\Scene\\s.wav");
    // An unknown command, and a line that looks like a load's values but follows no load, must
    // both be stepped over without disturbing the LOADIMG after them.
    w.Line("*UNKNOWN").Line("1 Data\\not\\a\\command.bmp").LoadImg(3, "Data\\Scene\\배경.bmp");
    w.Event(FullEvent()).Setup(1, 2, 3);
    const auto commands = ReadAll(Bytes(w), kSceneScriptRules);
    ASSERT_EQ(commands.size(), 5u);  // "*SETUP" is no command of a scene script
    const ScriptCommand::Kind kinds[] = {ScriptCommand::LOADBGM, ScriptCommand::LOADTALK, ScriptCommand::LOADSND,
                                         ScriptCommand::LOADIMG, ScriptCommand::EVENT};
    const int ids[] = {0, 1, 100, 3, 0};
    const char* paths[] = {"Data\\Scene\\bgm.ogg", "Data\\Scene\\v1.ogg", "Data\\Scene\\s.wav",
                           "Data\\Scene\\배경.bmp", ""};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, kinds[i]) << i;
        EXPECT_EQ(commands[i].nId, ids[i]) << i;
        EXPECT_EQ(commands[i].strPath, paths[i]) << i;
    }
    // The event is the last of the five, after the four loads. Its values are compared one by one
    // with those FullEvent set.
    const ScriptEventValues& e = commands[4].event;
    EXPECT_EQ(e.bHeroCondition, 3);
    EXPECT_EQ(e.bLine1[0], 7);
    EXPECT_EQ(e.bLine1[1], 8);
    EXPECT_EQ(e.nNumber, 42);
    EXPECT_EQ(e.dwDuration, 10000u);
    EXPECT_EQ(e.nVoice, 100);
    EXPECT_EQ(e.nSound, 5);
    EXPECT_EQ(e.bHero1Command, 0x24);
    EXPECT_EQ(e.bHero2Command, 0x41);
    EXPECT_EQ(e.nLine3[0], -3);
    EXPECT_EQ(e.nLine3[1], 123456);
    EXPECT_EQ(e.bFont, 9);
    EXPECT_EQ(e.bSize, 1);
    EXPECT_EQ(e.bColour, 4);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(e.nPicture[k], k + 1);
        EXPECT_EQ(e.ptPicture[k].x, -10 * k);
        EXPECT_EQ(e.ptPicture[k].y, 20 * k + 1);
    }
    EXPECT_EQ(e.strText, "소린: 빛의 가호가 함께하기를.");

    // A quiz file knows "*SETUP".
    SceneScriptWriter q;
    // Id 10 is the last picture a quiz accepts. The scene line behind the setup adds nothing, so
    // two commands remain.
    q.LoadImg(10, "q.bmp").Setup(1, 2, 3).Scene("x");
    const auto quiz = ReadAll(Bytes(q), kQuizScriptRules);
    ASSERT_EQ(quiz.size(), 2u);
    EXPECT_EQ(quiz[1].kind, ScriptCommand::SETUP);
    EXPECT_EQ(quiz[1].setup.nAnswer, 1);
    EXPECT_EQ(quiz[1].setup.nValue[0], 2);
    EXPECT_EQ(quiz[1].setup.nValue[1], 3);
}

TEST(SceneScript, LoadIdsOutsideTheTablesSkipTheirValues) {
    struct Case {
        const ScriptRules& rules;
        const char* command;
        const char* values;
        bool kept;
    };
    // The bounds are tried on both sides: 100 and 101 for a scene, 10 and 11 for a quiz. An id
    // that is no number is dropped like one out of range, while music takes even -5, having no
    // range to check. A command is known by how its line begins: LOADIMGS passes as LOADIMG, but a
    // leading space or another word in front does not.
    const Case cases[] = {
        {kSceneScriptRules, "*LOADIMG", "1 a.bmp", true},    {kSceneScriptRules, "*LOADIMG", "100 a.bmp", true},
        {kSceneScriptRules, "*LOADIMG", "101 a.bmp", false}, {kSceneScriptRules, "*LOADIMG", "0 a.bmp", false},
        {kSceneScriptRules, "*LOADSND", "-1 a.wav", false},  {kSceneScriptRules, "*LOADTALK", "x a.ogg", false},
        {kQuizScriptRules, "*LOADIMG", "10 a.bmp", true},    {kQuizScriptRules, "*LOADIMG", "11 a.bmp", false},
        {kQuizScriptRules, "*LOADTALX", "2 a.ogg", true},    {kSceneScriptRules, "*LOADTALX", "2 a.ogg", false},
        {kSceneScriptRules, "*LOADBGM", "-5 a.ogg", true},   {kSceneScriptRules, "*SCENE_LOADIMG", "1 a.bmp", false},
        {kSceneScriptRules, " *LOADIMG", "1 a.bmp", false},  {kSceneScriptRules, "*LOADIMGS", "1 a.bmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.values);
        SceneScriptWriter w;
        // The second load is a marker. If a dropped command left its values unread, or took too
        // much, next.bmp would not come out as the last path.
        w.Line(c.command).Line(c.values).LoadImg(2, "next.bmp");
        const auto commands = ReadAll(Bytes(w), c.rules);
        // The values are read either way: the next command is the next one read.
        ASSERT_EQ(commands.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(commands.back().strPath, "next.bmp");
    }
}

TEST(SceneScript, TheTextIsTheWholeNextLineWithoutItsLineEnd) {
    struct Case {
        const char* name;
        std::string tail;  // what follows the picture lines
        std::string text;
    };
    // Eight pictures in two lines of four, with tabs and blanks mixed between them. The block
    // closes with its own line end, so each tail starts on a fresh line.
    const std::string pictures = "0,0,0\t0,0,0\t 0,0,0\t  0,0,0\r\n0,0,0\t0,0,0\t 0,0,0\t  0,0,0\r\n";
    // Blanks and empty lines before the words are lost, blanks after them stay: two leading spaces
    // go, the one behind "there" is kept. A carriage return is dropped only together with the line
    // feed that follows it.
    const Case cases[] = {
        {"a Windows line", "  hello there \r\n", "hello there "},
        {"the last line without a line end", "last words", "last words"},
        {"a lone carriage return stays", "cr\r", "cr\r"},
        {"nothing after the pictures", "", ""},
        {"blank lines are passed by the format", "\r\n\r\nthird\r\n", "third"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = "**EVENT\r\n0 0,0\r\n1 5\t 0 0 0,0\r\n0 0 0\t0,0\r\n" + pictures + c.tail;
        std::string fault;
        const auto commands = ReadAll(script, kSceneScriptRules, &fault);
        // Even the script that stops right after its pictures is no fault; its event still comes,
        // with empty words.
        EXPECT_EQ(fault, "");
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].event.strText, c.text);
    }
}

// Numbers too large or negative are reduced modulo 256, not refused or clamped: 259 gives 3, -1
// gives 255, -252 gives 4, 256 gives 0 and 521 gives 9.
TEST(SceneScript, ByteFieldsKeepTheLowByteOfTheirNumber) {
    ScriptEventBlock e;
    e.heroCondition = 259;
    e.line1[0] = -1;
    e.hero1Command = 0x1FF;
    e.hero2Command = -252;
    e.font = 256;
    e.size = 265;
    e.colour = 512 + 9;
    SceneScriptWriter w;
    w.Event(e);
    std::string fault;
    const auto commands = ReadAll(Bytes(w), kSceneScriptRules, &fault);
    EXPECT_EQ(fault, "");
    ASSERT_EQ(commands.size(), 1u);
    const ScriptEventValues& v = commands[0].event;
    EXPECT_EQ(v.bHeroCondition, 3);
    EXPECT_EQ(v.bLine1[0], 0xFF);
    EXPECT_EQ(v.bHero1Command, 0xFF);
    EXPECT_EQ(v.bHero2Command, 0x04);
    EXPECT_EQ(v.bFont, 0);
    EXPECT_EQ(v.bSize, 9);
    EXPECT_EQ(v.bColour, 9);
}

TEST(SceneScript, Cp949AndUtf8FilesReadAlikeUpToTheLineBound) {
    // 127 syllables fill a line of 254 bytes in CP949 exactly; 128 do not fit.
    std::string fits, overflows;
    for (int i = 0; i < 127; ++i) fits += "가";
    // 129 syllables make 258 bytes in CP949, so the last two are cut off and the words read equal
    // those of the event that fits.
    overflows = fits + "나다";
    SceneScriptWriter w;
    ScriptEventBlock e;
    e.text = fits;
    w.LoadImg(1, "Data\\장면\\그림.bmp").Event(e);
    e.text = overflows;
    w.Event(e).LoadImg(2, "끝.bmp");
    const auto cp949 = ReadAll(Bytes(w), kSceneScriptRules);
    // In UTF-8 each syllable takes three bytes, 381 for the line that fits, yet the same text is
    // expected. The bound therefore counts the CP949 length, not the bytes in the file.
    const auto utf8 = ReadAll(Bytes(w, {datawriter::ScriptEncoding::Utf8, false, true}), kSceneScriptRules);
    for (const auto* commands : {&cp949, &utf8}) {
        ASSERT_EQ(commands->size(), 4u);
        EXPECT_EQ((*commands)[0].strPath, "Data\\장면\\그림.bmp");
        EXPECT_EQ((*commands)[1].event.strText, fits);
        // The rest of a cut line is a line of its own, and no command.
        EXPECT_EQ((*commands)[2].event.strText, fits);
        EXPECT_EQ((*commands)[3].strPath, "끝.bmp");
    }
    // A file that starts with a byte-order mark is UTF-8 too; bytes that are no CP949
    // character read as U+FFFD.
    SceneScriptWriter marked;
    marked.Line("\xEF\xBB\xBF*LOADIMG").Line("1 a.bmp").Line("*LOADIMG").Line("2 \xFF\xFF.bmp");
    const auto odd = ReadAll(Bytes(marked), kSceneScriptRules);
    ASSERT_EQ(odd.size(), 1u);  // not UTF-8: the mark is three CP949 bytes and the first line no command
    // Each of the two bad bytes becomes one replacement character of its own, spelled here in
    // UTF-8; the path goes on after them.
    EXPECT_EQ(odd[0].strPath, "\xEF\xBF\xBD\xEF\xBF\xBD.bmp");
    SceneScriptWriter bom;
    // The same mark in a file that is valid UTF-8 is taken off before the lines are matched, so
    // the command stands at the start of its line and is known.
    bom.Line("\xEF\xBB\xBF*LOADIMG").Line("1 a.bmp");
    ASSERT_EQ(ReadAll(Bytes(bom), kSceneScriptRules).size(), 1u);
}

TEST(SceneScript, WordsStayInsideThePathBuffer) {
    // The name must be longer than SCRIPT_PATH_BYTES - 1, or nothing is cut and the test proves
    // nothing. The part cut off must not be taken for the next command.
    const std::string longName(300, 'p');
    SceneScriptWriter w;
    w.LoadImg(1, longName).LoadImg(2, "b.bmp");
    const auto commands = ReadAll(Bytes(w), kSceneScriptRules);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].strPath, longName.substr(0, SCRIPT_PATH_BYTES - 1));
    EXPECT_EQ(commands[1].strPath, "b.bmp");
}

TEST(SceneScript, AQuizQuestionKeepsItsLoadsItsAnswerAndItsEventsInOrder) {
    datawriter::QuizQuestion q;
    q.music = "Data\\Random\\q.ogg";
    q.voices = {{1, "Data\\Random\\v.ogg"}};
    q.sounds = {{10, "Data\\Random\\s.wav"}};
    q.pictures = {{2, "Data\\Random\\문제.bmp"}, {11, "Data\\Random\\skipped.bmp"}};
    q.answer = 0;
    // The first event keeps its defaults and has no words, but still counts as a command. The
    // second is told from it by its number 10.
    q.events.resize(2);
    q.events[1].number = 10;
    q.events[1].text = "정답은 X";
    // The question is written with its loads first, then the answer, then the events, whatever the
    // order the fields were filled in above.
    const auto commands = ReadAll(datawriter::QuizScript(q).Cp949(), kQuizScriptRules);
    const ScriptCommand::Kind kinds[] = {ScriptCommand::LOADBGM, ScriptCommand::LOADTALK, ScriptCommand::LOADSND,
                                         ScriptCommand::LOADIMG, ScriptCommand::SETUP,    ScriptCommand::EVENT,
                                         ScriptCommand::EVENT};
    ASSERT_EQ(commands.size(), std::size(kinds));  // picture id 11 is past the quiz's tables
    for (std::size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(commands[2].nId, 10);
    EXPECT_EQ(commands[3].strPath, "Data\\Random\\문제.bmp");
    EXPECT_EQ(commands[4].setup.nAnswer, 0);
    EXPECT_EQ(commands[6].event.nNumber, 10);
    EXPECT_EQ(commands[6].event.strText, "정답은 X");
    // The question number is padded to two digits, so 7 becomes 07.
    EXPECT_EQ(datawriter::QuizFilePath(7), "Data\\Random\\Data07.qz");
    EXPECT_EQ(datawriter::StageDialoguePath(12), "Data\\Stage12\\stage12.sce");
}

}  // namespace
