#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small set of worker threads that live as long as their owner, for work
// that splits into a few independent pieces (decoding the images of a page).
// Starting threads per call would cost more than the pieces themselves.
// The calling thread takes part, so a pool without workers runs everything
// in order on the caller; a one- or two-core machine gets few or no workers.
class TaskPool {
public:
    // Workers: hardware threads − 1, at most `maxWorkers`.
    explicit TaskPool(std::size_t maxWorkers = 3);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    std::size_t WorkerCount() const { return workers_.size(); }

    // Runs every task and returns when all have ended. The first error a task
    // throws is rethrown here once the others are done. Tasks must not call
    // RunAll of the same pool.
    void RunAll(std::vector<std::function<void()>> tasks);

private:
    struct Batch;
    void Work(std::stop_token stop);
    // Takes the batch's next task and runs it with the lock released.
    static void RunNext(Batch& batch, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    Batch* current_ = nullptr;
    std::vector<std::jthread> workers_;
};

} // namespace engine
