/*
 * Translates a type number into a trigger name and fires it once on the character's animation
 * state machine, starting that machine first if needed.
 */
#include "meta/PlayerSkinShop.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationStateMachine.h"

namespace meta {

std::optional<std::string_view> PlayerSkinShop::TriggerFor(int type) {
    switch (type) {
    case 1: return "Show3";
    case 2: return "Stay";
    case 3: return "Show2";
    case 4: return "Show1";
    default: return std::nullopt;
    }
}

void PlayerSkinShop::Start() {
    const auto trigger = TriggerFor(type);
    // The default type 0 has no trigger, so such a component does nothing and logs nothing.
    if (!trigger) return;
    auto* character = _animator.Get();
    if (!character) return;
    auto* machine = character->GetStateMachine();
    if (!machine) machine = character->StartStateMachine();
    // Starting can fail as well; that is logged and the scene carries on.
    if (!machine) {
        engine::Log::Host().error("Skin shop on \"{}\": the character has no animation state machine", GetNode().Name());
        return;
    }
    if (!machine->SetTrigger(*trigger)) {
        engine::Log::Host().error("Skin shop on \"{}\": the character's state machine has no trigger \"{}\"", GetNode().Name(), *trigger);
    }
}

} // namespace meta
