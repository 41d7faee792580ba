/*
 * Checks that RunAll runs each task once, returns only when the whole batch has ended and passes
 * on a task's error. Tasks write to the test's locals by reference, which relies on RunAll not
 * returning early.
 */
#include "engine/core/TaskPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using engine::TaskPool;

TEST(TaskPool, RunsEveryTaskOnceAndReturnsWhenAllHaveEnded) {
    for (std::size_t workers : {0u, 1u, 3u}) {
        TaskPool pool(workers);
        // The pool may start fewer workers than asked for. With none at all, RunAll still has to
        // finish the batch.
        EXPECT_LE(pool.WorkerCount(), workers);
        for (int round = 0; round < 50; ++round) {
            std::vector<int> hits(7, 0);
            std::vector<std::function<void()>> tasks;
            for (std::size_t i = 0; i < hits.size(); ++i) tasks.emplace_back([&hits, i] { ++hits[i]; });
            pool.RunAll(std::move(tasks));
            for (int h : hits) ASSERT_EQ(h, 1) << workers << " workers, round " << round;
        }
    }
}

TEST(TaskPool, TheFirstErrorIsRethrownAfterTheOthersEnded) {
    TaskPool pool(2);
    std::atomic<int> ended = 0;
    std::vector<std::function<void()>> tasks{[&] { ++ended; }, [] { throw std::runtime_error("bad image"); }, [&] { ++ended; }};
    EXPECT_THROW(pool.RunAll(std::move(tasks)), std::runtime_error);
    EXPECT_EQ(ended, 2);
    // The pool is still usable.
    bool ran = false;
    pool.RunAll({[&] { ran = true; }});
    EXPECT_TRUE(ran);
}

TEST(TaskPool, WorkersShareTheWorkWhenTheMachineHasThem) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one hardware thread";
    TaskPool pool(1);
    // Must be an ASSERT: without a worker the first task would spin forever. With one, the calling
    // thread has to run the other task.
    ASSERT_EQ(pool.WorkerCount(), 1u);
    // Two tasks that each wait for the other can only end when they run at once.
    std::atomic<int> arrived = 0;
    auto meet = [&] {
        ++arrived;
        while (arrived < 2) std::this_thread::yield();
    };
    pool.RunAll({meet, meet});
    EXPECT_EQ(arrived, 2);
}
