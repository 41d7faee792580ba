/*
 * Prepares a choice button: picks the style for its outcome and connects its click to the caller's
 * callback. A one-time special is looked up in the settings store first, which decides its style
 * and whether the click must be recorded.
 */
#include "story_ui/SpecialsButtonConstructor.h"

#include "engine/di/Container.h"
#include "engine/store/SettingsStore.h"
#include "story/Story.h"
#include "story_ui/ChoiceButton.h"

namespace story_ui {

void SpecialsButtonConstructor::Inject(const engine::Container& container) { store = container.Resolve<engine::ISettingsStore>(); }

// Choice 1, button 2 of the level with index 4 gives "BuyChoice_", the story name, then "_4_1_2".
// Changing the format would forget what players have already taken.
std::string SpecialsButtonConstructor::BuyChoiceKey(story::LevelID level, int choiceIndex, int buttonIndex) {
    return "BuyChoice_" + std::string(story::ToString(level.Story())) + "_" + std::to_string(level.Index()) + "_" +
           std::to_string(choiceIndex) + "_" + std::to_string(buttonIndex);
}

void SpecialsButtonConstructor::PrepareButton(ChoiceButton& button, ButtonConstructionData data) {
    if (data.Type == story::OutcomeType::OneTimeSpecial) {
        const std::string key = BuyChoiceKey(data.Level, data.ChoiceIndex, data.Index);
        if (store->GetInt(key, 0) != 0) {
            data.Type = story::OutcomeType::Good;
        } else {
            data.Type = story::OutcomeType::Special;
            auto store_ = store;
            data.Callback = [inner = std::move(data.Callback), store_, key, own = data.Index](int index) {
                // The caller's callback runs first, then the choice is stored, and only for this
                // button's own index.
                if (inner) inner(index);
                if (index == own) store_->SetInt(key, 1);
            };
        }
    }
    button.Index(data.Index);
    button.Icon(data.Option.Icon());
    // Taken after the wrapping above, so the click reaches the version that stores the choice.
    auto callback = std::move(data.Callback);
    button.Selected.Subscribe([callback](int index) {
        if (callback) callback(index);
    }).Release();
    button.PrepareStyle(m_config.GetStyle(data.Type));
}

} // namespace story_ui
