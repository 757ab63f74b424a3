/*
 * Converts a constant table row into the default block of an object type; a type's constructor
 * passes its row to TakeRow, which sets the name and stores the block built by DefaultsOf.
 */
#include "objects/kit/TypeRow.h"

#include "stage/object/CKZCharacter.h"
#include "stage/object/ObjectDefaults.h"

ObjectDefaults DefaultsOf(const TypeRow& row) {
    // Value-initialised, so a field not assigned below is 0 rather than indeterminate.
    ObjectDefaults d{};
    auto flag = [&](unsigned f) { return static_cast<BYTE>(row.Has(f) ? 1 : 0); };
    d.m_nTypeId = row.id;
    d.m_nCategory = row.category;
    d.m_nDrawOrder = row.order;
    d.m_bContact = flag(ROW_CONTACT);
    d.m_bHurtOnTouch = flag(ROW_HURT);
    d.m_bSpare1 = d.m_bSpare2 = flag(ROW_SPARE);
    d.m_bEnabled = 1;
    d.m_nAction = ACTION_READY;
    d.m_nHP = row.hp;
    d.m_nParam1 = row.param;
    d.m_nAttack = row.attack;
    d.m_fSpeedFactor = row.speed;
    d.m_fAnimSpeed = 1.0f;
    d.m_rcThird = row.third;
    // Without the flag the facing is 0, neither left nor right.
    d.m_byFacing = static_cast<BYTE>(row.Has(ROW_FACE_LEFT) ? FACING_LEFT : 0);
    d.m_byTileBits = row.tileBits;
    d.m_nDefaultAction = row.defaultAction;
    d.m_bOnStairs = flag(ROW_ON_STAIRS);
    d.m_bOpaque = flag(ROW_OPAQUE);
    d.m_wAirTime = row.airTime;
    d.m_nLife = row.life;
    d.m_bNoMirror = flag(ROW_NO_MIRROR);
    d.m_bChargeAttack = flag(ROW_CHARGE);
    d.m_bImmune = flag(ROW_IMMUNE);
    d.m_fScale = row.scale;
    return d;
}

void TakeRow(CKZCharacter& type, const TypeRow& row) {
    type.SetName(row.name);
    // Replaces the whole block, so a constructor's own changes to it must come after TakeRow.
    type.m_Default = DefaultsOf(row);
}
