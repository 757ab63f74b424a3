// Moving an object: falling through the tile map, speeds turned into tile-collided moves,
// steering by the command byte, patrol legs, and keeping a place on the screen.
#pragma once

#include "platform/Win32.h"

class CKZObject;
class CKZStage;

namespace kit {

// One fall step: the fall counter grows by `add` (held at `limit` when that is above 0), the
// tile-collision bits become `bits` (0 leaves them), MoveDown by the fall counter, the tile
// contacts of the cells under the body box; standing (bit 2) sets the fall counter back to 0.
struct FallRule {
    int add = 0;
    int limit = 0;
    BYTE bits = 0;
};
void Fall(CKZObject* self, FallRule rule);
// Settling without a fall: tile bits 8, the tile contacts under the body box; standing sets
// the fall counter to 0 (doors, jails, crushers).
void Settle(CKZObject* self);
// The tile contacts of the cells of the object's map under its body box.
void ResolveTiles(CKZObject* self);

// The speeds into moves, each by a share of the speed: a horizontal speed h moves |h| / h
// pixels its way and shrinks by as much; a vertical speed v moves up |v| / up or down v / down
// and shrinks likewise (quotients truncated: a speed too small to move stays). A divisor of 0
// leaves that speed alone. The move is made also when the quotient is 0.
struct SpeedRule {
    int h = 0;
    int up = 0;
    int down = 0;
};
void ApplySpeeds(CKZObject* self, SpeedRule rule);

// Steering like a player: the command byte, then one control step.
void Drive(CKZObject* self, BYTE command);
// The same with the speed factor `speed` for this control step only.
void DriveAt(CKZObject* self, BYTE command, float speed);

// One step of a patrol in legs of `leg` steps: with the walk counter at 0 the object re-picks
// its target by height and starts a leg toward `other` (counter -leg going left when it stands
// right of other, else +leg going right); otherwise the counter counts toward 0 and the command
// keeps the leg's direction. The command byte is set; nothing is driven.
void Patrol(CKZObject* self, const CKZObject* other, int leg);

// Anchored objects keep their place on the screen: the anchor (the spawn x, y fields) is the
// position relative to the game view.
void Anchor(CKZObject* self);     // position := anchor + game view
void SetAnchor(CKZObject* self);  // anchor := position - game view

// A draw scale that grows by `by` (a growing puff, drop or feather) up to `most`: a picture
// left growing for long never swells past that (one set larger is left as it is).
inline constexpr float kGrowMost = 4.0f;
void Grow(CKZObject* self, float by, float most = kGrowMost);

}  // namespace kit
