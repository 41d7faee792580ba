/*
 * Keeps the list of enabled sources and turns what they do into events. AudioSource adds and
 * removes itself as it is switched on and off, and calls Report at each start and end. Playing
 * reads the sources afresh on each call, so it holds no copy of their state that could go stale.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

AudioMixer* AudioMixer::Find() {
    auto* engine = Engine::TryCurrent();
    // Null both when no engine is current and when the engine has no mixer.
    return engine ? engine->FindHostSystem<AudioMixer>() : nullptr;
}

AudioMixer& AudioMixer::Of(Engine& engine) { return engine.HostSystem<AudioMixer>("Audio"); }

AudioMixer& AudioMixer::Current() { return Of(Engine::Current()); }

AudioMixer* AudioMixer::Find(const Engine& engine) { return engine.FindHostSystem<AudioMixer>(); }

void AudioMixer::Add(AudioSource& source) {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (auto& s : sources_) {
        // A second Add keeps the source's first place, so Playing lists it once.
        if (s.Get() == &source) return;
    }
    sources_.emplace_back(&source);
}

void AudioMixer::Remove(const AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
}

void AudioMixer::Report(AudioEvent::Kind kind, const AudioSource& source) {
    AudioEvent event{kind, source.GetNode().Name(), source.Clip() ? source.Clip()->Name() : std::string(),
                     GetEngine().Time().RealSeconds()};
    Events.Raise(event);
}

std::vector<AudioMixer::Sound> AudioMixer::Playing() const {
    std::vector<Sound> out;
    for (auto& ref : sources_) {
        auto* source = ref.Get();
        // A muted source passes this test and is listed with volume 0.
        if (!source || !source->IsPlaying() || !source->Clip()) continue;
        out.push_back(Sound{source->GetNode().Name(), source->Clip()->Name(), source->Time(), source->HeardVolume(), source->Loop()});
    }
    return out;
}

} // namespace engine
