#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>

namespace engine::skeleton {
class AnimatedSkeleton;
}

namespace regional {

// Raises a scene event when the skeletal animation fires an event of the given name.
class SkeletonEventCallbacks : public engine::Component {
public:
    engine::Ref<engine::skeleton::AnimatedSkeleton> m_animation;
    std::string m_eventName;
    engine::Event<> m_onEvent;

protected:
    void Start() override;

private:
    engine::Subscription subscription;
};

} // namespace regional
