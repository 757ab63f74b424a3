// Small type objects for the object-model tests, and their sprite files written by the data writer.
#pragma once

#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "tools/datawriter/SpriteWriter.h"

#include <functional>
#include <map>
#include <string>

namespace kztest {

// A type with the defaults the tests give it and a Process and Move that can be watched.
class StubType : public CKZCharacter {
public:
    StubType(const char* name, int typeId, int category, int noMirror = 0) {
        SetName(name);
        m_Default.m_nTypeId = typeId;
        m_Default.m_nCategory = category;
        m_Default.m_bNoMirror = static_cast<BYTE>(noMirror);
        m_Default.m_bEnabled = 1;
        m_Default.m_nHP = 10;
        m_Default.m_fSpeedFactor = 1.0f;
        m_Default.m_fAnimSpeed = 1.0f;
        m_Default.m_nDefaultAction = category == CATEGORY_HERO ? 6 : 5;
        m_Default.m_nAction = 5;
        m_Default.m_byTileBits = CONTACT_AIR;
    }
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        CKZCharacter::Process(self, other, stage, flag);
        if (onProcess) onProcess(self, other, stage);
    }
    void Move(CKZObject* self, CKZStage* stage) override {
        if (onMove) onMove(self, stage);
    }
    std::function<void(CKZObject*, CKZObject*, CKZStage*)> onProcess;
    std::function<void(CKZObject*, CKZStage*)> onMove;
};

// `count` frames of the given duration, each frame's colour telling which it is.
inline datawriter::SpriteSpec Frames(int count, std::uint32_t duration = 100, std::uint32_t sound = 0) {
    datawriter::SpriteSpec spec;
    spec.sound = sound;
    for (int i = 0; i < count; ++i) {
        datawriter::SpriteFrameSpec f;
        f.width = 8;
        f.height = 6;
        f.duration = duration;
        f.colour = static_cast<std::uint16_t>(0x1000 + i);
        spec.frames.push_back(f);
    }
    return spec;
}

}  // namespace kztest
