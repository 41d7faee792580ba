/*
 * Steps an engine by fixed amounts and checks the values that tweens write, along with their
 * callbacks, loops, sequences and ends. Tweens are made through static functions, set up by
 * chained calls and advanced by the engine's frames, so a test keeps the returned handle only to
 * query, complete or kill one. Many tests animate the fixture's single float and read it back
 * after each frame; the others watch a node or UI component. Expected numbers follow from the step
 * size, the duration and the ease, with linear ease where exact values matter.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    float value = 0;
    std::vector<std::string> log;

    // The getter supplies the start value once the tween begins and the setter writes each result.
    // Both capture the fixture, so all tweens made here share one target.
    Tween Value(float end, double duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Steps frames and records the value after each.
    std::vector<float> Run(int frames, double step = 0.25) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            engine.Step(step);
            seen.push_back(value);
        }
        return seen;
    }
    Node& MakeNode(const char* name) { return engine.Scenes().PersistentScene().CreateNode(name); }
};

TEST(EaseTest, NamedEasesHitTheirEndsAndKnownMidpoints) {
    struct Case {
        Ease ease;
        float half;
    };
    // Midpoints worked out by hand: OutQuad is 1 - 0.5² = 0.75, InExpo is 2^(10 * (0.5 - 1)) =
    // 1/32, and OutSine is sin(45°) = √0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},   {Ease::OutQuad, 0.75f},        {Ease::InOutExpo, 0.5f},
        {Ease::OutSine, std::sqrt(0.5f)}, {Ease::InExpo, 1.0f / 32}, {Ease::InOutSine, 0.5f},
    };
    // Tweens below that set no ease depend on this.
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    for (auto& c : cases) {
        // Exact on purpose: the plain exponential formula gives 2^-10 at 0, not 0, so the ends
        // need exact results of their own.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-6f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, ATweenRunsFromTheValueAtItsStartAndCompletesOnce) {
    value = 2;
    int completions = 0;
    auto tween = Value(6, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    value = 4;  // read when the tween starts, not when it is made
    // From 4 to 6 in four frames is 0.5 a frame. The fifth frame shows that the value holds and
    // that completion isn't raised twice.
    EXPECT_EQ(Run(5), (std::vector<float>{4.5f, 5, 5.5f, 6, 6}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());

    // Default ease, with a delay.
    value = 0;
    Value(1, 0.5).SetDelay(0.25);
    // The first frame is used up by the delay. The next is halfway, where the default ease gives
    // 0.75, and the third ends at 1.
    EXPECT_EQ(Run(3), (std::vector<float>{0, 0.75f, 1}));
}

TEST_F(TweenTest, GameTimeStopsWithTheTimeScaleAndRealTimeGoesOn) {
    float real = 0;
    Value(1, 1).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetRealTime();
    engine.SetTimeScale(0);
    // Two steps at scale 0 move only the real-time tween, by 0.5.
    Run(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(real, 0.5f);
    engine.SetTimeScale(2);
    // The same step counts as 0.5 for the game-time tween and 0.25 for the other.
    Run(1);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(real, 0.75f);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObject) {
    auto& node = MakeNode("button");
    bool completed = false, killed = false;
    // No link is set here: a shortcut made on a node is tied to that node by itself.
    auto tween = Tweens::Scale(node, 2, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    engine.Step(0.25);
    EXPECT_GT(node.transform.localScale.x, 1);
    engine.DestroyImmediate(node);
    // The tween is only looked at after another step. Being cut off by its object counts as a
    // kill, not as a completion.
    engine.Step(0.25);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    // Linked through a weak handle, the same.
    auto& third = MakeNode("third");
    // This tween writes a plain float and has no object of its own, so only the explicit link can
    // end it.
    auto byRef = Value(1, 1).SetLink(Ref<Node>(&third));
    engine.DestroyImmediate(third);
    engine.Step(0.25);
    EXPECT_FALSE(byRef.IsActive());

    // A sequence dies with an object linked inside it, too.
    auto& other = MakeNode("other");
    // The scale tween comes second and hasn't begun when its node is destroyed, yet it still
    // brings down the whole sequence.
    auto sequence = Tweens::MakeSequence().Append(Value(1, 1)).Append(Tweens::Scale(other, 3, 1));
    engine.Step(0.25);
    engine.DestroyImmediate(other);
    engine.Step(0.25);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementAndRunForeverAtTheLargestCount) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;
    };
    // Each loop lasts two frames. At the second frame Restart is back at 0, Yoyo is at 1 about to
    // turn round, and Incremental goes on from 1. After the last loop the value holds at 1, 0 and
    // 3.
    const Case cases[] = {
        // At the very end of a loop the next one has begun.
        {LoopType::Restart, 2, {0.5f, 0, 0.5f, 1, 1}},
        {LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0, 0}},
        {LoopType::Incremental, 3, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3}},
    };
    for (auto& c : cases) {
        value = 0;
        int steps = 0;
        Value(1, 0.5).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // Each row is one frame longer than its loops take, so it also shows that nothing moves
        // after the end.
        EXPECT_EQ(Run(static_cast<int>(c.expected.size())), c.expected) << static_cast<int>(c.type);
        // The last loop counts as a step too, besides ending the tween.
        EXPECT_EQ(steps, c.loops);
    }

    value = 0;
    int steps = 0;
    auto forever = Value(1, 0.5).SetEase(Ease::Linear).SetLoops(INFINITE_LOOPS, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Run(400);
    EXPECT_TRUE(forever.IsActive());
    // 400 frames of 0.25 are 100 seconds, or 200 loops of 0.5. An even number of yoyo loops ends
    // back at 0.
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(value, 0);
    // Completing an endless tween ends the loop it is in.
    engine.Step(0.25);
    forever.Complete();
    // Loop 201 runs forward, so its end is 1.
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, KillAndCompleteStopTweensWithOrWithoutTheirEnd) {
    auto& node = MakeNode("icon");
    std::vector<std::string> events;
    auto a = Value(1, 1).OnComplete([&] { events.push_back("a done"); }).OnKill([&] { events.push_back("a killed"); });
    auto b = Tweens::Scale(node, 3, 1).OnComplete([&] { events.push_back("b done"); });
    engine.Step(0.25);
    // Without the flag the tween stops where it is and raises OnKill but not OnComplete.
    a.Kill();
    // Finds tweens by their object. With the flag set they jump to their end and complete first,
    // and the result says how many were hit.
    EXPECT_EQ(Tweens::Kill(&node, true), 1);
    EXPECT_EQ(node.transform.localScale.x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"a killed", "b done"}));
    EXPECT_FALSE(Tweens::IsTweening(&node));
    a.Kill(true);  // a dead tween stays dead
    // A default handle refers to no tween, and killing it does nothing.
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());

    // A completion callback may start and kill tweens.
    Tween second;
    Value(1, 0.25).OnComplete([&] { second = Value(0, 0.25).SetEase(Ease::Linear); });
    engine.Step(0.25);
    // The tween made in the callback hasn't moved yet. Had it used this frame's 0.25, the value
    // would already be 0.
    EXPECT_EQ(value, 1);
    engine.Step(0.25);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, DelayedCallsRunOnceAfterTheirDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.5, [&] { ++calls; });
    engine.Step(0.25);
    EXPECT_EQ(calls, 0);
    engine.Step(0.25);
    EXPECT_EQ(calls, 1);
    engine.Step(0.25);
    EXPECT_EQ(calls, 1);

    auto killed = Tweens::DelayedCall(0.5, [&] { ++calls; });
    killed.Kill();
    // The last argument selects real time, which is why this call still comes at scale 0. The
    // count going from 1 to 2 also shows that the killed one stayed silent.
    auto realTime = Tweens::DelayedCall(0.5, [&] { ++calls; }, true);
    engine.SetTimeScale(0);
    engine.Step(0.5);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksOnOneTimeline) {
    float other = 0;
    auto otherTween = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 0.5).SetEase(Ease::Linear);
    // Logs the value at the moment of the call, so an entry shows how far the tweens had got when
    // the callback ran.
    auto mark = [this](const char* what) { return [this, what] { log.push_back(what + std::string("@") + std::to_string(value)); }; };
    bool done = false;
    Tweens::MakeSequence()
        .AppendCallback(mark("start"))
        .Append(Value(1, 0.5).SetEase(Ease::Linear))  // 0 .. 0.5
        .Join(otherTween)                              // 0 .. 0.5
        .AppendInterval(0.25)                          // 0.5 .. 0.75
        .AppendCallback(mark("after interval"))
        .Append(Value(0, 0.5).SetEase(Ease::Linear))   // 0.75 .. 1.25
        .InsertCallback(1.0, mark("inserted"))
        .OnComplete([&] { done = true; });
    // Frames fall at 0.25, 0.5, 0.75, 1.0, 1.25 and 1.5: up, at the top, still there after the
    // interval, halfway down, at 0, and past the end.
    EXPECT_EQ(Run(6), (std::vector<float>{0.5f, 1, 1, 0.5f, 0, 0}));
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(done);
    // The inserted callback sees 0.5, so the tween running at 1.0 has already been moved to that
    // time. Inserting it inside that tween doesn't shift the steps around it.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.000000", "after interval@1.000000", "inserted@0.500000"}));
}

TEST_F(TweenTest, ALoopingPulseRestartsItsSequence) {
    auto& label = MakeNode("label");
    auto pulse = Tweens::MakeSequence()
                     .Append(Tweens::Scale(label, 1.5f, 0.5).SetEase(Ease::Linear))
                     .Append(Tweens::Scale(label, 1.0f, 0.5).SetEase(Ease::Linear))
                     .SetLoops(INFINITE_LOOPS);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        engine.Step(0.25);
        seen.push_back(label.transform.localScale.x);
    }
    // The second lap equals the first, so both tweens begin from the right scale again: 1 for the
    // way up and 1.5 for the way down.
    EXPECT_EQ(seen, (std::vector<float>{1.25f, 1.5f, 1.25f, 1, 1.25f, 1.5f, 1.25f, 1}));
    EXPECT_TRUE(pulse.IsActive());
    // A tween in a sequence belongs to it and cannot join another.
    auto inner = Value(1, 1);
    Tweens::MakeSequence().Append(inner);
    EXPECT_THROW(Tweens::MakeSequence().Append(inner), std::logic_error);
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndComesBack) {
    auto& button = MakeNode("button");
    // The getter and setter do nothing because only the computed swings are inspected here.
    PunchTween shape([] { return Vec3{}; }, [](Vec3) {}, {1, 1, 1}, 0.5, 8, 0.5f);
    // 8 * 0.5 = 4 swings, whose strength falls by a quarter each time: 1, 0.75, 0.5 and 0. Every
    // second one goes to the other side at half size, so 0.75 becomes -0.375.
    ASSERT_EQ(shape.Swings().size(), 4u);  // 8 per second over 0.5 s
    EXPECT_EQ(shape.Swings()[0].x, 1);
    EXPECT_EQ(shape.Swings()[1].x, -0.375f);  // three quarters of the strength, half to the other side
    EXPECT_EQ(shape.Swings()[2].x, 0.5f);
    EXPECT_EQ(shape.Swings()[3].x, 0);

    auto tween = Tweens::PunchScale(button, {1, 1, 1}, 0.5, 8, 0.5f);
    std::vector<float> seen;
    for (int i = 0; i < 64; ++i) {
        // 64 steps of 1/128 make exactly half a second, fine enough for frames to land on the
        // peaks.
        engine.Step(1.0 / 128);
        seen.push_back(button.transform.localScale.x);
    }
    // Swings add to the starting scale of 1, so the extremes are 1 + 1 and 1 - 0.375.
    EXPECT_FLOAT_EQ(*std::max_element(seen.begin(), seen.end()), 2);
    EXPECT_FLOAT_EQ(*std::min_element(seen.begin(), seen.end()), 0.625f);
    EXPECT_EQ(button.transform.localScale.x, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UiShortcutsAnimateOpacityFillColourAndAnchors) {
    auto& node = MakeNode("panel");
    auto& group = node.AddComponent<ui::UIGroup>();
    auto& image = node.AddComponent<ui::Image>();
    auto& rect = image.GetRectTransform();
    image.SetFillAmount(0);
    // Five tweens run side by side, three of them on parts of the same image, and none may cancel
    // another.
    Tweens::Fade(group, 0, 0.5).SetEase(Ease::Linear);
    Tweens::Fill(image, 1, 0.5).SetEase(Ease::Linear);
    Tweens::Tint(image, Color{0, 0, 0, 1}, 0.5).SetEase(Ease::Linear);
    Tweens::AnchorMin(rect, {1, 0.5f}, 0.5).SetEase(Ease::Linear);
    Tweens::AnchorMax(rect, {1, 0.5f}, 0.5).SetEase(Ease::Linear);
    engine.Step(0.25);
    EXPECT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(image.FillAmount(), 0.5f);
    EXPECT_EQ(image.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Halfway from 0.5 to 1 in x, while y already has its target value and stays put.
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.75f, 0.5f));
    engine.Step(0.25);
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 0.5f));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace

TEST_F(TweenTest, EndlessLoopsDoNotCountAsEnding) {
    auto& node = MakeNode("pulse");
    auto pulse = Tweens::Scale(node, 1.2f, 0.5).SetLoops(engine::tween::INFINITE_LOOPS, engine::tween::LoopType::Yoyo);
    auto once = Tweens::Scale(MakeNode("pop"), 2, 0.5);
    EXPECT_EQ(Tweens::ActiveCount(), 2u);
    // Only "pop" will finish by itself. The endless pulse is active but isn't counted here.
    EXPECT_EQ(Tweens::EndingCount(), 1u);
    // Longer than both durations: "pop" finishes, while the pulse carries on into its second loop.
    engine.Step(0.75);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_EQ(Tweens::EndingCount(), 0u);
}
