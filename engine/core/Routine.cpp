/*
 * Drives coroutines from a list of wait nodes instead of a thread. Start resumes a routine
 * immediately; when it awaits, the node's Suspend puts itself into the runner's list, and Run
 * later resumes the nodes that report ready. When a top-level routine ends, its final awaiter
 * calls Finished, which records the outcome and destroys the record with its frame. Runner and
 * scope share activeRoot_, which names the routine being resumed, so that a stop request from
 * inside it is put off until it suspends.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace detail {

WaitNode::~WaitNode() {
    // runner is set only while the node is linked; Run and the runner's destructor clear it, so a
    // node that was resumed or outlived the runner skips this.
    if (runner) runner->Remove(this);
}

void WaitNode::Suspend(std::coroutine_handle<> handle, RootRecord* root) {
    handle_ = handle;
    root_ = root;
    runner = root ? root->scope->runner_ : nullptr;
    if (!runner) throw std::logic_error("A routine can only wait while it is run by a component");
    // Waits such as NextFrame compare against this frame, so a wait made in frame 7 cannot end
    // before frame 8.
    registeredFrame = runner->Now().frame;
    runner->Add(this);
}

const FrameTime& WaitNode::Now() const { return runner->Now(); }

} // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // An awaited routine hands control straight to its parent, whose await_resume rethrows any
    // stored error; only a root reports errors to its scope.
    if (promise.continuation) return promise.continuation;
    if (promise.isRoot && promise.root) {
        detail::RootRecord* record = promise.root;
        // Copied out because Finished destroys the promise that holds it.
        std::exception_ptr error = promise.error;
        // May destroy this very frame; it is suspended, so that is allowed.
        record->scope->Finished(record, error);
    }
    return std::noop_coroutine();
}

RoutineRunner::~RoutineRunner() {
    // Nodes live in coroutine frames that may outlast the runner; clearing the link keeps their
    // destructors from calling into it.
    for (auto* node : nodes_) {
        if (node) node->runner = nullptr;
    }
}

void RoutineRunner::Add(detail::WaitNode* node) {
    node->slot_ = nodes_.size();
    nodes_.push_back(node);
}

void RoutineRunner::Remove(detail::WaitNode* node) {
    // The slot is emptied, not erased, because Run may be walking the list by index; Run compacts
    // it afterwards.
    if (node->slot_ < nodes_.size() && nodes_[node->slot_] == node) nodes_[node->slot_] = nullptr;
    node->slot_ = static_cast<std::size_t>(-1);
    node->runner = nullptr;
}

void RoutineRunner::ReportError(std::exception_ptr error) {
    // Only the first error is kept for Run to rethrow; later ones are logged so they are not lost.
    if (!pendingError_) {
        pendingError_ = error;
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Host().error("Routine failed: {}", e.what());
    } catch (...) {
        Log::Host().error("Routine failed with an unknown error");
    }
}

std::size_t RoutineRunner::WaitingCount() const {
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](auto* n) { return n != nullptr; }));
}

std::size_t RoutineRunner::TimedWaitCount() const {
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](auto* n) { return n != nullptr && n->EndsWithTime(); }));
}

std::optional<Ticks> RoutineRunner::RealTicksUntilTimedWake(double timeScale) const {
    std::optional<Ticks> first;
    for (const auto* n : nodes_) {
        if (!n || !n->EndsWithTime()) continue;
        const auto left = n->RealTicksLeft(now_, timeScale);
        // One wait that counts frames rules out skipping altogether. Otherwise the smallest value
        // wins: waits with 500 and 200 ticks left give 200.
        if (!left) return std::nullopt;
        first = first ? std::min(*first, *left) : *left;
    }
    return first;
}

void RoutineRunner::Run() {
    // A routine that calls Run while being resumed by it gets no nested pass.
    if (running_) return;
    running_ = true;
    // Nodes added during the loop land at or beyond count, so they wait for the next call.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::WaitNode* node = nodes_[i];
        if (!node || !node->IsReady(now_)) continue;
        // IsReady may have run code that removed this node.
        if (nodes_[i] != node) continue;
        // Unlinked before resuming, since the resumed coroutine may destroy the node, or suspend
        // again and add new ones.
        nodes_[i] = nullptr;
        node->slot_ = static_cast<std::size_t>(-1);
        node->runner = nullptr;
        detail::RootRecord* root = node->root_;
        // The shared status outlives the record, which the resume may free. Below, done means that
        // Finished has already destroyed the record, so root must not be used then.
        auto status = root ? root->status : nullptr;
        activeRoot_ = root;
        node->handle_.resume();
        activeRoot_ = nullptr;
        // A routine that stopped itself is destroyed now that it is suspended again.
        if (status && status->cancelled && !status->done && root) {
            root->scope->DestroyRecord(root);
        }
    }
    // Drop the empty slots and renumber the rest.
    std::size_t out = 0;
    // Covers nodes added during the pass too. For example, [A, null, C] becomes [A, C] and C's
    // slot changes from 2 to 1, which Remove relies on.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]) {
            nodes_[i]->slot_ = out;
            nodes_[out++] = nodes_[i];
        }
    }
    nodes_.resize(out);
    // Cleared before the rethrow, so a failed routine does not block the next Run.
    running_ = false;
    if (pendingError_) {
        auto error = std::exchange(pendingError_, nullptr);
        std::rethrow_exception(error);
    }
}

RoutineScope::~RoutineScope() { StopAll(); }

RoutineHandle RoutineScope::Start(Routine routine) {
    if (!routine.Valid()) return {};
    auto record = std::make_unique<detail::RootRecord>();
    record->scope = this;
    record->task = std::move(routine);
    auto& promise = record->task.handle_.promise();
    // The root must be set before the first resume: Suspend finds the runner through it, and
    // awaited routines inherit it.
    promise.root = record.get();
    promise.isRoot = true;
    detail::RootRecord* raw = record.get();
    // Taken before resuming, because a routine that ends without waiting has lost its record by
    // the time resume returns.
    RoutineHandle handle(record->status, alive_, this);
    roots_.push_back(std::move(record));

    // Start may be called from inside another routine, so the outer values are restored
    // afterwards.
    auto* previousStarting = starting_;
    auto* previousActive = runner_->activeRoot_;
    starting_ = raw;
    runner_->activeRoot_ = raw;
    auto status = raw->status;
    raw->task.handle_.resume();
    runner_->activeRoot_ = previousActive;
    starting_ = previousStarting;
    if (status->cancelled && !status->done) DestroyRecord(raw);
    // An error in the first step reaches the caller of Start; errors in later steps go through the
    // runner.
    if (startError_) std::rethrow_exception(std::exchange(startError_, nullptr));
    return handle;
}

void RoutineScope::Finished(detail::RootRecord* record, std::exception_ptr error) {
    // Set before the record goes, so that Start and Run, which hold the status, do not destroy it
    // a second time.
    record->status->done = true;
    if (error) {
        if (starting_ == record) startError_ = error;
        else runner_->ReportError(error);
    }
    DestroyRecord(record);
}

void RoutineScope::DestroyRecord(detail::RootRecord* record) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [record](const auto& r) { return r.get() == record; });
    if (it == roots_.end()) return;
    std::unique_ptr<detail::RootRecord> owned = std::move(*it);
    roots_.erase(it);
    // Destroying the frame may run destructors that touch this scope; the record is out of the list already.
}

void RoutineScope::Stop(const RoutineHandle& handle) {
    // The alive token catches a handle from an earlier scope that happened to occupy the same
    // address.
    if (handle.scope_ != this || handle.scopeAlive_.expired()) return;
    auto status = handle.status_.lock();
    if (!status || status->done || status->cancelled) return;
    status->cancelled = true;
    for (auto& r : roots_) {
        if (r->status == status) {
            // A routine that is running right now is destroyed once it suspends.
            if (runner_->activeRoot_ == r.get() || starting_ == r.get()) return;
            DestroyRecord(r.get());
            return;
        }
    }
}

void RoutineScope::StopAll() {
    // Frames are moved here and destroyed only after the loop, so destructors that call back into
    // the scope do not disturb the iteration.
    std::list<std::unique_ptr<detail::RootRecord>> running;
    for (auto& r : roots_) {
        if (runner_->activeRoot_ == r.get() || starting_ == r.get()) {
            r->status->cancelled = true; // destroyed when it suspends
        }
    }
    for (auto it = roots_.begin(); it != roots_.end();) {
        if ((*it)->status->cancelled && (runner_->activeRoot_ == it->get() || starting_ == it->get())) {
            ++it;
            continue;
        }
        (*it)->status->cancelled = true;
        running.push_back(std::move(*it));
        it = roots_.erase(it);
    }
    running.clear();
}

} // namespace engine
