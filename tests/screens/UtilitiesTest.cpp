/*
 * Checks small screen components and the array helpers, mostly by adding a component to a node and
 * stepping an engine. A zero-length step handles input without spending animation time, and a
 * longer one moves animations by a known amount. Components get their references and values from
 * the test before the step that uses them. Pictures come from UiScene, so tap points follow from
 * their pixel positions.
 */
#include "screens/ArrayUtils.h"
#include "screens/ButtonAnimator.h"
#include "screens/ChangeScale.h"
#include "screens/ContentSwitcher.h"
#include "screens/CurtainHandler.h"
#include "screens/DebugOnly.h"
#include "screens/DimController.h"
#include "screens/FastForward.h"
#include "screens/HoldButton.h"
#include "screens/PermanentSpinning.h"
#include "screens/PopupUIController.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"
#include "screens/TintFlickering.h"
#include "screens/ToggleAnimator.h"

#include "UiScene.h"

#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"

#include "support/TestScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace screens;
using namespace engine;

namespace {

class UtilitiesTest : public ::testing::Test {
protected:

    Node& Persistent(const std::string& name) { return engine.Scenes().PersistentScene().CreateNode(name); }
    // The zero-length step handles the click, so an animation it starts is still at its beginning
    // afterwards.
    void Tap(Vec2 point) {
        Input::Click(point);
        engine.Step(0);
    }

    // Declared before the members built from it, which also makes it outlive them.
    Engine engine;
    TestScreens screens{engine};
    UiScene ui{engine};
    SubscriptionBag subscriptions;
};

TEST_F(UtilitiesTest, FastForwardKeepsTheFastPaceWhileAnyCallerStillAsksForIt) {
    auto& fast = Persistent("Fast").AddComponent<FastForward>();
    fast.Faster();
    fast.Faster();
    // Two requests less one leaves one open, so the pace stays at 4.
    fast.Slower();
    EXPECT_EQ(engine.TimeScale(), 4);
    // At scale 4, a quarter second gives 0.25 * 4 = 1 second of game time.
    engine.Step(0.25);
    EXPECT_EQ(engine.Time().gameDelta, SecondsToTicks(1.0));
    fast.Slower();
    EXPECT_EQ(engine.TimeScale(), 1);
    fast.Slower(); // one too many: the pace stays normal, and the next Faster still speeds up
    EXPECT_EQ(engine.TimeScale(), 1);
    fast.Faster();
    EXPECT_EQ(engine.TimeScale(), 4);
}

TEST_F(UtilitiesTest, TheToggleAnimatorSlidesTheKnobTintsTheBackgroundAndRaisesTheInverse) {
    auto& background = ui.Picture("Switch", 400, 400, 200, 100);
    auto& toggle = background.GetNode().AddComponent<ui::Toggle>();
    auto& head = ui.Picture(background.GetNode(), "Knob", 400, 400, 100, 100).GetRectTransform();
    // Picture anchors at the corner (0, 0). The knob gets y 0.5 instead, and the slide must keep
    // that while it moves x between 0 and 1.
    head.SetAnchors({0, 0.5f}, {0, 0.5f});
    auto& animator = background.GetNode().AddComponent<ToggleAnimator>();
    animator.m_head = Ref<ui::RectTransform>(&head);
    animator.m_background = Ref<ui::Image>(&background);
    animator.m_time = 0.25f;
    std::vector<bool> inverse;
    subscriptions += toggle.ValueChanged.Subscribe([&](bool on) { animator.SetState(on); });
    subscriptions += animator.m_inverseEvent.Subscribe([&](bool value) { inverse.push_back(value); });

    Tap({450, 450});
    EXPECT_TRUE(toggle.IsOn());
    // The event carries the opposite of the state: switching on gives false, and switching off
    // later adds true.
    EXPECT_EQ(inverse, (std::vector<bool>{false}));
    engine.Step(0.125);
    // Half of the 0.25 seconds has passed, yet the knob is at 0.75 and not 0.5: the slide covers
    // more ground in its first half than in its second.
    EXPECT_EQ(head.AnchorMin(), (Vec2{0.75f, 0.5f}));
    EXPECT_EQ(head.AnchorMax(), (Vec2{0.75f, 0.5f}));
    engine.Step(0.125);
    EXPECT_EQ(head.AnchorMin(), (Vec2{1, 0.5f}));
    EXPECT_EQ(background.GetColor(), Color::White());

    Tap({450, 450});
    engine.Step(0.25);
    EXPECT_EQ(head.AnchorMax(), (Vec2{0, 0.5f}));
    EXPECT_EQ(background.GetColor(), Color::Black());
    EXPECT_EQ(inverse, (std::vector<bool>{false, true}));
}

TEST_F(UtilitiesTest, TheButtonAnimatorShrinksAndSwapsPicturesOnlyWhileTheButtonIsInteractable) {
    const auto normal = ui::MakeSprite("normal");
    const auto pressed = ui::MakeSprite("pressed");
    auto& image = ui.Picture("Play", 400, 400, 200, 200);
    // Set before the animator is added, because the animator takes its normal picture from the
    // image.
    image.SetSprite(normal);
    auto& button = image.GetNode().AddComponent<ui::Button>();
    auto& animator = image.GetNode().AddComponent<ButtonAnimator>();
    animator.m_pressedSprite = pressed;
    // This is 1/16 second, exact in binary, so a step of 0.0625 lands on the end of the scaling
    // without a rounding error.
    animator.m_touchTime = 0.0625f;
    EXPECT_EQ(animator.NormalSprite(), normal) << "taken from the image";
    const Vec2 spot{500, 500};
    const Node& node = image.GetNode();

    Input::Press(spot);
    engine.Step(0);
    EXPECT_TRUE(animator.IsPressed());
    // The picture changes within the zero-length step, while the shrink to 0.95 needs the whole
    // touch time.
    EXPECT_EQ(image.GetSprite(), pressed);
    engine.Step(0.0625);
    EXPECT_EQ(node.transform.localScale, (Vec3{0.95f, 0.95f, 0.95f}));

    // A new normal picture waits while pressed; a new pressed one shows at once.
    const auto normal2 = ui::MakeSprite("normal2");
    const auto pressed2 = ui::MakeSprite("pressed2");
    animator.SetNormalSprite(normal2);
    EXPECT_EQ(image.GetSprite(), pressed);
    animator.SetPressedSprite(pressed2);
    EXPECT_EQ(image.GetSprite(), pressed2);

    Input::Release(spot);
    engine.Step(0);
    EXPECT_FALSE(animator.IsPressed());
    EXPECT_EQ(image.GetSprite(), normal2);
    engine.Step(0.0625);
    EXPECT_EQ(node.transform.localScale, (Vec3{1, 1, 1}));

    button.SetInteractable(false);
    Input::Press(spot);
    // As long as a whole shrink, so an unchanged scale shows that no animation began.
    engine.Step(0.0625);
    EXPECT_FALSE(animator.IsPressed());
    EXPECT_EQ(image.GetSprite(), normal2);
    EXPECT_EQ(node.transform.localScale, (Vec3{1, 1, 1}));
    // Lets the pointer go, so the test does not end with it held down.
    Input::Release(spot);
    engine.Step(0);
}

TEST_F(UtilitiesTest, HoldButtonReportsPressAndRelease) {
    auto& image = ui.Picture("Hold", 0, 0, 100, 100);
    auto& hold = image.GetNode().AddComponent<HoldButton>();
    std::vector<std::string> log;
    subscriptions += hold.m_pressed.Subscribe([&] { log.push_back("pressed"); });
    subscriptions += hold.m_released.Subscribe([&] { log.push_back("released"); });
    Input::Press({50, 50});
    engine.Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"pressed"}));
    Input::Release({50, 50});
    engine.Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "released"}));
}

TEST_F(UtilitiesTest, APopupClosesOnBackAndResolvesItsRequestOnceHidden) {
    auto& panel = ui.FullScreen("Popup");
    auto& node = panel.GetNode();
    auto& screen = node.AddComponent<ScreenBehaviour>("popup");
    auto& popup = node.AddComponent<PopupUIController>();
    // Back covers x 0 to 120 and y 1800 to 1920, so the tap at (60, 1860) hits its centre.
    auto& back = ui.Picture(node, "Back", 0, 1800, 120, 120).GetNode().AddComponent<ui::Button>();
    subscriptions += screen.Requested().Subscribe([&](RequestPtr rq) { popup.OnRequest(rq); });
    // The popup learns through this event that it is hidden, which is when its request may be
    // resolved; resolving earlier would tell the caller while the popup is still on screen.
    subscriptions += screen.PostHide().Subscribe([&] { popup.AfterHide(); });
    subscriptions += back.Clicked.Subscribe([&] { popup.OnBackClicked(); });
    node.SetActive(false);

    auto request = std::make_shared<Request>();
    int resolved = 0;
    subscriptions += request->OnResolved([&] { ++resolved; });
    screens->Push("popup", request, {});
    EXPECT_EQ(popup.CurrentRequest(), request);
    Tap({60, 1860});
    EXPECT_EQ(screens->StackDepth(), 0u);
    EXPECT_EQ(resolved, 1);
    // The request is let go after it is resolved, so the later showing without one cannot resolve
    // it a second time.
    EXPECT_EQ(popup.CurrentRequest(), nullptr);

    // Shown without a request, it has nothing to resolve.
    screens->Push("popup", {});
    screens->Pop();
    EXPECT_EQ(resolved, 1);
}

TEST_F(UtilitiesTest, OnePurposeComponentsDoTheirOneThing) {
    // The content switcher starts on its default content.
    auto& switcherNode = Persistent("Switcher");
    auto& first = switcherNode.CreateChild("default");
    auto& second = switcherNode.CreateChild("alternative");
    // The node stays inactive while the switcher is added and given its contents, so it does not
    // start before both references are set.
    switcherNode.SetActive(false);
    auto& switcher = switcherNode.AddComponent<ContentSwitcher>();
    switcher.m_defaultContent = Ref<Node>(&first);
    switcher.m_alternativeContent = Ref<Node>(&second);
    switcherNode.SetActive(true);

    auto& debug = Persistent("Debug");
    debug.AddComponent<DebugOnly>();
    // The node is off as soon as the component is added, without a step.
    EXPECT_FALSE(debug.ActiveSelf());

    auto& spinner = Persistent("Spinner");
    // The spin is in degrees per second: the two steps of 0.25 below give 90 * 0.5 = 45.
    spinner.AddComponent<PermanentSpinning>().m_euler = {0, 0, 90};
    auto& grower = Persistent("Grower").AddComponent<ChangeScale>();
    grower.m_scale = {2, 2, 1};
    grower.m_time = 0.5f;
    grower.Change();

    // Lets the switcher start up and spends the first half of the 0.5 second scale change; the
    // second step ends it.
    engine.Step(0.25);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    switcher.SetAlternative();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
    engine.Step(0.25);
    EXPECT_EQ(spinner.transform.localRotation, 45.0f);
    EXPECT_EQ(grower.GetNode().transform.localScale, (Vec3{2, 2, 1}));

    // The curtain handler reaches the dim overlay the container hands out.
    auto& dim = Persistent("Dim").AddComponent<DimController>();
    auto container = std::make_shared<Container>();
    // The container hands out the existing overlay under its interface. The binding and the
    // injector are in place before the CurtainHandler is added.
    container->Bind<DimController>().As<IDimScreen>().FromExisting(dim);
    engine.SetInjector(container);
    auto& curtain = Persistent("CurtainHandler").AddComponent<CurtainHandler>();
    curtain.SetCurtain(true);
    EXPECT_EQ(dim.CurtainCount(), 1);
    curtain.SetCurtain(false);
    EXPECT_EQ(dim.CurtainCount(), 0);
}

TEST_F(UtilitiesTest, TintFlickeringSwingsBetweenItsColoursFromARandomPhase) {
    auto& image = ui.Picture("Glow", 0, 0, 10, 10);
    auto& flicker = image.GetNode().AddComponent<TintFlickering>();
    // The random phase lies between 0 and pi. It is checked before the test overwrites it with 0
    // to make the colours predictable.
    EXPECT_GE(flicker.offset, 0.0f);
    EXPECT_LE(flicker.offset, 3.1415927f);
    flicker.m_renderer = Ref<ui::Graphic>(&image);
    flicker.offset = 0;
    engine.Step(0.25); // cos(0.5) of the way to black
    // The angle grows by 2 per second, so after 0.25 seconds it is 0.5. cos(0.5) is about 0.878,
    // which takes red from 1 down to about 0.122. After one second in all the angle is 2 and
    // cos(2), about -0.416, counts as 0.
    EXPECT_NEAR(image.GetColor().r, 1 - std::cos(0.5), 1e-6);
    EXPECT_EQ(image.GetColor().a, 1);
    engine.Step(0.75); // cos(2) is negative: clamped, so the first colour exactly
    EXPECT_EQ(image.GetColor(), Color::White());
}

TEST(ArrayUtilsTest, ShuffleGivesEveryArrangementAndRandomEveryElement) {
    // A fixed seed makes the run repeatable, so the counts below do not change from run to run.
    std::mt19937 random(7);
    std::set<std::vector<int>> arrangements;
    for (int i = 0; i < 400; ++i) {
        // Starting from the same order in each round ties an arrangement to a single shuffle.
        // Three values have 3 * 2 * 1 = 6 orders; a shuffle that moved every element would reach
        // just 2.
        std::vector<int> values{0, 1, 2};
        ArrayUtils::Shuffle(values, random);
        arrangements.insert(values);
    }
    // All six orders, the unchanged one included.
    EXPECT_EQ(arrangements.size(), 6u);

    const std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i) picked.insert(ArrayUtils::Random(names, random));
    // A choice that left out the last element would give 2 here.
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(ArrayUtils::Random(std::vector<int>{5}), 5);
    // Random has nothing to return from an empty list and throws, while Shuffle leaves an empty
    // one as it is.
    EXPECT_THROW(ArrayUtils::Random(std::vector<int>{}), IndexOutOfRangeError);
    std::vector<int> empty;
    ArrayUtils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
