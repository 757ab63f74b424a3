// What the boss battles share: the boss bar, the bosses' walk and strike against the hero, and
// the leap of the two Dembors (the last boss and the last mid-boss).
#pragma once

class CKZObject;
class CKZStage;

namespace kit {

// The boss bar shows a boss: its maximum the type's hit points, its value the boss's.
void ShowBossBar(CKZStage* stage, int maxHp, int hp);

// How a boss closes in and strikes. Against a hero type (1 to 3) it strikes within 180 pixels
// across the screen and walks toward one up to 600 away; against anything else within 200 and
// up to 300. Beyond that it stands (command 0).
struct StrikeRule {
    float walk = 0.0f;          // the speed factor of its walk (a control step toward other)
    bool glide = false;         // instead of walking it moves 3 pixels a step straight toward other
    int answerLife = 0;         // the life timer after the SP Attack that answers a striking hero
    int strikeLife = 0;         // after its plain Attack
    bool answerAbove = false;   // it answers only a hero above it (a lesser y), with the SP Attack
                                // on an even rand() and the Attack on an odd one
    bool keepsCommand = false;  // its command byte stays while the life timer runs (else 0)
    bool needsTarget = false;   // without a target hero it does nothing within reach
};
// One step of the rule: the walk, or within reach, when the life timer is out, the answer to a
// striking target hero (Attack, either facing) or else the plain Attack unless it is in its SP
// Attack. Without a target hero nothing strikes at it, so the plain Attack comes.
void WalkAndStrike(CKZObject* self, const CKZObject* other, const StrikeRule& rule);

// The Dembors' turn: outside Attack and Move (actions 1 to 4), whenever the millisecond clock
// is a multiple of `every`, it leaps instead (Jump, with the life timer at 50, once the life
// timer is out; command 0 while it runs); in its Jump it does nothing else; otherwise it walks
// and strikes by `rule`.
void LeapOrStrike(CKZObject* self, const CKZObject* other, int every, const StrikeRule& rule);
// Its Jump: up at frames 1 and 2 (vertical speed -100); at `landFrame`, once a leap, one of five
// places is drawn (the generator seeded from the clock), 100 pixels apart around its first x and
// 200 above its first y, and it is put there in every call at that frame; from frame 13 it may
// leap again.
void Leap(CKZObject* self, int landFrame);

}  // namespace kit
