// The small tests and endings that many types repeat: landed, dying, leaving the screen, the
// end of an animation, and clocks compared across their wrap.
#pragma once

#include "platform/Win32.h"

class CKZObject;
class CKZStage;

namespace kit {

// A floor stopped it: the tile-collision bits are exactly 2.
bool Landed(const CKZObject* o);
// Death (13), both speeds 0; the object model removes it when its Death action ends while its
// hit points are below 0.
void Die(CKZObject* o);
// Die with hit points -1.
void Kill(CKZObject* o);
// Hit points of exactly 0 become -1 (the common way into a death).
void ZeroHpToDying(CKZObject* o);

// The screen area an object may be in, edges included.
struct ScreenArea {
    int left, top, right, bottom;
};
// Its screen position lies outside the area.
bool OffScreen(const CKZObject* o, const ScreenArea& area);
// Facing left with its screen x below 0, or facing right with its screen x at `right` or beyond.
bool OffScreenAhead(const CKZObject* o, int right);

// How far apart two objects are on the screen, across and down (absolute, held at the int range).
int ScreenDx(const CKZObject* a, const CKZObject* b);
int ScreenDy(const CKZObject* a, const CKZObject* b);

// Down again after a fall: true in the first call that finds the object's air time below 10
// after it has been 10 or more (at least 10 steps in the air since its last landing); the
// second one-shot flag keeps it to one call per landing. An object placed with a long air time
// counts as having fallen.
bool Touchdown(CKZObject* o);

// A shot fired once per action: true in the first call that finds the object in either member of
// `action`'s pair at `frame` (the one-shot flag is set then); in any other frame or action the
// one-shot flag is cleared, so the next time the action reaches that frame it fires again.
bool OnceAt(CKZObject* o, int action, int frame);

// Removes the object once its frame is `frame` or later (a frame skipped by a late drawing
// still ends it). True when removed.
bool RemoveAtFrame(CKZObject* o, int frame);

// Millisecond clocks (timeGetTime, GetTickCount) wrap every 49.7 days: `ms` or more have passed
// from `since` to `now`, across a wrap too.
bool ClockPassed(DWORD now, DWORD since, DWORD ms);

}  // namespace kit
