/*
 * Carries a choice from presentation to hiding. PresentChoice dresses and shows one button per
 * option, and AskForChoice converts page options and forwards to it. A pick silences the buttons,
 * highlights the picked one, shadows the others and reports the index. The outcome is then shown
 * either by ShowOutcomeAndHide, which goes on to HideChoices after a pause, or by separate calls
 * to ShowOutcome and HideChoices. The tips button is switched along with the choice.
 */
#include "story_ui/ChoiceUI.h"

#include "progress/ILevelState.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "story_ui/ButtonConstructionData.h"
#include "story_ui/ChoiceButton.h"
#include "story_ui/IButtonConstructor.h"
#include "monetisation/RegionalEdition.h"
#include "playback/ChoiceOption.h"

#include <spdlog/logger.h>

namespace story_ui {

void ChoiceUI::Inject(const engine::Container& container) {
    levelState = container.Resolve<app::ILevelState>();
    regional = monetisation::RegionalEdition::From(container);
}

void ChoiceUI::Awake() { buttonConstructor = engine::Ref<IButtonConstructor>(GetNode().GetComponent<IButtonConstructor>()); }

void ChoiceUI::StopAnimation() {
    animation.Kill();
    animation = {};
}

void ChoiceUI::PresentChoice(const std::vector<story::Option>& options, int choiceIndex, std::function<void(int)> callback) {
    engine::Log::Game().debug("Choice {} presented", choiceIndex);
    StopAnimation();
    const int count = static_cast<int>(options.size());
    // This check and the one for the constructor throw before any button is changed.
    if (count > static_cast<int>(m_buttons.size())) throw engine::InvalidOperationError("More options than choice buttons");
    auto* constructor = buttonConstructor.Get();
    if (!constructor) throw engine::InvalidOperationError("ChoiceUI needs a button constructor on its object");
    // Three options read m_spacings[2]. When the list has no entry for the count, the layout keeps
    // the spacing it has.
    if (m_layout && count > 0 && count <= static_cast<int>(m_spacings.size())) m_layout->SetSpacing(m_spacings[count - 1]);

    // Only the first pick counts: the handler silences every button before it calls back.
    engine::Ref<ChoiceUI> self(this);
    auto onSelected = [self, count, regional = regional, callback = std::move(callback)](int index) {
        auto* me = self.Get();
        if (!me) return;
        for (int i = 0; i < count; ++i) {
            if (auto* b = me->m_buttons[i].Get()) {
                // Disabling alone isn't enough: digit keys and Select raise Selected whatever the
                // interactable flag says, so the listeners have to go too.
                b->ResetListeners();
                b->Interactable(false);
            }
        }
        for (auto& ref : me->m_buttons) {
            if (auto* b = ref.Get()) {
                if (b->Index() == index) b->Highlight();
                else b->Shadow();
            }
        }
        if (callback) callback(index);
        regional->EnableTipsButton(false, {});
    };

    const story::LevelID level = levelState ? levelState->CurrentLevelID() : story::LevelID::None;
    for (int i = 0; i < count; ++i) {
        auto* button = m_buttons[i].Get();
        ButtonConstructionData data{i, options[i].Type(), level, choiceIndex, options[i], onSelected};
        constructor->PrepareButton(*button, std::move(data));
        button->Show({});
        button->Interactable(true);
    }

    // Takes the first good option: if the second and third are good, good becomes 1. It stays -1
    // if there is none, which switches the tip off.
    int good = -1;
    for (int i = 0; i < count && good < 0; ++i) {
        if (options[i].Type() == story::OutcomeType::Good) good = i;
    }
    // A tip is spent when it is used, so it is offered only where it can pick a good option.
    regional->EnableTipsButton(good >= 0, [self, good] {
        auto* me = self.Get();
        if (!me || good < 0) return;
        // Select reaches the same handler as a click, so a tip also silences the buttons and
        // reports the index. After an earlier pick the listeners are gone and nothing happens.
        if (auto* b = me->m_buttons[good].Get()) b->Select();
    });

    // Clears buttons left over from a larger choice: when two options follow three, the button at
    // position 2 is hidden here.
    for (int i = count; i < static_cast<int>(m_buttons.size()); ++i) {
        if (auto* b = m_buttons[i].Get()) b->HideInstant();
    }
}

void ChoiceUI::AskForChoice(const std::vector<std::shared_ptr<story::ChoiceOption>>& options, std::function<void(int)> callback) {
    std::vector<story::Option> shown;
    for (const auto& option : options) {
        // Only the icon and the outcome type are carried over, in the caller's order, so position
        // i still stands for the caller's option i.
        story::Option o(option->Icon());
        o.m_outcome = option->Type();
        shown.push_back(std::move(o));
    }
    // The level state knows which choice of the level this is: the page level reported it just before.
    PresentChoice(shown, levelState ? levelState->CurrentChoiceIndex() : 0, std::move(callback));
}

void ChoiceUI::ShowOutcome(int index, story::OutcomeType type, std::function<void()> callback) {
    engine::Log::Game().debug("Outcome shown on option {}", index);
    const auto style = m_config.GetStyle(type);
    for (auto& ref : m_buttons) {
        if (auto* b = ref.Get(); b && b->Index() == index) {
            b->ShowOutcome(style, std::move(callback));
            // Stops at the first match, since the callback has been moved into that button and
            // can't be given to another.
            return;
        }
    }
}

// Chains three stages: reveal, pause, hide. With the button's default reveal of 0.5 s and a time
// of 1, hiding starts after about 1.5 s, and the callback follows once the buttons are hidden.
void ChoiceUI::ShowOutcomeAndHide(int index, story::OutcomeType type, float time, std::function<void()> callback) {
    StopAnimation();
    engine::Ref<ChoiceUI> self(this);
    ShowOutcome(index, type, [self, time, callback = std::move(callback)]() mutable {
        auto* me = self.Get();
        if (!me) return;
        auto sequence = engine::tween::Tweens::MakeSequence();
        sequence.AppendInterval(time);
        sequence.AppendCallback([self, callback = std::move(callback)] {
            if (auto* again = self.Get()) again->HideChoices(callback);
        });
        sequence.SetLink(*me);
        // Kept in the shared handle so that HideInstant or a new PresentChoice can cancel the
        // pause and the hiding that would follow.
        me->animation = sequence;
    });
}

void ChoiceUI::HideChoices(std::function<void()> callback) {
    // Counts the buttons still to be hidden, shared with callbacks that outlive this call. With
    // four entries, one of them empty, it drops from 4 to 3 in the loop, and the third finished
    // Hide brings it to 0 and calls done.
    auto pending = std::make_shared<int>(static_cast<int>(m_buttons.size()));
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    for (auto& ref : m_buttons) {
        auto* b = ref.Get();
        if (!b) {
            --*pending;
            continue;
        }
        b->Hide([pending, done] {
            if (--*pending == 0 && *done) (*done)();
        });
    }
    // Covers a list that is empty or holds no live button, where no Hide would ever report back.
    if (*pending == 0 && *done) (*done)();
    regional->EnableTipsButton(false, {});
}

void ChoiceUI::HideInstant() {
    StopAnimation();
    for (auto& ref : m_buttons) {
        if (auto* b = ref.Get()) b->HideInstant();
    }
    regional->EnableTipsButton(false, {});
}

} // namespace story_ui
