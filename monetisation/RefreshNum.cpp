#include "monetisation/RefreshNum.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/GameController.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/TipsPanel.h"
#include "platform/IRegionalSdk.h"

#include <string>

namespace monetisation {

void RefreshNum::Inject(const engine::Container& container) { sdk = container.Resolve<platform::IRegionalSdk>(); }

void RefreshNum::Awake() {
    instance = engine::Ref<RefreshNum>(this);
    if (GetNode().Children().empty()) return;
    engine::Ref<engine::Node> first(GetNode().Children().front().get());
    first->transform.localScale = {0, 0, 0};
    engine::tween::Tweens::DelayedCall(
        1.0,
        [first] {
            if (auto* node = first.Get()) node->transform.localScale = {1, 1, 1};
        },
        true);
}

void RefreshNum::Start() {
    RefreshCoin();
    RefreshTips();
    if (auto* tab = m_leftTab.Get()) subscriptions += tab->Clicked.Subscribe([this] { BuyTipsCount(); });
    if (auto* tab = m_TipsTab.Get()) {
        subscriptions += tab->Clicked.Subscribe([this] { GameTipsClick(); });
        tab->GetNode().SetActive(false);
    }
    RefreshTipsButton();
}

void RefreshNum::OnDestroy() {
    if (instance.RawUnchecked() == this) instance.Reset();
}

void RefreshNum::RefreshCoin() {
    if (auto* label = goldNum.Get()) label->SetText(std::to_string(GameController::Coin()));
}

void RefreshNum::RefreshTips() {
    if (auto* label = tipsNum.Get()) label->SetText(std::to_string(GameController::Tips()));
}

void RefreshNum::RefreshTipsButton() {
    const bool ready = sdk->IsAdReady(BUY_TIP_PLACEMENT);
    if (ready) sdk->SendEvent("ad_video_ready", {{"ad_pos", BUY_TIP_PLACEMENT}});
    if (auto* node = adsObj.Get()) node->SetActive(ready);
    if (auto* node = goldObj.Get()) node->SetActive(!ready);
    if (auto* label = tipsCoin.Get()) label->SetText(std::to_string(GameController::TipPrice()));
}

void RefreshNum::BuyTipsCount() {
    auto* ads = adsObj.Get();
    if (ads && ads->ActiveInHierarchy()) {
        sdk->OpenAd(
            BUY_TIP_PLACEMENT,
            [](platform::AdResult result, const platform::AdParameters&) {
                if (result == platform::AdResult::Success) GameController::AddTips(1);
            },
            {});
    } else {
        const int price = GameController::TipPrice();
        if (GameController::Coin() < price) {
            if (auto* toast = TipsPanel::Instance()) toast->DisPlay(NO_COINS_TEXT, NO_COINS_SECONDS);
        } else {
            GameController::AddCoin(-price);
            GameController::AddTips(1);
        }
    }
    GameController::buyTipsCount(GameController::buyTipsCount() + 1);
    RefreshTipsButton();
}

void RefreshNum::GameTipsClick() {
    if (GameController::Tips() <= 0) {
        engine::Ref<RefreshNum> self(this);
        sdk->OpenAd(
            USE_TIP_PLACEMENT,
            [self](platform::AdResult result, const platform::AdParameters&) {
                if (result != platform::AdResult::Success) return;
                GameController::AddTips(-1);
                if (auto* header = self.Get()) header->RunTipsCallback();
            },
            {});
        return;
    }
    GameController::AddTips(-1);
    RunTipsCallback();
}

void RefreshNum::RunTipsCallback() {
    // The handler usually disarms the tab, which clears the stored callback while it runs.
    auto callback = gameTipsCallBack;
    if (callback) callback();
}

void RefreshNum::EnableTipsButton(bool enable, std::function<void()> callback) {
    gameTipsCallBack = std::move(callback);
    const int tips = GameController::Tips();
    const bool boxReady = sdk->IsAdReady(USE_TIP_PLACEMENT);
    const bool show = enable && (tips > 0 || boxReady);
    if (auto* tab = m_TipsTab.Get()) tab->GetNode().SetActive(show);
    if (show) sdk->SendEvent("ad_video_ready", {{"ad_pos", USE_TIP_PLACEMENT}});
    if (auto* icon = tipsAdsIcon.Get()) icon->SetActive(tips <= 0 && boxReady && OriginAdsRect::IsAudioShowAds);
}

} // namespace monetisation
