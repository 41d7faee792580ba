/*
 * Runs a batch of tasks on the caller and the workers together. RunAll publishes a batch that
 * lives on its own stack, and both sides take tasks from it through RunNext until none is left.
 * One mutex guards the batch's counters and error, and it is released while a task runs.
 */
#include "engine/core/TaskPool.h"

#include <algorithm>

namespace engine {

struct TaskPool::Batch {
    std::vector<std::function<void()>> tasks;
    std::size_t next = 0;     // the next task nobody has taken
    std::size_t finished = 0; // tasks that have ended
    std::exception_ptr error;
    std::condition_variable done;
};

TaskPool::TaskPool(std::size_t maxWorkers) {
    // hardware_concurrency may report 0, and the unsigned subtraction below would then wrap to a
    // huge count.
    const std::size_t hardware = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    const std::size_t count = std::min(hardware - 1, maxWorkers);
    workers_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

TaskPool::~TaskPool() {
    for (auto& w : workers_) w.request_stop();
    wake_.notify_all();
    workers_.clear(); // joins
}

void TaskPool::RunNext(Batch& batch, std::unique_lock<std::mutex>& lock) {
    const std::size_t index = batch.next++;
    lock.unlock();
    std::exception_ptr error;
    try {
        batch.tasks[index]();
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    if (error && !batch.error) batch.error = error;
    ++batch.finished;
}

void TaskPool::RunAll(std::vector<std::function<void()>> tasks) {
    if (tasks.empty()) return;
    Batch batch;
    batch.tasks = std::move(tasks);
    const std::size_t total = batch.tasks.size();
    std::unique_lock lock(mutex_);
    current_ = &batch;
    wake_.notify_all();
    while (batch.next < total) RunNext(batch, lock);
    // Each task is taken by now, so no worker may find the batch again; those still running keep
    // their reference until the wait ends.
    current_ = nullptr;
    batch.done.wait(lock, [&] { return batch.finished == total; });
    if (batch.error) std::rethrow_exception(batch.error);
}

void TaskPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, stop, [this] { return current_ && current_->next < current_->tasks.size(); });
        if (stop.stop_requested()) return;
        Batch& batch = *current_;
        RunNext(batch, lock);
        // Notified with the lock held, so the caller cannot wake, return and destroy the batch
        // before this call is over.
        if (batch.finished == batch.tasks.size()) batch.done.notify_all();
    }
}

} // namespace engine
