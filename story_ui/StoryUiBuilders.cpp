/*
 * Builds the story screens as node trees in code and connects them to their controllers. A screen
 * builder makes a root, adds its pictures, labels and buttons, puts the controller on that root
 * and hands it references to the parts it will change. Last, it subscribes the controller's
 * methods to the events of the screen and its buttons, and the controller's bag keeps those
 * subscriptions. The functions for default styles and the default dance make plain data that a
 * caller can pass to the builders.
 */
#include "story_ui/StoryUiBuilders.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyHint.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "monetisation/AdsIconEnable.h"
#include "monetisation/ButtonAdsReady.h"
#include "screens/UIScreenBehaviour.h"
#include "story_ui/AdUIController.h"
#include "story_ui/ChoiceButton.h"
#include "story_ui/ChoiceUI.h"
#include "story_ui/ContinueUIController.h"
#include "story_ui/GameOverUIController.h"
#include "story_ui/LogoController.h"
#include "story_ui/RetryUIController.h"
#include "story_ui/ReviveUIController.h"
#include "story_ui/SpecialsButtonConstructor.h"
#include "story_ui/UiBuilder.h"
#include "story_ui/WinCaller.h"
#include "playback/WinDance.h"

namespace story_ui {

using engine::Color;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Label;

namespace {

// Positions name the centre of a rectangle, so a picture at CX, CY with the full width and height
// covers the canvas exactly.
constexpr float CX = UiBuilder::WIDTH / 2;
constexpr float CY = UiBuilder::HEIGHT / 2;
// Side of a square choice button; its inner pictures and caption are placed relative to it.
constexpr float CHOICE_SIZE = 300;
// Length of the game-over timeline, and so the time the skip button of that screen stays hidden.
constexpr double GAME_OVER_ANIMATION = 1.5;

// A screen root that fills the canvas, inactive until the screen manager shows it.
engine::Node& ScreenRoot(engine::Node& parent, const std::string& name) {
    auto& node = UiBuilder::Stretch(parent, name).GetNode();
    return node;
}

// A half-dark backdrop that keeps touches from the screen below.
void Backdrop(engine::Node& root) { UiBuilder::Picture(root, "Backdrop", CX, CY, UiBuilder::WIDTH, UiBuilder::HEIGHT, {0, 0, 0, 0.5f}); }

engine::ui::SpritePtr Sprite(const std::string& name) { return engine::ui::MakeSprite(name); }

} // namespace

// Returned as a pointer to const, so those who share the dance cannot change it.
std::shared_ptr<const story::WinDance> DefaultWinDance() {
    auto dance = std::make_shared<story::WinDance>();
    // No skeleton: the win screen shows the hero's picture instead of a dancer.
    dance->m_hideHeader = false;
    dance->m_customHeaderText = false;
    dance->m_flipPercent = 0;
    dance->m_exitDestination = story::DestinationScreen::StartScreen;
    return dance;
}

story::OutcomeConfig DefaultOutcomeConfig() {
    using story::OutcomeType;
    const Color green{0.3f, 0.85f, 0.35f, 1}, red{0.9f, 0.25f, 0.2f, 1}, gold{1, 0.8f, 0.2f, 1}, neutral{1, 1, 1, 1};
    story::OutcomeConfig config;
    // The values are matched to the style's fields by position, so their order must follow the
    // struct. SpecialsButtonConstructor turns OneTimeSpecial into Special or Good before its
    // lookup, so a new look for untaken one-time options on its buttons belongs in the Special
    // row.
    config.m_outcomeStyles = {
        {OutcomeType::Good, green, green, Sprite("outcome_good"), nullptr, false, false, neutral},
        {OutcomeType::Bad, red, red, Sprite("outcome_bad"), nullptr, false, false, neutral},
        {OutcomeType::Special, gold, gold, Sprite("outcome_special"), Sprite("badge_special"), true, false, gold},
        {OutcomeType::OneTimeSpecial, gold, gold, Sprite("outcome_special"), Sprite("badge_special"), true, false, gold},
    };
    return config;
}

ReviveConfig DefaultReviveConfig() {
    ReviveConfig config;
    // GetStyle throws for a hero that is not listed, so a new ReviveActor value needs a row here
    // before a request can name it.
    config.m_styles = {{story::ReviveActor::Zub, "Save Zub?"},
                       {story::ReviveActor::ZuvoDizo, "Save Zuvo Dizo?"},
                       {story::ReviveActor::Maniac, "Save the chaser?"}};
    return config;
}

// Builds a row of three choice buttons and puts both the button constructor and the ChoiceUI on
// the row's node. The buttons are made once here, and ChoiceUI receives them as a list.
ChoiceUI& BuildChoiceUI(engine::Node& parent, const story::OutcomeConfig& config) {
    auto& row = UiBuilder::Rect(parent, "Choices", CX, 420, UiBuilder::WIDTH, CHOICE_SIZE).GetNode();
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetChildAlignment(engine::ui::HorizontalLayoutGroup::Alignment::MiddleCenter);
    std::vector<engine::Ref<ChoiceButton>> buttons;
    for (int i = 0; i < 3; ++i) {
        // All three start at the same x; the row's layout group sets them side by side.
        auto& background = UiBuilder::Picture(row, "Choice" + std::to_string(i + 1), CX, CHOICE_SIZE / 2, CHOICE_SIZE, CHOICE_SIZE);
        auto& node = background.GetNode();
        node.AddComponent<Button>();
        // A special option shines as a glow around its frame, behind its picture.
        auto& shine = UiBuilder::Picture(node, "Shine", CHOICE_SIZE / 2, CHOICE_SIZE / 2, CHOICE_SIZE + 28, CHOICE_SIZE + 28);
        // The glow is 328 wide against the button's 300, so it stands out by 14 on each side, the
        // same as this radius.
        shine.SetCornerRadius(14);
        auto& border = UiBuilder::Picture(node, "Border", CHOICE_SIZE / 2, CHOICE_SIZE / 2, CHOICE_SIZE, CHOICE_SIZE);
        // The margin of 40 leaves 20 free on each side, inside the border.
        auto& icon = UiBuilder::Picture(node, "Icon", CHOICE_SIZE / 2, CHOICE_SIZE / 2, CHOICE_SIZE - 40, CHOICE_SIZE - 40);
        auto& outcome = UiBuilder::Picture(node, "Outcome", CHOICE_SIZE / 2, CHOICE_SIZE / 2, CHOICE_SIZE - 40, CHOICE_SIZE - 40);
        // Only the background takes touches, so a click anywhere on the button reaches it.
        for (Image* picture : {&border, &icon, &outcome, &shine}) picture->SetRaycastTarget(false);
        // The option's words sit on a dark band under its picture, readable on any scene.
        auto& band = UiBuilder::Picture(node, "CaptionBand", CHOICE_SIZE / 2, -45, CHOICE_SIZE + 60, 72, {0, 0, 0, 0.6f});
        // At -45 with a height of 72 the band runs from -81 to -9, just below the button's lower
        // edge at 0. It lets touches through like the pictures above.
        band.SetRaycastTarget(false);
        auto& caption = UiBuilder::Rect(node, "Caption", CHOICE_SIZE / 2, -45, CHOICE_SIZE + 50, 72).GetNode().AddComponent<Label>();
        caption.SetFontSize(40);
        caption.SetRaycastTarget(false);
        // Front-ends offer the digit key that picks the option.
        node.AddComponent<engine::ui::KeyHint>(engine::DigitKey(i + 1));
        auto& choice = node.AddComponent<ChoiceButton>();
        // The choice button gets its parts by reference from here, so a picture added above has no
        // effect on its styling until it is assigned too.
        choice.m_background = engine::Ref<Image>(&background);
        choice.m_outcomeBorder = engine::Ref<Image>(&border);
        choice.m_icon = engine::Ref<Image>(&icon);
        choice.m_outcomeIcon = engine::Ref<Image>(&outcome);
        choice.m_shining = engine::Ref<Image>(&shine);
        // Creation order is list order, so entry 0 is the button with digit key 1.
        buttons.emplace_back(&choice);
    }
    auto& constructor = row.AddComponent<SpecialsButtonConstructor>();
    // The constructor keeps its own copy, so a later change to the caller's config does not reach
    // it.
    constructor.m_config = config;
    auto& ui = row.AddComponent<ChoiceUI>();
    ui.m_buttons = std::move(buttons);
    ui.m_config = config;
    ui.m_layout = engine::Ref<engine::ui::HorizontalLayoutGroup>(&layout);
    ui.m_spacings = {0, 160, 60};
    return ui;
}

// Builds the revive pop-up and connects it to a ReviveUIController. The configuration is copied,
// and it must hold a style for each hero that a request can name.
ReviveUIController& BuildReviveScreen(engine::Node& parent, const ReviveConfig& config) {
    auto& root = ScreenRoot(parent, REVIVE_SCREEN_ID);
    // The controller switches this group off after a press, which locks both buttons together.
    auto& group = root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(REVIVE_SCREEN_ID, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    Backdrop(root);
    UiBuilder::Picture(root, "Panel", CX, 1060, 900, 1000, {0.15f, 0.15f, 0.25f, 1});
    auto& text = UiBuilder::Text(root, "ReviveText", CX, 1420, 820, 160, "", 64);
    auto& barBack = UiBuilder::Picture(root, "CountdownBack", CX, 1180, 700, 60, {0.3f, 0.3f, 0.3f, 1});
    barBack.SetRaycastTarget(false);
    auto& bar = UiBuilder::Picture(root, "CountdownBar", CX, 1180, 700, 60, {1, 0.8f, 0.2f, 1});
    // The controller sets the fill amount, which only shows on a filled picture: at 0.84 the bar
    // covers 588 of its 700 units and the grey picture of the same size shows in the rest.
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    // Starts at 5 to agree with MaxTimeLeft until the countdown writes its first value.
    auto& seconds = UiBuilder::Text(root, "CountdownText", CX, 1280, 200, 100, "5", 72);
    seconds.SetCaption("Seconds left");

    auto& revive = UiBuilder::LabeledButton(root, "ReviveButton", CX, 960, 600, 180, "Revive");
    // The controller shows the badge for a rewarded revive; its picture is an advert icon,
    // which the publisher's switch may hide.
    auto& badge = UiBuilder::Rect(revive.GetNode(), "VideoBadge", 560, 150, 80, 80);
    auto& badgeIcon = UiBuilder::Picture(badge.GetNode(), "Icon", 40, 40, 80, 80);
    badgeIcon.SetSprite(Sprite("icon_video"));
    badgeIcon.SetRaycastTarget(false);
    // This sits on the inner icon while the controller switches the outer badge node, so neither
    // switch undoes the other.
    badgeIcon.GetNode().AddComponent<monetisation::AdsIconEnable>();
    // Placed below the button: centred at -30 with a height of 50, it runs from -55 to -5.
    auto& ready = UiBuilder::Text(revive.GetNode(), "AdsReady", 300, -30, 600, 50, "Ready", 32);

    auto& skip = UiBuilder::LabeledButton(root, "NoThanksButton", CX, 700, 500, 120, "No thanks");

    auto& controller = root.AddComponent<ReviveUIController>();
    controller.m_config = config;
    controller.m_canvasGroup = engine::Ref<engine::ui::UIGroup>(&group);
    controller.m_countdownBar = engine::Ref<Image>(&bar);
    controller.m_countdownText = engine::Ref<Label>(&seconds);
    // The picture serves two purposes: the controller switches its node on and off and fades its
    // colour. Should the button have no picture, the controller leaves the skip button as it is.
    controller.m_noThanksButton = engine::Ref<Image>(skip.GetNode().GetComponent<Image>());
    controller.m_reviveText = engine::Ref<Label>(&text);
    controller.m_rewardedBadge = engine::Ref<engine::Node>(&badge.GetNode());
    controller.adsReady = engine::Ref<engine::Node>(&ready.GetNode());

    // The handlers hold this reference instead of a bare pointer, so an event that comes after the
    // controller is gone finds null.
    engine::Ref<ReviveUIController> c(&controller);
    auto& bag = controller.Bindings();
    // The request must arrive before the screen has shown, because AfterShow reads its trial flag
    // to set the ready indicator.
    bag += screen.Requested().Subscribe(
        engine::BindTo(c, [](ReviveUIController& me, screens::RequestPtr rq) { me.OnRequestReceived(std::move(rq)); }));
    // The countdown starts here and not with the request, so receiving a request uses up none of
    // the five seconds.
    bag += screen.PostShow().Subscribe([c] {
        if (auto* me = c.Get()) {
            me->StartCountdown();
            me->AfterShow();
        }
    });
    // Takes down the portrait advert that AfterShow put up, whichever button closes the screen.
    bag += screen.PreHide().Subscribe(engine::BindTo(c, [](ReviveUIController& me) { me.BeforHide(); }));
    bag += revive.Clicked.Subscribe(engine::BindTo(c, [](ReviveUIController& me) { me.OnReviveClicked(); }));
    bag += skip.Clicked.Subscribe(engine::BindTo(c, [](ReviveUIController& me) { me.OnSkipClicked(); }));
    return controller;
}

// Builds the game-over pop-up: a title, a timeline that acts as the delay, and a button that the
// controller reveals when the timeline stops.
GameOverUIController& BuildGameOverScreen(engine::Node& parent) {
    auto& root = ScreenRoot(parent, GAME_OVER_SCREEN_ID);
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(GAME_OVER_SCREEN_ID, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    Backdrop(root);
    UiBuilder::Text(root, "Title", CX, 1300, 900, 200, "Game over", 96);
    // The player gets a child node of its own, apart from the button it holds back.
    auto& director = root.CreateChild("Animation").AddComponent<engine::timeline::TimelinePlayer>();
    director.SetAsset(engine::timeline::TimelineAsset::Create("GameOver", GAME_OVER_ANIMATION));
    auto& skip = UiBuilder::LabeledButton(root, "SkipButton", CX, 700, 500, 140, "Continue");

    auto& controller = root.AddComponent<GameOverUIController>();
    controller.m_director = engine::Ref<engine::timeline::TimelinePlayer>(&director);
    // The whole node is handed over, so hiding it takes the button's picture, text and touches
    // away together.
    controller.SkipButton = engine::Ref<engine::Node>(&skip.GetNode());
    engine::Ref<GameOverUIController> c(&controller);
    auto& bag = controller.Bindings();
    bag += screen.Requested().Subscribe(
        engine::BindTo(c, [](GameOverUIController& me, screens::RequestPtr rq) { me.OnRequest(std::move(rq)); }));
    // Bound to PreShow so that the skip button is already hidden when the screen appears.
    bag += screen.PreShow().Subscribe(engine::BindTo(c, [](GameOverUIController& me) { me.BeforeShow(); }));
    bag += skip.Clicked.Subscribe(engine::BindTo(c, [](GameOverUIController& me) { me.NextClick(); }));
    return controller;
}

// Builds the win screen with its header, hero, stars and two buttons, all of which the controller
// receives by reference. The two shared pointers are taken by value and moved into the controller,
// which then shares their ownership.
ContinueUIController& BuildWinScreen(engine::Node& parent, std::shared_ptr<screens::ScreenReference> albumScreen,
                                     std::shared_ptr<const story::WinDance> defaultDance) {
    auto& root = ScreenRoot(parent, WIN_SCREEN_ID);
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(WIN_SCREEN_ID);
    UiBuilder::Picture(root, "Background", CX, CY, UiBuilder::WIDTH, UiBuilder::HEIGHT, {0.1f, 0.2f, 0.35f, 1});
    auto& header = UiBuilder::Picture(root, "Header", CX, 1700, 900, 180, {0.2f, 0.3f, 0.5f, 1});
    // A child of the header, centred in its 900 by 180 box, so that hiding the header hides the
    // text as well.
    auto& headerText = UiBuilder::Text(header.GetNode(), "HeaderText", 450, 90, 860, 160, "Level complete!", 72);
    // Between the stars' line and the Next button even when scaled in to 1.25, and in
    // the picture's own shape rather than stretched to the square.
    auto& hero = UiBuilder::Picture(root, "Hero", CX, 1000, 520, 520);
    // At a scale of 1.25 the 520 square reaches from 675 to 1325, which clears the Next button's
    // top at 640 and the stars' text starting at 1360.
    hero.SetSprite(Sprite("hero_zub"));
    hero.SetPreserveAspect(true);
    hero.SetRaycastTarget(false);
    auto& starsGroup = UiBuilder::Rect(root, "Stars", CX, 1520, 600, 160).GetNode();
    // Both sprites are made once here; the stars start with the empty one, and the controller gets
    // the pair.
    const auto full = Sprite("star_full");
    const auto empty = Sprite("star_empty");
    std::array<engine::Ref<Image>, 3> stars;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 100, 300 and 500 in the 600 wide group, which leaves 50 between
        // neighbours and 25 at each end.
        auto& star = UiBuilder::Picture(starsGroup, "Star" + std::to_string(i + 1), 100 + 200.0f * i, 80, 150, 150);
        star.SetSprite(empty);
        star.SetRaycastTarget(false);
        stars[i] = engine::Ref<Image>(&star);
    }
    auto& next = UiBuilder::LabeledButton(root, "NextButton", CX, 560, 600, 160, "Next +100");
    // Starts disabled, so early presses do nothing; the controller holds the button as
    // m_nextButton.
    next.SetInteractable(false);
    auto& video = UiBuilder::LabeledButton(root, "DoubleButton", CX, 340, 600, 160, "Video +300");
    // Hidden until the screen is about to show and finds its video ready: the screen lies
    // built in the main scene from the start, and a button enabled there would report a
    // ready video that no player has seen.
    video.GetNode().SetActive(false);
    auto& videoReady = video.GetNode().AddComponent<monetisation::ButtonAdsReady>();
    // Taken from the controller's constant, so that the button and the controller name the same
    // placement.
    videoReady.AdsPlace = ContinueUIController::DOUBLE_PLACEMENT;

    auto& controller = root.AddComponent<ContinueUIController>();
    // The hero's node goes in twice, as a transform here and as a picture below, so both fields
    // must follow if the hero is replaced.
    controller.m_zub = engine::Ref<engine::ui::RectTransform>(&hero.GetRectTransform());
    controller.m_heroPicture = engine::Ref<Image>(&hero);
    // The dance is drawn in the hero's place, a skeleton unit to a canvas unit, its feet low in the picture.
    auto& dancer = UiBuilder::Rect(hero.GetNode(), "Dance", 260, 104, 520, 520).GetNode();
    auto& dance = dancer.AddComponent<engine::skeleton::SkeletonGraphic>();
    dance.SetRaycastTarget(false);
    // As a child of the hero, the dancer also takes on the hero's scale: at 1.25 a skeleton unit
    // comes to 4.375 canvas units.
    dancer.transform.localScale = {3.5f, 3.5f, 1};
    // Hidden at first, because a dance may come without a skeleton, as the default one does, and
    // then the picture stays.
    dancer.SetActive(false);
    controller.m_graphic = engine::Ref<engine::skeleton::SkeletonGraphic>(&dance);
    controller.m_defaultDance = std::move(defaultDance);
    controller.m_header = engine::Ref<engine::Node>(&header.GetNode());
    controller.m_headerText = engine::Ref<Label>(&headerText);
    controller.m_stars = stars;
    controller.m_starsGroup = engine::Ref<engine::Node>(&starsGroup);
    // Empty at first, so no count can be read before one has been set.
    controller.m_starsText = engine::Ref<Label>(&UiBuilder::Text(root, "StarsText", CX, 1400, 800, 80, "", 48));
    controller.m_nextButton = engine::Ref<Button>(&next);
    controller.m_fullStar = full;
    controller.m_emptyStar = empty;
    controller.m_albumScreen = std::move(albumScreen);
    controller.adsReady = engine::Ref<monetisation::ButtonAdsReady>(&videoReady);

    // As on the other screens, the handlers reach the controller through a reference, and the bag
    // ends the subscriptions with it.
    engine::Ref<ContinueUIController> c(&controller);
    auto& bag = controller.Bindings();
    bag += screen.Requested().Subscribe(
        engine::BindTo(c, [](ContinueUIController& me, screens::RequestPtr rq) { me.OnRequest(std::move(rq)); }));
    // The stages are bound separately: BeforeShow prepares the screen unseen, AfterShow follows
    // once it is up, and BeforHide runs ahead of hiding.
    bag += screen.PreShow().Subscribe(engine::BindTo(c, [](ContinueUIController& me) { me.BeforeShow(); }));
    bag += screen.PostShow().Subscribe(engine::BindTo(c, [](ContinueUIController& me) { me.AfterShow(); }));
    bag += screen.PreHide().Subscribe(engine::BindTo(c, [](ContinueUIController& me) { me.BeforHide(); }));
    bag += next.Clicked.Subscribe(engine::BindTo(c, [](ContinueUIController& me) { me.OnNextClicked(); }));
    bag += video.Clicked.Subscribe(engine::BindTo(c, [](ContinueUIController& me) { me.DoubleClick(); }));
    return controller;
}

AdUIController& BuildAdScreen(engine::Node& parent, float duration) {
    auto& root = ScreenRoot(parent, AD_SCREEN_ID);
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(AD_SCREEN_ID, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    UiBuilder::Picture(root, "Background", CX, CY, UiBuilder::WIDTH, UiBuilder::HEIGHT, {0, 0, 0, 1});
    UiBuilder::Text(root, "Text", CX, CY, 900, 200, "Advert", 96);
    auto& controller = root.AddComponent<AdUIController>();
    // Set while building, before a request can reach the controller.
    controller.m_duration = duration;
    engine::Ref<AdUIController> c(&controller);
    controller.Bindings() +=
        screen.Requested().Subscribe(engine::BindTo(c, [](AdUIController& me, screens::RequestPtr rq) { me.OnRequest(std::move(rq)); }));
    return controller;
}

// Adds a retry button to an existing parent; x and y are the button's centre in that parent's
// space.
RetryUIController& BuildRetryButton(engine::Node& parent, float x, float y) {
    auto& button = UiBuilder::LabeledButton(parent, "RetryButton", x, y, 400, 140, "Retry");
    // The controller lives on the button's own node, so removing the button also ends its click
    // subscription.
    auto& controller = button.GetNode().AddComponent<RetryUIController>();
    engine::Ref<RetryUIController> c(&controller);
    controller.Bindings() += button.Clicked.Subscribe(engine::BindTo(c, [](RetryUIController& me) { me.Retry(); }));
    return controller;
}

// Gives the caller a child node of its own and hands it the screen reference it needs to open the
// win screen.
WinCaller& BuildWinCaller(engine::Node& parent, std::shared_ptr<screens::ScreenReference> winScreen) {
    auto& caller = parent.CreateChild("WinCaller").AddComponent<WinCaller>();
    caller.m_winScreen = std::move(winScreen);
    return caller;
}

// The controller goes on the given node itself, not on a child: LogoController carries its node
// across scene changes only when that node has no parent.
LogoController& BuildLogo(engine::Node& root) {
    auto& logo = root.AddComponent<LogoController>();
    return logo;
}

} // namespace story_ui
