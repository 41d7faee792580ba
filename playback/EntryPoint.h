#pragma once

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/timeline/INotificationReceiver.h"
#include "playback/IScenario.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine::timeline {
class INotification;
}

namespace story {

// Hands each notification of a timeline level to the scenario registered for
// its exact type; ignores notifications without one. Scenarios emit follow-up
// notifications through it, at once or after a delay of game time.
class EntryPoint : public engine::timeline::INotificationReceiver, public std::enable_shared_from_this<EntryPoint> {
public:
    explicit EntryPoint(engine::Component& routineOwner) : routineOwner(&routineOwner), ownerRef(&routineOwner) {}
    EntryPoint(const EntryPoint&) = delete;
    EntryPoint& operator=(const EntryPoint&) = delete;
    ~EntryPoint() override;

    template <class T>
    void AddScenario(std::shared_ptr<IScenario<T>> scenario) {
        const std::type_index type(typeid(T));
        if (scenarios.count(type)) throw engine::DuplicateKeyError(engine::detail::TypeName(typeid(T)));
        scenarios.emplace(type, [scenario](engine::timeline::INotification& n, EntryPoint& input) {
            scenario->OnNotify(static_cast<T&>(n), input);
        });
    }

    void OnNotify(engine::timeline::TimelinePlayer& origin, engine::timeline::Marker& marker, engine::Object* context) override;
    void Dispatch(engine::timeline::INotification& notification);
    // Dispatches after `time` seconds of game time, never within this call; in
    // the order the delays end. Dropped with the routine owner.
    void Chain(std::shared_ptr<engine::timeline::INotification> notification, float time);
    void ChainImmediate(std::shared_ptr<engine::timeline::INotification> notification);
    std::size_t PendingCount() const { return pending.size(); }

private:
    engine::Routine RunChains();
    struct Pending {
        engine::Ticks due;
        std::uint64_t order;
        std::shared_ptr<engine::timeline::INotification> notification;
    };

    engine::Component* routineOwner;
    engine::Ref<engine::Component> ownerRef;
    std::map<std::type_index, std::function<void(engine::timeline::INotification&, EntryPoint&)>> scenarios;
    std::vector<Pending> pending;
    std::uint64_t nextOrder = 0;
    engine::RoutineHandle chainRoutine;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace story
