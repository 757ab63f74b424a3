/*
 * Decides whether two objects touch and carries out what follows: a reaction, lost hit points, a
 * hurt action or a sound. The overlap tests work on the boxes of the objects' current frames, and
 * most of them first rule out an absent box by its letter. React hands control to the other
 * object's type and keeps a shared stack of running reactions, which bounds the recursion.
 * Arithmetic on hit points and pans is done in 64 bits and brought back to int through Clamped.
 */
#include "objects/kit/Contact.h"

#include "engine/app/KZLog.h"
#include "objects/kit/Spawns.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"

#include <algorithm>
#include <climits>

namespace kit {

namespace {

// The reactions running now, innermost last; a reaction nests at most a few deep.
struct Reaction {
    const CKZObject* asker;
    const CKZObject* reactor;
};
constexpr int kReactionDepth = 8;
// Entries 0 to g_depth - 1 are live. React pushes before Process and pops after it, so the stack
// is balanced whenever no reaction runs.
Reaction g_reactions[kReactionDepth];
int g_depth = 0;

}  // namespace

bool InTargetCall(const CKZObject* self, const CKZObject* other) {
    return !self->m_pTargetHero || self->m_pTargetHero == other;
}

bool IsHero(const CKZObject* o) { return o && o->m_nCategory == CATEGORY_HERO; }
bool IsHeroAttack(const CKZObject* o) { return o && o->m_nCategory == CATEGORY_HERO_ATTACK; }
bool IsHeroSide(const CKZObject* o) { return IsHero(o) || IsHeroAttack(o); }

// Relies on the two members of a pair being consecutive numbers. Pass the first member; the second
// would match the start of the next pair.
bool InAction(const CKZObject* o, int action) { return o->m_nAction == action || o->m_nAction == action + 1; }

bool BodiesMeet(const CKZObject* a, const CKZObject* b) {
    return a->m_cBodyLetter != 'X' && b->m_cBodyLetter != 'X' && RectsOverlap(&a->m_rcBody, &b->m_rcBody);
}

bool AttackMeetsBody(const CKZObject* attacker, const CKZObject* victim) {
    return attacker->m_cAttackLetter != 'X' && victim->m_cBodyLetter != 'X' &&
           RectsOverlap(&attacker->m_rcAttack, &victim->m_rcBody);
}

bool BodyOverlaps(const CKZObject* o, const RECT& box) { return RectsOverlap(&o->m_rcBody, &box); }

bool AttackReaches(const CKZObject* attacker, const RECT& box) {
    return attacker->m_cAttackLetter != 'X' && RectsOverlap(&attacker->m_rcAttack, &box);
}

void React(CKZObject* asker, CKZObject* reactor, CKZStage* stage) {
    if (!reactor || !reactor->m_pCharacter) return;
    // While A's request to B runs, B asking A finds the entry {A, B} and stops here. A ring of
    // three, A to B to C to A, has no such reversed entry and is ended by the depth limit below.
    for (int i = 0; i < g_depth; ++i)
        if (g_reactions[i].asker == reactor && g_reactions[i].reactor == asker) return;
    if (g_depth == kReactionDepth) return;
    g_reactions[g_depth++] = Reaction{asker, reactor};
    reactor->m_pCharacter->Process(reactor, asker, stage, 0);
    --g_depth;
}

void LoseHp(CKZObject* o, int amount) {
    if (o->m_nHP <= 0) return;
    // With 3 hit points, an amount of 5 leaves 0, not -2.
    o->m_nHP = static_cast<int>(std::max<std::int64_t>(std::int64_t{o->m_nHP} - amount, 0));
}

int LetterAction(char letter) {
    return letter == 'S' ? ACTION_ST_DAMAGED_EFFECT : letter == 'U' ? ACTION_ST_DAMAGED : ACTION_DAMAGED;
}

void HurtHero(CKZObject* hero, char letter, int damage, int invincibility, bool clamp) {
    hero->SetAction(LetterAction(letter));
    hero->m_nInvincible = invincibility;
    // From 2 hit points, damage 5 leaves 0 when clamped and -3 otherwise. The unclamped way also
    // lowers hit points that are already 0 or below.
    if (clamp)
        LoseHp(hero, damage);
    else
        hero->m_nHP = Shifted(hero->m_nHP, -std::int64_t{damage});
}

bool IsBlow(const CKZObject* o) {
    const int a = o->m_nAction;
    return a == ACTION_ATTACK || a == ACTION_ATTACK + 1 || a == ACTION_JUMP_ATTACK || a == ACTION_JUMP_ATTACK + 1;
}

namespace {

constexpr int kHitSound = 200001;  // 200001..200005: the hit sounds

// The pan of a hit sound heard from `x` for a blow from `fromX`.
int HitPan(int x, int fromX) {
    // For self at x 500, a blow from 700 gives 200 and one from 300 gives 640 - 200 = 440. From
    // the left, a distance above 640 makes the pan negative.
    const std::int64_t pan = fromX < x ? 640 - (std::int64_t{x} - fromX) : std::int64_t{fromX} - x;
    return Clamped(pan);
}

}  // namespace

void HitSound(CKZObject* spark, const CKZObject* self, const CKZObject* other) {
    const int x = self->m_nX;
    if (IsBlow(other)) {
        // x 1003 leaves remainder 3 and plays 200004. A negative x would give a negative remainder
        // and an id below the range, so that blow stays silent.
        if (x >= 0) Sound(spark, kHitSound + x % 5, HitPan(x, other->m_nX));
    } else if (IsHeroAttack(other) && other->m_pOwner) {
        Sound(spark, x % 2 == 0 ? kHitSound + 1 : kHitSound + 4, HitPan(x, other->m_pOwner->m_nX));
    } else {
        Sound(spark, kHitSound + 1, 0);
    }
}

int Clamped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }
int Shifted(int value, std::int64_t by) { return Clamped(std::int64_t{value} + by); }

}  // namespace kit
