#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <optional>
#include <string_view>

namespace engine::skeleton {
class AnimatedSkeleton;
}

namespace meta {

// Shows a character off in one of four ways: when it first runs it fires
// one trigger of the character's animation state machine, chosen by `type`
// (see TriggerFor). The machine is started when it is not running yet.
class PlayerSkinShop : public engine::Component {
public:
    int type = 0;
    // The character whose animation state machine is fired.
    engine::Ref<engine::skeleton::AnimatedSkeleton> _animator;

    // 1 "Show3", 2 "Stay", 3 "Show2", 4 "Show1"; none for any other type.
    static std::optional<std::string_view> TriggerFor(int type);

protected:
    void Start() override;
};

} // namespace meta
