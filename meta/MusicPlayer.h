#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "meta/IMusicPlayer.h"
#include "meta/MusicLibrary.h"

#include <memory>

namespace app {
class ILevelState;
class IUserSettings;
} // namespace app
namespace engine {
class AudioSource;
}

namespace meta {

// Plays one looping track at a time through the audio source on its object and
// cross-fades between tracks: a level's own music when it loads, or what the
// story asks for. The music switch mutes it without stopping it.
class MusicPlayer : public engine::Component, public IMusicPlayer {
public:
    static constexpr float LEVEL_FADE = 0.25f;

    // Scene data.
    std::shared_ptr<MusicLibrary> m_library = std::make_shared<MusicLibrary>();

    void Inject(const engine::Container& container) override;
    void ChangeMusic(std::shared_ptr<const engine::AudioClip> newMusic, float fadeOut, float fadeIn) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplySwitch();
    void OnLevelLoaded();
    void FadeTo(std::shared_ptr<const engine::AudioClip> clip, float fadeOut, float fadeIn);

    std::shared_ptr<app::IUserSettings> settings;
    std::shared_ptr<app::ILevelState> state;
    engine::Ref<engine::AudioSource> source;
    engine::tween::Sequence audioMix;
    engine::SubscriptionBag subscriptions;
};

} // namespace meta
