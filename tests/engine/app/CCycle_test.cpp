/*
 * Checks the order in which a cycle manager initialises, releases and messages its cycles. Three
 * probes write each such call to the shared g_events log, which the fixture empties before it
 * registers them. The tests change cycles directly or through WM_CHANGECYCLE, then compare the log
 * and the current cycle with what is expected.
 */
#include "engine/app/CCycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

// Logs a call first and then runs the base version of init and release, because the tests also ask
// the probes for IsInitialized().
class Probe : public CCycle {
public:
    explicit Probe(int id) : id_(id) {}
    void OnMessage(HWND, UINT msg, WPARAM, LPARAM) override {
        g_events.push_back("msg" + std::to_string(id_) + ":" + std::to_string(msg));
    }
    int InitObjects(int param) override {
        g_events.push_back("init" + std::to_string(id_));
        return CCycle::InitObjects(param);
    }
    int ReleaseObjects() override {
        g_events.push_back("release" + std::to_string(id_));
        return CCycle::ReleaseObjects();
    }

private:
    int id_;
};

class Cycles : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        manager.Init(nullptr, nullptr);
        for (int i = 0; i < 3; ++i) {
            // The fixture owns the probes, and the manager lists the same pointers. The id given
            // here equals the position in that list, which is the number a change request names.
            cycles.push_back(std::make_unique<Probe>(i));
            cycles.back()->Register(&manager);
        }
    }
    CCycleManager manager;
    std::vector<std::unique_ptr<Probe>> cycles;
};

TEST_F(Cycles, BaseCycleKeepsItsParameterWhileInitialised) {
    CCycle c;
    EXPECT_FALSE(c.IsInitialized());
    // A parameter of 0 must still count as initialised.
    EXPECT_EQ(c.InitObjects(0), 1);
    EXPECT_TRUE(c.IsInitialized());
    EXPECT_EQ(c.ReleaseObjects(), 0);
    EXPECT_FALSE(c.IsInitialized());
}

TEST_F(Cycles, RegisteringAppendsInIdOrder) {
    ASSERT_EQ(manager.GetCycles().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.GetCycles()[i], cycles[i].get());
        EXPECT_EQ(cycles[i]->GetManager(), &manager);
    }
}

TEST_F(Cycles, ChangeReleasesTheOldBeforeInitialisingTheNew) {
    manager.OnMessage(nullptr, WM_USER + 5, 0, 0);  // no current cycle: reaches nobody
    manager.OnMessage(nullptr, WM_CHANGECYCLE, 1, 0);
    manager.OnMessage(nullptr, WM_CHANGECYCLE, 2, 0);
    manager.OnMessage(nullptr, WM_CHANGECYCLE, 2, 0);  // its own id: release and init again
    manager.OnMessage(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
    // The first change has no cycle to release, so the log opens with init1. WM_CHANGECYCLE itself
    // is not passed on to a cycle; 256 is WM_KEYDOWN.
    const std::vector<std::string> expected = {"init1", "release1", "init2", "release2", "init2", "msg2:256"};
    EXPECT_EQ(g_events, expected);
    EXPECT_EQ(manager.GetCurrentCycle(), cycles[2].get());
    EXPECT_TRUE(cycles[2]->IsInitialized());
    EXPECT_FALSE(cycles[1]->IsInitialized());
}

TEST_F(Cycles, AnIdOutsideTheListChangesNothing) {
    manager.ChangeCycle(0);
    // The change to cycle 0 has logged init0, which would hide whether the bad ids log anything.
    g_events.clear();
    // With ids 0 to 2 registered, -1 and 3 are the nearest values outside the list.
    for (int id : {-1, 3, 59, 1 << 30}) manager.ChangeCycle(id);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(manager.GetCurrentCycle(), cycles[0].get());
    EXPECT_TRUE(cycles[0]->IsInitialized());
}

TEST(CycleManager, AnEmptyListIgnoresChanges) {
    CCycleManager manager;
    manager.ChangeCycle(0);
    EXPECT_EQ(manager.GetCurrentCycle(), nullptr);
}

}  // namespace
