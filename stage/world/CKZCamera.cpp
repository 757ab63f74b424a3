/*
 * Moves the map's view after the heroes, shakes it, and freezes or damages the objects in view.
 * Init and Update work out a position from the heroes and hand it to the map through ScrollTo.
 * Quake and RestoreLayerPositions instead set each layer's view directly, from the positions
 * SaveLayerPositions recorded, so saving must come first. The map, the heroes and the object lists
 * are all reached through m_pStage.
 */
#include "stage/world/CKZCamera.h"

#include "engine/app/KZLog.h"
#include "engine/data/GameRecord.h"
#include "platform/Platform.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZTileMap.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The order matters: m_anSaved and Quake's offsets are indexed by the place in this table.
// FreezeEnemies also uses the values as object list numbers.
constexpr int kTargets[CAMERA_LAYERS] = {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER};
constexpr int kLead = 150;           // how far the view leads a lone hero's facing
constexpr int kLookDown = 150;       // and looks down while Down is held
constexpr int kLookDownSteps = 20;   // after this many steps of the down timer
constexpr int kEyeLevel = 50;        // the hero sits this far below the middle of the view
// The division drops the fraction, so a distance under 20 pixels moves nothing and the view comes
// to rest slightly short of its goal.
constexpr int kFollowOne = 20;       // a lone hero's distance is closed by 1/20 a step
constexpr int kFollowTwoY = 5;       // the pair's vertical distance by 1/5

constexpr int kEffectAttack = 161;   // the hit mark DamageAllOnScreen leaves
constexpr int kDamagedAction = 9;
constexpr int kStunLong = 400;
constexpr int kStunShort = 100;

bool Alive(const CKZObject* hero) { return hero && !hero->m_bDead; }

// Without a game record the camera follows a single hero.
int PlayersInPlay(const CKZStage* stage) {
    const GameRecord* record = stage->Record();
    return record ? record->nPlayers : 1;
}

int ClampInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

CKZCamera::CKZCamera(CKZStage* stage) : m_pStage(stage) { KZLog("[CKZCamera] Constructor.\n"); }

// Limits the position to what a DWORD holds; a negative one becomes 0 instead of wrapping to a
// huge scroll position.
void CKZCamera::ScrollTo(long long x, long long y) {
    if (!m_pStage || !m_pStage->m_pMap) return;
    const auto toDword = [](long long v) { return static_cast<DWORD>(std::clamp<long long>(v, 0, UINT32_MAX)); };
    m_pStage->m_pMap->SetScrollPos(toDword(x), toDword(y));
}

// Gives 0 and leaves the scroll position alone when there is no game layer or no hero to look at.
int CKZCamera::Init(CKZStage* stage) {
    m_pStage = stage;
    CKZTileMap* game = stage && stage->m_pMap ? stage->m_pMap->GetTileMap(MAP_GAME) : nullptr;
    if (!game) return 0;
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    long long tx = 0, ty = 0;
    if (PlayersInPlay(stage) == 1) {
        // A lone player may be either hero; hero 2 is taken when both are alive.
        CKZObject* hero = Alive(h2) ? h2 : Alive(h1) ? h1 : nullptr;
        if (!hero) return 0;
        tx = hero->m_nX;
        ty = hero->m_nY;
    } else {
        // A part without one of the two heroes is looked at through the other.
        if (!h1 && !h2) return 0;
        const CKZObject* a = h1 ? h1 : h2;
        const CKZObject* b = h2 ? h2 : h1;
        tx = (static_cast<long long>(a->m_nX) + b->m_nX) / 2;
        ty = (static_cast<long long>(a->m_nY) + b->m_nY) / 2;
    }
    const long long vx = game->GetViewX(), vy = game->GetViewY();
    ScrollTo(std::max(0LL, tx - m_nHalfWidth - vx), std::max(0LL, ty - m_nHalfHeight - vy));
    return 1;
}

// One step of following. The distance from the view to its goal is measured and a fraction of it
// is added to the current view, so the view slows as it gets near. With no hero to follow it
// returns early, and a running shake does not count down.
void CKZCamera::Update() {
    CKZTileMap* game = m_pStage && m_pStage->m_pMap ? m_pStage->m_pMap->GetTileMap(MAP_GAME) : nullptr;
    if (!game) return;
    const long long vx = game->GetViewX(), vy = game->GetViewY();
    CKZObject* h1 = m_pStage->m_pHero1;
    CKZObject* h2 = m_pStage->m_pHero2;
    long long x = 0, y = 0;
    if (PlayersInPlay(m_pStage) == 1) {
        CKZObject* hero = Alive(h2) ? h2 : Alive(h1) ? h1 : nullptr;
        if (!hero) return;
        // A hero 500 pixels right of the middle and facing right gives 500 + 150 = 650, so the
        // view moves 650 / 20 = 32 pixels this step.
        long long dx = static_cast<long long>(hero->m_nX) - m_nHalfWidth - vx;
        if (hero->m_byFacing & FACING_LEFT)
            dx -= kLead;
        else if (hero->m_byFacing & FACING_RIGHT)
            dx += kLead;
        // Comes to 0 when the hero stands kEyeLevel below the middle, which leaves more of the
        // view above him.
        long long dy = static_cast<long long>(hero->m_nY) - m_nHalfHeight - vy - kEyeLevel;
        if (hero->m_wDownTimer > kLookDownSteps) dy += kLookDown;
        x = std::max(0LL, vx + dx / kFollowOne);
        y = std::max(0LL, vy + dy / kFollowOne);
    } else {
        if (!h1 && !h2) return;
        // With one hero missing, both pointers name the other, and the midpoint is simply his
        // position.
        CKZObject* a = h1 ? h1 : h2;
        CKZObject* b = h2 ? h2 : h1;
        const long long ya = a->m_nY, yb = b->m_nY;
        const long long mx = (static_cast<long long>(a->m_nX) + b->m_nX) / 2;
        const long long my = (ya + yb) / 2;
        x = std::max(0LL, vx + (mx - m_nHalfWidth - vx) / kFollowOne);
        const long long ny = vy + (my - m_nHalfHeight - vy - kEyeLevel) / kFollowTwoY;
        const long long bottom = ny + 2LL * m_nHalfHeight;
        // The vertical move is tried out first and kept if both heroes are inside the view it
        // would give. The horizontal move has no such condition.
        if (ny < ya && ny < yb && ya <= bottom && yb <= bottom) {
            y = std::max(0LL, ny);
            // A hero just below the old view while its partner is inside the new one starts
            // falling out: it reappears at its partner unless it lands first.
            if (h1 && h2) {
                const auto startFallOut = [&](CKZObject* lagging, const CKZObject* partner) {
                    // Measured from the bottom edge of the view before this step: 0 is on the
                    // edge, and from 100 on nothing is started. The test for m_wFallOut == 0 keeps
                    // a count that is already running from being set back to 1.
                    const long long below = static_cast<long long>(lagging->m_nY) - 2LL * m_nHalfHeight - vy;
                    if (below >= 0 && below <= 99 && partner->m_nY > y && lagging->m_wFallOut == 0)
                        lagging->m_wFallOut = 1;
                };
                startFallOut(h1, h2);
                startFallOut(h2, h1);
            }
        } else {
            y = vy;  // one hero would leave the view: it does not move vertically
        }
    }
    // The count drops first and its parity gives the sideways direction: from 3 the steps are +1,
    // -1, +1. The vertical direction is random. The limit to 0 is applied again because a step of
    // -1 can leave the map's edge.
    if (m_nShake > 0) {
        --m_nShake;
        x += m_nShake % 2 == 0 ? 1 : -1;
        y += crt::rand() % 2 == 0 ? 1 : -1;
        x = std::max(0LL, x);
        y = std::max(0LL, y);
    }
    ScrollTo(x, y);
}

// A layer the part lacks is skipped and its saved entry stays as it was.
void CKZCamera::SaveLayerPositions() {
    if (!m_pStage || !m_pStage->m_pMap) return;
    for (int i = 0; i < CAMERA_LAYERS; ++i) {
        const CKZTileMap* map = m_pStage->m_pMap->GetTileMap(kTargets[i]);
        if (!map) continue;
        m_anSaved[i][0] = map->GetViewX();
        m_anSaved[i][1] = map->GetViewY();
    }
}

// Takes back the offsets of Quake by returning each layer to its saved position.
void CKZCamera::RestoreLayerPositions() {
    if (!m_pStage || !m_pStage->m_pMap) return;
    for (int i = 0; i < CAMERA_LAYERS; ++i)
        if (CKZTileMap* map = m_pStage->m_pMap->GetTileMap(kTargets[i])) map->SetViewPos(m_anSaved[i][0], m_anSaved[i][1]);
}

// One jolt, at most once in more than 10 milliseconds. The offsets are added to the saved
// positions and not to the current ones, so repeated jolts do not add up to a drift.
void CKZCamera::Quake(int amplitude) {
    const DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps around.
    if (now - m_dwLastQuake <= 10) return;
    m_dwLastQuake = now;
    // The factor is 0 to 4. With amplitude 3 and a draw of 4, a is 12: the background moves 6
    // pixels sideways, the game layer 24 and the water 72. Both draws are made before the map is
    // checked, so they use up random numbers even without one.
    const long long a = static_cast<long long>(crt::rand() % 5) * amplitude;
    const long long b = static_cast<long long>(crt::rand() % 5) * amplitude;
    // Deeper layers move less: background, back, game, front, water.
    const long long offset[CAMERA_LAYERS][2] = {{a / 2, b / 2}, {a, b}, {2 * a, 2 * b}, {4 * a, 3 * b}, {6 * a, 4 * b}};
    if (!m_pStage || !m_pStage->m_pMap) return;
    for (int i = 0; i < CAMERA_LAYERS; ++i)
        if (CKZTileMap* map = m_pStage->m_pMap->GetTileMap(kTargets[i]))
            map->SetViewPos(ClampInt(m_anSaved[i][0] + offset[i][0]), ClampInt(m_anSaved[i][1] + offset[i][1]));
}

void CKZCamera::Freeze() {
    m_bWorldRunning = 0;
    FreezeEnemies(0);
}

// Sets just the flag; stun times given by FreezeEnemies stay in the objects.
void CKZCamera::Resume() { m_bWorldRunning = 1; }

// Flag 0 stuns enemies for the long time; another value stuns enemies and hazards for the short
// one. Objects out of view are passed over, and the heroes' animation mode goes to 0 in either
// case.
void CKZCamera::FreezeEnemies(BYTE flag) {
    if (!m_pStage) return;
    for (int target : kTargets) {
        // A list whose map the part lacks has no view to take positions from: its objects keep them.
        CKZTileMap* map = m_pStage->m_pMap ? m_pStage->m_pMap->GetTileMap(target) : nullptr;
        for (DWORD i = 0; i < m_pStage->CountList(target); ++i) {
            CKZObject* o = m_pStage->GetListObject(target, i);
            if (!o->m_bInView) continue;
            if (flag == 0) {
                if (o->m_nCategory == CATEGORY_ENEMY) {
                    o->m_byAnimMode = 1;
                    o->m_nStun = kStunLong;
                }
            } else if (o->m_nCategory == CATEGORY_ENEMY || o->m_nCategory == CATEGORY_HAZARD) {
                o->m_byAnimMode = 1;
                o->m_nStun = kStunShort;
            }
            // Done for each object in view, stunned or not.
            o->UpdateBoxes(map);
        }
    }
    if (m_pStage->m_pHero1) m_pStage->m_pHero1->m_byAnimMode = 0;
    if (m_pStage->m_pHero2) m_pStage->m_pHero2->m_byAnimMode = 0;
}

// Hits bosses, hazards and enemies of the game layer that are in view and have health left.
void CKZCamera::DamageAllOnScreen(BYTE amount) {
    if (!m_pStage) return;
    CKZTileMap* map = m_pStage->m_pMap ? m_pStage->m_pMap->GetTileMap(MAP_GAME) : nullptr;
    // The count is asked for again on each pass, since ObjectGenerating below works on this same
    // list.
    for (DWORD i = 0; i < m_pStage->CountList(MAP_GAME); ++i) {
        CKZObject* o = m_pStage->GetListObject(MAP_GAME, i);
        if (o->m_nHP < 1 || !o->m_bInView) continue;
        if (o->m_nCategory == CATEGORY_BOSS || o->m_nCategory == CATEGORY_HAZARD || o->m_nCategory == CATEGORY_ENEMY) {
            o->m_nStun = 0;
            o->SetAction(kDamagedAction);
            // Health stops at 0: 30 less 50 leaves 0.
            o->m_nHP = std::max(0, o->m_nHP - amount);
            o->m_nInvincible = 20;
            // An amount of 100 leaves no hit marks. m_bImmune holds back the mark alone; the
            // health was already reduced above.
            if (amount != 100 && !o->m_bImmune) {
                // The offsets are 80 to 129 and 120 to 169, so an object at (400, 300) gets its
                // mark at x 480 to 529 and y 420 to 469.
                const int dx = crt::rand() % 50 + 80;  // x first
                const int dy = crt::rand() % 50 + 120;
                const ObjectPlacement mark{kEffectAttack, ClampInt(static_cast<long long>(o->m_nX) + dx),
                                           ClampInt(static_cast<long long>(o->m_nY) + dy), 0, 0, 0, 0};
                m_pStage->ObjectGenerating(MAP_GAME, &mark, 0)->m_byFacing = o->m_byFacing;
            }
        }
        o->UpdateBoxes(map);
    }
}
