// The debug overlay: drawn into the stage's debug surface only while the debug-draw flag is set.
#include "engine/app/Globals.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "stage/world/CKZStage.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"

namespace {

// The test lends its own surface to the stage, so the fixture has to undo that link as well as the
// global flag.
class DebugOverlay : public kztest::Headless {
protected:
    void TearDown() override {
        // g_bDebugDraw is a global and outlives the fixture; left set, it would carry over into
        // the tests that run later.
        g_bDebugDraw = 0;
        // The surface belonged to the test body and is already destroyed here, so the stage must
        // drop its pointer before it is destroyed itself.
        stage.m_pDebugSurface = nullptr;
        Headless::TearDown();
    }
    CKZDirectDraw dd;
    CKZStage stage;
};

TEST_F(DebugOverlay, OutlinesTheFrameAndBoxesOnlyWhileTheFlagIsSet) {
    datawriter::SpriteFrameSpec f;
    f.width = 8;
    f.height = 6;
    f.offsetX = -2;
    f.offsetY = -1;
    WriteFile(datawriter::SpritePath("imp", 5), datawriter::SpriteFile(datawriter::SpriteSpec{0, {f}, false}));
    kztest::StubType imp("imp", 9, CATEGORY_HAZARD);
    auto dest = kztest::MakeSurface(dd, 80, 60);
    auto debug = kztest::MakeSurface(dd, 80, 60);
    imp.SetDisplay(&dd, dest.get());
    imp.LoadSpriteFiles("imp", CATEGORY_HAZARD, 0);
    stage.m_pDebugSurface = debug.get();
    // The colours are given with blue in the high byte and red in the low one: 0xFFFF00 is blue
    // plus green, hence cyan.
    const DWORD white = dd.ConvertColor(0xFFFFFF, debug.get()), cyan = dd.ConvertColor(0xFFFF00, debug.get());
    const DWORD yellow = dd.ConvertColor(0x00FFFF, debug.get());
    for (BYTE flag : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(flag));
        g_bDebugDraw = flag;
        debug->Clear(0);
        CKZObject o;
        // Copies the type's defaults over the object's base part, so it has to come before the
        // single fields are set.
        static_cast<ObjectDefaults&>(o) = imp.m_Default;
        o.m_pCharacter = &imp;
        o.m_pStage = &stage;
        o.m_bActive = 1;
        o.m_bContact = 1;
        o.m_nAction = 5;
        o.m_nX = 122;  // on the screen at (22, 21)
        o.m_nY = 121;
        o.m_nScreenX = 22;
        o.m_nScreenY = 21;
        o.m_pFrameHeader = imp.GetFrameHeader(5, 0);
        o.m_rcFrame = RECT{120, 120, 128, 126};
        o.m_rcBody = RECT{121, 121, 127, 141};
        o.m_cAttackLetter = 'X';
        o.DrawUnit(dest.get());
        // World minus screen position is 100, so the frame box 120..128 by 120..126 lands on
        // columns 20..27 and rows 20..25. This pixel is its top right corner and the next its
        // bottom left, which pins the right and bottom edges as exclusive.
        EXPECT_EQ(kztest::Get(*debug, 27, 20), flag ? white : 0u);
        EXPECT_EQ(kztest::Get(*debug, 20, 25), flag ? white : 0u);
        EXPECT_EQ(kztest::Get(*debug, 21, 40), flag ? cyan : 0u);
        // The object's own position. It also lies on the top edge of the body box, so the yellow
        // mark has to win over the cyan outline.
        EXPECT_EQ(kztest::Get(*debug, 22, 21), flag ? yellow : 0u);
    }
}

}  // namespace
