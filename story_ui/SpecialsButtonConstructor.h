#pragma once

#include "engine/core/Component.h"
#include "story/OutcomeConfig.h"
#include "story_ui/IButtonConstructor.h"

#include <memory>
#include <string>

namespace engine {
class ISettingsStore;
}

namespace story_ui {

// Dresses choice buttons by their outcome. A one-time special looks special
// until the player has taken it once; from then on it looks like a good
// option. Taking it is stored per level, choice and button.
class SpecialsButtonConstructor : public engine::Component, public IButtonConstructor {
public:
    static constexpr const char* BUY_CHOICE_KEY = "BuyChoice_{0}_{1}_{2}_{3}";

    story::OutcomeConfig m_config;

    void Inject(const engine::Container& container) override;
    void PrepareButton(ChoiceButton& button, ButtonConstructionData data) override;

    // "BuyChoice_" story name, level index, choice index and button index.
    static std::string BuyChoiceKey(story::LevelID level, int choiceIndex, int buttonIndex);

private:
    std::shared_ptr<engine::ISettingsStore> store;
};

} // namespace story_ui
