/*
 * Checks version numbers and the upgrade step that runs at the start of the game. The manager
 * compares the version in the store with the current one and calls one handler method when they
 * differ, or none when they match, then stores the current version. A handler that records its
 * calls shows which path was taken. If the handler throws, the stored version stays, so the next
 * start tries again.
 */
#include "progress/UpgradeManager.h"
#include "progress/VersionCode.h"

#include "engine/store/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using app::UpgradeManager;
using app::VersionCode;

TEST(VersionCode, ParsesAndOrdersThreeParts) {
    struct Case {
        const char* text;
        VersionCode parsed;
    };
    // Missing parts count as 0, parts after the third are dropped, and a part that is no number
    // reads as 0 without spoiling the others: "x.7.1" gives 0, 7, 1.
    for (const auto& c : std::vector<Case>{{"1.1.5", {1, 1, 5}},
                                           {"2.5", {2, 5, 0}},
                                           {"3", {3, 0, 0}},
                                           {"1.2.3.4", {1, 2, 3}},
                                           {"x.7.1", {0, 7, 1}},
                                           {"release", {0, 0, 0}},
                                           {"", {0, 0, 0}}}) {
        EXPECT_EQ(VersionCode(c.text), c.parsed) << c.text;
    }
    EXPECT_EQ(VersionCode(1, 1, 5).ToString(), "1.1.5");
    // Parts compare as numbers, not as text, where "10" would sort before "9".
    EXPECT_GT(VersionCode(1, 10, 0), VersionCode(1, 9, 9));
    EXPECT_LT(VersionCode(1, 0, 2), VersionCode(1, 0, 3));
    EXPECT_EQ(VersionCode(2, 0, 0).CompareTo(VersionCode(1, 99, 99)), 1);
    EXPECT_EQ(VersionCode(1, 2, 3).CompareTo(VersionCode(1, 2, 3)), 0);
    // Worked out: 397 ^ 2 is 399, 399 * 397 is 158403, and ^ 3 makes 158400.
    EXPECT_EQ(VersionCode(1, 2, 3).HashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
    // The second product, about 15.7 billion, exceeds 32 bits. The expected value is computed
    // unsigned, where wrapping is defined, and cast to signed at the end.
    EXPECT_EQ(VersionCode(100000, 100000, 1).HashCode(), static_cast<std::int32_t>(((100000u * 397u) ^ 100000u) * 397u ^ 1u));
}

namespace {

// Records what the manager asked of it.
struct RecordingHandler : app::IUpgradeHandler {
    std::vector<std::string> calls;
    // The answer to FindPlayerTrace, which picks between a create and an ancient upgrade when no
    // usable version is stored.
    bool trace = false;
    bool fail = false;
    void OnUpgrade(VersionCode from, VersionCode to) override {
        calls.push_back("upgrade " + from.ToString() + " " + to.ToString());
        // Thrown after the call is recorded, so failed attempts appear in the list too.
        if (fail) throw std::runtime_error("disk full");
    }
    void OnCreate(VersionCode to) override { calls.push_back("create " + to.ToString()); }
    bool FindPlayerTrace() override { return trace; }
    void OnAncientUpgrade(VersionCode to) override { calls.push_back("ancient " + to.ToString()); }
};

} // namespace

TEST(UpgradeManager, CallsTheHandlerOncePerChangeOfVersion) {
    struct Case {
        const char* stored; // nullptr: nothing stored
        bool trace;
        std::vector<std::string> calls;
    };
    // "0.0.0" and "no number" both parse to 0.0.0 and are handled like an empty store. A stored
    // version above the current one, 1.3.0 against 1.2.0, also goes through OnUpgrade, so a
    // handler can be given a from that is higher than to.
    for (const auto& c : std::vector<Case>{{nullptr, false, {"create 1.2.0"}},
                                           {nullptr, true, {"ancient 1.2.0"}},
                                           {"0.0.0", false, {"create 1.2.0"}},
                                           {"no number", true, {"ancient 1.2.0"}},
                                           {"1.2.0", false, {}},
                                           {"1.0.2", false, {"upgrade 1.0.2 1.2.0"}},
                                           {"1.3.0", false, {"upgrade 1.3.0 1.2.0"}}}) {
        engine::MemorySettingsStore store;
        if (c.stored) store.SetString("AppVersion", c.stored);
        RecordingHandler handler;
        handler.trace = c.trace;
        EXPECT_TRUE(UpgradeManager::CheckAndUpgrade(handler, store, VersionCode(1, 2, 0)));
        EXPECT_EQ(handler.calls, c.calls) << (c.stored ? c.stored : "none");
        EXPECT_EQ(store.GetString("AppVersion"), "1.2.0");
        // The next start of the same version changes nothing.
        handler.calls.clear();
        UpgradeManager::CheckAndUpgrade(handler, store, VersionCode(1, 2, 0));
        EXPECT_TRUE(handler.calls.empty());
    }
}

// The exception does not leave CheckAndUpgrade; it comes back as false.
TEST(UpgradeManager, AFailedUpgradeKeepsTheStoredVersionForTheNextStart) {
    engine::MemorySettingsStore store;
    store.SetString("AppVersion", "1.0.2");
    RecordingHandler handler;
    handler.fail = true;
    EXPECT_FALSE(UpgradeManager::CheckAndUpgrade(handler, store, VersionCode(1, 2, 0)));
    EXPECT_EQ(store.GetString("AppVersion"), "1.0.2");
    handler.fail = false;
    EXPECT_TRUE(UpgradeManager::CheckAndUpgrade(handler, store, VersionCode(1, 2, 0)));
    // The second attempt gets the same pair of versions, so an upgrade must cope with being run
    // again after it failed part of the way.
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"upgrade 1.0.2 1.2.0", "upgrade 1.0.2 1.2.0"}));
    EXPECT_EQ(store.GetString("AppVersion"), "1.2.0");
}

// The comparison is strict: a current version of 1.1.5 itself would fail.
TEST(UpgradeManager, TheGameKnowsItsVersion) { EXPECT_GT(UpgradeManager::CurrentVersion(), VersionCode(1, 1, 5)); }
