/*
 * Moves a leaping fish along an arc drawn by m_nLife alone, which counts down through zero, while
 * the facing carries it 7 across.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"

#include <algorithm>
#include <climits>
#include <cstdint>

void PiranhaStep(CKZObject* self) {
    using namespace kit;
    if (!self->m_bState) {
        // Speeds for a leap, which nothing applies: the piranha moves itself.
        self->m_bState = 1;
        self->m_nHSpeed = -800;
        self->m_nVSpeed = -800;
    }
    ZeroHpToDying(self);
    if (self->m_nHP < 0) {
        Die(self);
        self->m_nY = Shifted(self->m_nY, 10);
        return;
    }
    // From a life of 20 it climbs 19, 18 and so on to 1, 190 pixels in all, hangs for one step,
    // then falls 1, 2, up to 10. The INT_MIN test keeps the count from overflowing.
    if (self->m_nLife > INT_MIN) --self->m_nLife;
    if (self->m_nLife >= 1)
        self->m_nY = Shifted(self->m_nY, -std::int64_t{self->m_nLife});  // a leap that slows...
    else
        self->m_nY = Shifted(self->m_nY, std::min<std::int64_t>(-std::int64_t{self->m_nLife}, 10));  // ...then a fall
    if (self->m_byFacing == FACING_LEFT) self->MoveLeft(7);
    if (self->m_byFacing == FACING_RIGHT) self->MoveRight(7);
}
