#pragma once

#include "playback/BasePage.h"
#include "playback/ChoiceOption.h"

#include <memory>
#include <vector>

namespace story {

// A page with a question: an intro, the options (each with its cutscene) and an outro.
class ChoicePage : public BasePage {
public:
    std::shared_ptr<engine::timeline::TimelineAsset> m_intro;
    std::shared_ptr<engine::timeline::TimelineAsset> m_outro;
    std::vector<std::shared_ptr<ChoiceOption>> m_choiceOptions;

    void Init(const Level& parent, std::shared_ptr<engine::timeline::TimelineAsset> intro,
              std::shared_ptr<engine::timeline::TimelineAsset> outro) {
        BasePage::Init(parent);
        m_intro = std::move(intro);
        m_outro = std::move(outro);
    }
    bool InterstitialAfterPage() const override { return true; }
    std::shared_ptr<ChoiceOption> GoodOption() const { return OptionOfType(OutcomeType::Good); }
    std::shared_ptr<ChoiceOption> OptionOfType(OutcomeType type) const;
    engine::Routine Read(LevelContext& context) override;

    // The outcome shows this long before the end of the picked option's cutscene.
    static constexpr double OUTCOME_BEFORE_END = 1.5;
};

} // namespace story
