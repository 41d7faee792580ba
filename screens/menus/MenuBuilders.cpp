/*
 * Builds the node trees of the menus in code and joins them to their controllers. The screen
 * builders follow one path: make an inactive root, add the visible parts, give the controller
 * references to them, bind events to its methods, and activate the root last. That order matters
 * because a component may read its references just once, on waking, as StartScreenTab does when it
 * subscribes to its button. The helpers in the unnamed namespace hold the steps the builders
 * share, and nothing is kept here between calls. Positions given to MenuLayout are centres within
 * the parent, with y growing upwards.
 */
#include "screens/menus/MenuBuilders.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIGroup.h"
#include "screens/ButtonAnimator.h"
#include "screens/ContentSwitcher.h"
#include "screens/ScreenManager.h"
#include "screens/UIScreenBehaviour.h"
#include "screens/menus/LevelButton.h"
#include "screens/menus/LevelSelectController.h"
#include "screens/menus/LoadingScreenController.h"
#include "screens/menus/MenuLayout.h"
#include "screens/menus/RateUsStarter.h"
#include "screens/menus/RateUsUIController.h"
#include "screens/menus/StartScreenTab.h"
#include "screens/menus/StartUIController.h"

namespace menus {

namespace {

using engine::Color;
using engine::ui::SpritePtr;

// On the 1080 x 1920 canvas these are 540 and 960. They mark the middle for direct children of a
// screen's root; parts of a smaller parent, such as a tab's icon, need coordinates within that
// parent.
constexpr float CX = MenuLayout::WIDTH / 2;
constexpr float CY = MenuLayout::HEIGHT / 2;

SpritePtr Sprite(const std::string& name) { return engine::ui::MakeSprite(name); }

// The handler runs while the component lives; the subscription lasts as long as the event.
template <class T, class E, class F>
void Bind(E& event, T& component, F handler) {
    // The component reaches the handler as an argument, so the lambdas passed in need not capture
    // a reference that could outlive it.
    event.Subscribe(engine::BindTo(component, std::move(handler))).Release();
}

// A screen's root, built inactive so that its components wake once wired.
engine::Node& ScreenRoot(engine::Node& parent, const std::string& name) {
    auto& node = MenuLayout::Stretch(parent, name).GetNode();
    node.SetActive(false);
    return node;
}

// Adds the UIGroup next to the screen behaviour on the same node, where BuildStartScreen later
// looks it up. Pop-ups get the OnlyShow and OnlyHide transitions; other screens keep the
// behaviour's defaults.
screens::UIScreenBehaviour& Screen(engine::Node& root, const std::string& id, bool popUp) {
    root.AddComponent<engine::ui::UIGroup>();
    if (popUp) return root.AddComponent<screens::UIScreenBehaviour>(id, screens::TransitionType::OnlyShow, screens::TransitionType::OnlyHide);
    return root.AddComponent<screens::UIScreenBehaviour>(id);
}

void Backdrop(engine::Node& root, Color color) { MenuLayout::Picture(root, "Background", CX, CY, MenuLayout::WIDTH, MenuLayout::HEIGHT, color); }

// Builds the tab without text or icon sprite, since StartScreenTab::SetState fills them in when
// the controller decides what the tab opens. The two tabs are 440 wide at x 300 and 780, so they
// cover 80 to 520 and 560 to 1000 with a gap of 40.
StartScreenTab& Tab(engine::Node& root, const std::string& name, float x) {
    auto& button = MenuLayout::LabeledButton(root, name, x, 300, 440, 220, "");
    auto& animator = button.GetNode().AddComponent<screens::ButtonAnimator>();
    auto& icon = MenuLayout::Picture(button.GetNode(), "Icon", 80, 110, 100, 100);
    // The icon lies over the button and must let touches through to it.
    icon.SetRaycastTarget(false);
    auto& tab = button.GetNode().AddComponent<StartScreenTab>();
    tab.m_button = &button;
    tab.m_buttonAnimator = &animator;
    tab.m_icon = &icon;
    tab.m_label = MenuLayout::Caption(button);
    return tab;
}

// Derives the sprite names from `look`: "regular" gives level_regular, level_regular_pressed,
// level_regular_stars and level_regular_stars_pressed. The star and badge sprites are the same for
// each look, so a new look needs just those four images.
LevelSelect::LevelButtonStyle ButtonStyle(const std::string& look, bool clickableWhenLocked, bool showStars) {
    LevelSelect::LevelButtonStyle style;
    style.m_image = Sprite("level_" + look);
    style.m_pressedImage = Sprite("level_" + look + "_pressed");
    style.m_unlockedStar = Sprite("level_star_full");
    style.m_lockedStar = Sprite("level_star_empty");
    style.m_starGroupImage = Sprite("level_" + look + "_stars");
    style.m_starGroupPressedImage = Sprite("level_" + look + "_stars_pressed");
    style.m_customizationBadge = Sprite("level_customization_badge");
    style.m_textSizeWithStars = 64;
    style.m_textSizeWithoutStars = 88;
    style.m_clickableWhenLocked = clickableWhenLocked;
    style.m_showStars = showStars;
    return style;
}

} // namespace

// Adds a UIGroup directly instead of calling Screen, so this cover has no screen ID and no show or
// hide events to bind. Activating the root is what sets the controller going.
LoadingScreenController& BuildLoadingScreen(engine::Node& parent, std::shared_ptr<screens::ScreenReference> startScreen) {
    auto& root = ScreenRoot(parent, "LoadingScreen");
    auto& group = root.AddComponent<engine::ui::UIGroup>();
    Backdrop(root, {0.08f, 0.08f, 0.12f, 1});
    MenuLayout::Text(root, "Title", CX, 1100, 900, 160, "Loading...", 72);
    MenuLayout::Picture(root, "ProgressBack", CX, 800, 800, 60, {0.25f, 0.25f, 0.3f, 1}).SetRaycastTarget(false);
    // Drawn over ProgressBack at the same place and size. As a horizontally filled image it grows
    // by its fill amount, from 0 for empty to 1 for full, without being resized.
    auto& bar = MenuLayout::Picture(root, "Progress", CX, 800, 800, 60, {0.95f, 0.75f, 0.2f, 1});
    bar.SetType(engine::ui::Image::Type::Filled);
    bar.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    bar.SetRaycastTarget(false);
    auto& controller = root.AddComponent<LoadingScreenController>();
    controller.m_canvasGroup = &group;
    controller.m_progressBar = &bar;
    controller.m_startScreen = std::move(startScreen);
    root.SetActive(true);
    return controller;
}

// The header, the tabs' looks and the badge's visibility are left blank or off here;
// StartUIController sets them from the player's progress, the tabs and badge anew before each
// show.
StartUIController& BuildStartScreen(engine::Node& parent, const StartScreenLinks& links) {
    auto& root = ScreenRoot(parent, START_SCREEN_ID);
    auto& screen = Screen(root, START_SCREEN_ID, false);
    Backdrop(root, {0.2f, 0.35f, 0.5f, 1});
    auto& header = MenuLayout::Text(root, "Header", CX, 1650, 800, 150, "", 80);
    // In the header's row, as tall as its buttons, wide enough for its caption in every language.
    auto& settings = MenuLayout::LabeledButton(root, "SettingsButton", 955, 1840, 210, 96, "Settings");
    auto& start = MenuLayout::LabeledButton(root, "StartButton", CX, 960, 600, 240, "Start");
    auto& left = Tab(root, "LeftTab", 300);
    auto& right = Tab(root, "RightTab", 780);
    // A child of the right tab, because that is where SetupTabs puts the album once it is
    // unlocked. Centred at 400, 200 in a 440 x 220 tab, it touches the right edge and rises 20
    // above the top.
    auto& badge = MenuLayout::Picture(right.GetNode(), "NewPagesBadge", 400, 200, 80, 80, {0.9f, 0.2f, 0.2f, 1});
    badge.SetSprite(Sprite("new_pages_badge"));
    badge.SetRaycastTarget(false);
    // Stays off until OnBeforeShow finds unseen pages.
    badge.GetNode().SetActive(false);

    auto& controller = root.AddComponent<StartUIController>();
    controller.m_levelScreen = links.level;
    controller.m_levelSelectScreen = links.levelSelect;
    controller.m_settingsScreen = links.settings;
    controller.m_albumScreen = links.album;
    // Found on the root because Screen added it there, so Screen must run before this line.
    controller.m_canvasGroup = root.GetComponent<engine::ui::UIGroup>();
    // The caption's node, not the button's, so that the pulsing animation scales the text and
    // leaves the button's own size alone.
    controller.m_startLabel = &MenuLayout::Caption(start)->GetNode();
    controller.m_header = &header;
    controller.m_newPagesBadge = &badge.GetNode();
    controller.m_leftTab = &left;
    controller.m_rightTab = &right;
    controller.m_levelSelectStyle = {Sprite("tab_levels"), Sprite("tab_levels_pressed"), Sprite("icon_levels"), "Levels"};
    controller.m_albumStyle = {Sprite("tab_album"), Sprite("tab_album_pressed"), Sprite("icon_album"), "Album"};

    // Both calls run on each PreShow. Repeating StartButtonAnimation is harmless, as it starts a
    // sequence only when none is active.
    Bind(screen.PreShow(), controller, [](StartUIController& c) {
        c.OnBeforeShow();
        c.StartButtonAnimation();
    });
    Bind(screen.PreHide(), controller, [](StartUIController& c) { c.BeforeHide(); });
    Bind(start.Clicked, controller, [](StartUIController& c) { c.StartLevel(); });
    Bind(settings.Clicked, controller, [](StartUIController& c) { c.ShowSettings(); });
    root.SetActive(true);
    return controller;
}

LevelSelect::LevelSelectController& BuildLevelSelectScreen(engine::Node& parent, std::shared_ptr<screens::ScreenReference> comingSoon,
                                                           int buttonCount) {
    using LevelSelect::LevelButton;
    using LevelSelect::LevelSelectController;
    auto& root = ScreenRoot(parent, LEVEL_SELECT_SCREEN_ID);
    auto& screen = Screen(root, LEVEL_SELECT_SCREEN_ID, false);
    Backdrop(root, {0.15f, 0.2f, 0.3f, 1});
    // Under the coins and tips header that stays over every screen, level with the album's row.
    MenuLayout::Text(root, "Title", CX, 1690, 600, 120, "Levels", 72);
    auto& back = MenuLayout::LabeledButton(root, "BackButton", 130, 1690, 220, 120, "Back");

    auto& switchButton = MenuLayout::LabeledButton(root, "SwitchStoryButton", CX, 1540, 600, 110, "Switch story");
    // Both captions sit at the same spot in this 800 x 60 strip, so the switcher must show one at
    // a time.
    auto& switcherNode = MenuLayout::Rect(root, "StoryVariant", CX, 1440, 800, 60).GetNode();
    auto& switcher = switcherNode.AddComponent<screens::ContentSwitcher>();
    auto& lateFirst = MenuLayout::Text(switcherNode, "LateSpaceEarly", 400, 30, 800, 60, "Story: late, space early", 40);
    auto& earlyFirst = MenuLayout::Text(switcherNode, "EarlySpaceLate", 400, 30, 800, 60, "Story: early, space late", 40);
    switcher.m_defaultContent = &lateFirst.GetNode();
    switcher.m_alternativeContent = &earlyFirst.GetNode();

    // The scrolling list: four leading items, then the buttons three to a row.
    auto& viewport = MenuLayout::Rect(root, "Scroll", CX, 805, 1000, 1190);
    auto& scroll = viewport.GetNode().AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(false);
    auto& content = viewport.GetNode().CreateChild("Content").AddComponent<engine::ui::RectTransform>();
    // Anchored and pivoted at its top centre, the content grows downwards as rows are added and
    // starts with its top edge at the top of the viewport.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    // TOP counts the four leading strips by hand, while the loop that makes them runs to
    // LEADING_ITEMS, so the two must change together.
    constexpr float LEAD = 10, ROW = 260, COLUMN = 320, TOP = 4 * LEAD;
    // Rounds up so that a part-filled last row still gets its height: 12 buttons make 4 rows and a
    // content height of 40 + 4 * 260 = 1080, while 13 make 5 rows and 1340.
    const int rows = (buttonCount + 2) / 3;
    content.SetSizeDelta({1000, TOP + rows * ROW});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    // Places an item by its centre x and the distance of its top edge from the content's top. The
    // anchor is the top left corner and y grows upwards, hence the negated `top`.
    auto item = [&content](const std::string& name, float x, float top, float w, float h) -> engine::ui::RectTransform& {
        auto& rect = content.GetNode().CreateChild(name).AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, -top});
        return rect;
    };
    // The strips come before the buttons among the content's children, so button i is child
    // LEADING_ITEMS + i. Keep this order if the list is changed.
    for (int i = 0; i < LevelSelectController::LEADING_ITEMS; ++i) item("Lead" + std::to_string(i + 1), 500, i * LEAD, 1000, LEAD);
    for (int i = 0; i < buttonCount; ++i) {
        // The columns are centred at 180, 500 and 820, leaving 40 between buttons 280 wide. Each
        // row of 260 holds a 220 button with 20 above and below. For i = 4 this gives column 1 and
        // row 1, so x is 500 and top is 40 + 260 + 20 = 320.
        auto& rect = item("Level" + std::to_string(i + 1), 180 + (i % 3) * COLUMN, TOP + (i / 3) * ROW + 20, 280, 220);
        engine::Node& node = rect.GetNode();
        node.AddComponent<engine::ui::Image>();
        node.AddComponent<engine::ui::Button>();
        node.AddComponent<screens::ButtonAnimator>();
        auto& number = MenuLayout::Stretch(node, "Caption").GetNode().AddComponent<engine::ui::Label>();
        number.SetText(std::to_string(i + 1));
        number.SetCaption("Level");
        number.SetRaycastTarget(false);
        auto& stars = MenuLayout::Rect(node, "Stars", 140, 40, 240, 60).GetNode();
        auto& badge = MenuLayout::Picture(node, "Badge", 250, 190, 60, 60);
        badge.SetRaycastTarget(false);
        auto& button = node.AddComponent<LevelButton>();
        button.m_text = &number;
        button.m_starsGroup = &stars;
        button.m_customizationBadge = &badge;
        button.m_textOffsetWithStarsMin = {0, 60};
        button.m_textOffsetWithStarsMax = {0, 0};
        // Pushed from left to right, so the index in m_stars matches the star's place. The centres
        // 40, 120 and 200 spread the three evenly over the 240 wide group.
        for (int k = 0; k < 3; ++k) {
            auto& star = MenuLayout::Picture(stars, "Star" + std::to_string(k + 1), 40 + k * 80, 30, 60, 60);
            star.SetRaycastTarget(false);
            button.m_stars.push_back(&star);
        }
    }

    // The test buttons share one parent, so the controller can handle them as a unit through
    // GMPanel.
    auto& gm = MenuLayout::Rect(root, "GMPanel", CX, 110, 1040, 140).GetNode();
    auto& unlockAll = MenuLayout::LabeledButton(gm, "UnlockAllButton", 180, 70, 320, 120, "Unlock all");
    auto& clearData = MenuLayout::LabeledButton(gm, "ClearDataButton", 520, 70, 320, 120, "Clear data");
    auto& looseStars = MenuLayout::LabeledButton(gm, "LooseStarsButton", 860, 70, 320, 120, "Lose stars");

    auto& controller = root.AddComponent<LevelSelectController>();
    controller.m_listParent = &content.GetNode();
    controller.m_scrollRect = &scroll;
    controller.m_contentPanel = &content;
    controller.m_storySwitcher = &switcher;
    controller.m_comingSoonScreen = std::move(comingSoon);
    controller.GMPanel = &gm;
    // Regular and active buttons show stars; locked ones show none and ignore clicks. The
    // coming-soon style has no stars either but stays clickable while locked, so that a tap can
    // still get a response.
    controller.m_config.m_regularButtonStyle = ButtonStyle("regular", false, true);
    controller.m_config.m_activeButtonStyle = ButtonStyle("active", false, true);
    controller.m_config.m_lockedButtonStyle = ButtonStyle("locked", false, false);
    controller.m_config.m_comingSoonStyle = ButtonStyle("coming_soon", true, false);
    // ButtonStyle gives each look the badge sprite, so it has to be taken away again here.
    controller.m_config.m_comingSoonStyle.m_customizationBadge = nullptr;

    Bind(screen.PreShow(), controller, [](LevelSelectController& c) {
        c.UpdateView();
        c.SnapToLastUnlocked();
    });
    Bind(back.Clicked, controller, [](LevelSelectController& c) { c.OnBackClicked(); });
    Bind(switchButton.Clicked, controller, [](LevelSelectController& c) { c.OnSwitchStoryClicked(); });
    Bind(unlockAll.Clicked, controller, [](LevelSelectController& c) { c.OnUnlockAllClicked(); });
    Bind(clearData.Clicked, controller, [](LevelSelectController& c) { c.OnClearDataClicked(); });
    Bind(looseStars.Clicked, controller, [](LevelSelectController& c) { c.OnLooseStarsClicked(); });
    root.SetActive(true);
    return controller;
}

// Has no controller of its own: the screen behaviour is both the target of the binding and the
// return value. The half-transparent backdrop leaves what lies beneath visible.
screens::UIScreenBehaviour& BuildComingSoonScreen(engine::Node& parent) {
    auto& root = ScreenRoot(parent, COMING_SOON_SCREEN_ID);
    auto& screen = Screen(root, COMING_SOON_SCREEN_ID, true);
    Backdrop(root, {0, 0, 0, 0.5f});
    MenuLayout::Picture(root, "Panel", CX, CY, 900, 700, {0.2f, 0.2f, 0.3f, 1});
    MenuLayout::Text(root, "Title", CX, 1080, 800, 160, "Coming soon", 80);
    auto& back = MenuLayout::LabeledButton(root, "BackButton", CX, 780, 400, 140, "Back");
    Bind(back.Clicked, screen, [](screens::UIScreenBehaviour& s) { s.Screens().Pop(); });
    root.SetActive(true);
    return screen;
}

RateUsUIController& BuildRateUsScreen(engine::Node& parent) {
    auto& root = ScreenRoot(parent, RATE_US_SCREEN_ID);
    auto& screen = Screen(root, RATE_US_SCREEN_ID, true);
    Backdrop(root, {0, 0, 0, 0.5f});
    MenuLayout::Picture(root, "Panel", CX, CY, 960, 900, {0.2f, 0.2f, 0.3f, 1});
    MenuLayout::Text(root, "Title", CX, 1250, 860, 140, "Rate us", 72);
    auto& controller = root.AddComponent<RateUsUIController>();
    // Set before the loop, because each star is given m_inactiveSprite as it is created.
    controller.m_inactiveSprite = Sprite("rate_star_empty");
    controller.m_activeSprite = Sprite("rate_star_full");
    std::vector<engine::ui::Button*> stars;
    for (int n = 1; n <= 5; ++n) {
        // Centres run from 220 to 860 in steps of 160, which puts the third star on the middle of
        // the canvas at 540.
        auto& star = MenuLayout::LabeledButton(root, "Star" + std::to_string(n), 220 + (n - 1) * 160, 1020, 140, 140, std::to_string(n));
        auto* image = star.GetNode().GetComponent<engine::ui::Image>();
        image->SetSprite(controller.m_inactiveSprite);
        controller.m_stars.push_back(image);
        // `n` is captured by value and counts from 1, as OnStarClicked expects, while the star's
        // index in m_stars is n - 1.
        Bind(star.Clicked, controller, [n](RateUsUIController& c) { c.OnStarClicked(n); });
    }
    auto& submit = MenuLayout::LabeledButton(root, "SubmitButton", CX, 780, 440, 140, "Submit");
    // Nothing can be submitted before a star is chosen; OnStarClicked enables the button.
    submit.SetInteractable(false);
    auto& exit = MenuLayout::LabeledButton(root, "ExitButton", 930, 1310, 140, 110, "Close");
    controller.m_submitButton = &submit;
    controller.m_exitButton = &exit;
    Bind(screen.PreShow(), controller, [](RateUsUIController& c) { c.OnBeforeShow(); });
    Bind(screen.PreHide(), controller, [](RateUsUIController& c) { c.OnBeforeHide(); });
    Bind(submit.Clicked, controller, [](RateUsUIController& c) { c.OnSubmitClicked(); });
    Bind(exit.Clicked, controller, [](RateUsUIController& c) { c.Close(); });
    root.SetActive(true);
    return controller;
}

// The node is not made inactive first, as the screens' roots are. The reference may be set after
// the component is added because Awake does not read it; TryShowRateUs does.
RateUsStarter& BuildRateUsStarter(engine::Node& parent, std::shared_ptr<screens::ScreenReference> rateUsScreen) {
    auto& starter = parent.CreateChild("RateUsStarter").AddComponent<RateUsStarter>();
    starter.m_rateUsScreen = std::move(rateUsScreen);
    return starter;
}

} // namespace menus
