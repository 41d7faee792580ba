#include "meta/SoundsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace meta {

namespace {
void StopSource(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.Get()) s->Stop();
}
} // namespace

void SoundsManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Engine::Current().Destroy(GetNode());
        return;
    }
    instance = engine::Ref<SoundsManager>(this);
}

void SoundsManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void SoundsManager::EnableBgm(bool enable) {
    auto* s = bgm.Get();
    if (!s) return;
    if (enable) s->Play();
    else s->Stop();
}

void SoundsManager::stop_click_StepSound() { StopSource(steps); }
void SoundsManager::stop_gyroscooter_Sound() { StopSource(car); }
void SoundsManager::stop_board_Sound() { StopSource(package); }

} // namespace meta
