#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class AudioSource;
}

namespace meta {

class SoundsManagerSlot;

// The sound sources beside the music: a background track that can be started
// and stopped, and the steps, car and package sounds, which can only be stopped.
// One per game: a second one destroys its object when it wakes.
class SoundsManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> bgm;
    engine::Ref<engine::AudioSource> steps;
    engine::Ref<engine::AudioSource> car;
    engine::Ref<engine::AudioSource> package;
    engine::Ref<engine::AudioSource> resource;

    void Inject(const engine::Container& container) override;

    void EnableBgm(bool enable);
    void stop_click_StepSound();
    void stop_gyroscooter_Sound();
    void stop_board_Sound();
    // Kept for the scene data that binds them; these sounds are not played.
    void click_StepSound() {}
    void get_ResourceSound() {}
    void gyroscooter_Sound() {}
    void board_Sound() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SoundsManagerSlot> slot;
};

// The place of a game's one sound manager, bound in the game's container: the
// first manager that wakes takes it, and it reads as empty once that one is gone.
class SoundsManagerSlot {
public:
    SoundsManager* Instance() const { return instance_.Get(); }
    // False for a later manager while the first lives.
    bool Claim(SoundsManager& manager);
    void Release(const SoundsManager& manager);

private:
    engine::Ref<SoundsManager> instance_;
};

} // namespace meta
