#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/Story.h"

#include <memory>

namespace app {
class ILevelState;
}

namespace regional {

// Raises its scene event when it is created during a level of the given story line.
class StoryDependant : public engine::Component {
public:
    story::Story m_story = story::Story::None;
    engine::Event<> m_action;

    void Inject(const engine::Container& container) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<app::ILevelState> state;
};

} // namespace regional
