/*
 * Plays a question page as a coroutine: intro, choice, the picked option's cutscene, then the
 * outro or the failure path by outcome type. Each co_await holds back the steps after it.
 */
#include "playback/ChoicePage.h"

#include "playback/LevelContext.h"

namespace story {

std::shared_ptr<ChoiceOption> ChoicePage::OptionOfType(OutcomeType type) const {
    for (const auto& option : m_choiceOptions) {
        if (option && option->Type() == type) return option;
    }
    return nullptr;
}

engine::Routine ChoicePage::Read(LevelContext& context) {
    co_await context.PlayCutscene(m_intro);
    co_await context.AskForChoices(m_choiceOptions);
    const auto picked = context.CurrentChoice();
    // A weak reference keeps the timed callback from extending the context's life; if the context
    // is gone, the call does nothing.
    std::weak_ptr<LevelContext> weak = context.weak_from_this();
    // Registered before the cutscene starts. The negative time counts from the end, so a 6 s
    // cutscene shows the outcome at 4.5 s.
    context.InvokeAtCutsceneTime(picked->m_cutScene, -OUTCOME_BEFORE_END, [weak] {
        if (auto c = weak.lock()) c->ShowOutcome({});
    });
    co_await context.PlayCutscene(picked->m_cutScene);
    switch (picked->Type()) {
    case OutcomeType::Good:
    case OutcomeType::Special:
    case OutcomeType::OneTimeSpecial:
        context.FinishPage();
        co_await context.PlayCutscene(m_outro);
        context.HideChoices(std::function<void()>{});
        break;
    case OutcomeType::Bad:
        context.Fail();
        co_await context.HideChoices();
        break;
    }
}

} // namespace story
