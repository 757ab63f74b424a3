#include "tools/datawriter/DemoScenes.h"

#include "platform/Gdi.h"
#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoBosses.h"
#include "tools/datawriter/DemoSprites.h"
#include "tools/datawriter/Pictures.h"
#include "tools/datawriter/SceneScripts.h"
#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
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

using Place = StagePlace;
const Place kPlaces[] = {
    {"안개 숲", 0x506070, 0xA0B0B0, 0x204020},     {"강변 마을", 0x3070C0, 0xE0D0A0, 0x607030},
    {"모래 사막", 0x4080D0, 0xF0D090, 0xC09850},   {"어둠의 동굴", 0x181420, 0x504060, 0x282030},
    {"푸른 해안", 0x3080D0, 0xC0E8F0, 0xD0C090},   {"잊힌 신전", 0x302818, 0xC0A060, 0x605040},
    {"얼어붙은 성채", 0x6080A0, 0xE0F0FF, 0xD0E0F0}, {"태양의 탑", 0x100010, 0xF0A040, 0x302018},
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

// A hero as the scenes show it: its name, the stem of its portrait and voice, its voice's pitch.
struct Hero {
    const char* name;  // as the scene shows it
    const char* file;  // picture and voice file stem
    double pitch;      // of the voice, in Hz
};
const Hero kHeroes[] = {
    {"타브로", "tavro", 150.0},
    {"벡실", "bexil", 210.0},
    {"소린", "sorrin", 290.0},
};

constexpr int kPortraitWidth = 160, kPortraitHeight = 200;

// A face on the colour key over a coat of the given colour, for a speaker with no figure.
Picture FacePortrait(std::uint32_t coat, std::uint32_t hair) {
    return MakePicture(kPortraitWidth, kPortraitHeight, [&](int x, int y) -> std::uint32_t {
        const int hx = x - 80, hy = y - 70;
        const int face = hx * hx + hy * hy * 5 / 4;
        if (y > 120) {
            const int half = 40 + (y - 120);  // shoulders widen downwards
            if (hx < -half || hx > half) return kKey;
            return std::abs(hx) < 6 ? Blend(coat, 0xFFFFFF, 1, 2) : coat;
        }
        if (face < 42 * 42) {
            if (hy < -18 || (hy < -5 && std::abs(hx) > 30)) return hair;
            const int ex = std::abs(hx) - 14, ey = hy + 2;
            if (ex * ex + ey * ey < 20) return 0x202020;
            return 0xF0C8A0;
        }
        if (face < 48 * 48 && hy < 10) return hair;
        if (y > 108 && std::abs(hx) < 14) return 0xF0C8A0;  // neck
        return kKey;
    });
}

}  // namespace

Picture FigurePortrait(const Picture& figure) {
    // Where the figure is drawn in its frame.
    int left = figure.width, right = -1, top = figure.height, bottom = -1;
    for (int y = 0; y < figure.height; ++y)
        for (int x = 0; x < figure.width; ++x)
            if (figure.At(x, y) != kKey) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Canvas c(kPortraitWidth, kPortraitHeight, kKey);
    if (right < 0) return c.picture();
    const int width = right - left + 1, height = bottom - top + 1;
    int srcWidth = 0, srcHeight = 0, centre = 0, from = 0;
    if (width > height) {
        // A beast wider than tall shows whole, in the middle.
        srcWidth = width + 8;
        srcHeight = srcWidth * kPortraitHeight / kPortraitWidth;
        centre = (left + right) / 2;
        from = top + height / 2 - srcHeight / 2;
    } else {
        // One that stands shows its head and shoulders, the upper part of its height, around
        // the middle of what it carries up there (its head and anything raised beside it).
        srcHeight = std::max(height * 9 / 20, 24);
        srcWidth = srcHeight * kPortraitWidth / kPortraitHeight;
        long sum = 0, count = 0;
        for (int y = top; y < top + height / 6; ++y)
            for (int x = left; x <= right; ++x)
                if (figure.At(x, y) != kKey) {
                    sum += x;
                    ++count;
                }
        centre = count ? static_cast<int>(sum / count) : (left + right) / 2;
        from = top - srcHeight / 12;
    }
    c.Draw(figure, centre - srcWidth / 2, from, srcWidth, srcHeight, 0, 0, kPortraitWidth, kPortraitHeight);
    return c.picture();
}

namespace {

Picture Portrait(int hero) { return FigurePortrait(DemoHeroFigure(hero)); }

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
        if (!files.Image(std::string("Data/Scene/Image/") + hero.file + ".bmp",
                         Indexed(Portrait(static_cast<int>(&hero - kHeroes) + 1))))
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

// The one who speaks in a part's dialogue: the key character whose death clears the part, the
// mid-boss of a game part or the boss of a boss part. "@" in its words stands for the place.
struct Guardian {
    int type;                  // its type id
    const char* sprite;        // the sprite its portrait is cut from
    const char* likeness;      // another sprite of the same one, while its own is not drawn
    const char* name;          // as the dialogue shows it
    double pitch;              // of its voice, in Hz
    std::uint32_t coat, hair;  // its face, while it has no figure of its own
    const char* wakes;         // its first words
    const char* fights;        // its last words, as the fight begins
};
const Guardian kGuardians[16] = {
    {28, "turvi", nullptr, "투르비", 110.0, 0x705838, 0x3A2A18,
     "누가 감히 @의 잠을 깨우느냐!", "그렇다면 힘으로 지나가 보아라!"},
    {14, "vantrix", nullptr, "반트릭스", 100.0, 0x606878, 0x202028,
     "@의 수호자를 쓰러뜨린 자들이 너희냐!", "내 검을 받아라!"},
    {17, "dorvan", nullptr, "도르반", 120.0, 0x806030, 0x302010,
     "@에서 소란을 피우는 자들이 누구냐!", "내 짐승들이 너희를 찢어 놓으리라!"},
    {18, "tekmor", nullptr, "테크모르", 80.0, 0x808078, 0x505048,
     "쿠웅... @의 돌이 너희를 막는다.", "부서지는 것은 너희일 것이다!"},
    {22, "wulfo", nullptr, "울포", 130.0, 0x907050, 0x604020,
     "@의 모래바람이 너희를 삼키리라!", "내 울음소리를 들어라!"},
    {23, "scolpi_head", nullptr, "스콜피", 170.0, 0x602818, 0x301008,
     "스스스... @의 모래 아래로 끌고 가 주마!", "내 독침을 피할 수 있을까?"},
    {27, "brandok", nullptr, "브란독", 95.0, 0x585048, 0x282420,
     "@의 어둠 속으로 잘 왔다.", "바위에 깔려 사라져라!"},
    {13, "queen", nullptr, "여왕", 260.0, 0x406020, 0xC0A020,
     "내 아이들이 잠든 @까지 들어오다니!", "여왕의 불꽃을 받아라!"},
    {31, "mordo", nullptr, "모르도", 140.0, 0x2070A0, 0x104060,
     "@의 파도가 너희를 집어삼키리라!", "물속 깊이 가라앉아라!"},
    {32, "anemon", nullptr, "아네몬", 230.0, 0xC05080, 0x802050,
     "@의 바다는 나의 것. 돌아가라!", "내 촉수에서 벗어날 수 없다!"},
    {36, "lubrecht", nullptr, "루브레히트", 105.0, 0x704030, 0x401808,
     "@의 문을 지키는 것은 바로 나다!", "여기까지 온 대가를 치러라!"},
    {37, "anubis", nullptr, "아누비스", 90.0, 0x202020, 0xC0A040,
     "@에 발을 들인 자, 심판을 받으리라.", "죽은 자들이여, 일어나라!"},
    {39, "gaddoryn", nullptr, "가도린", 125.0, 0x6080A0, 0xE0E8F0,
     "@의 찬바람이 너희 발을 묶으리라!", "바람에 날려 사라져라!"},
    {40, "dembor", nullptr, "뎀보르", 85.0, 0x802020, 0x200808,
     "마왕의 길목인 @까지 오다니, 제법이구나.", "이 뿔로 너희를 꿰뚫어 주마!"},
    {41, "dembor2", "dembor", "뎀보르", 85.0, 0x802020, 0x200808,
     "아직 끝나지 않았다! @에서 다시 만났구나!", "이번에는 놓치지 않겠다!"},
    {42, "ra", nullptr, "라", 70.0, 0xF0C040, 0xA06010,
     "@의 꼭대기까지 올라온 인간들이여.", "태양의 불길로 모두 태워 주마!"},
};

// What each hero answers, by part in turns of four.
const char* const kAnswers[3][4] = {
    {"길을 비켜 줘. 싸우고 싶지는 않아!", "네가 이 소동의 주인이구나!", "여기서 멈출 수는 없어!",
     "켈모라를 위해 물러서지 않겠다!"},
    {"비켜라. 우리는 갈 길이 바쁘다.", "내 용들이 가만있지 않을 거다.", "말이 많군. 덤벼라!", "새들아, 준비해!"},
    {"물러서세요. 빛이 우리를 지켜 줄 거예요.", "다들 조심하세요. 강한 기운이 느껴져요.", "빛이여, 우리에게 힘을 주소서.",
     "더 이상 아무도 다치게 두지 않겠어요."},
};

std::string AtPlace(const char* words, const std::string& place) {
    std::string out = words;
    if (const auto at = out.find('@'); at != std::string::npos) out.replace(at, 1, place);
    return out;
}

// A standing figure of the demo's sprites by name: the first frame of its Ready action.
std::optional<Picture> StandingFigure(const std::string& sprite) {
    static const std::map<std::string, Picture> figures = [] {
        std::map<std::string, Picture> out;
        for (const auto& list : {DemoEnemySprites(), DemoBossSprites()})
            for (const DemoSprite& s : list)
                if (s.actions.count(5)) out.emplace(s.name, SpriteFramePicture(s.actions.at(5).frames.front()));
        return out;
    }();
    const auto found = figures.find(sprite);
    if (found == figures.end()) return std::nullopt;
    return found->second;
}

}  // namespace

const StagePlace& DemoStagePlace(int stage) { return kPlaces[std::clamp(stage, 1, 8) - 1]; }

int StageDialogueSpeaker(int part) { return part >= 1 && part <= 16 ? kGuardians[part - 1].type : 0; }

Picture GuardianPortrait(int part) {
    const Guardian& g = kGuardians[std::clamp(part, 1, 16) - 1];
    for (const char* sprite : {g.sprite, g.likeness})
        if (sprite)
            if (const std::optional<Picture> figure = StandingFigure(sprite)) return FigurePortrait(*figure);
    return FacePortrait(g.coat, g.hair);
}

bool WriteDemoStageDialogue(const std::string& root, int part, std::string& error) {
    if (part < 1 || part > 16) {
        error = "no stage part " + std::to_string(part);
        return false;
    }
    const Guardian& guardian = kGuardians[part - 1];
    const std::string place = kPlaces[(part - 1) / 2].name;
    SceneFiles files(root, error);
    const std::string folder = "Data/Stage" + std::to_string(part) + "/Talk/";
    const std::string path = "Data\\Stage" + std::to_string(part) + "\\Talk\\";
    if (!files.Image(folder + "guardian.bmp", Indexed(GuardianPortrait(part))) ||
        !files.Ogg(folder + "guardian.ogg", Babble(guardian.pitch, 6, 22050), 1, 22050))
        return false;

    SceneScriptWriter w;
    w.Comment(place + " · " + guardian.name).Scene("stage" + std::to_string(part)).Blank();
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
    const int turn = (part - 1) % 4;
    const Line lines[] = {
        {0, AtPlace(guardian.wakes, place)}, {1, kAnswers[0][turn]}, {2, kAnswers[1][turn]},
        {3, kAnswers[2][turn]},              {0, guardian.fights},
    };
    int number = 1;
    for (const Line& line : lines) {
        const int id = 5 + number;
        const std::string speaker = line.hero ? kHeroes[line.hero - 1].name : guardian.name;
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

namespace {

const std::vector<DemoQuizQuestion> kQuizQuestions = {
    {"물은 섭씨 100도에서 끓는다.", true},         {"거미의 다리는 여섯 개이다.", false},
    {"지구는 태양의 둘레를 돈다.", true},          {"고래는 물고기이다.", false},
    {"일주일은 7일이다.", true},                   {"달은 스스로 빛을 낸다.", false},
    {"무지개의 색은 흔히 일곱 가지로 센다.", true}, {"펭귄은 하늘을 날 수 있다.", false},
    {"얼음은 물에 뜬다.", true},                   {"삼각형의 세 각을 더하면 180도이다.", true},
    {"소리는 진공 속에서도 전해진다.", false},     {"사람의 심장은 하나이다.", true},
    {"해는 서쪽에서 뜬다.", false},                {"문어의 다리는 여덟 개이다.", true},
    {"1년은 열두 달이다.", true},                  {"박쥐는 새의 한 종류이다.", false},
    {"금은 자석에 붙는다.", false},                {"식물은 햇빛으로 양분을 만든다.", true},
    {"개구리는 양서류이다.", true},                {"가장 넓은 바다는 대서양이다.", false},
    {"2 더하기 3은 6이다.", false},                {"눈의 결정은 대개 육각형이다.", true},
    {"화성은 붉은 행성이라 불린다.", true},        {"꿀벌은 곤충이다.", true},
    {"빛은 소리보다 빠르다.", true},               {"사막에는 비가 전혀 내리지 않는다.", false},
    {"공기의 대부분은 산소이다.", false},          {"닭은 알을 낳는다.", true},
    {"10의 절반은 4이다.", false},                 {"한 시간은 60분이다.", true},
    {"뱀은 다리가 네 개이다.", false},             {"불이 타려면 산소가 필요하다.", true},
    {"소금물은 맹물보다 낮은 온도에서 언다.", true}, {"나비는 애벌레가 자란 것이다.", true},
    {"북극에는 펭귄이 산다.", false},              {"쇠못은 물에 뜬다.", false},
    {"하루는 24시간이다.", true},                  {"사각형의 변은 다섯 개이다.", false},
    {"세상에서 가장 높은 산은 에베레스트이다.", true}, {"거북은 파충류이다.", true},
    {"100은 짝수이다.", true},                     {"달은 지구보다 크다.", false},
    {"바닷물은 짜다.", true},                      {"코끼리는 가장 큰 육지 동물이다.", true},
    {"더운 공기는 위로 올라간다.", true},          {"사람의 뼈는 열 개뿐이다.", false},
    {"7은 짝수이다.", false},                      {"번개가 보인 뒤에 천둥소리가 들린다.", true},
    {"수성은 태양에 가장 가까운 행성이다.", true}, {"돌고래는 아가미로 숨을 쉰다.", false},
    {"봄 다음에 오는 계절은 겨울이다.", false},    {"나무의 나이는 나이테로 알 수 있다.", true},
    {"새는 모두 알을 낳는다.", true},              {"물은 섭씨 0도에서 언다.", true},
    {"개미의 다리는 여덟 개이다.", false},         {"자석의 같은 극끼리는 서로 당긴다.", false},
    {"구름은 작은 물방울로 되어 있다.", true},     {"3 곱하기 4는 12이다.", true},
    {"사자는 풀만 먹고 산다.", false},             {"지구의 위성은 달 하나뿐이다.", true},
};

// A rounded panel in the words' box colours, drawn over the stage.
Picture QuizBox(int width, int height) {
    return MakePicture(width, height, [width, height](int x, int y) -> std::uint32_t {
        const int dx = x < 16 ? 16 - x : x > width - 17 ? x - (width - 17) : 0;
        const int dy = y < 16 ? 16 - y : y > height - 17 ? y - (height - 17) : 0;
        const int r = dx * dx + dy * dy;
        if (r > 16 * 16) return kKey;
        if (r > 12 * 12 || x < 4 || x > width - 5 || y < 4 || y > height - 5) return kWordsBoxEdge;
        return kWordsBoxInside;
    });
}

// The question, above the two answers: its number and its words.
Picture QuizPanel(int number, const std::string& words) {
    Picture p = QuizBox(600, 100);
    DrawWords(p, 20, 12, 0xF0C040, 24, true, "문제 " + std::to_string(number));
    DrawWords(p, 20, 54, 0xFFFFFF, 22, false, words);
    return Indexed(p);
}

// How to answer, between the two answers.
Picture QuizHint() {
    Picture p = QuizBox(240, 76);
    DrawWords(p, 20, 10, 0xFFFFFF, 20, true, "← 맞으면 O");
    DrawWords(p, 20, 42, 0xFFFFFF, 20, true, "틀리면 X →");
    return Indexed(p);
}

bool WriteQuiz(SceneFiles& files) {
    if (!files.Ogg("Data/Random/quiz.ogg", Tune(8.0, 44100, 2, 7), 2, 44100) ||
        !files.Ogg("Data/Random/quizmaster.ogg", Babble(180.0, 5, 22050), 1, 22050) ||
        !files.Image("Data/Random/hint.bmp", QuizHint()))
        return false;
    for (std::size_t q = 0; q < kQuizQuestions.size(); ++q) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "Data%02d", static_cast<int>(q));
        const std::string question = std::string("Data\\Random\\") + stem + ".bmp";
        if (!files.Image(std::string("Data/Random/") + stem + ".bmp",
                         QuizPanel(static_cast<int>(q) + 1, kQuizQuestions[q].words)))
            return false;
        QuizQuestion quiz;
        quiz.music = "Data\\Random\\quiz.ogg";
        quiz.voices = {{1, "Data\\Random\\quizmaster.ogg"}};
        quiz.sounds = {{1, "Data\\Scene\\Sound\\chime.wav"}};
        quiz.pictures = {{1, question}, {2, "Data\\Random\\hint.bmp"}};
        quiz.answer = kQuizQuestions[q].answer ? 1 : 0;
        // The question is read out with a chime; then it stays up with the hint while the
        // players think (a minute, the longest the script lasts).
        ScriptEventBlock ask;
        ask.number = 1;
        ask.duration = 30;
        ask.voice = 1;
        ask.sound = 1;
        ask.pictures[0] = {1, 30, 44};  // the quiz draws the first picture ten pixels left
        ask.text = kQuizQuestions[q].words;
        ScriptEventBlock think = ask;
        think.number = 2;
        think.duration = 600;
        think.voice = think.sound = 0;
        think.pictures[1] = {2, 200, 185};
        quiz.events = {ask, think};
        std::string bytes;
        if (!QuizScript(quiz).Write(ScriptFormat{}, bytes, files.Error()) ||
            !files.Bytes(std::string("Data/Random/") + stem + ".qz", bytes))
            return false;
    }
    return true;
}

}  // namespace

const std::vector<DemoQuizQuestion>& DemoQuizQuestions() { return kQuizQuestions; }

bool WriteDemoScenes(const std::string& root, std::string& error) {
    SceneFiles files(root, error);
    if (!WriteSharedMedia(files)) return false;
    for (int stage = 1; stage <= 8; ++stage)
        for (bool prologue : {true, false})
            if (!WriteScene(files, stage, prologue, kPlaces[stage - 1], StageLines(stage, !prologue), stage % 4))
                return false;
    for (bool prologue : {true, false})
        if (!WriteScene(files, 99, prologue, kHomeland, StoryLines(!prologue), 4)) return false;
    return WriteQuiz(files);
}

}  // namespace datawriter
