#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "story/OutcomeConfig.h"
#include "playback/IChoiceMaker.h"
#include "playback/IMakeChoices.h"

#include <functional>
#include <memory>
#include <vector>

namespace app {
class ILevelState;
}
namespace engine::ui {
class HorizontalLayoutGroup;
}

namespace monetisation {
class RegionalEdition;
}

namespace story_ui {

class ChoiceButton;
class IButtonConstructor;

// The buttons of a story choice: laid out by the option count, dressed by the
// button constructor on the same object, the first pick reported, the outcome
// revealed on the picked button, then all hidden. While a choice is open the
// header's tips button picks its good option.
class ChoiceUI : public engine::Component, public story::IChoiceMaker, public story::IMakeChoices {
public:
    std::vector<engine::Ref<ChoiceButton>> m_buttons;
    story::OutcomeConfig m_config;
    engine::Ref<engine::ui::HorizontalLayoutGroup> m_layout;
    // Entry n - 1 is the spacing for n options.
    std::vector<float> m_spacings;

    void Inject(const engine::Container& container) override;

    void PresentChoice(const std::vector<story::Option>& options, int choiceIndex, std::function<void(int)> callback) override;
    void ShowOutcomeAndHide(int index, story::OutcomeType type, float time, std::function<void()> callback) override;
    void HideInstant() override;

    // The same buttons for page-based levels.
    void AskForChoice(const std::vector<std::shared_ptr<story::ChoiceOption>>& options, std::function<void(int)> callback) override;
    void ShowOutcome(int index, story::OutcomeType type, std::function<void()> callback) override;
    void HideChoices(std::function<void()> callback) override;

protected:
    void Awake() override;

private:
    void StopAnimation();

    std::shared_ptr<app::ILevelState> levelState;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    engine::Ref<IButtonConstructor> buttonConstructor;
    engine::tween::Tween animation;
};

} // namespace story_ui
