// The heroes as players: which player a hero belongs to, the game record, and whether a hero
// is in play.
#pragma once

class CKZObject;
class CKZStage;
struct GameRecord;

namespace kit {

// 1 for the stage's hero 1, 2 for its hero 2, 0 for any other object.
int PlayerOf(const CKZStage* stage, const CKZObject* hero);
// The game record (lives, money, magic stock, rescues), or null outside a game.
GameRecord* RecordOf(const CKZStage* stage);
// One more of a count of the game record (gold, lives, rescued villagers...), held at the top
// of the int range: a loaded save may hold any value.
void CountUp(int& count);
// A hero that takes part: present, active and not out (a parked or fallen hero is not).
bool InPlay(const CKZObject* hero);

}  // namespace kit
