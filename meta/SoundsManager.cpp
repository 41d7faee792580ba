/*
 * Starts and stops audio sources and lets only one manager hold a shared slot. Inject fetches the
 * slot, Awake claims it or destroys the node, and OnDestroy gives it back.
 */
#include "meta/SoundsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"

namespace meta {

bool SoundsManagerSlot::Claim(SoundsManager& manager) {
    // Only another manager that is still alive blocks the claim; claiming twice with the same one
    // succeeds.
    if (instance_ && instance_.Get() != &manager) return false;
    instance_ = engine::Ref<SoundsManager>(&manager);
    return true;
}

void SoundsManagerSlot::Release(const SoundsManager& manager) {
    // A rejected manager also gets here when it is destroyed, and this comparison keeps it from
    // emptying the first one's slot.
    if (instance_.RawUnchecked() == &manager) instance_.Reset();
}

void SoundsManager::Inject(const engine::Container& container) { slot = container.Resolve<SoundsManagerSlot>(); }

void SoundsManager::Awake() {
    // Outside a game's container the manager keeps a place of its own.
    if (!slot) slot = std::make_shared<SoundsManagerSlot>();
    if (!slot->Claim(*this)) GetEngine().Destroy(GetNode());
}

void SoundsManager::OnDestroy() {
    if (slot) slot->Release(*this);
}

void SoundsManager::EnableBgm(bool enable) {
    auto* source = bgm.Get();
    if (!source) return;
    if (enable) source->Play();
    else source->Stop();
}

namespace {
void StopSource(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.Get()) s->Stop();
}
} // namespace

void SoundsManager::stop_click_StepSound() { StopSource(steps); }
void SoundsManager::stop_gyroscooter_Sound() { StopSource(car); }
// The names differ from the fields: board stops package, and gyroscooter above stops car.
void SoundsManager::stop_board_Sound() { StopSource(package); }

} // namespace meta
