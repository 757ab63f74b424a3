// The Pause key saves what is on the screen as the first free "screenshot\SCREEN_%04d.bmp".
#include "engine/app/CCycle.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/app/CKZEngine.h"
#include "engine/display/CKZSurface.h"
#include "tests/engine/display/DisplaySupport.h"
#include "tests/support/Headless.h"

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The cycle factory takes just an int, so the fixture's list reaches the cycle through this
// pointer. While it is null, key messages are ignored.
std::vector<std::string>* g_seen = nullptr;

// Notes, for every key-down it gets, whether the first screenshot existed at that moment.
class WatchingCycle : public CCycle {
public:
    void OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) override {
        if (msg != WM_KEYDOWN || !g_seen) return;
        const bool exists = GetFileAttributesA("screenshot\\SCREEN_0000.bmp") != INVALID_FILE_ATTRIBUTES;
        g_seen->push_back(std::to_string(wParam) + (exists ? " after" : " before"));
    }
};

CCycle* MakeWatchingCycle(int) { return new WatchingCycle(); }

class Screenshots : public kztest::Headless {
protected:
    // The order matters: the list and the factory must be in place before ChangeCycle(0) asks for
    // a cycle, and the engine needs the window for Init.
    void SetUp() override {
        Headless::SetUp();
        g_seen = &seen;
        CKZEngine::SetCycleFactory(&MakeWatchingCycle);
        hwnd = kztest::MakeGameWindow(true);
        engine = std::make_unique<CKZEngine>();
        engine->Init(nullptr, nullptr, hwnd, 640, 480, 16, 0, 1);
        engine->m_pCycleManager->ChangeCycle(0);
    }
    void TearDown() override {
        engine.reset();  // before the window goes
        // Cleared after the engine is gone, so that no later message can write into a list that
        // dies with the fixture.
        g_seen = nullptr;
        CKZEngine::SetCycleFactory(nullptr);
        Headless::TearDown();
    }
    void Pause() { engine->OnMessage(hwnd, WM_KEYDOWN, VK_PAUSE, 0x00450001); }
    bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::vector<std::string> seen;
    HWND hwnd = nullptr;
    std::unique_ptr<CKZEngine> engine;
};

TEST_F(Screenshots, TheFirstFreeNumberIsTakenGapsFirst) {
    // With 0 and 2 taken, the first picture must fill the gap at 1 and the second must step over 2
    // to 3.
    WriteFile("screenshot/SCREEN_0000.bmp", "taken");
    WriteFile("screenshot/SCREEN_0002.bmp", "taken");
    Pause();
    // The size is a 54-byte bitmap header plus 640 * 480 pixels of 3 bytes: 54 + 921600 = 921654.
    EXPECT_EQ(ReadFile("screenshot/SCREEN_0001.bmp").size(), 921654u);
    Pause();
    EXPECT_EQ(ReadFile("screenshot/SCREEN_0003.bmp").size(), 921654u);
    EXPECT_EQ(ReadFile("screenshot/SCREEN_0000.bmp"), "taken");
    EXPECT_EQ(ReadFile("screenshot/SCREEN_0002.bmp"), "taken");
}

TEST_F(Screenshots, WithoutTheFolderNothingIsWrittenAndTheGameGoesOn) {
    Pause();
    Pause();
    // The folder is not created on demand; its absence simply means no picture.
    EXPECT_FALSE(Exists("screenshot"));
    // Both key presses still reached the cycle, so a failed save does not swallow the message.
    EXPECT_EQ(seen.size(), 2u);
    engine->m_pDisplay->m_pDirectDraw->Present(0, 0, 0);
}

TEST_F(Screenshots, TheCycleSeesTheKeyBeforeThePictureIsTaken) {
    ASSERT_EQ(::mkdir("screenshot", 0755), 0);
    Pause();
    ASSERT_EQ(seen.size(), 1u);
    // The cycle notes "before" because the engine hands it the key first and writes the file
    // afterwards.
    EXPECT_EQ(seen[0], std::to_string(VK_PAUSE) + " before");
    EXPECT_TRUE(Exists("screenshot\\SCREEN_0000.bmp"));
    // Other keys and the key's release take no picture.
    engine->OnMessage(hwnd, WM_KEYDOWN, VK_SNAPSHOT, 0);
    // Number 1 would be the next free one, so its absence shows that neither message took a
    // picture.
    engine->OnMessage(hwnd, WM_KEYUP, VK_PAUSE, 0);
    EXPECT_FALSE(Exists("screenshot\\SCREEN_0001.bmp"));
}

TEST_F(Screenshots, ThePictureIsWhatWasPresentedNotWhatIsBeingDrawn) {
    ASSERT_EQ(::mkdir("screenshot", 0755), 0);
    CKZDirectDraw* dd = engine->m_pDisplay->m_pDirectDraw;
    // In 16-bit 5-6-5 colour 0xF800 is full red with no green or blue. Its five red bits, 31,
    // become 31 * 8 = 0xF8 in the file.
    engine->m_pDisplay->m_pBackBuffer->Clear(0xF800);  // pure red, shown
    dd->Present(0, 0, 0);
    engine->m_pDisplay->m_pBackBuffer->Clear(0x001F);  // blue, still being drawn
    Pause();
    const std::string b = ReadFile("screenshot/SCREEN_0000.bmp");
    ASSERT_EQ(b.size(), 921654u);
    // Pixels start at byte 54 and are stored blue, green, red. The explicit length of 3 is needed
    // because the literal starts with zero bytes.
    EXPECT_EQ(b.substr(54, 3), std::string("\0\0\xf8", 3));
    // A row is 640 * 3 = 1920 bytes, a multiple of 4, so it has no padding and the last three
    // bytes are a real pixel.
    EXPECT_EQ(b.substr(b.size() - 3), std::string("\0\0\xf8", 3));
}

}  // namespace
