/*
 * Joins two sides of one object: the level reports through ILevelListener, and the rest of the
 * game reads values and subscribes to events through ILevelState. The level's identity and its
 * unloading come from the loader, while choice count and music are asked of the registered level.
 * UserProgressTracker relies on this when it reads the result during LevelEnded.
 */
#pragma once

#include "progress/ILevelListener.h"
#include "progress/ILevelState.h"
#include "engine/core/Object.h"
#include "story/ILevel.h"
#include "story/ILevelLoader.h"

#include <memory>

namespace app {

// The in-memory state of the level being played; nothing of it is stored.
class LevelState final : public ILevelState, public ILevelListener {
public:
    explicit LevelState(std::shared_ptr<story::ILevelLoader> levelLoader);

    // Asked of the loader each time and not copied, so it does not depend on Register having been
    // called.
    story::LevelID CurrentLevelID() const override { return levelLoader->CurrentLevelID(); }
    int CurrentChoiceIndex() const override { return currentChoiceIndex; }
    story::OutcomeType CurrentChoiceOption() const override { return currentChoiceOption; }
    int ChoiceCount() const override;
    const std::optional<story::Result>& levelResult() const override { return result; }
    std::shared_ptr<const engine::AudioClip> Music() const override;

    engine::Event<>& LevelLoaded() override { return levelLoaded; }
    engine::Event<>& LevelStarted() override { return levelStarted; }
    engine::Event<>& LevelEnded() override { return levelEnded; }
    engine::Event<>& LevelUnloaded() override { return levelUnloaded; }
    engine::Event<>& ChoiceStarted() override { return choiceStarted; }
    engine::Event<>& ChoiceFinished() override { return choiceFinished; }
    engine::Event<>& ReviveUsed() override { return reviveUsed; }

    void Register(story::ILevel& newLevel) override;
    void OnLevelStarted() override;
    void OnChoiceStarted(int choiceIndex) override;
    void OnChoiceEnded(int choiceIndex, story::OutcomeType outcome) override;
    void OnReviveUsed(int choiceIndex) override;
    void OnChoiceReset(int choiceIndex) override;
    void OnLevelFinished(story::Result finished) override;

private:
    std::shared_ptr<story::ILevelLoader> levelLoader;
    engine::Ref<story::ILevel> level;
    std::optional<story::Result> result;
    int currentChoiceIndex = 0;
    // Holds the outcome of the choice that ended last; Good stands in until the first one ends,
    // and starting a level does not set it back.
    story::OutcomeType currentChoiceOption = story::OutcomeType::Good;
    engine::Event<> levelLoaded, levelStarted, levelEnded, levelUnloaded, choiceStarted, choiceFinished, reviveUsed;
    // Declared after the events and so destroyed before them, since its callback raises
    // levelUnloaded.
    engine::Subscription loaderUnloaded;
};

} // namespace app
