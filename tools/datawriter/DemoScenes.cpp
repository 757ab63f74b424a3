#include "tools/datawriter/DemoScenes.h"

#include "platform/Gdi.h"
#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoEnemies.h"
#include "tools/datawriter/Pictures.h"
#include "tools/datawriter/SceneScripts.h"
#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace datawriter {
namespace {

constexpr std::uint32_t kKey = 0x00FF00;
constexpr int kBoxTop = kWordsBoxTop;

// One colour a channel at a time: a toward b by t of range.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int t, int range) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(ca + (cb - ca) * t / range) << shift;
    }
    return out;
}

// Text drawn into a picture with the fonts the platform maps the game's face names to.
void DrawWords(Picture& p, int x, int y, std::uint32_t rgb, int height, bool bold, const std::string& utf8) {
    platform::PixelTarget target;
    target.pixels = reinterpret_cast<std::uint8_t*>(p.pixels.data());
    target.width = p.width;
    target.height = p.height;
    target.pitch = p.width * 4;
    target.bytesPerPixel = 4;
    target.redMask = 0xFF0000;
    target.greenMask = 0x00FF00;
    target.blueMask = 0x0000FF;
    HDC dc = platform::CreateMemoryContext(target);
    HFONT font = CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, HANGUL_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "굴림");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb)));
    TextOutA(dc, x, y, utf8.c_str(), static_cast<int>(utf8.size()));
    platform::DeleteMemoryContext(dc);
    DeleteObject(font);
}

// Where a scene is played, by stage: its name and its colours.
struct Place {
    const char* name;
    std::uint32_t sky, horizon, land;
};
const Place kPlaces[] = {
    {"안개 숲", 0x506070, 0xA0B0B0, 0x204020},     {"바람 협곡", 0x3070C0, 0xE0C080, 0x805030},
    {"얼음 동굴", 0x102040, 0x80C0E0, 0xC0E0F0},   {"불꽃 산", 0x401010, 0xF08030, 0x301010},
    {"가라앉은 사원", 0x103040, 0x40A0A0, 0x506050}, {"어둠의 늪", 0x201830, 0x605070, 0x203020},
    {"하늘 성채", 0x4080E0, 0xF0F0FF, 0xE0E0E0},   {"마왕의 탑", 0x100010, 0x802040, 0x181018},
};
const Place kHomeland = {"켈모라", 0x284880, 0xF0B070, 0x306030};

// The backdrop of a scene: sky, a sun (risen after the battle), two rows of hills.
Picture Backdrop(const Place& place, bool after) {
    const std::uint32_t sky = after ? Blend(place.sky, 0xFFFFFF, 1, 4) : place.sky;
    int farHills[640], nearHills[640];
    for (int x = 0; x < 640; ++x) {
        farHills[x] = 250 + static_cast<int>(40 * std::sin(x / 70.0) + 15 * std::sin(x / 23.0));
        nearHills[x] = 330 + static_cast<int>(30 * std::sin(x / 110.0 + 1.5));
    }
    return MakePicture(640, 480, [&](int x, int y) -> std::uint32_t {
        const int far = farHills[x], near = nearHills[x];
        const int sx = x - 480, sy = y - (after ? 120 : 230);
        if (y > near) return Blend(place.land, 0x000000, y - near, 300);
        if (y > far) return Blend(place.land, place.horizon, 1, 3);
        if (sx * sx + sy * sy < 1600) return after ? 0xFFF0C0 : 0xF0A060;
        return Blend(sky, place.horizon, y, 330);
    });
}

// A hero's portrait on the colour key: hair, face and eyes over a coat of the hero's colour.
struct Hero {
    const char* name;       // as the scene shows it
    const char* file;       // picture and voice file stem
    std::uint32_t coat, hair;
    double pitch;           // of the voice, in Hz
};
const Hero kHeroes[] = {
    {"타브로", "tavro", 0x3050C0, 0x503020, 150.0},
    {"벡실", "bexil", 0xB03030, 0x202020, 210.0},
    {"소린", "sorrin", 0x30A060, 0xE0D080, 290.0},
};

Picture Portrait(const Hero& hero) {
    return MakePicture(160, 200, [&](int x, int y) -> std::uint32_t {
        const int hx = x - 80, hy = y - 70;
        const int face = hx * hx + hy * hy * 5 / 4;
        if (y > 120) {
            const int half = 40 + (y - 120);  // shoulders widen downwards
            if (hx < -half || hx > half) return kKey;
            return std::abs(hx) < 6 ? Blend(hero.coat, 0xFFFFFF, 1, 2) : hero.coat;
        }
        if (face < 42 * 42) {
            if (hy < -18 || (hy < -5 && std::abs(hx) > 30)) return hero.hair;
            const int ex = std::abs(hx) - 14, ey = hy + 2;
            if (ex * ex + ey * ey < 20) return 0x202020;
            return 0xF0C8A0;
        }
        if (face < 48 * 48 && hy < 10) return hero.hair;
        if (y > 108 && std::abs(hx) < 14) return 0xF0C8A0;  // neck
        return kKey;
    });
}

// The box the words are shown in: a rounded panel as tall as the player expects of it, drawn
// even in the frame in which an event whose hero is absent is passed over.
Picture WordsBox() {
    return Indexed(MakePicture(640, 160, [](int x, int y) -> std::uint32_t {
        const int dx = x < 24 ? 24 - x : x > 615 ? x - 615 : 0;
        const int dy = y < 24 ? 24 - y : y > 135 ? y - 135 : 0;
        const int r = dx * dx + dy * dy;
        if (x < 8 || x > 631 || y < 8 || y > 151 || r > 16 * 16) return kKey;
        if (r > 12 * 12 || x < 12 || x > 627 || y < 12 || y > 147) return kWordsBoxEdge;
        return kWordsBoxInside;
    }));
}

// A line's words on the colour key, drawn over the box: the speaker's name, then the words.
Picture Words(const std::string& speaker, const std::string& words) {
    Picture p = MakePicture(600, 120, [](int, int) { return kKey; });
    int y = 10;
    if (!speaker.empty()) {
        DrawWords(p, 16, y, 0xF0C040, 24, true, speaker);
        y += 40;
    } else {
        y += 20;
    }
    DrawWords(p, 16, y, 0xFFFFFF, 22, false, words);
    return Indexed(p);
}

// Something like speech: syllables of a voice at its pitch, with a few formants.
std::vector<float> Babble(double pitch, int syllables, int rate) {
    const double syllable = 0.17, gap = 0.05;
    const auto total = static_cast<std::size_t>((syllable + gap) * syllables * rate);
    std::vector<float> out(total, 0.0f);
    static const double kVowels[][2] = {{730, 1090}, {270, 2290}, {300, 870}, {530, 1840}, {570, 840}};
    for (int s = 0; s < syllables; ++s) {
        const double* formant = kVowels[(s * 3 + static_cast<int>(pitch)) % 5];
        const double f0 = pitch * (1.0 + 0.12 * std::sin(s * 1.7));
        const auto start = static_cast<std::size_t>(s * (syllable + gap) * rate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(syllable * rate) && start + i < total; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double envelope = std::sin(M_PI * t / syllable);
            double v = 0;
            for (int h = 1; h <= 12; ++h) {
                const double f = f0 * h;
                const double weight = std::exp(-std::pow((f - formant[0]) / 200.0, 2)) +
                                      0.6 * std::exp(-std::pow((f - formant[1]) / 300.0, 2)) + 0.08 / h;
                v += weight * std::sin(2 * M_PI * f * t);
            }
            out[start + i] = static_cast<float>(0.25 * envelope * v);
        }
    }
    return out;
}

// The lines of one scene: a title, one line for each hero (shown only with that hero in
// play), and a closing narration.
struct SceneLines {
    std::string title, subtitle;
    std::string heroLines[3];
    std::string closing;
};

SceneLines StageLines(int stage, bool after) {
    const std::string place = kPlaces[stage - 1].name;
    const std::string chapter = "제" + std::to_string(stage) + "장 · " + place;
    if (!after)
        return {chapter, "결전을 앞두고",
                {"이 앞에 " + place + "의 주인이 기다리고 있다.", "용들이 술렁이고 있어. 모두 조심해!",
                 "빛의 가호가 우리와 함께하기를."},
                "영웅들은 " + place + " 깊은 곳으로 발걸음을 옮겼다."};
    return {chapter, "승리",
            {"해냈다! 하지만 아직 끝이 아니야.", "다음 길은 더 험할 거야. 서두르자.",
             "다친 사람은 없나요? 제가 치료할게요."},
            place + "에 다시 평화가 찾아왔다."};
}

SceneLines StoryLines(bool ending) {
    if (!ending)
        return {"켈모라 타브로", "서막",
                {"마왕이 깨어났다는 소식이다. 가만히 있을 수 없지!", "내 용들도 함께 싸우겠어.",
                 "저도 가겠어요. 빛이 길을 밝혀 줄 거예요."},
                "세 영웅의 여정이 시작되었다."};
    return {"켈모라 타브로", "에필로그",
            {"모두 고마워. 우리가 해냈어!", "용들도 이제 쉴 수 있겠군.", "세상에 다시 빛이 돌아왔어요."},
            "그리고 켈모라에는 오래도록 평화가 이어졌다."};
}

class SceneFiles {
public:
    SceneFiles(const std::string& root, std::string& error) : root_(root + "/"), error_(error) {}

    bool Image(const std::string& relative, const Picture& picture, bool jpeg = false) {
        return WriteDataFile(root_ + relative, jpeg ? EncodeJpeg(picture, {85}) : EncodeBmp(picture, {8, true}),
                             error_);
    }
    bool Bytes(const std::string& relative, const std::string& bytes) {
        return WriteDataFile(root_ + relative, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error_);
    }
    bool Ogg(const std::string& relative, const std::vector<float>& samples, int channels, int rate) {
        std::string ogg;
        return EncodeOggVorbis(samples, channels, rate, ogg, error_, 0.2f) && Bytes(relative, ogg);
    }

    std::string& Error() { return error_; }

private:
    std::string root_;
    std::string& error_;
};

// The media every scene shares: portraits, voices, the chime, the music.
bool WriteSharedMedia(SceneFiles& files) {
    if (!files.Image("Data/Scene/Image/box.bmp", WordsBox())) return false;
    for (const Hero& hero : kHeroes) {
        if (!files.Image(std::string("Data/Scene/Image/") + hero.file + ".bmp", Indexed(Portrait(hero))))
            return false;
        if (!files.Ogg(std::string("Data/Scene/Sound/") + hero.file + ".ogg", Babble(hero.pitch, 7, 22050), 1, 22050))
            return false;
    }
    std::vector<float> chime = Tone(1046.5, 0.6, 22050, 1, 0.4f);
    for (std::size_t i = 0; i < chime.size(); ++i) chime[i] *= static_cast<float>(std::exp(-6.0 * i / 22050.0));
    if (!files.Bytes("Data/Scene/Sound/chime.wav", WaveFile({1, 16, 22050}, chime))) return false;
    for (int tune = 0; tune < 5; ++tune)
        if (!files.Ogg("Data/Scene/Sound/scene_bgm" + std::to_string(tune) + ".ogg", Tune(8.0, 44100, 2, tune + 2), 2,
                       44100))
            return false;
    return true;
}

// One scene: its script, its backdrop and the boxes of its words.
bool WriteScene(SceneFiles& files, int number, bool prologue, const Place& place, const SceneLines& lines,
                int tune) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "scene%02d_%c", number, prologue ? 'P' : 'E');
    const std::string image = std::string("Data/Scene/Image/") + stem;
    const std::string imagePath = std::string("Data\\Scene\\Image\\") + stem;
    if (!files.Image(image + "_bg.jpg", Backdrop(place, !prologue), true)) return false;

    SceneScriptWriter w;
    w.Comment(std::string("켈모라 타브로 장면 ") + stem).Scene(stem).Blank();
    w.LoadBgm("Data\\Scene\\Sound\\scene_bgm" + std::to_string(tune) + ".ogg");
    for (int h = 0; h < 3; ++h) w.LoadTalk(h + 1, std::string("Data\\Scene\\Sound\\") + kHeroes[h].file + ".ogg");
    w.LoadSnd(1, "Data\\Scene\\Sound\\chime.wav");
    // Pictures: 1 the backdrop, 2 the words' box, 3..5 the heroes, 6.. each line's words.
    w.LoadImg(1, imagePath + "_bg.jpg").LoadImg(2, "Data\\Scene\\Image\\box.bmp");
    for (int h = 0; h < 3; ++h) w.LoadImg(3 + h, std::string("Data\\Scene\\Image\\") + kHeroes[h].file + ".bmp");

    // Events: the title, a line for each hero in play, the closing words.
    struct Line {
        int hero;  // 0 narration, else the hero type id
        std::string speaker, words;
    };
    std::vector<Line> events = {{0, lines.title, lines.subtitle}};
    for (int h = 0; h < 3; ++h) events.push_back({h + 1, kHeroes[h].name, lines.heroLines[h]});
    events.push_back({0, "", lines.closing});
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Line& line = events[i];
        const int id = 6 + static_cast<int>(i);
        const std::string box = "_words" + std::to_string(i + 1) + ".bmp";
        if (!files.Image(image + box, Words(line.speaker, line.words))) return false;
        w.LoadImg(id, imagePath + box);
        ScriptEventBlock e;
        e.number = static_cast<int>(i) + 1;
        e.heroCondition = line.hero;
        e.duration = line.hero ? 40 : 30;
        e.voice = line.hero;
        e.sound = i == 0 ? 1 : 0;
        e.pictures[0] = {1, 0, 0};
        e.pictures[1] = {2, 0, kBoxTop};
        e.pictures[2] = {id, 20, kBoxTop + 20};
        if (line.hero) e.pictures[3] = {2 + line.hero, 24, kBoxTop - 200 + 8};
        e.font = 0;
        e.size = line.speaker.empty() ? 0 : 1;
        e.text = line.speaker.empty() ? line.words : line.speaker + ": " + line.words;
        w.Event(e);
    }
    std::string bytes;
    return w.Write(ScriptFormat{}, bytes, files.Error()) &&
           files.Bytes(std::string("Data/Scene/") + stem + ".sce", bytes);
}

// The guardian of the misty forest, as its dialogue shows it.
const Hero kGuardian = {"투르비", "turvi", 0x705838, 0x3A2A18, 110.0};

// The guardian's portrait: the head and shoulders of its own standing sprite, twice as large,
// facing the heroes' portraits across the words' box.
Picture GuardianPortrait() {
    constexpr int kWidth = 160, kHeight = 200, kScale = 2;
    for (const DemoSprite& sprite : DemoEnemySprites()) {
        if (sprite.name != kGuardian.file || !sprite.actions.count(5)) continue;
        const Picture figure = SpriteFramePicture(sprite.actions.at(5).frames.front());
        // The top of the head, and the middle of the head's row there.
        int top = 0, left = figure.width, right = 0;
        for (bool found = false; top < figure.height && !found; ++top)
            for (int x = 0; x < figure.width; ++x)
                if (figure.At(x, top) != kKey) {
                    found = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int cx = (left + right) / 2, from = std::max(top - 10, 0);
        Canvas c(kWidth, kHeight, kKey);
        c.Draw(figure, cx - kWidth / kScale / 2, from, kWidth / kScale, kHeight / kScale, 0, 0, kWidth, kHeight);
        return c.picture();
    }
    return Portrait(kGuardian);  // no sprite of its own: a face like the heroes'
}

}  // namespace

bool WriteDemoStageDialogue(const std::string& root, int part, std::string& error) {
    SceneFiles files(root, error);
    const std::string folder = "Data/Stage" + std::to_string(part) + "/Talk/";
    const std::string path = "Data\\Stage" + std::to_string(part) + "\\Talk\\";
    if (!files.Image(folder + "guardian.bmp", Indexed(GuardianPortrait())) ||
        !files.Ogg(folder + "guardian.ogg", Babble(kGuardian.pitch, 6, 22050), 1, 22050))
        return false;

    SceneScriptWriter w;
    w.Comment("안개 숲의 수호자").Scene("stage" + std::to_string(part)).Blank();
    for (int h = 0; h < 3; ++h) w.LoadTalk(h + 1, std::string("Data\\Scene\\Sound\\") + kHeroes[h].file + ".ogg");
    w.LoadTalk(4, path + "guardian.ogg");
    w.LoadSnd(1, "Data\\Scene\\Sound\\chime.wav");
    // Pictures: 1 the words' box, 2..4 the heroes, 5 the guardian, 6.. each line's words.
    w.LoadImg(1, "Data\\Scene\\Image\\box.bmp");
    for (int h = 0; h < 3; ++h) w.LoadImg(2 + h, std::string("Data\\Scene\\Image\\") + kHeroes[h].file + ".bmp");
    w.LoadImg(5, path + "guardian.bmp");
    struct Line {
        int hero;  // 0 the guardian, else the hero type id who answers
        std::string words;
    };
    const Line lines[] = {
        {0, "누가 감히 안개 숲의 잠을 깨우느냐!"},
        {1, "길을 비켜 줘. 싸우고 싶지는 않아!"},
        {2, "비켜라. 우리는 갈 길이 바쁘다."},
        {3, "물러서세요. 빛이 우리를 지켜 줄 거예요."},
        {0, "그렇다면 힘으로 지나가 보아라!"},
    };
    int number = 1;
    for (const Line& line : lines) {
        const int id = 5 + number;
        const std::string speaker = line.hero ? kHeroes[line.hero - 1].name : kGuardian.name;
        const std::string words = "words" + std::to_string(number) + ".bmp";
        if (!files.Image(folder + words, Words(speaker, line.words))) return false;
        w.LoadImg(id, path + words);
        ScriptEventBlock e;
        e.number = number++;
        e.heroCondition = line.hero;
        e.duration = 25;
        e.voice = line.hero ? line.hero : 4;
        e.sound = e.number == 1 ? 1 : 0;
        e.pictures[0] = {1, 0, kBoxTop};
        e.pictures[1] = {id, 20, kBoxTop + 20};
        e.pictures[2] = {line.hero ? 1 + line.hero : 5, line.hero ? 24 : 456, kBoxTop - 200 + 8};
        e.size = 1;
        e.text = speaker + ": " + line.words;
        w.Event(e);
    }
    std::string bytes;
    return w.Write(ScriptFormat{}, bytes, files.Error()) &&
           files.Bytes("Data/Stage" + std::to_string(part) + "/stage" + std::to_string(part) + ".sce", bytes);
}

bool WriteDemoScenes(const std::string& root, std::string& error) {
    SceneFiles files(root, error);
    if (!WriteSharedMedia(files)) return false;
    for (int stage = 1; stage <= 8; ++stage)
        for (bool prologue : {true, false})
            if (!WriteScene(files, stage, prologue, kPlaces[stage - 1], StageLines(stage, !prologue), stage % 4))
                return false;
    for (bool prologue : {true, false})
        if (!WriteScene(files, 99, prologue, kHomeland, StoryLines(!prologue), 4)) return false;
    return true;
}

}  // namespace datawriter
