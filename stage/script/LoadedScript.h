// What a loaded script holds, shared by the scene player, the stage dialogue and the quiz:
// the music it started, its voice, sound and picture tables (ids 1..size), and its event
// records with their ids resolved into table entries as each event was read. Also the frame
// period the players run at while a script is loaded, and their 100-millisecond tick.
#pragma once

#include "stage/script/SceneScript.h"

#include <vector>

class CKZData;
class CKZDirectDraw;
class CKZSurface;
class KZSound;
class OggStreamPlayer;

// The main loop's frame period while a script is loaded: 30 frames a second.
constexpr float SCRIPT_FRAME_PERIOD = 0.0333f;
// Milliseconds of one tick of an event's duration.
constexpr DWORD SCRIPT_TICK_MS = 100;

// The styles an event's font, size and colour indices choose (colours 0x00BBGGRR). They are
// checked and kept with the text; the words a player sees are part of the event's pictures.
inline constexpr const char* kScriptFonts[SCRIPT_STYLE_COUNT] = {
    "굴림체", "Times New Roman Bold", "Times New Roman Bold Italic", "Times New Roman Italic", "Verdana",
    "Times New Roman", "Verdana Bold Italic", "Verdana Italic", "Webdings", "Wide Latin"};
inline constexpr int kSceneFontSizes[SCRIPT_STYLE_COUNT] = {10, 26, 15, 20, 12, 24, 10, 10, 10, 10};
inline constexpr int kDialogueFontSizes[SCRIPT_STYLE_COUNT] = {10, 18, 15, 20, 12, 24, 10, 10, 10, 10};
inline constexpr DWORD kScriptColours[SCRIPT_STYLE_COUNT] = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000,
                                                             0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// An event record: what the event shows and plays, resolved when it was read, beside the
// values it was read with (positions, hero commands, duration, styles, hero condition, text).
// Pointers are table entries (not owned); an entry deleted later (its id loaded again) leaves
// null behind.
struct ScriptEvent {
    CKZSurface* pPicture[SCRIPT_PICTURES] = {};
    OggStreamPlayer* pVoice = nullptr;
    KZSound* pSound = nullptr;
    ScriptEventValues values;
};

// Where a script's files go.
struct ScriptServices {
    HWND hWnd = nullptr;                 // the game window, for the sound devices
    CKZData* pData = nullptr;            // the sound card answer and the music registry
    CKZDirectDraw* pDisplay = nullptr;   // the device pictures are made on
    bool bRefillWhileLoading = false;    // feed the music before each sound and picture loads
};

class LoadedScript {
public:
    explicit LoadedScript(int tableSize);
    ~LoadedScript();
    LoadedScript(const LoadedScript&) = delete;
    LoadedScript& operator=(const LoadedScript&) = delete;

    // Frees everything (the music leaves the registry first) and empties the event records.
    void Clear();
    // Clears, then reads the script at `path` and carries out its commands. 0 when the file
    // cannot be read; 1 when it was read. A bad value ends the program with its line. The
    // quiz's "*SETUP" values go to `setup` when given.
    int Load(const char* path, const ScriptRules& rules, ScriptSetup* setup = nullptr);
    // Carries out the commands of a script's bytes up to its end or its first bad value; the
    // line that names that value, or empty. Nothing is cleared first.
    std::string Read(std::string_view fileBytes, const ScriptRules& rules, ScriptSetup* setup = nullptr);
    // Carries out one command: a file loaded into its table, or an event record filled.
    void Apply(const ScriptCommand& command);

    // The record at an event index; an empty one for an index past the table, so that the
    // players, which step one event past the last, never read outside it.
    const ScriptEvent& Event(int index) const;
    int EventCount() const { return m_nEventCount; }

    // Once per frame: refills the music and the voices that are playing.
    void Refill();
    void StopMusic();
    // Starts an event's voice (once, at the music volume) and sound (at the effect volume).
    void StartEventMedia(const ScriptEvent& event);
    void StopVoices();
    // Stops every sound; `mute` first turns their volume to 0.
    void StopSounds(bool mute);

    // A picture of the script's display device with pure green as its colour key, or null
    // when the file is missing or cannot be decoded.
    CKZSurface* LoadPicture(const std::string& path) const;
    // An effect sound, or null when the file is missing or there is no sound card.
    KZSound* LoadSound(const std::string& path) const;

    ScriptServices m_Services;
    int m_nTableSize;
    OggStreamPlayer* m_pMusic = nullptr;
    std::vector<OggStreamPlayer*> m_pVoices;
    std::vector<KZSound*> m_pSounds;
    std::vector<CKZSurface*> m_pPictures;
    std::vector<ScriptEvent> m_Events;
    int m_nEventCount = 0;

private:
    bool SoundCard() const;
    bool Exists(const std::string& path) const;
    void DeleteMusic();
    template <typename P>
    bool Drop(std::vector<P*>& table, std::size_t slot);
};

// Draws an event's pictures with the colour key at their positions: the first always, the
// second also when it is a words' box (160 pixels tall), and every one when `show` is set.
// `firstShift` moves the first picture sideways.
void DrawEventPictures(const ScriptEvent& event, CKZSurface* dest, bool show, int firstShift = 0);

// The frame period a player puts in place while its script is loaded, and the one it puts
// back. Saved once: loading again while the script's period is in place keeps the first.
class ScriptFramePeriod {
public:
    ScriptFramePeriod();  // saves the current period
    void Save();
    void Apply(float period);
    void Restore();
    float Saved() const { return m_fSaved; }

private:
    float m_fSaved;
    bool m_bApplied = false;
};

// One tick of 100 ms: when more than that has passed since `last`, `last` becomes `now` and
// true. At most one tick however long the frame was.
inline bool ScriptTick(DWORD now, DWORD& last) {
    if (now - last <= SCRIPT_TICK_MS) return false;
    last = now;
    return true;
}
