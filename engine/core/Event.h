#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct SlotBase {
    bool connected = true;
};

struct EventCore {
    virtual ~EventCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};

} // namespace detail

// A connection to an event. Move-only; disconnects when destroyed or reset.
// The event and the subscription share a control block, so either may die first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = core_.lock()) core->Disconnect(id_);
        core_.reset();
        id_ = 0;
    }
    // Leaves the handler connected for the life of the event.
    void Release() {
        core_.reset();
        id_ = 0;
    }
    bool IsConnected() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

// An ordered list of callbacks. Raising runs over a snapshot: a handler removed
// during a raise never runs again, one added during a raise runs from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++core_->nextId;
        slot->handler = std::move(handler);
        core_->slots.push_back(slot);
        return Subscription(core_, slot->id);
    }

    void Raise(Args... args) const {
        if (core_->slots.empty()) return;
        auto snapshot = core_->slots;
        for (auto& slot : snapshot) {
            if (slot->connected) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return core_->slots.size(); }
    bool Empty() const { return core_->slots.empty(); }
    void Clear() {
        for (auto& slot : core_->slots) slot->connected = false;
        core_->slots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        std::uint64_t id = 0;
        Handler handler;
    };
    struct Core : detail::EventCore {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        void Disconnect(std::uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->connected = false;
                    slots.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<Core> core_;
};

// Holds any number of subscriptions and drops them together.
class SubscriptionBag {
public:
    void Add(Subscription s) { items_.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { items_.clear(); }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

} // namespace engine
