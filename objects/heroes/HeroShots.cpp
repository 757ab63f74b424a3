// The heroes' shot strategies: Tavro's cannon, Bexil's birds, Sorrin's sword. Each fires in
// the frames its hero step allows, once per attack (the one-shot flags), charged when the
// charged-shot flag is set.
#include "objects/heroes/HeroTraits.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"

#include <algorithm>

namespace {

using namespace kit;

// ---- Tavro's cannon

struct Ball {
    int h, v;  // the speeds it leaves the cannon with, h toward the hero's facing
};
constexpr Ball kChargedBalls[] = {{200, -285}, {400, -245}};
constexpr Ball kPlainBall[] = {{280, -205}, {240, -245}};  // by ShotAction: from the ground, from a jump
constexpr int kBallX = 80, kMuzzleY = 100;                 // the cannon's mouth
constexpr int kBlastX = 85;                                 // the blast, beside the hero's x

bool FacesLeft(const CKZObject* hero) { return hero->m_byFacing == FACING_LEFT; }

void Cannonball(CKZObject* hero, const Ball& ball, bool charged) {
    CKZObject* shot = Spawn(hero, TYPE_TAVRO_CANNON1, Shifted(hero->m_nX, kBallX), Shifted(hero->m_nY, kMuzzleY));
    if (!shot) return;
    shot->m_byFacing = hero->m_byFacing;  // its push and its picture go the hero's way
    shot->m_byFlag1 = charged ? 1 : 0;
    shot->m_nHSpeed = FacesLeft(hero) ? -ball.h : ball.h;
    shot->m_nVSpeed = ball.v;
    shot->m_pOwner = hero;
}

// The muzzle blast, turned the other way from the hero by one steering step.
void Blast(CKZObject* hero) {
    CKZObject* blast = Spawn(hero, TYPE_TAVRO_CANNON2, hero->m_nX, Shifted(hero->m_nY, kMuzzleY));
    if (!blast) return;
    blast->m_byFacing = hero->m_byFacing;
    blast->m_nX = Shifted(blast->m_nX, kBlastX);
    blast->m_pOwner = hero;
    Drive(blast, FacesLeft(hero) ? CMD_RIGHT : CMD_LEFT);
}

// ---- Bexil's birds

constexpr int kBirdY = 130;
constexpr int kBirdLeast = 60;  // a bird never starts left of this x
// How far right of its start a bird appears: thrown leftwards, rightwards from the ground
// (plain, charged), rightwards from a jump.
constexpr int kBirdLeftward = 80;
constexpr int kBirdRightward = 120;
constexpr int kChargedBirdRightward = 140;

void Bird(CKZObject* hero, int type, int rightward) {
    CKZObject* bird = Spawn(hero, type, std::max(hero->m_nX, kBirdLeast), Shifted(hero->m_nY, kBirdY));
    if (!bird) return;
    // It faces away from the way it flies.
    bird->m_byFacing = FacesLeft(hero) ? FACING_RIGHT : FACING_LEFT;
    bird->m_nX = Shifted(bird->m_nX, FacesLeft(hero) ? kBirdLeftward : rightward);
    bird->m_pOwner = hero;
}

// ---- Sorrin's sword

constexpr Beside kShadowAt{.left = 42, .right = 112, .dy = 38};

}  // namespace

void FireCannon(CKZObject* hero, const HeroTraits& t, ShotAction action) {
    if (hero->m_bOnce) return;
    if (hero->m_byFlag1) {
        Sound(hero, t.chargedSound);
        for (const Ball& ball : kChargedBalls) Cannonball(hero, ball, true);
        Blast(hero);
        hero->m_byFlag1 = 0;
        hero->m_byFlag2 = 0;
    } else {
        Sound(hero, t.shotSound);
        Cannonball(hero, kPlainBall[action == ShotAction::Attack ? 0 : 1], false);
        Blast(hero);
    }
    hero->m_bOnce = 1;
}

void ThrowBird(CKZObject* hero, const HeroTraits& t, ShotAction action) {
    if (hero->m_bOnce) return;
    if (hero->m_byFlag1) {
        Sound(hero, t.chargedSound);
        Bird(hero, TYPE_BEXIL_BIRD2, action == ShotAction::Attack ? kChargedBirdRightward : kBirdRightward);
        hero->m_byFlag1 = hero->m_byFlag2 = hero->m_byFlag3 = 0;
    } else {
        Sound(hero, t.shotSound);
        Bird(hero, TYPE_BEXIL_BIRD1, kBirdRightward);
    }
    hero->m_bOnce = 1;
}

void SwingSword(CKZObject* hero, const HeroTraits& t, ShotAction) {
    if (hero->m_byFlag1) {  // the charged blow tests nothing else
        Sound(hero, t.chargedSound);
        if (CKZObject* shadow = Spawn(hero, TYPE_SORRIN_SHADOWOFSWORD, BesideX(hero, kShadowAt),
                                      Shifted(hero->m_nY, kShadowAt.dy))) {
            shadow->m_byFacing = FacesLeft(hero) ? FACING_RIGHT : FACING_LEFT;
            shadow->m_pOwner = hero;
        }
        hero->m_byFlag1 = 0;
        hero->m_byFlag2 = 0;
        return;
    }
    // The plain blow hits with the attack boxes of the hero's own frames: only its sound.
    if (hero->m_bOnce || hero->m_bOnce2) return;
    Sound(hero, t.shotSound);
    hero->m_bOnce2 = 1;
}
