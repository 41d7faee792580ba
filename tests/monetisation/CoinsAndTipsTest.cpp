/*
 * Checks the regional coin and tip economy through the interface the player uses. Build assembles
 * the coordinator, the header and the toast on the fixture's canvas; tests then click the header's
 * tabs, finish adverts on the recording SDK and compare the counters with the labels. Advert
 * readiness decides which route a click takes: coins or a video for buying a tip, a stored tip or
 * a video for using one. Readiness is therefore set before the header is built. The remaining
 * tests cover the limits of the counters and the timing of the toasts.
 */
#include "RegionalFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "monetisation/DiaPanel.h"
#include "monetisation/GameController.h"
#include "monetisation/MonetisationBuilders.h"
#include "monetisation/RefreshNum.h"
#include "monetisation/TipsPanel.h"

using namespace monetisation;

namespace {

struct CoinsAndTipsTest : RegionalFixture {
    RefreshNum* header = nullptr;
    TipsPanel* toast = nullptr;

    // The header, the toast and the controller as the main scene has them; the header's bar
    // scales in after a real second, so clicks reach it from then on.
    void Build() {
        // The coordinator goes first because its object holds the GameController; Coins()
        // dereferences that instance without a check and is usable only after Build.
        BuildAdCoordinator(*canvas);
        header = &BuildCoinsHeader(*canvas);
        toast = &BuildTipsPanel(*canvas);
        // A frame of zero length lets the new components start before the clock moves.
        engine.Step(0);
        StepSeconds(1.0);
    }
    // The game's coins and tips, held by the coordinator's object.
    GameController& Coins() const { return *regional->gameController.Instance(); }
    std::string CoinsText() const { return header->goldNum->Text(); }
    std::string TipsText() const { return header->tipsNum->Text(); }
    std::string PriceText() const { return header->tipsCoin->Text(); }
};

} // namespace

TEST_F(CoinsAndTipsTest, AFreshInstallHasNoCoinsOneTipAndAFirstTipFor400) {
    sdk->SetReady("gift_mfzs", false);
    Build();
    EXPECT_EQ(CoinsText(), "0");
    EXPECT_EQ(TipsText(), "1");
    EXPECT_EQ(PriceText(), "400");
    // The fallback of -1 tells a stored zero from a missing key, so these lines prove that the
    // starting values were really written.
    EXPECT_EQ(store->GetInt("Panelo_zub_coin", -1), 0);
    EXPECT_EQ(store->GetInt("Panelo_zub_tips", -1), 1);
    EXPECT_EQ(store->GetInt("Panelo_zub_buyTipsCount", -1), 1);
    EXPECT_TRUE(header->goldObj->ActiveSelf());
    EXPECT_FALSE(header->adsObj->ActiveSelf());
    EXPECT_FALSE(header->m_TipsTab->GetNode().ActiveSelf()) << "the use tab waits for a choice";
}

TEST_F(CoinsAndTipsTest, FourWinsBuyATipAndRaiseThePrice) {
    sdk->SetReady("gift_mfzs", false);
    Build();
    // 4 × 100 = 400, exactly the first price, so this also shows that having just enough coins is
    // sufficient.
    for (int i = 0; i < 4; ++i) Coins().AddCoin(100);
    EXPECT_EQ(CoinsText(), "400");
    Click(*header->m_leftTab);
    // 400 - 400 leaves 0 coins, the single starting tip becomes 2, and the next tip costs 500.
    EXPECT_EQ(Coins().Coin(), 0);
    EXPECT_EQ(Coins().Tips(), 2);
    EXPECT_EQ(CoinsText(), "0");
    EXPECT_EQ(TipsText(), "2");
    EXPECT_EQ(PriceText(), "500");
    EXPECT_FALSE(toast->isShow);
}

TEST_F(CoinsAndTipsTest, ShortOfCoinsTheToastShowsAndOnlyThePriceRises) {
    sdk->SetReady("gift_mfzs", false);
    Build();
    Coins().AddCoin(350);
    // 350 is below 400, so no coins are taken and no tip is given, but the attempt still moves the
    // price on to 500.
    Click(*header->m_leftTab);
    EXPECT_TRUE(toast->isShow);
    EXPECT_EQ(toast->tips->Text(), "金币不足");
    EXPECT_EQ(Coins().Coin(), 350);
    EXPECT_EQ(Coins().Tips(), 1);
    EXPECT_EQ(PriceText(), "500");
}

TEST_F(CoinsAndTipsTest, AReadyVideoPaysForTheTipOnlyWhenItSucceeds) {
    Build();
    EXPECT_TRUE(header->adsObj->ActiveSelf());
    EXPECT_FALSE(header->goldObj->ActiveSelf());
    EXPECT_EQ(Calls("SendEvent").back(), "SendEvent(ad_video_ready, ad_pos=gift_mfzs)");

    Click(*header->m_leftTab);
    // A click only starts the video; the tip depends on the result reported here. After a failure
    // the tab can be clicked again.
    EXPECT_TRUE(sdk->CompleteAd("gift_mfzs", platform::AdResult::Failure));
    EXPECT_EQ(Coins().Tips(), 1);
    Click(*header->m_leftTab);
    EXPECT_TRUE(sdk->CompleteAd("gift_mfzs", platform::AdResult::Success));
    EXPECT_EQ(Coins().Tips(), 2);
    EXPECT_EQ(TipsText(), "2");
    EXPECT_EQ(Coins().Coin(), 0);
    // The count starts at 1 and rises with both clicks, the failed one included: 1 + 2 = 3. The
    // coins stay untouched because the video was the payment.
    EXPECT_EQ(Coins().buyTipsCount(), 3);
}

TEST_F(CoinsAndTipsTest, TheUseTabFollowsTheChoiceAndRunsItsHandler) {
    sdk->SetReady("box_mfzs", false);
    Build();
    int picked = 0;
    auto pick = [&] {
        ++picked;
        // Calls back into the header while it is still running this very handler, so the header
        // has to cope with its handler being replaced during the call.
        header->EnableTipsButton(false, {}); // what the choice does once answered
    };
    header->EnableTipsButton(true, pick);
    ASSERT_TRUE(header->m_TipsTab->GetNode().ActiveSelf());
    EXPECT_FALSE(header->tipsAdsIcon->ActiveSelf());
    Click(*header->m_TipsTab);
    EXPECT_EQ(picked, 1);
    // The one starting tip was spent on the choice, which is why no advert icon was shown.
    EXPECT_EQ(Coins().Tips(), 0);
    EXPECT_FALSE(header->m_TipsTab->GetNode().ActiveSelf());

    // No tip left and no advert: the tab stays hidden at the next choice.
    header->EnableTipsButton(true, pick);
    EXPECT_FALSE(header->m_TipsTab->GetNode().ActiveSelf());
}

TEST_F(CoinsAndTipsTest, WithoutTipsTheUseTabPlaysAVideoAndAFailedOneLeavesTheChoiceOpen) {
    Build();
    Coins().Tips(0);
    int picked = 0;
    header->EnableTipsButton(true, [&] { ++picked; });
    ASSERT_TRUE(header->m_TipsTab->GetNode().ActiveSelf());
    EXPECT_TRUE(header->tipsAdsIcon->ActiveSelf());
    EXPECT_EQ(Calls("SendEvent").back(), "SendEvent(ad_video_ready, ad_pos=box_mfzs)");

    Click(*header->m_TipsTab);
    // An advert that was not ready leaves the handler uncalled and the tab in place, so the next
    // click can try again.
    EXPECT_TRUE(sdk->CompleteAd("box_mfzs", platform::AdResult::NotReady));
    EXPECT_EQ(picked, 0);
    Click(*header->m_TipsTab);
    EXPECT_TRUE(sdk->CompleteAd("box_mfzs", platform::AdResult::Success));
    EXPECT_EQ(picked, 1);
    // The successful video stands in for the tip, so the counter stays at 0 instead of going to
    // -1.
    EXPECT_EQ(Coins().Tips(), 0);

    // With the icon switch off the tab shows no advert icon.
    regional->originAdsRect.Instance()->IsAudioShowAds = false;
    header->EnableTipsButton(true, [] {});
    EXPECT_FALSE(header->tipsAdsIcon->ActiveSelf());
}

TEST_F(CoinsAndTipsTest, CountersNeverGoNegative) {
    Build();
    Coins().AddCoin(-50);
    // 1 - 5 would be -4, but the counter stops at 0. At the upper end a sum past the int range
    // stays at the maximum instead of overflowing.
    Coins().AddTips(-5);
    EXPECT_EQ(Coins().Coin(), 0);
    EXPECT_EQ(Coins().Tips(), 0);
    Coins().AddCoin(std::numeric_limits<int>::max());
    Coins().AddCoin(100);
    EXPECT_EQ(Coins().Coin(), std::numeric_limits<int>::max());
}

TEST_F(CoinsAndTipsTest, AToastRisesAndHidesAfterTwoAndAHalfSecondsAndARestartBeginsAfresh) {
    Build();
    auto& bg = *toast->bg;
    const float startY = toast->oriPos.y;
    // An empty text selects the built-in message. The second argument is the length of the rise in
    // seconds: after 1.0 the background sits 580 above its start.
    toast->DisPlay("", 1.0f);
    EXPECT_EQ(toast->tips->Text(), "广告未加载");
    EXPECT_TRUE(bg.ActiveSelf());
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bg.GetComponent<engine::ui::RectTransform>()->LocalPosition().y, startY + 580);
    EXPECT_FLOAT_EQ(toast->group->Alpha(), 1.0f);

    toast->DisPlay("second", 1.0f);
    EXPECT_EQ(toast->tips->Text(), "second");
    EXPECT_FLOAT_EQ(bg.GetComponent<engine::ui::RectTransform>()->LocalPosition().y, startY);
    // The first toast was due to hide at 2.5 seconds, which is 1.5 after the restart. Still being
    // visible at 2.0 shows that the old hide was cancelled; the new one comes at 2.5 after the
    // restart.
    StepSeconds(2.0); // past the first toast's hide time
    EXPECT_TRUE(toast->isShow);
    StepSeconds(0.5);
    EXPECT_FALSE(toast->isShow);
    EXPECT_FALSE(bg.ActiveSelf());
    EXPECT_FLOAT_EQ(toast->group->Alpha(), 0.0f);
}

TEST_F(CoinsAndTipsTest, TheDecoratedToastShowsTheDecorationOfItsType) {
    Build();
    auto& dia = BuildDiaPanel(*canvas);
    engine.Step(0);
    // Type 1 shows passlel and type 0 shows sign, each hiding the other. A second call while the
    // first toast is up has to switch them over.
    dia.DisPlay("passed", 0.5f, 1);
    EXPECT_FALSE(dia.sign->ActiveSelf());
    EXPECT_TRUE(dia.passlel->ActiveSelf());
    EXPECT_EQ(dia.tips->Text(), "passed");
    dia.DisPlay("", 0.5f, 0);
    EXPECT_TRUE(dia.sign->ActiveSelf());
    EXPECT_FALSE(dia.passlel->ActiveSelf());
    EXPECT_EQ(dia.tips->Text(), "广告未加载");
    // The toast is gone after the same 2.5 seconds even though its rise is shorter.
    StepSeconds(2.5);
    EXPECT_FALSE(dia.isShow);
}
