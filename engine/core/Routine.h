#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class RoutineRunner;
class RoutineScope;
class Routine;

namespace detail {

struct RootRecord;

// Something a suspended routine waits on. It links itself into the runner while
// it waits and unlinks in its destructor, so a destroyed routine is never resumed.
class WaitNode {
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode();

    // Asked once per frame, in the routine phase, until it answers true.
    virtual bool IsReady(const FrameTime& now) = 0;
    // True for waits that end by time passing alone (frames, durations), false
    // for waits on a condition or a callback, which end when something else acts.
    virtual bool EndsWithTime() const { return false; }
    // For a wait that ends by time alone: the unscaled time that must still
    // pass before it ends, at the given time scale (the largest value when it
    // cannot end while the game clock stands still); nullopt for a wait that
    // goes on by frames, which must see every frame.
    virtual std::optional<Ticks> RealTicksLeft(const FrameTime& now, double timeScale) const {
        (void)now;
        (void)timeScale;
        return std::nullopt;
    }

protected:
    void Suspend(std::coroutine_handle<> handle, RootRecord* root);
    const FrameTime& Now() const;
    std::int64_t registeredFrame = 0;
    RoutineRunner* runner = nullptr;

private:
    friend class engine::RoutineRunner;
    std::coroutine_handle<> handle_;
    RootRecord* root_ = nullptr;
    std::size_t slot_ = static_cast<std::size_t>(-1);
};

struct RoutineStatus {
    bool done = false;
    bool cancelled = false;
};

} // namespace detail

// A resumable routine: a lazy, move-only coroutine. It starts when a component
// runs it (Component::StartRoutine) or when another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        detail::RootRecord* root = nullptr; // the top-level routine this frame runs under
        bool isRoot = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inline (symmetric transfer) until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        handle_.promise().continuation = parent;
        handle_.promise().root = parent.promise().root;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class RoutineScope;
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// A weak handle to a started routine: tells whether it still runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineStatus> status, std::weak_ptr<void> scopeAlive, RoutineScope* scope)
        : status_(std::move(status)), scopeAlive_(std::move(scopeAlive)), scope_(scope) {}

    bool IsRunning() const {
        auto s = status_.lock();
        return s && !s->done && !s->cancelled;
    }
    bool Empty() const { return status_.expired() && !scope_; }

    // co_await handle: resumes once the routine has ended or was stopped.
    struct Awaiter : detail::WaitNode {
        explicit Awaiter(std::weak_ptr<detail::RoutineStatus> s) : status(std::move(s)) {}
        std::weak_ptr<detail::RoutineStatus> status;
        bool Finished() const {
            auto s = status.lock();
            return !s || s->done || s->cancelled;
        }
        bool await_ready() const { return Finished(); }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h) { Suspend(h, h.promise().root); }
        void await_resume() const {}
        bool IsReady(const FrameTime&) override { return Finished(); }
    };
    Awaiter operator co_await() const { return Awaiter(status_); }

private:
    friend class RoutineScope;
    std::weak_ptr<detail::RoutineStatus> status_;
    std::weak_ptr<void> scopeAlive_;
    RoutineScope* scope_ = nullptr;
};

// Resumes waiting routines once per frame. Waits registered while it runs are
// first looked at in the next frame.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    void SetTime(const FrameTime& now) { now_ = now; }
    const FrameTime& Now() const { return now_; }

    // Resumes every ready wait that was registered before this call. An error
    // escaping a routine is rethrown once all ready routines had their turn.
    void Run();

    std::size_t WaitingCount() const;
    // Waiting routines that go on by time passing alone; a driver that steps
    // frames until the game waits for the player runs until this is zero.
    std::size_t TimedWaitCount() const;
    // The unscaled time that may pass before the first timed wait ends, at the
    // given time scale: what a driver may skip in one step when nothing else
    // moves. Nullopt when no routine waits on time, or one goes on by frames.
    std::optional<Ticks> RealTicksUntilTimedWake(double timeScale) const;

private:
    friend class detail::WaitNode;
    friend class RoutineScope;
    void Add(detail::WaitNode* node);
    void Remove(detail::WaitNode* node);
    void ReportError(std::exception_ptr error);

    std::vector<detail::WaitNode*> nodes_;
    FrameTime now_{};
    detail::RootRecord* activeRoot_ = nullptr;
    std::exception_ptr pendingError_;
    bool running_ = false;
};

// Owns the routines of one component. Destroying the scope (or StopAll) destroys
// their frames; nothing of them runs again.
class RoutineScope {
public:
    explicit RoutineScope(RoutineRunner& runner) : runner_(&runner), alive_(std::make_shared<int>(0)) {}
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;
    ~RoutineScope();

    // Runs the routine at once up to its first wait; later steps run in the frame loop.
    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll();
    std::size_t RunningCount() const { return roots_.size(); }
    RoutineRunner& Runner() const { return *runner_; }

private:
    friend struct detail::RootRecord;
    friend class detail::WaitNode;
    friend class RoutineRunner;
    friend struct Routine::promise_type::FinalAwaiter;
    void Finished(detail::RootRecord* record, std::exception_ptr error);
    void DestroyRecord(detail::RootRecord* record);

    RoutineRunner* runner_;
    std::list<std::unique_ptr<detail::RootRecord>> roots_;
    std::shared_ptr<int> alive_;
    detail::RootRecord* starting_ = nullptr;
    std::exception_ptr startError_;
};

namespace detail {
struct RootRecord {
    Routine task;
    std::shared_ptr<RoutineStatus> status = std::make_shared<RoutineStatus>();
    RoutineScope* scope = nullptr;
    bool finishing = false;
};
} // namespace detail

// ---- What a routine can wait for -------------------------------------------------

// Resumes in the next frame.
struct NextFrame : detail::WaitNode {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { Suspend(h, h.promise().root); }
    void await_resume() const noexcept {}
    bool IsReady(const FrameTime& now) override { return now.frame > registeredFrame; }
    bool EndsWithTime() const override { return true; }
};

// Resumes in the first later frame at which this much scaled game time has passed.
struct WaitSeconds : detail::WaitNode {
    explicit WaitSeconds(double seconds) : duration(SecondsToTicks(seconds)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Suspend(h, h.promise().root);
        deadline = Now().gameTime + duration;
    }
    void await_resume() const noexcept {}
    bool IsReady(const FrameTime& now) override { return now.frame > registeredFrame && now.gameTime >= deadline; }
    bool EndsWithTime() const override { return true; }
    std::optional<Ticks> RealTicksLeft(const FrameTime& now, double timeScale) const override {
        if (!(timeScale > 0)) return std::numeric_limits<Ticks>::max();
        // Rounded down: a driver that skips time stops short of the end, never past it.
        return static_cast<Ticks>(std::floor(static_cast<double>(std::max<Ticks>(0, deadline - now.gameTime)) / timeScale));
    }
    Ticks duration;
    Ticks deadline = 0;
};

// The same on the unscaled clock: it runs while the game is paused.
struct WaitRealSeconds : detail::WaitNode {
    explicit WaitRealSeconds(double seconds) : duration(SecondsToTicks(seconds)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Suspend(h, h.promise().root);
        deadline = Now().realTime + duration;
    }
    void await_resume() const noexcept {}
    bool IsReady(const FrameTime& now) override { return now.frame > registeredFrame && now.realTime >= deadline; }
    bool EndsWithTime() const override { return true; }
    std::optional<Ticks> RealTicksLeft(const FrameTime& now, double) const override { return std::max<Ticks>(0, deadline - now.realTime); }
    Ticks duration;
    Ticks deadline = 0;
};

// The callables given to the waits below must be named objects, not temporaries
// made in the co_await expression: the compiler this game is built with
// destroys such a temporary twice (a lambda capturing a shared_ptr then
// releases it twice). The deleted overloads turn that mistake into a compile error:
//     auto resolved = [request] { return request->IsResolved(); };
//     co_await WaitUntil(resolved);

// Goes on at once when the condition already holds, else in the first frame it holds.
struct WaitUntil : detail::WaitNode {
    template <class F>
        requires std::is_lvalue_reference_v<F&&>
    explicit WaitUntil(F&& condition) : predicate(condition) {}
    template <class F>
        requires(!std::is_lvalue_reference_v<F &&>)
    explicit WaitUntil(F&&) = delete;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { Suspend(h, h.promise().root); }
    void await_resume() const noexcept {}
    bool IsReady(const FrameTime&) override { return predicate(); }
    std::function<bool()> predicate;
};

// Waits until a callback handed to `starter` is called; resumes at the first
// routine step after that call, never inside it.
struct WaitForCallback : detail::WaitNode {
    template <class F>
        requires std::is_lvalue_reference_v<F&&>
    explicit WaitForCallback(F&& starter_) : starter(starter_) {}
    template <class F>
        requires(!std::is_lvalue_reference_v<F &&>)
    explicit WaitForCallback(F&&) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Suspend(h, h.promise().root);
        auto flag = fired;
        starter([flag] { *flag = true; });
    }
    void await_resume() const noexcept {}
    bool IsReady(const FrameTime&) override { return *fired; }
    std::function<void(std::function<void()>)> starter;
    std::shared_ptr<bool> fired = std::make_shared<bool>(false);
};

// A sequence that someone steps by hand, one step per call; Step answers
// whether more steps follow.
class IStepSequence {
public:
    virtual ~IStepSequence() = default;
    virtual bool Step() = 0;
};

// Steps the sequence at once and then once per frame until it reports its end.
struct StepEachFrame : detail::WaitNode {
    explicit StepEachFrame(std::shared_ptr<IStepSequence> seq) : sequence(std::move(seq)) {}
    bool await_ready() { return !sequence || !sequence->Step(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { Suspend(h, h.promise().root); }
    void await_resume() const noexcept {}
    bool IsReady(const FrameTime& now) override { return now.frame > registeredFrame && !sequence->Step(); }
    bool EndsWithTime() const override { return true; }
    std::shared_ptr<IStepSequence> sequence;
};

} // namespace engine
