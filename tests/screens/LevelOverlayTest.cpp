#include "screens/MainCameraSwitcher.h"
#include "screens/ProgressBarUI.h"

#include "UiScene.h"

#include "progress/LevelState.h"
#include "engine/di/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>

using namespace screens;
using namespace engine;
using story::OutcomeType;

namespace {

// The level component of the test's level scene, with as many choices as the test says.
class FakeLevel : public Component, public story::ILevel {
public:
    // The owner and the listener are kept as plain references, so both must outlive the level
    // scene.
    FakeLevel(story::ILevelOwner& owner, app::ILevelListener& listener, int choices)
        : owner_(owner), listener_(listener), choices_(choices) {}
    engine::Scene& Scene() const override { return *GetScene(); }
    int ChoiceCount() const override { return choices_; }
    std::shared_ptr<const AudioClip> Music() const override { return nullptr; }
    // Does nothing and never calls back: the tests report the course of the level to the state
    // themselves.
    void PlayLevel(std::function<void(story::Result)>) override {}
    void HideLevel() override {}

protected:
    // Waking is what makes the level known, so its scene must have loaded before a test reports
    // the level as started.
    void Awake() override {
        owner_.Register(*this);
        listener_.Register(*this);
    }

private:
    story::ILevelOwner& owner_;
    app::ILevelListener& listener_;
    int choices_;
};

// The four colours differ from one another, so a mark in the wrong style shows up, and their parts
// are exact in binary, so they compare with plain equality.
constexpr Color CLEAR{0.5f, 0.5f, 0.5f, 1};
constexpr Color GOOD{0, 1, 0, 1};
constexpr Color BAD{1, 0, 0, 1};
constexpr Color SPECIAL{0, 0, 1, 1};

class LevelOverlayTest : public ::testing::Test {
protected:
    // The state is built on the loader, and the container must hold the state before it becomes
    // the injector. The bars are made later, in the tests, and so find everything in place.
    LevelOverlayTest() {
        auto sequence = std::make_shared<story::LevelSequence>();
        sequence->m_story = story::Story::GirlStory;
        // Four levels, so the indices 0 to 3 can be loaded.
        for (int i = 0; i < 4; ++i) sequence->m_levels.push_back(std::make_shared<story::LevelDescription>(0));
        loader = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{sequence}), engine.Scenes());
        state = std::make_shared<app::LevelState>(loader);
        // The builder captures the fixture and reads the choice count when the scene is built. A
        // test can therefore change the count between two loads.
        engine.Scenes().AddToBuild("Level", [this](Scene& s) { s.CreateNode("level").AddComponent<FakeLevel>(*loader, *state, choices); });
        container->BindInstance<app::ILevelState>(state);
        engine.SetInjector(container);
    }

    // The bar as the persistent scene holds it: icons in a 400 x 40 strip in the middle.
    ProgressBarUI& MakeBar(int icons) {
        auto& body = ui.canvas.CreateChild("Bar");
        body.AddComponent<ui::RectTransform>();
        auto& group = body.AddComponent<ui::UIGroup>();
        auto& content = body.CreateChild("Content").AddComponent<ui::RectTransform>();
        content.SetSizeDelta({400, 40});
        auto& outline = body.CreateChild("Outline").AddComponent<ui::RectTransform>();
        auto& number = body.CreateChild("Number").AddComponent<ui::Label>();
        auto& next = body.CreateChild("Next").AddComponent<ui::Label>();
        // Inactive while its fields are set, as scene data sets them before the object wakes.
        auto& node = engine.Scenes().PersistentScene().CreateNode("ProgressBar");
        node.SetActive(false);
        auto& bar = node.AddComponent<ProgressBarUI>();
        // One style per outcome, matched by its first field. The tests look at nothing but the
        // progress colour.
        bar.m_config.m_outcomeStyles = {{OutcomeType::Good, {}, GOOD, {}, {}, false, false, {}},
                                        {OutcomeType::Bad, {}, BAD, {}, {}, false, false, {}},
                                        {OutcomeType::Special, {}, SPECIAL, {}, {}, false, false, {}}};
        bar.m_clearStyle.m_progressColor = CLEAR;
        bar.m_body = Ref<ui::UIGroup>(&group);
        bar.m_content = Ref<ui::RectTransform>(&content);
        bar.m_outline = Ref<ui::RectTransform>(&outline);
        bar.m_levelNumber = Ref<ui::Label>(&number);
        bar.m_nextLevelNumber = Ref<ui::Label>(&next);
        for (int i = 0; i < icons; ++i) {
            bar.m_pageIcons.emplace_back(&content.GetNode().CreateChild("Icon" + std::to_string(i)).AddComponent<ui::Image>());
            // Separators stand between icons, so there is one fewer: 6 icons get 5 separators, and
            // a bar with a single icon gets none.
            if (i > 0) bar.m_separators.emplace_back(&content.GetNode().CreateChild("Separator").AddComponent<ui::Image>());
        }
        // The bar wakes here, with its references and icon lists complete. Activating it earlier
        // would wake it with empty fields.
        node.SetActive(true);
        return bar;
    }
    // The step lets the scene load and the level register itself. Reporting the start before that
    // would leave the state without a level to ask for its choice count.
    void StartLevel(int index) {
        loader->LoadLevel({story::Story::GirlStory, index});
        Step();
        state->OnLevelStarted();
    }
    // Choices are numbered from 1 and icons from 0, so in a fresh level choice 1 marks icon 0.
    void Choose(int choice, OutcomeType outcome) {
        state->OnChoiceStarted(choice);
        state->OnChoiceEnded(choice, outcome);
    }
    // Covers the inactive icons too, so a test also sees that unused ones stay clear.
    std::vector<Color> IconColors(const ProgressBarUI& bar) const {
        std::vector<Color> out;
        for (auto& icon : bar.m_pageIcons) out.push_back(icon->GetColor());
        return out;
    }
    std::vector<bool> Active(const std::vector<Ref<ui::Image>>& images) const {
        std::vector<bool> out;
        for (auto& image : images) out.push_back(image->GetNode().ActiveSelf());
        return out;
    }
    void Step() { engine.Step(0.125); }

    Engine engine;
    UiScene ui{engine};
    std::shared_ptr<Container> container = std::make_shared<Container>();
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    int choices = 4;
};

TEST_F(LevelOverlayTest, TheBarShowsOneIconPerChoiceAndMarksEachFinishedChoiceWithItsOutcome) {
    auto& bar = MakeBar(6);
    auto& body = *bar.m_body;
    EXPECT_EQ(body.Alpha(), 0);
    // Four choices on six icons leave icons 4 and 5 off, and three separators on. Index 2 shows as
    // level 3, with 4 as the next.
    StartLevel(2);
    EXPECT_EQ(Active(bar.m_pageIcons), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(Active(bar.m_separators), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(bar.m_levelNumber->Text(), "3");
    EXPECT_EQ(bar.m_nextLevelNumber->Text(), "4");
    // The body fades in over two steps, as long as a mark takes.
    Step();
    Step();
    EXPECT_EQ(body.Alpha(), 1);

    Choose(1, OutcomeType::Good);
    EXPECT_EQ(bar.m_pageIcons[0]->GetColor(), (Color{0, 1, 0, 0})) << "the mark starts transparent";
    Step();
    EXPECT_EQ(bar.m_pageIcons[0]->GetColor(), (Color{0, 1, 0, 0.75f}));
    // Three choices end within one frame. Each mark runs its own fade, so the two steps below
    // complete them together.
    Choose(2, OutcomeType::Bad);
    Choose(3, OutcomeType::Special);
    Choose(4, OutcomeType::Good);
    Step();
    Step();
    EXPECT_EQ(IconColors(bar), (std::vector<Color>{GOOD, BAD, SPECIAL, GOOD, CLEAR, CLEAR}));

    // A revive back to choice 2 clears the marks from icon 2 on; the next mark goes to icon 2.
    state->OnReviveUsed(2);
    EXPECT_EQ(bar.CurrentPageIndex(), 2);
    EXPECT_EQ(IconColors(bar), (std::vector<Color>{GOOD, BAD, CLEAR, CLEAR, CLEAR, CLEAR}));
    Choose(3, OutcomeType::Good);
    state->OnChoiceReset(2); // while the mark animates: the animation must not paint over the reset
    // Two steps are enough for the mark to have finished, so an animation still running after the
    // reset would show as green here.
    Step();
    Step();
    EXPECT_EQ(bar.m_pageIcons[2]->GetColor(), CLEAR);
    // The reset also set the index back to 2, so the repeated choice marks icon 2 again instead of
    // moving on to icon 3.
    Choose(3, OutcomeType::Special);
    Step();
    Step();
    EXPECT_EQ(IconColors(bar), (std::vector<Color>{GOOD, BAD, SPECIAL, CLEAR, CLEAR, CLEAR}));

    state->OnLevelFinished(story::Result::MakeFailed());
    Step();
    Step();
    EXPECT_EQ(body.Alpha(), 0);

    // The replay starts clean.
    choices = 2;
    // The old level must go before the new one is started. The icons still carry the marks of the
    // first run, and the start has to clear all six of them, also those the shorter level doesn't
    // use.
    loader->UnloadLevel();
    Step();
    StartLevel(3);
    EXPECT_EQ(bar.CurrentPageIndex(), 0);
    EXPECT_EQ(Active(bar.m_pageIcons), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(Active(bar.m_separators), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(IconColors(bar), std::vector<Color>(6, CLEAR));
    EXPECT_EQ(bar.m_nextLevelNumber->Text(), "5");
}

TEST_F(LevelOverlayTest, MarksBeyondTheIconsAreCountedButNotShown) {
    auto& bar = MakeBar(2);
    StartLevel(0);
    // Choices 3 and 4 have no icon to mark, yet the index runs on to 4. A later revive therefore
    // counts from the true position.
    for (int choice = 1; choice <= 4; ++choice) Choose(choice, OutcomeType::Bad);
    EXPECT_EQ(bar.CurrentPageIndex(), 4);
    state->OnReviveUsed(1);
    EXPECT_EQ(bar.CurrentPageIndex(), 1);
    // No step has run since the marks were made, so icon 0 keeps its colour at alpha 0. The revive
    // to 1 clears from icon 1 on and leaves icon 0 alone.
    EXPECT_EQ(bar.m_pageIcons[0]->GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(bar.m_pageIcons[1]->GetColor(), CLEAR);
}

TEST_F(LevelOverlayTest, TheFrameAndLabelsFollowTheIconsWhenTheirRectangleChanges) {
    auto& bar = MakeBar(3);
    auto& outline = *bar.m_outline;
    auto& number = bar.m_levelNumber->GetRectTransform();
    auto& next = bar.m_nextLevelNumber->GetRectTransform();
    Step();
    // The strip is 400 wide and centred, so its edges lie at -200 and 200. The frame adds 8 on
    // each side and nothing in height, and the labels sit 22 beyond the edges, one at the bottom
    // and one at the top.
    EXPECT_EQ(outline.OffsetMin(), (Vec2{-208, -20}));
    EXPECT_EQ(outline.OffsetMax(), (Vec2{208, 20}));
    EXPECT_EQ(number.AnchoredPosition(), (Vec2{-222, -20}));
    EXPECT_EQ(next.AnchoredPosition(), (Vec2{222, 20}));

    // Fitted only when the icons' rectangle has changed since the last fit.
    outline.SetOffsetMin({0, 0});
    Step();
    // The offset set by hand serves as a marker: a fit in this step would have put -208 back.
    EXPECT_EQ(outline.OffsetMin(), (Vec2{0, 0}));
    bar.m_content->SetSizeDelta({600, 40});
    Step();
    // Half of 600 is 300, so the frame reaches 308 and the label 322.
    EXPECT_EQ(outline.OffsetMin(), (Vec2{-308, -20}));
    EXPECT_EQ(next.AnchoredPosition(), (Vec2{322, 20}));
}

TEST_F(LevelOverlayTest, TheMenuCameraIsOffWhileALevelSceneIsLoaded) {
    auto& camera = engine.Scenes().PersistentScene().CreateNode("MenuCamera");
    auto& switcher = engine.Scenes().PersistentScene().CreateNode("Switcher").AddComponent<MainCameraSwitcher>();
    switcher.m_cameraObject = Ref<Node>(&camera);
    Step();
    // The level is loaded but never reported as started, so the loaded scene alone has to switch
    // the camera off.
    loader->LoadLevel({story::Story::GirlStory, 0});
    Step();
    EXPECT_FALSE(camera.ActiveSelf());
    loader->UnloadLevel();
    Step();
    EXPECT_TRUE(camera.ActiveSelf());
}

} // namespace
