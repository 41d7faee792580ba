/*
 * Turns the calls a running level makes into kept values and events. Each handler stores its value
 * first and raises its event last, so a subscriber that reads the state from its callback sees the
 * new value.
 */
#include "progress/LevelState.h"

namespace app {

LevelState::LevelState(std::shared_ptr<story::ILevelLoader> loader) : levelLoader(std::move(loader)) {
    if (!levelLoader) throw std::invalid_argument("LevelState needs the level loader");
    loaderUnloaded = levelLoader->LevelUnloaded().Subscribe([this] { levelUnloaded.Raise(); });
}

int LevelState::ChoiceCount() const {
    auto* current = level.Get();
    // Without a registered level, or once the reference yields null, the count is 0, not an error.
    return current ? current->ChoiceCount() : 0;
}

std::shared_ptr<const engine::AudioClip> LevelState::Music() const {
    auto* current = level.Get();
    return current ? current->Music() : nullptr;
}

void LevelState::Register(story::ILevel& newLevel) {
    level = engine::Ref<story::ILevel>(&newLevel);
    levelLoaded.Raise();
}

void LevelState::OnLevelStarted() {
    // Clears the result of the previous attempt before the event, so levelResult() stays empty
    // until OnLevelFinished.
    result.reset();
    levelStarted.Raise();
}

void LevelState::OnChoiceStarted(int choiceIndex) {
    currentChoiceIndex = choiceIndex;
    choiceStarted.Raise();
}

void LevelState::OnChoiceEnded(int choiceIndex, story::OutcomeType outcome) {
    currentChoiceIndex = choiceIndex;
    currentChoiceOption = outcome;
    choiceFinished.Raise();
}

void LevelState::OnReviveUsed(int choiceIndex) {
    currentChoiceIndex = choiceIndex;
    reviveUsed.Raise();
}

void LevelState::OnChoiceReset(int choiceIndex) {
    currentChoiceIndex = choiceIndex;
    reviveUsed.Raise();
}

void LevelState::OnLevelFinished(story::Result finished) {
    result = std::move(finished);
    levelEnded.Raise();
}

} // namespace app
