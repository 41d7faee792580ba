/*
 * Keeps one audio source looping and changes tracks by fading out, swapping the clip and fading
 * in. Start plays the default clip; OnLevelLoaded and ChangeMusic both end in FadeTo and differ in
 * how they stop a fade that is still running. The music setting only touches mute, so it does not
 * disturb the volume that the fades work on.
 */
#include "meta/MusicPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "progress/ILevelState.h"
#include "progress/IUserSettings.h"

namespace meta {

void MusicPlayer::Inject(const engine::Container& container) {
    settings = container.Resolve<app::IUserSettings>();
    state = container.Resolve<app::ILevelState>();
}

void MusicPlayer::Awake() {
    source = engine::Ref<engine::AudioSource>(GetNode().GetComponent<engine::AudioSource>());
    subscriptions += settings->MusicChanged().Subscribe([this] { ApplySwitch(); });
    subscriptions += state->LevelLoaded().Subscribe([this] { OnLevelLoaded(); });
}

void MusicPlayer::Start() {
    if (auto* s = source.Get()) {
        s->SetLoop(true);
        s->SetClip(m_library->DefaultClip());
        s->Play();
    }
    // MusicChanged reports later changes only, so the current setting has to be applied once here.
    ApplySwitch();
}

void MusicPlayer::ApplySwitch() {
    if (auto* s = source.Get()) s->SetMute(!settings->MusicEnabled());
}

void MusicPlayer::OnLevelLoaded() {
    auto* s = source.Get();
    if (!s) return;
    auto next = state->Music() ? state->Music() : m_library->DefaultClip();
    // A level with the track that is already on the source lets it play on without a restart.
    if (next == s->Clip()) {
        s->SetVolume(1);
        return;
    }
    audioMix.Kill(false); // a level load interrupts a fade where it stands
    FadeTo(std::move(next), LEVEL_FADE, LEVEL_FADE);
}

void MusicPlayer::ChangeMusic(std::shared_ptr<const engine::AudioClip> newMusic, float fadeOut, float fadeIn) {
    auto* s = source.Get();
    if (!s) return;
    // Filled in before the comparison, so asking for the default track while it is playing changes
    // nothing.
    if (!newMusic) newMusic = m_library->DefaultClip();
    if (newMusic == s->Clip()) return;
    audioMix.Kill(true); // a change request first brings a running fade to its end
    FadeTo(std::move(newMusic), fadeOut, fadeIn);
}

void MusicPlayer::FadeTo(std::shared_ptr<const engine::AudioClip> clip, float fadeOut, float fadeIn) {
    engine::Ref<engine::AudioSource> ref = source;
    // Reading the live volume lets a fade begin where an interrupted one stopped, say at 0.4
    // instead of 1.
    auto volume = [ref] { return ref ? ref->Volume() : 0.0f; };
    auto setVolume = engine::BindTo(ref, [](engine::AudioSource& s, float v) { s.SetVolume(v); });
    audioMix = engine::tween::Tweens::MakeSequence();
    // The swap sits between the two fades, when the volume is down at 0. The times add up: a level
    // load takes 0.25 + 0.25 = 0.5 seconds.
    audioMix.Append(engine::tween::Tweens::To<float>(volume, setVolume, 0.0f, fadeOut))
        .AppendCallback([ref, clip] {
            if (auto* s = ref.Get()) {
                s->SetClip(clip);
                s->Play();
            }
        })
        .Append(engine::tween::Tweens::To<float>(volume, setVolume, 1.0f, fadeIn))
        .SetLink(*this);
}

} // namespace meta
