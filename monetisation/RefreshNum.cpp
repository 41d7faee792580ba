/*
 * Drives the header that shows coins and tips and sells or spends a tip. The counts live in the
 * GameController, reached through RegionalEdition; the header only displays them and asks for
 * changes. RefreshTipsButton decides whether a video or coins pay for the next tip, and
 * BuyTipsCount follows what the button then shows. EnableTipsButton arms the use tab with a
 * callback, which GameTipsClick runs once the tip is paid for.
 */
#include "monetisation/RefreshNum.h"

#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/GameController.h"
#include "monetisation/RegionalEdition.h"
#include "monetisation/TipsPanel.h"
#include "platform/IRegionalSdk.h"

#include <string>

namespace monetisation {

void RefreshNum::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = container.Resolve<RegionalEdition>();
}

GameController& RefreshNum::Controller() const {
    // Looked up on each call rather than stored, so a replaced controller is picked up; with none
    // in the scene the call throws.
    auto* controller = regional->gameController.Instance();
    if (!controller) throw engine::InvalidOperationError("Coins and tips need the GameController in the scene");
    return *controller;
}

void RefreshNum::Awake() {
    regional->refreshNum.Set(*this);
    if (GetNode().Children().empty()) return;
    // The first child must be the bar, as BuildCoinsHeader arranges. It is held by a Ref because
    // the header may be destroyed before the second has passed.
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
    // BuildCoinsHeader fills in the references after adding the component, so they are used from
    // here on and not in Awake.
    RefreshCoin();
    RefreshTips();
    if (auto* tab = m_leftTab.Get()) subscriptions += tab->Clicked.Subscribe([this] { BuyTipsCount(); });
    if (auto* tab = m_TipsTab.Get()) {
        subscriptions += tab->Clicked.Subscribe([this] { GameTipsClick(); });
        // The use tab stays hidden until EnableTipsButton arms it.
        tab->GetNode().SetActive(false);
    }
    RefreshTipsButton();
}

void RefreshNum::OnDestroy() {
    if (regional) regional->refreshNum.Release(*this);
}

void RefreshNum::RefreshCoin() {
    if (auto* label = goldNum.Get()) label->SetText(std::to_string(Controller().Coin()));
}

void RefreshNum::RefreshTips() {
    if (auto* label = tipsNum.Get()) label->SetText(std::to_string(Controller().Tips()));
}

void RefreshNum::RefreshTipsButton() {
    const bool ready = sdk->IsAdReady(BUY_TIP_PLACEMENT);
    if (ready) sdk->SendEvent("ad_video_ready", {{"ad_pos", BUY_TIP_PLACEMENT}});
    // Exactly one of the two stickers is switched on, and BuyTipsCount reads the video's state to
    // choose the payment.
    if (auto* node = adsObj.Get()) node->SetActive(ready);
    if (auto* node = goldObj.Get()) node->SetActive(!ready);
    if (auto* label = tipsCoin.Get()) label->SetText(std::to_string(Controller().TipPrice()));
}

void RefreshNum::BuyTipsCount() {
    auto* ads = adsObj.Get();
    // The visible sticker decides, not a new readiness query, so a press costs what the button
    // shows.
    if (ads && ads->ActiveInHierarchy()) {
        // The reward needs only the RegionalEdition, so the tip is credited even if the header is
        // gone when the video ends.
        std::weak_ptr<RegionalEdition> weakRegional = regional;
        sdk->OpenAd(
            BUY_TIP_PLACEMENT,
            [weakRegional](platform::AdResult result, const platform::AdParameters&) {
                if (result != platform::AdResult::Success) return;
                auto regional = weakRegional.lock();
                if (auto* controller = regional ? regional->gameController.Instance() : nullptr) controller->AddTips(1);
            },
            {});
    } else {
        auto& controller = Controller();
        const int price = controller.TipPrice();
        // Coins equal to the price are enough: at a price of 400, 400 coins buy the tip and 399
        // bring up the toast.
        if (controller.Coin() < price) {
            if (auto* toast = regional->tipsPanel.Instance()) toast->DisPlay(NO_COINS_TEXT, NO_COINS_SECONDS);
        } else {
            controller.AddCoin(-price);
            controller.AddTips(1);
        }
    }
    auto& controller = Controller();
    controller.buyTipsCount(controller.buyTipsCount() + 1);
    // Comes last so that the button shows the price and video readiness as they are after the
    // press.
    RefreshTipsButton();
}

void RefreshNum::GameTipsClick() {
    if (Controller().Tips() <= 0) {
        // Unlike the purchase, this result needs the header itself for its callback, so a header
        // destroyed during the video ends the matter here.
        engine::Ref<RefreshNum> self(this);
        sdk->OpenAd(
            USE_TIP_PLACEMENT,
            [self](platform::AdResult result, const platform::AdParameters&) {
                if (result != platform::AdResult::Success) return;
                auto* header = self.Get();
                if (!header) return;
                if (auto* controller = header->regional->gameController.Instance()) controller->AddTips(-1);
                header->RunTipsCallback();
            },
            {});
        return;
    }
    // The tip is taken before the callback runs, so a handler that arms the tab again sees the
    // reduced count.
    Controller().AddTips(-1);
    RunTipsCallback();
}

void RefreshNum::RunTipsCallback() {
    // The handler usually disarms the tab, which clears the stored callback while it runs.
    auto callback = gameTipsCallBack;
    if (callback) callback();
}

void RefreshNum::EnableTipsButton(bool enable, std::function<void()> callback) {
    // Replaces the earlier callback even when `enable` is false; passing none disarms the tab.
    gameTipsCallBack = std::move(callback);
    const int tips = Controller().Tips();
    const bool boxReady = sdk->IsAdReady(USE_TIP_PLACEMENT);
    // An enabled tab still stays hidden when it could do nothing: with 0 tips and no video ready
    // it is not shown, with 1 tip it is shown either way.
    const bool show = enable && (tips > 0 || boxReady);
    if (auto* tab = m_TipsTab.Get()) tab->GetNode().SetActive(show);
    if (show) sdk->SendEvent("ad_video_ready", {{"ad_pos", USE_TIP_PLACEMENT}});
    // Uses the same zero-tips test as GameTipsClick, so the icon appears only where a press would
    // start a video, and only while the publisher's switch allows advert icons.
    if (auto* icon = tipsAdsIcon.Get()) icon->SetActive(tips <= 0 && boxReady && regional->IsAudioShowAds());
}

} // namespace monetisation
