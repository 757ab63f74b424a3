// A player for any stage part, for the tests that play the whole game. It reads the world only
// to choose its keys and presses them as a keyboard does: it runs toward the part's key
// character (the one whose death clears the part), jumping in a rhythm (which takes pits, pools
// and low walls) and firing now and then; where it makes no headway it strikes at what bars the
// way, takes a run-up or casts its special attack. Near the key character it fights it from a
// distance, another one where its hits do not tell, uses the special attack while a battle bar
// is up, and lets the dialogue and the quiz run on with Return. Two players each have their own
// pilot on their own keys. With KZ_AUTOPILOT_TRACE set in the environment every change of a
// pilot's decision is printed.
#pragma once

#include "engine/app/KZLog.h"
#include "platform/Platform.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/map/MapRecords.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>

namespace kztest {

// One player's keys on the keyboard: the two-player blocks of the default key map (player 1's
// block is the one a lone player reads too).
struct PilotKeyboard {
    int attack, jump, special, left, right;
};
inline constexpr PilotKeyboard kPilotKeys[2] = {
    {SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT},
    {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_A, SDL_SCANCODE_D},
};

// What a pilot holds this frame, and why.
struct PilotChoice {
    bool left = false, right = false, jump = false, attack = false, special = false;
    bool answer = false;  // a tap of Return, for the dialogue and the quiz
    const char* why = "";
    bool SameKeys(const PilotChoice& o) const {
        return left == o.left && right == o.right && jump == o.jump && attack == o.attack && special == o.special;
    }
};

class Autopilot {
public:
    static constexpr int kRanges[] = {200, 100, 300, 30};  // distances to fight the key character from
    static constexpr int kNoDamageFrames = 400;  // tried this long without a hit, the next distance
    static constexpr int kRhythm = 30;      // a jump every this many frames on the way
    static constexpr int kJumpHold = 20;    // held this long (the full jump)
    static constexpr int kFireEvery = 16;   // an attack press every this many frames
    static constexpr int kSpecialEvery = 150;
    static constexpr int kStuckFrames = 90; // headway is looked at this often
    static constexpr int kHeadway = 48;     // and must be this much

    explicit Autopilot(int player) : player_(player), trace_(std::getenv("KZ_AUTOPILOT_TRACE") != nullptr) {}
    ~Autopilot() { LetGo(); }
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // The key character of the stage's part in its game list: the living one nearest to `from`
    // (the last one met, when all are dying); null when the part has none.
    static const CKZObject* KeyCharacter(CKZStage& stage, const CKZObject* from) {
        if (stage.m_nStage < 1 || stage.m_nStage > STAGE_PARTS) return nullptr;
        const int type = StageBossTypes[stage.m_nStage - 1];
        const CKZObject* best = nullptr;
        int bestDistance = 0;
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (o->m_nTypeId != type || !o->m_bActive) continue;
            const int distance = std::abs(o->m_nX - from->m_nX) + (o->m_nHP > 0 ? 0 : 1 << 24);
            if (!best || distance < bestDistance) best = o, bestDistance = distance;
        }
        return best;
    }

    // What the pilot does at frame `frame` of the part (counted from its first frame).
    PilotChoice Decide(CKZStage& stage, int frame) {
        PilotChoice c;
        if (stage.m_bTalkMode || stage.m_bQuizMode) {
            c.answer = player_ == 0 && frame % 20 == 0;
            c.why = stage.m_bTalkMode ? "dialogue" : "quiz";
            return c;
        }
        const CKZObject* hero = player_ == 0 ? stage.m_pHero1 : stage.m_pHero2;
        if (!hero || hero->m_bDead || hero->m_nHP <= 0) {
            c.why = "out";
            return c;
        }
        c.attack = frame % kFireEvery < 2;
        const CKZStageInterface* hud = stage.m_pInterface;
        const bool battle = hud && hud->m_bShowBossBar == 1;
        c.special = battle && frame % kSpecialEvery < 2;
        const CKZObject* key = KeyCharacter(stage, hero);
        const int dx = key ? key->m_nX - hero->m_nX : (1 << 20) - hero->m_nX;  // none: east to the end
        // No headway: in turn it strikes at what bars the way, takes a run-up from further back,
        // and casts its special attack at it.
        if (unstick_ > 0) {
            --unstick_;
            switch (tries_ % 3) {
                case 0:
                    (dx > 0 ? c.right : c.left) = unstick_ % 20 == 0;
                    c.attack = frame % 8 < 2;
                    c.why = "striking at what bars the way";
                    break;
                case 1:
                    (dx > 0 ? (unstick_ > 30 ? c.left : c.right) : (unstick_ > 30 ? c.right : c.left)) = true;
                    c.jump = unstick_ < 25;
                    c.why = "a run-up";
                    break;
                default:
                    c.special = unstick_ > 60 && unstick_ < 63;
                    c.jump = unstick_ < 20;
                    (dx > 0 ? c.right : c.left) = unstick_ < 20;
                    c.why = "special attack at what bars the way";
                    break;
            }
            return c;
        }
        // Where the key character takes no damage for a while, another distance to fight from.
        // (Or that has not woken yet: its hit points are still to be set.)
        if (key && (key->m_nHP > 0 || keyHp_ == 0)) {
            if (key->m_nHP > 0 && key->m_nHP != keyHp_) keyHp_ = key->m_nHP, sinceDamage_ = 0;
            else if (++sinceDamage_ > kNoDamageFrames) ++approach_, sinceDamage_ = 0;
        }
        const int range = kRanges[approach_ % std::size(kRanges)];
        if (std::abs(dx) > range + 24) {
            // Headway: over each stretch of frames it must come nearer by a step at least, else
            // it turns round for a run-up.
            if (++sinceCheck_ >= kStuckFrames) {
                if (std::abs(dx) > checkpoint_ - kHeadway) unstick_ = 80, ++tries_;
                checkpoint_ = std::abs(dx);
                sinceCheck_ = 0;
            }
            (dx > 0 ? c.right : c.left) = true;
            c.jump = frame % kRhythm < kJumpHold;
            c.why = key ? "toward the key character" : "east";
            return c;
        }
        if (key->m_nHP <= 0 && keyHp_ > 0) {
            c.why = "key character falling";
            return c;
        }
        // Near: face it (a step's tap) and fight; a jump now and then against what it throws.
        const bool facesIt = (dx > 0) == (hero->m_byFacing == 1);
        if (std::abs(dx) < range - 60) (dx > 0 ? c.left : c.right) = true;  // too near: back off
        else if (!facesIt) (dx > 0 ? c.right : c.left) = true;
        c.jump = frame % (2 * kRhythm) < kJumpHold / 2;
        c.why = battle ? "fighting the key character" : "at the key character";
        return c;
    }

    // Decides and presses the keys.
    void Play(CKZStage& stage, int frame) {
        const PilotChoice c = Decide(stage, frame);
        const PilotKeyboard& k = kPilotKeys[player_];
        Hold(k.left, c.left);
        Hold(k.right, c.right);
        Hold(k.jump, c.jump);
        Hold(k.attack, c.attack);
        Hold(k.special, c.special);
        if (c.answer) {
            platform::test::InjectKey(SDL_SCANCODE_RETURN, true);
            platform::test::InjectKey(SDL_SCANCODE_RETURN, false);
        }
        if (trace_ && (std::strcmp(c.why, last_.why) != 0 || !c.SameKeys(last_) || c.answer)) {
            const CKZObject* hero = player_ == 0 ? stage.m_pHero1 : stage.m_pHero2;
            const CKZObject* key = hero ? KeyCharacter(stage, hero) : nullptr;
            const RECT body = key ? key->m_rcBody : RECT{};
            std::printf("[pilot %d] part %d frame %d hero %d,%d key %d,%d body %ld,%ld-%ld,%ld hp %d: %s%s%s%s%s%s%s\n",
                        player_ + 1, stage.m_nStage, frame, hero ? hero->m_nX : 0, hero ? hero->m_nY : 0,
                        key ? key->m_nX : 0, key ? key->m_nY : 0, static_cast<long>(body.left),
                        static_cast<long>(body.top), static_cast<long>(body.right), static_cast<long>(body.bottom),
                        key ? key->m_nHP : 0, c.why, c.left ? " left" : "", c.right ? " right" : "",
                        c.jump ? " jump" : "", c.attack ? " fire" : "", c.special ? " special" : "",
                        c.answer ? " return" : "");
        }
        last_ = c;
    }

    // Lets go of every key it holds, and starts afresh for the next part.
    void LetGo() {
        for (auto& [key, down] : held_)
            if (down) platform::test::InjectKey(key, false), down = false;
        checkpoint_ = 1 << 30;
        sinceCheck_ = unstick_ = tries_ = sinceDamage_ = approach_ = keyHp_ = 0;
        last_ = PilotChoice{};
    }

private:
    void Hold(int scancode, bool down) {
        bool& held = held_[scancode];
        if (held == down) return;
        held = down;
        platform::test::InjectKey(scancode, down);
    }

    int player_;
    bool trace_;
    std::map<int, bool> held_;
    int checkpoint_ = 1 << 30;  // the distance at the last look at the headway
    int sinceCheck_ = 0;
    int keyHp_ = 0;        // the key character's hit points when last seen alive
    int sinceDamage_ = 0;  // frames since they last changed
    int approach_ = 0;     // which of the distances
    int unstick_ = 0;  // frames left of the way out of a stop
    int tries_ = 0;    // stops met in the part
    PilotChoice last_;
};

}  // namespace kztest
