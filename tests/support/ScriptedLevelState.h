/*
 * Stands in for a level's progress in tests without loading a scene or running a story. The
 * getters hand back plain public fields and the event getters hand back the event members, so code
 * under test sees exactly what the test last wrote. Writing a field raises nothing by itself: the
 * test sets the fields first and then raises the matching event.
 */
#pragma once

#include "engine/core/Event.h"
#include "progress/ILevelState.h"

#include <memory>
#include <optional>

// A level state the test moves by hand: set the fields, then raise the events.
class ScriptedLevelState : public app::ILevelState {
public:
    story::LevelID level{story::Story::ZubStory, 0};
    int choiceIndex = 0;
    int choiceCount = 3;
    story::OutcomeType choiceOption = story::OutcomeType::Good;
    // Stays empty until the test or End sets it, so a reader has to cope with a level that has no
    // result yet.
    std::optional<story::Result> result;
    engine::Event<> loaded, started, ended, unloaded, choiceStarted, choiceFinished, revived;

    // The level of this index ends, won or lost.
    void End(int index, bool won) {
        level = {story::Story::ZubStory, index};
        result = won ? story::Result::MakeCompleted() : story::Result::MakeFailed();
        // Raised last, so a handler that asks for the level or its result gets the new values.
        ended.Raise();
    }

    story::LevelID CurrentLevelID() const override { return level; }
    int CurrentChoiceIndex() const override { return choiceIndex; }
    story::OutcomeType CurrentChoiceOption() const override { return choiceOption; }
    int ChoiceCount() const override { return choiceCount; }
    const std::optional<story::Result>& levelResult() const override { return result; }
    std::shared_ptr<const engine::AudioClip> Music() const override { return nullptr; }
    engine::Event<>& LevelLoaded() override { return loaded; }
    engine::Event<>& LevelStarted() override { return started; }
    engine::Event<>& LevelEnded() override { return ended; }
    engine::Event<>& LevelUnloaded() override { return unloaded; }
    engine::Event<>& ChoiceStarted() override { return choiceStarted; }
    engine::Event<>& ChoiceFinished() override { return choiceFinished; }
    engine::Event<>& ReviveUsed() override { return revived; }
};
