/*
 * Steps a bare engine by fixed amounts and checks when callbacks posted to a FrameCallbackQueue
 * run. Post only stores a callback with its delay in seconds; engine.Step makes the due ones run.
 * The queue is constructed on the engine, so each test creates the engine first.
 */
#include "platform/FrameCallbackQueue.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::FrameCallbackQueue;

TEST(FrameCallbackQueue, RunsOnLaterFramesByDueTimeThenPostingOrder) {
    engine::Engine engine;
    FrameCallbackQueue queue(engine);
    std::vector<std::string> log;
    queue.Post(0.5, [&] { log.push_back("b@0.5"); });
    queue.Post(0.25, [&] { log.push_back("a@0.25"); });
    queue.Post(0.5, [&] { log.push_back("c@0.5"); });
    queue.Post(0, [&] {
        log.push_back("now");
        // Posted during a run: never in the same frame, even when already due.
        queue.Post(0, [&] { log.push_back("chained"); });
    });
    EXPECT_TRUE(log.empty());

    engine.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a@0.25"}));
    engine.Step(0.25);
    // "chained" was posted at 0.25 s with no delay, so it is due at 0.25 and sorts ahead of the
    // two due at 0.5, which keep their posting order.
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a@0.25", "chained", "b@0.5", "c@0.5"}));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(FrameCallbackQueue, WaitsOnRealTimeWhileTheGameIsPaused) {
    engine::Engine engine;
    FrameCallbackQueue queue(engine);
    engine.SetTimeScale(0);
    int runs = 0;
    queue.Post(1.0, [&] { ++runs; });
    engine.Step(0.75);
    EXPECT_EQ(runs, 0);
    engine.Step(0.25);
    EXPECT_EQ(runs, 1);
}

TEST(FrameCallbackQueue, DropsPendingCallbacksWhenDestroyedEvenFromACallback) {
    engine::Engine engine;
    auto queue = std::make_unique<FrameCallbackQueue>(engine);
    auto guard = std::make_shared<int>(0);
    int runs = 0;
    queue->Post(0, [&] {
        ++runs;
        queue.reset();
    });
    // guard is captured by copy, so its count can drop back to 1 only once the stored callback
    // itself is destroyed.
    queue->Post(0, [&, guard] { ++runs; });
    engine.Step(0.25);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(guard.use_count(), 1); // the second callback was released, not run
    engine.Step(0.25);
    EXPECT_EQ(runs, 1);
}
