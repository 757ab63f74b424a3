// Actions, frame animation by the millisecond clock, and drawing.
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/display/CKZSurface.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The member of an action pair by facing: p facing left, q facing right.
int ByFacing(BYTE facing, int p, int q) { return facing == FACING_LEFT ? p : q; }

// While one of these actions runs, SetAction drops the requested action and just advances the
// running one, so it plays to its end.
bool IsLockedAction(int action) {
    switch (action) {
        case 7: case 8: case 13: case 14: case 27: case 28: case 29: case 30: case 31: case 32: return true;
        default: return false;
    }
}

// Screen offsets are added in 64 bits and brought back here, so an object at the edge of the int
// range is drawn at a held position instead of overflowing.
int ClampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

void CKZObject::RefreshFrameHeader() {
    if (!m_pCharacter) return;
    if (const FrameHeader* h = m_pCharacter->GetFrameHeader(m_nAction, m_nFrame)) m_pFrameHeader = h;
}

// Writes the absolute end time of each frame from fromFrame on; entries before it keep their old
// values. With from 1000, durations 100 and 50 and multiplier 0.5, the ends are 1050 and 1075. A
// frame without a header gets no time of its own.
void CKZObject::LayFrameEnds(int fromFrame, DWORD from, float multiplier) {
    if (!m_pCharacter) return;
    const int count = std::min(m_nFrameCount, OBJECT_MAX_FRAMES);
    DWORD sum = 0;
    for (int i = std::max(fromFrame, 0); i < count; ++i) {
        const FrameHeader* h = m_pCharacter->GetFrameHeader(m_nAction, i);
        // Each frame's own duration is truncated before it is added: the sum drifts as the game's
        // does. The end wraps with the millisecond clock; durations too long for one round of
        // the clock hold the frame for that whole round.
        const DWORD d = h ? TruncToDword(static_cast<float>(h->dwDuration) * multiplier) : 0;
        sum = d > UINT32_MAX - sum ? UINT32_MAX : sum + d;
        m_adwFrameEnd[i] = from + sum;
    }
}

// The comparison is strict, so a frame whose span is 100 ms is still current at 100 and over at
// 101. The caller must pass a frame inside the laid range, as nothing is checked here.
bool CKZObject::FrameOver(int frame, DWORD now) const {
    // Measured from the action's start, as the frame ends were laid, so that a frame ends on
    // time across the clock's wrap (about every 49.7 days).
    return static_cast<DWORD>(now - m_dwActionStart) > static_cast<DWORD>(m_adwFrameEnd[frame] - m_dwActionStart);
}

// May-change is the gate: it is consumed here and set again when the animation ends or when
// SetAction forces a change. Without frames the count is 0, and the next AdvanceFrame then reports
// the action as over.
void CKZObject::StartAction(int action) {
    if (action == 0 || !m_bMayChange) return;
    m_bMayChange = 0;
    m_bActionFinished = 0;
    m_nFrame = 0;
    m_nAction = action;
    m_dwActionStart = timeGetTime();
    m_nFrameCount = m_pCharacter ? std::min(m_pCharacter->GetFrameCount(action), OBJECT_MAX_FRAMES) : 0;
    float multiplier = m_fAnimSpeed;
    // Modes 3 and 4 replace the object's own speed for this one start: a 100 ms frame lasts 50 or
    // 125 ms. They are cleared at once, while the hold modes 1 and 2 carry on into the new action.
    if (m_byAnimMode == 3 || m_byAnimMode == 4) {
        multiplier = m_byAnimMode == 3 ? 0.5f : 1.25f;
        m_byAnimMode = 0;
    }
    LayFrameEnds(0, m_dwActionStart, multiplier);
    if (m_pCharacter) PlaySound(static_cast<int>(m_pCharacter->GetActionSound(action)), 0, 0);
    RefreshFrameHeader();
}

void CKZObject::AdvanceFrame() {
    const DWORD now = timeGetTime();
    // An action without frames (or a frame past them) has nothing to show: it is over.
    if (m_nFrameCount <= 0 || m_nFrame < 0 || m_nFrame >= m_nFrameCount) {
        m_nFrame = 0;
        m_bMayChange = 1;
        m_bActionFinished = 1;
        RefreshFrameHeader();
        return;
    }
    if (FrameOver(m_nFrame, now)) {
        switch (m_byAnimMode) {
            case 1:  // hold: the frame stays and its time starts again
                // The start must move together with the frame ends, because FrameOver measures
                // both from it.
                m_dwActionStart = now;
                LayFrameEnds(m_nFrame, now, m_fAnimSpeed);
                break;
            case 2:  // to the last frame, then hold
                // The last frame keeps the end time laid at the start. Once that passes, mode 1
                // takes over and renews it, so the action never reports itself finished while the
                // hold lasts.
                m_nFrame = m_nFrameCount - 1;
                m_byAnimMode = 1;
                break;
            default:
                // Late frames are skipped, never shown.
                for (;;) {
                    // With ends 100, 200 and 300 ms after the start and 250 ms gone, frame 0 steps
                    // straight to frame 2. Past the last frame it returns to 0 and frees the
                    // object for its next action.
                    if (++m_nFrame >= m_nFrameCount) {
                        m_nFrame = 0;
                        m_bMayChange = 1;
                        m_bActionFinished = 1;
                        break;
                    }
                    if (!FrameOver(m_nFrame, now)) break;
                }
                break;
        }
    }
    RefreshFrameHeader();
}

// Chooses from contact, facing and the command byte. A result of 0 makes StartAction do nothing,
// so the finished action stays on and the question comes up again at the next animation step.
int CKZObject::DecideNextAction() {
    const bool hero = m_nCategory == CATEGORY_HERO;
    if (!hero && m_nHP < 0 && m_bActionFinished == 1) {
        if (m_pStage) m_pStage->RemoveObject(this);
        return 0;
    }
    auto has = [this](int a) { return m_pCharacter && m_pCharacter->HasFrames(a); };
    auto result = [&](int a) { return has(a) ? a : 0; };
    if (m_nCategory == CATEGORY_BOX) return result(m_nDefaultAction);
    if (m_bNoMirror) m_byFacing = FACING_LEFT;

    const bool standing = (m_byTileBits & CONTACT_GROUND) != 0;
    // Ground contact wins when both bits are set, so an object is never treated as standing and
    // airborne at once.
    const bool airborne = !standing && (m_byTileBits & CONTACT_AIR) != 0;
    const BYTE cmd = m_byCommand;
    // The order gives the keys their priority: walking beats attacking, which beats crouching. The
    // attack sets mode 3, which StartAction uses up for half-length frames.
    if (standing && m_byFacing == FACING_RIGHT) {
        if ((cmd & CMD_RIGHT) && !m_bDown) return result(4);
        if (cmd & CMD_ATTACK) {
            m_byAnimMode = 3;
            return result(2);
        }
        if (cmd & CMD_DOWN) {
            m_byAnimMode = 0;
            return result(34);
        }
        if (m_nHP >= 0 || hero) return result(has(6) ? 6 : 4);
    }
    if (standing && m_byFacing == FACING_LEFT) {
        if ((cmd & CMD_LEFT) && !m_bDown) return result(3);
        if (cmd & CMD_ATTACK) {
            m_byAnimMode = 3;
            return result(1);
        }
        if (cmd & CMD_DOWN) {
            m_byAnimMode = 0;
            return result(33);
        }
    }
    if (airborne && m_byFacing == FACING_RIGHT && m_nHP >= 0) return result(has(6) ? 6 : 4);
    if (!standing && !airborne) return 0;
    if (m_byFacing == FACING_LEFT) {
        // Health below 0 selects 13 here, or 14 below when facing right. A hero on the ground is
        // the exception and gets a standing action instead.
        if (m_nHP < 0 && !(standing && hero)) return result(13);
        return result(has(5) ? 5 : 3);
    }
    if (m_byFacing == FACING_RIGHT) return result(14);
    return 0;
}

// A return of 1 means the request was taken, not that its action started: many pairs of current
// and requested action leave the current one running. HasFrames is asked about the id passed in,
// before facing selects the twin.
int CKZObject::SetAction(int action) {
    if (action == 0 || !m_pCharacter || !m_pCharacter->HasFrames(action)) return 0;
    if (m_nCategory != CATEGORY_HERO && m_nHP < 0 && m_bActionFinished == 1 && m_pStage) m_pStage->RemoveObject(this);
    if (m_bNoMirror) m_byFacing = FACING_LEFT;
    if (action == ACTION_MAGIC) m_bOnce = 0;

    // The drawing that a change of action causes in the middle of a world step would be drawn
    // over before the frame is shown: its effects on the object happen, its picture is not put down.
    auto show = [this](int a) {
        AnimateUnit(a);
        DrawUnit(nullptr);
        return 1;
    };
    const int c = m_nAction;
    if (c == 25 || c == 26) return 1;
    if (action == 13 && (c == 13 || c == 14)) return 1;
    if ((c == 13 || c == 14) && (action == 11 || action == 12)) return show(0);
    // A walk request during a jump only advances the jump; Control has already added the sideways
    // impulse.
    if ((c == 11 || c == 12) && (action == 3 || action == 4)) return show(0);
    if (IsLockedAction(c)) {
        m_bMayChange = 0;
        return show(0);
    }
    if (m_byFacing != FACING_LEFT && m_byFacing != FACING_RIGHT) return 1;
    const BYTE f = m_byFacing;
    // A request for 3 becomes 4 when the object faces right, so callers pass the odd id for either
    // side.
    const int b = f == FACING_LEFT ? action : action + 1;
    const bool walkOrCrouch = b == ByFacing(f, 3, 4) || b == ByFacing(f, 33, 34);
    // Forces a real change to start at once. Repeating the current action leaves may-change alone,
    // so holding a key does not restart the animation from frame 0.
    if (c != b) m_bMayChange = 1;
    if (c == ByFacing(f, 11, 12) && b == ByFacing(f, 1, 2)) {
        m_bMayChange = 1;
        return show(b);
    }
    if (c == ByFacing(f, 1, 2) && walkOrCrouch) {  // an attack is not interrupted
        // Clearing may-change makes StartAction return early, which is how the running action
        // survives the show call. The other branches that clear it work the same way.
        m_bMayChange = 0;
        return show(b);
    }
    if (c == ByFacing(f, 2, 1) && b == ByFacing(f, 1, 2)) {  // a turned attack restarts with longer frames
        m_byAnimMode = 4;
        return show(b);
    }
    if (c == ByFacing(f, 15, 16) && walkOrCrouch) {
        m_bMayChange = 0;
        return show(b);
    }
    if (c == ByFacing(f, 16, 15) && b == ByFacing(f, 15, 16)) {
        m_byAnimMode = 4;
        return show(b);
    }
    if (c == ByFacing(f, 9, 10) && (b == ByFacing(f, 3, 4) || b == ByFacing(f, 1, 2))) {
        m_bMayChange = 0;
        return show(b);
    }
    // StartAction does not clear a hold mode, so one still set on the jump would freeze the action
    // that follows it.
    if (c == ByFacing(f, 11, 12) && b != c) m_byAnimMode = 0;
    return show(b);
}

// The finish test comes after the advance, so the next action begins in the same step in which the
// old one ends.
void CKZObject::AnimateUnit(int action) {
    if (m_nCategory == CATEGORY_PROP) return;  // props stand still
    if (action == 0) {
        AdvanceFrame();
        if (m_bActionFinished == 1) StartAction(DecideNextAction());
    } else {
        StartAction(action);
    }
}

// The steps before the null test on dest change the object, and SetAction depends on them through
// DrawUnit(nullptr). A hidden or inactive object returns earlier and gets none of these changes.
void CKZObject::DrawUnit(CKZSurface* dest) {
    if (m_nCategory == CATEGORY_PROP) {
        ShowStaticUnit(dest);
        return;
    }
    if (!m_bActive || !m_pCharacter || !m_pCharacter->GetFrameSurface(m_nAction, m_nFrame)) return;
    const FrameHeader* header = m_pCharacter->GetFrameHeader(m_nAction, m_nFrame);
    if (!header || m_bHidden || header->cAttackLetter == 'H' || m_nHP == HP_NEVER_DRAWN) return;

    bool half = header->nDrawMode != 0;
    if (m_nCategory == CATEGORY_HERO) {
        // The flag flips on each call that gets this far, including those without a destination,
        // so the blink rate follows the number of calls and not the clock.
        if (m_nInvincible > 90) {
            m_bBlink ^= 1;
            if (m_bBlink) half = true;
        }
        // A jump is shown facing the way the hero faces now.
        if (m_nAction == 11 && m_byFacing == FACING_RIGHT)
            m_nAction = 12;
        else if (m_nAction == 12 && m_byFacing == FACING_LEFT)
            m_nAction = 11;
    }
    // The sideways shift swings with the counter and shrinks near its end: 12 gives 8, 9 gives -8,
    // 6 gives 6 and 3 gives -3. Other values give none.
    int shake = 0;
    if (m_nCategory == CATEGORY_ENEMY && m_nInvincible > 0) {
        if (m_nInvincible % 6 == 0) shake = std::min(m_nInvincible, 8);
        if (m_nInvincible % 6 == 3) shake = -std::min(m_nInvincible, 8);
    }
    // Fetched again because the jump swap above may have changed the action, and the twin may lack
    // this frame.
    CKZSurface* surface = m_pCharacter->GetFrameSurface(m_nAction, m_nFrame);
    const FrameHeader* shown = m_pCharacter->GetFrameHeader(m_nAction, m_nFrame);
    if (!dest || !surface || !shown) return;
    if (g_bDebugDraw && m_pStage) ShowDebugInfo(m_pStage->m_pDebugSurface);
    const int x = ClampToInt(std::int64_t{m_nScreenX} + shown->nOffsetX);
    const int y = ClampToInt(std::int64_t{m_nScreenY} + shown->nOffsetY);
    // A scale other than 0 takes precedence: neither the half drawing nor the shake is applied to
    // a scaled object.
    if (m_fScale != 0.0f)
        surface->BltScaled(dest, x, y, nullptr, m_fScale);
    else if (half)
        surface->BltHalfKey(dest, ClampToInt(std::int64_t{x} + shake), y, nullptr);
    else
        surface->BltKey(dest, ClampToInt(std::int64_t{x} + shake), y, nullptr);
}

void CKZObject::ShowUnit(int action) {
    AnimateUnit(action);
    DrawUnit(m_pCharacter ? m_pCharacter->m_pTarget : nullptr);
}

void CKZObject::ShowStaticUnit(CKZSurface* dest) {
    if (!m_pCharacter) return;
    // The right-facing twin is used only if it has a picture for this frame; otherwise the default
    // action is drawn.
    const int twin = m_byFacing == FACING_RIGHT && m_pCharacter->GetFrameSurface(m_nDefaultAction + 1, m_nFrame) ? 1 : 0;
    CKZSurface* surface = m_pCharacter->GetFrameSurface(m_nDefaultAction + twin, m_nFrame);
    if (!surface) {
        KZLog("[CKZObject] ShowStaticUnit() Action:%d Frame:%d 프레임 서페이스가 존재하지 않습니다.\n",
              m_nDefaultAction + twin, m_nFrame);
        return;
    }
    // Offsets come from the header held before this call, which is refreshed only afterwards. An
    // object with no header yet draws nothing this time but may obtain one below.
    if (dest && m_pFrameHeader) {
        const int x = ClampToInt(std::int64_t{m_nScreenX} + m_pFrameHeader->nOffsetX);
        const int y = ClampToInt(std::int64_t{m_nScreenY} + m_pFrameHeader->nOffsetY);
        if (m_bOpaque)
            surface->Blt(dest, x, y, nullptr);
        else
            surface->BltKey(dest, x, y, nullptr);
    }
    if (const FrameHeader* h = m_pCharacter->GetFrameHeader(m_nAction + twin, m_nFrame)) m_pFrameHeader = h;
}
