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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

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
    static constexpr int kKillZoneType = 202;  // the trigger in every pit and pool
    static constexpr int kKillZoneHalf = 32;
    static constexpr int kTileSize = 32;
    static constexpr int kPlatformTypes[] = {77, 99, 100, 112, 117, 129, 130, 133, 272, 273, 274, 275, 276, 277};
    static constexpr int kFirstBelt = 272, kLastBelt = 277;  // fixed jetties: walked over, not ridden
    static constexpr int kSpringWest = 108, kSpringEast = 109;  // side springs, by the way they throw
    static constexpr int kSpringNear = 40;  // a side spring this near ahead is jumped over
    static constexpr int kLookAhead = 260;  // a gap this near ahead is taken with care
    static constexpr int kJumpCheck = 3;    // a jump not begun after this many frames did not take
    static constexpr int kJumpAction = 11;
    static constexpr int kSpellRange = 300;  // an enemy this near is worth the part's spell
    static constexpr int kSink = 16;        // a hero's feet this deep in a platform stand on it
    static constexpr int kSteer = 8;        // in the air it steers for a platform's middle to this much
    static constexpr int kLanding = 64;     // coming down this near its edge, it drifts no further
    static constexpr int kTakeOff = 24;     // the jump is pressed with the hero's front this near the edge (it
                                            // leaves the ground a few steps later)
    static constexpr int kReach = 150;      // what a full jump clears
    static constexpr int kPlatformNear = 40;  // a platform this near the bank is jumped on
    static constexpr int kDoorType = 264, kSwitchType = 257, kSwitchOn = 13;
    static constexpr int kDoorNear = 500;      // a shut door this near ahead sends it to its switch
    static constexpr int kSwitchNear = 800;    // a switch this near the door is the door's
    static constexpr int kShotDistances[] = {160, 0, 40, 100, 240, 320};  // it fires at a switch from these
    static constexpr int kSwitchTry = 240;  // this long from each, in half frames: a frame of walking
                                            // to the spot counts one, a frame firing there two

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
        if (SwitchDuty(stage, *hero, dx > 0 ? 1 : -1, frame, c)) {
            sinceCheck_ = unstick_ = 0;
            checkpoint_ = 1 << 30;
            return c;
        }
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
            const int dir = dx > 0 ? 1 : -1;
            (dir > 0 ? c.right : c.left) = true;
            c.why = key ? "toward the key character" : "east";
            waits_ = false;
            const bool atGap = SpringAhead(stage, *hero, dir, c) || Way(stage, *hero, dir, c);
            if (waits_) {  // waiting at a gap or riding over it is no stop
                sinceCheck_ = 0;
                checkpoint_ = std::abs(dx);
                return c;
            }
            // Headway: over each stretch of frames it must come nearer by a step at least, else
            // it turns round for a run-up.
            if (++sinceCheck_ >= kStuckFrames) {
                if (std::abs(dx) > checkpoint_ - kHeadway) unstick_ = 80, ++tries_;
                checkpoint_ = std::abs(dx);
                sinceCheck_ = 0;
            }
            if (!atGap) c.jump = frame % kRhythm < kJumpHold;
            // The part's spell, once on the way, at the first enemy that comes near (the rest of
            // the stock is kept for the key character's battle).
            if (!atGap && castOnWay_ < 2 && (castOnWay_ > 0 || EnemyNear(stage, *hero))) {
                c.special = true;
                c.jump = false;
                ++castOnWay_;
                c.why = "casting the part's spell";
            }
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
        // Its spell, now and then, also where the key character shows no battle bar (a body whose
        // arms fight).
        c.special = c.special || (!battle && frame % kSpecialEvery < 2);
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
        sinceCheck_ = unstick_ = tries_ = sinceDamage_ = approach_ = keyHp_ = jumpHold_ = switchFrames_ = castOnWay_ = 0;
        last_ = PilotChoice{};
    }

private:
    struct Gap {
        int left, right;  // world x of its banks
    };

    // The gaps of the part (pits and pools), west to east: the runs of kill zones.
    static std::vector<Gap> Gaps(CKZStage& stage) {
        std::vector<int> xs;
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (o->m_nTypeId == kKillZoneType) xs.push_back(o->m_nX);
        }
        std::sort(xs.begin(), xs.end());
        std::vector<Gap> gaps;
        for (int x : xs) {
            if (!gaps.empty() && x - kKillZoneHalf <= gaps.back().right + kTileSize) gaps.back().right = x + kKillZoneHalf;
            else gaps.push_back({x - kKillZoneHalf, x + kKillZoneHalf});
        }
        return gaps;
    }

    static bool IsPlatform(int type) {
        return std::find(std::begin(kPlatformTypes), std::end(kPlatformTypes), type) != std::end(kPlatformTypes);
    }

    // The platform over `gap` nearest to the bank the hero stands on (`dir` the way on), and its
    // near edge; null for none.
    static const CKZObject* PlatformOver(CKZStage& stage, const Gap& gap, int dir, int& nearEdge) {
        const CKZObject* best = nullptr;
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (!IsPlatform(o->m_nTypeId) || o->m_nHP <= 0) continue;
            const RECT& b = o->m_rcBody;
            if (b.right < gap.left - kTileSize || b.left > gap.right + kTileSize) continue;
            const int edge = dir > 0 ? static_cast<int>(b.left) : static_cast<int>(b.right);
            if (!best || (dir > 0 ? edge < nearEdge : edge > nearEdge)) best = o, nearEdge = edge;
        }
        return best;
    }

    static bool EnemyNear(CKZStage& stage, const CKZObject& hero) {
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (o->m_nCategory == CATEGORY_ENEMY && o->m_bInView && o->m_nHP > 0 &&
                std::abs(o->m_nX - hero.m_nX) < kSpellRange)
                return true;
        }
        return false;
    }

    // A side spring just ahead that throws the hero back the way he came: he jumps over it.
    bool SpringAhead(CKZStage& stage, const CKZObject& hero, int dir, PilotChoice& c) {
        if (jumpHold_ > 0 || hero.m_wJumpTimer != 0 || hero.m_wAirTime != 0) return false;
        const int front = static_cast<int>(dir > 0 ? hero.m_rcBody.right : hero.m_rcBody.left);
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (o->m_nTypeId != (dir > 0 ? kSpringWest : kSpringEast)) continue;
            const int ahead = (static_cast<int>(dir > 0 ? o->m_rcBody.left : o->m_rcBody.right) - front) * dir;
            if (ahead >= 0 && ahead < kSpringNear) return Jump(hero, c, dir, "over the spring");
        }
        return false;
    }

    // The hero stands on a platform: its feet on the platform's top, within a step's sinking.
    static bool StandsOnPlatform(CKZStage& stage, const CKZObject& hero) { return PlatformUnder(stage, hero); }
    static const CKZObject* PlatformUnder(CKZStage& stage, const CKZObject& hero) {
        const RECT& feet = hero.m_rcBody;
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (!IsPlatform(o->m_nTypeId)) continue;
            const RECT& b = o->m_rcBody;
            if (feet.right > b.left && feet.left < b.right && feet.bottom >= b.top - 2 && feet.bottom <= b.top + kSink)
                return o;
        }
        return nullptr;
    }

    // The way over the gaps: a full jump from the bank's edge over a narrow gap, a wait on the
    // bank for a platform that crosses a wide one, a ride on it and a jump off at the far bank.
    // True when it chose the keys (c holds the way's direction on entry).
    bool Way(CKZStage& stage, const CKZObject& hero, int dir, PilotChoice& c) {
        // On a platform the hero is lifted back onto it step by step: it counts as on the ground.
        const bool grounded = (hero.m_wJumpTimer == 0 && hero.m_wAirTime == 0) || StandsOnPlatform(stage, hero);
        if (jumpHold_ > 0) {  // a jump under way is held to its top
            --jumpHold_;
            c.attack = false;  // an attack would stop it
            if (kJumpHold - jumpHold_ == kJumpCheck && hero.m_nY >= jumpFromY_ && hero.m_nAction != kJumpAction &&
                hero.m_nAction != kJumpAction + 1) {
                // The jump did not take (the hero was busy): it stops at the edge and tries again.
                jumpHold_ = 0;
                c.left = c.right = c.jump = false;
                c.why = "jump refused";
                return true;
            }
            c.jump = true;
            c.why = "jumping a gap";
            return true;
        }
        const RECT& body = hero.m_rcBody;
        const int centre = static_cast<int>(body.left + body.right) / 2;
        const int front = dir > 0 ? static_cast<int>(body.right) : static_cast<int>(body.left);
        for (const Gap& gap : Gaps(stage)) {
            const int nearBank = dir > 0 ? gap.left : gap.right, farBank = dir > 0 ? gap.right : gap.left;
            const int ahead = (nearBank - front) * dir;  // to the near bank's edge
            if (!grounded && centre > gap.left - kTileSize && centre < gap.right + kTileSize) {
                // In the air over it: on the way, and no attack, which would stop the hero where it
                // is; over a wide gap it steers for the platform until the far bank is in reach.
                c.attack = false;
                c.why = "over the gap";
                int platformEdge = 0;
                const CKZObject* platform = gap.right - gap.left > kReach ? PlatformOver(stage, gap, dir, platformEdge) : nullptr;
                if (platform && (farBank - centre) * dir > kReach / 2) {
                    const int middle = static_cast<int>(platform->m_rcBody.left + platform->m_rcBody.right) / 2;
                    c.left = centre > middle + kSteer;
                    c.right = centre < middle - kSteer;
                    c.why = "over the gap, for the platform";
                }
                return true;
            }
            if (centre > gap.left && centre < gap.right) {
                // Over the gap: riding a platform (on the ground there) until the far bank is
                // near enough for a jump.
                c.attack = false;
                const int left = (farBank - centre) * dir;
                c.left = c.right = false;
                if (left <= kReach) return Jump(hero, c, dir, "off the platform");
                waits_ = true;
                c.why = "riding a platform";
                // A jetty does not carry the hero over (one runs against him): he walks it.
                const CKZObject* under = PlatformUnder(stage, hero);
                if (under && under->m_nTypeId >= kFirstBelt && under->m_nTypeId <= kLastBelt) {
                    (dir > 0 ? c.right : c.left) = true;
                    c.why = "walking the jetty";
                }
                return true;
            }
            if (ahead < -kTileSize || ahead > kLookAhead) continue;
            // Approaching: no jumps of the rhythm, which might come down in it, no attacks, which
            // would hold the jump back, and no drifting on from a jump that comes down near the edge.
            c.attack = false;
            if (!grounded && ahead < kLanding) c.left = c.right = false;
            const int width = gap.right - gap.left;
            if (width <= kReach) {
                c.why = "to the bank's edge";
                if (ahead <= kTakeOff && grounded) return Jump(hero, c, dir, "over the gap");
                return true;
            }
            int platformEdge = 0;
            const CKZObject* platform = PlatformOver(stage, gap, dir, platformEdge);
            if (!platform) {
                c.why = "to the wide gap's edge (no platform)";
                if (ahead <= kTakeOff && grounded) return Jump(hero, c, dir, "over the wide gap");
                return true;
            }
            if (ahead > kTakeOff) {
                c.why = "to the wide gap's edge";
                return true;
            }
            c.left = c.right = false;
            const int reach = (platformEdge - nearBank) * dir;
            if (grounded && reach <= kPlatformNear) return Jump(hero, c, dir, "onto the platform");
            if (ahead < 0) (dir > 0 ? c.left : c.right) = true;  // back off the edge
            waits_ = true;
            c.why = "waiting for the platform";
            return true;
        }
        return false;
    }

    // A shut door on the way (one no switch has opened yet) and a switch not yet on near it: it
    // goes back to a shot's distance from the switch, faces it and fires until it is on.
    bool SwitchDuty(CKZStage& stage, const CKZObject& hero, int dir, int frame, PilotChoice& c) {
        const CKZObject* door = nullptr;
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            const int ahead = (o->m_nX - hero.m_nX) * dir;
            if (o->m_nTypeId == kDoorType && !o->m_bState && ahead > 0 && ahead < kDoorNear) door = o;
        }
        if (!door) return false;
        std::vector<const CKZObject*> levers;  // the switches near the door, nearest first
        for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) {
            const CKZObject* o = stage.GetListObject(MAP_GAME, i);
            if (o->m_nTypeId == kSwitchType && o->m_nDefaultAction != kSwitchOn &&
                std::abs(o->m_nX - door->m_nX) < kSwitchNear)
                levers.push_back(o);
        }
        if (levers.empty()) return false;
        std::sort(levers.begin(), levers.end(), [&](const CKZObject* a, const CKZObject* b) {
            return std::abs(a->m_nX - door->m_nX) < std::abs(b->m_nX - door->m_nX);
        });
        // The distance changes while the switch will not turn: a lobbed shot, a straight one
        // and a blow each reach it from another; every other round the shots are fired from
        // jumps; after both, the next switch (any switch that is on opens the door in its view).
        const int round = switchFrames_ / kSwitchTry;
        constexpr int kDistances = static_cast<int>(std::size(kShotDistances));
        const CKZObject* lever = levers[static_cast<std::size_t>(round / (2 * kDistances)) % levers.size()];
        const int spot = lever->m_nX - dir * kShotDistances[round % kDistances];
        const bool fromJumps = round / kDistances % 2 == 1;
        const int off = spot - hero.m_nX;
        c.jump = false;
        c.special = false;
        const bool there = std::abs(off) <= 12;
        switchFrames_ += there ? 2 : 1;  // a slow walk to a far spot still leaves it its shots
        if (!there) {
            (off > 0 ? c.right : c.left) = true;
            c.attack = false;
            c.why = "to the switch";
            return true;
        }
        const bool facesIt = (lever->m_nX > hero.m_nX) == (hero.m_byFacing == 1);
        if (!facesIt) {  // a step's tap to face it; an attack now would hold the turn back
            (lever->m_nX > hero.m_nX ? c.right : c.left) = true;
            c.attack = false;
            c.why = "facing the switch";
            return true;
        }
        c.attack = frame % 8 < 2;
        c.why = "firing at the switch";
        if (fromJumps) {
            c.jump = frame % 32 < 12;
            c.attack = frame % 32 >= 8 && frame % 32 < 10;
            c.why = "firing at the switch from jumps";
        }
        return true;
    }

    bool Jump(const CKZObject& hero, PilotChoice& c, int dir, const char* why) {
        (dir > 0 ? c.right : c.left) = true;
        (dir > 0 ? c.left : c.right) = false;
        if (last_.jump) {  // the key must come up before it jumps again
            c.jump = false;
            c.why = "ready to jump";
            return true;
        }
        c.jump = true;
        jumpHold_ = kJumpHold;
        jumpFromY_ = hero.m_nY;
        c.why = why;
        return true;
    }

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
    int jumpHold_ = 0;  // frames left of holding a jump over a gap
    int jumpFromY_ = 0;  // where that jump began
    int switchFrames_ = 0;  // frames spent at switches
    int castOnWay_ = 0;  // frames the spell key was held on the way (two: one press)
    bool waits_ = false;  // this frame it waits for a platform or rides one
    PilotChoice last_;
};

}  // namespace kztest
