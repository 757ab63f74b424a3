// The map tests' world: a headless folder, a display device whose screen is 640 x 480 (the
// tile maps take their visible size from it) with a 16-bit target surface, and files written
// by the data writer.
#pragma once

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "tests/support/Headless.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/MapFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kztest {

class MapWorld : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        target.reset(NewTestSurface(dd, 640, 480));
        ASSERT_NE(target, nullptr);
    }

    void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        WriteFile(relative, std::string(bytes.begin(), bytes.end()));
    }

    void WriteStage(const datawriter::StageMap& stage) {
        std::string error;
        ASSERT_TRUE(datawriter::WriteStageMap(".", stage, error)) << error;
    }

    static constexpr DWORD kMark = 0x1234;  // a pixel value no tile sheet of the tests holds
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> target;
};

}  // namespace kztest
