/*
 * Fills the settings screen from the stored settings before it shows, writes toggle changes back
 * and passes button presses on to the regional SDK, the advert package or the regional edition.
 * Inject has to run first, because the other methods use the services it resolves without checking
 * them. BeforeShow and AfterHide form a pair: the second makes the opposite advert calls to the
 * first.
 */
#include "screens/settings/SettingsUIController.h"

#include "progress/IUserSettings.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/IRegionalSdk.h"
#include "regional/SettingsPanel.h"
#include "screens/IRegionalAdPlacement.h"

namespace screens {

namespace {
// An unset reference is skipped, so a scene may leave out any of these nodes.
void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (auto* n = node.Get()) n->SetActive(active);
}
// Shows the stored state and tells the toggle's listeners (its animation) about it, changed or not.
void ShowState(const engine::Ref<engine::ui::Toggle>& toggle, bool state) {
    auto* t = toggle.Get();
    if (!t) return;
    // Setting silently and then raising by hand gives exactly one notification, even when the
    // state is unchanged. A setter bound to this event simply writes the same stored value back.
    t->SetIsOnWithoutNotify(state);
    t->ValueChanged.Raise(state);
}
} // namespace

void SettingsUIController::Inject(const engine::Container& container) {
    settings = container.Resolve<app::IUserSettings>();
    sdk = container.Resolve<platform::IRegionalSdk>();
    package = container.Resolve<platform::IAdvertisingPackage>();
    // This binding may be absent; the null it then leaves sends AdPlacement to the regional
    // edition.
    adPlacement = container.TryResolve<IRegionalAdPlacement>();
    regional = monetisation::RegionalEdition::From(container);
}

IRegionalAdPlacement* SettingsUIController::AdPlacement() const {
    if (adPlacement) return adPlacement.get();
    // Asked for afresh on each call and not stored, so BeforeShow and AfterHide each have to
    // handle null on their own.
    return regional->originAdsRect.Instance();
}

void SettingsUIController::BeforeShow() {
    ShowState(m_vibroToggle, settings->VibroEnabled());
    ShowState(m_musicToggle, settings->MusicEnabled());
    const std::string channel = sdk->ChannelName();
    // The channel name has to match exactly, including case. "oppo" shows QQ and moreGame and
    // hides Mail, "vivo" does the reverse, and any other name hides all three.
    SetActive(QQ, channel == OPPO_CHANNEL);
    SetActive(moreGame, channel == OPPO_CHANNEL);
    SetActive(Mail, channel == VIVO_CHANNEL);
    if (auto* label = txt_Mail.Get()) label->SetText(sdk->ConfigValue(EMAIL_KEY));
    SetActive(GMAds, regional->adsName.isTest);
    if (auto* placement = AdPlacement()) {
        placement->PushVisible(false);
        placement->ShowAds_Portrait(monetisation::AdsName::load_msg, AD_RATE);
    }
}

void SettingsUIController::AfterHide() {
    auto* placement = AdPlacement();
    if (!placement) return;
    placement->PushVisible(true);
    placement->HideAds(monetisation::AdsName::load_msg);
}

void SettingsUIController::SetVibro(bool state) { settings->VibroEnabled(state); }

void SettingsUIController::SetMusic(bool state) { settings->MusicEnabled(state); }

void SettingsUIController::RevokeGDPR() { package->RevokeConsent(); }

// The SDK call runs first, and its result is what TellIfNotOpened receives; the next two methods
// work the same way.
void SettingsUIController::OpenMoreGame() { regional::TellIfNotOpened(*regional, sdk->OpenMoreGames()); }

void SettingsUIController::Yinsi() { regional::TellIfNotOpened(*regional, sdk->OpenPrivacyPolicy()); }

void SettingsUIController::UserXy() { regional::TellIfNotOpened(*regional, sdk->OpenUserAgreement()); }

void SettingsUIController::RemoveAds() { sdk->SetNoAds(true); }

void SettingsUIController::OpenAbout() {
    if (auto* panel = regional->settingsPanel.Instance()) panel->Show();
}

} // namespace screens
