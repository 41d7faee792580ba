#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace meta {

// The background-music and effect sources of the regional edition; one for the whole run.
class SoundsManager : public engine::Component {
public:
    static SoundsManager* Instance() { return instance.Get(); }

    // Scene data.
    engine::Ref<engine::AudioSource> bgm, steps, car, package, resource;

    void EnableBgm(bool enable);
    void stop_click_StepSound();
    void stop_gyroscooter_Sound();
    void stop_board_Sound();
    // Kept for the buttons of the scene; they play nothing.
    void click_StepSound() {}
    void get_ResourceSound() {}
    void gyroscooter_Sound() {}
    void board_Sound() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SoundsManager> instance;
};

} // namespace meta
