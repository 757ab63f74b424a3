/*
 * Sets an object's starting animation speed and supplies the saturating float-to-integer
 * conversions that the timing and speed code relies on, since casting an out-of-range float is
 * undefined.
 */
#include "stage/object/CKZObject.h"

#include "engine/app/KZLog.h"

#include <cmath>

CKZObject::CKZObject() : ObjectDefaults{} {
    m_fAnimSpeed = 1.0f;
}

CKZObject::~CKZObject() = default;

int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(value);
}

DWORD TruncToDword(float value) {
    if (std::isnan(value) || value <= 0.0f) return 0;
    if (value >= 4294967296.0f) return UINT32_MAX;
    return static_cast<DWORD>(value);
}
