/*
 * Runs the settings pop-up: it claims the single panel slot on waking, fits the links to the SDK's
 * channel name, and opens or closes the window together with an advert. Inject must come before
 * Awake, which uses both injected pointers. The page links hand the SDK's result to
 * TellIfNotOpened, which shows a toast on failure.
 */
#include "regional/SettingsPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "monetisation/TipsPanel.h"
#include "platform/IRegionalSdk.h"

namespace regional {

void SettingsPanel::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = monetisation::RegionalEdition::From(container);
}

void SettingsPanel::Awake() {
    if (!regional->settingsPanel.Claim(*this)) {
        GetEngine().Destroy(GetNode());
        // Destroying the node does not end this method, so a duplicate must leave here before it
        // sets up links.
        return;
    }
    // On "oppo" the QQ and MoreGame nodes show and Mail hides; on "vivo" it is the reverse; any
    // other name hides all three.
    const std::string channel = sdk->ChannelName();
    if (auto* node = QQ.Get()) node->SetActive(channel == "oppo");
    if (auto* node = MoreGame.Get()) node->SetActive(channel == "oppo");
    if (auto* mail = Mail.Get()) {
        mail->GetNode().SetActive(channel == "vivo");
        mail->SetText(MAIL_PREFIX + sdk->ConfigValue("Email"));
    }
}

void SettingsPanel::Start() {
    if (auto* node = GM.Get()) node->SetActive(regional->adsName.isTest);
}

void SettingsPanel::OnDestroy() {
    if (regional) regional->settingsPanel.Release(*this);
}

engine::Node* SettingsPanel::Root() const {
    auto* background = bg.Get();
    return background ? background->Parent() : nullptr;
}

void SettingsPanel::Show() {
    // A second Show while open would restart the scaling and ask for the advert again.
    if (isShow) return;
    isShow = true;
    if (auto* root = Root()) root->SetActive(true);
    if (auto* rect = panel.Get()) {
        // The tween grows the panel to full size, so it has to start from nothing.
        rect->GetNode().transform.localScale = {0, 0, 0};
        engine::tween::Tweens::Scale(rect->GetNode(), 1.0f, 0.3).SetEase(engine::tween::Ease::InOutExpo).SetRealTime();
    }
    if (auto* ads = regional->originAdsRect.Instance()) ads->ShowAds_Portrait(monetisation::OriginAdsRect::LOAD_MSG, 0.7f);
}

void SettingsPanel::Hide() {
    isShow = false;
    if (auto* root = Root()) root->SetActive(false);
    if (auto* ads = regional->originAdsRect.Instance()) ads->HideAds(monetisation::OriginAdsRect::LOAD_MSG);
}

void TellIfNotOpened(monetisation::RegionalEdition& regional, bool opened) {
    if (opened) return;
    if (auto* toast = regional.tipsPanel.Instance()) toast->DisPlay(PAGE_NOT_OPENED_TEXT, PAGE_NOT_OPENED_SECONDS);
}

void SettingsPanel::OpenMoreGame() { TellIfNotOpened(*regional, sdk->OpenMoreGames()); }

void SettingsPanel::OnUserrXyClick() { TellIfNotOpened(*regional, sdk->OpenUserAgreement()); }

void SettingsPanel::OnYinsiClick() { TellIfNotOpened(*regional, sdk->OpenPrivacyPolicy()); }

void SettingsPanel::RemoveAdsClick() {
    sdk->SetNoAds(true);
    sdk->CloseAd(monetisation::OriginAdsRect::BANNER);
}

} // namespace regional
