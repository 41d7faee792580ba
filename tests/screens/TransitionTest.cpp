/*
 * Checks the order in which ScreenManager and Transitions take screens through showing and hiding.
 * FakeScreen logs its steps in a World shared by the screens of a test and queues its completion
 * callbacks there. A test pushes, pops or replaces, calls Drain to finish the waiting animations,
 * then compares Take with the list built by Expected. Without Drain a transition stays at its
 * first waiting step. Other tests cover stacking, registration, the death of a screen and repeated
 * resolving of a Request.
 */
#include "screens/ScreenManager.h"
#include "screens/Transitions.h"

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace screens;

namespace {

// A screen that writes what happens to it into a shared log and finishes its
// animations only when the test lets it, one at a time in order.
class FakeScreen : public engine::Object, public IScreen {
public:
    struct World {
        std::vector<std::string> log;
        std::deque<std::pair<std::string, std::function<void()>>> pending;
        // Runs until the queue is empty, including entries that callbacks add on the way: in
        // HideThenShow the end of the hide starts the show, which queues its own completion.
        void Drain() {
            while (!pending.empty()) {
                // The entry is moved out and removed before its callback runs, because the
                // callback may append to the same deque. The name is logged first, so "A.Hide
                // done" stands before the steps it sets off.
                auto [name, cb] = std::move(pending.front());
                pending.pop_front();
                log.push_back(name);
                if (cb) cb();
            }
        }
        // Hands over the log and leaves it empty, so the next comparison sees new steps alone.
        std::vector<std::string> Take() { return std::exchange(log, {}); }
    };

    FakeScreen(std::string id, World& world, TransitionType push, TransitionType pop)
        : push_(push), pop_(pop), id_(std::move(id)), world_(world) {}

    engine::Event<>& PreShow() override { return preShow_; }
    engine::Event<>& PostShow() override { return postShow_; }
    engine::Event<>& PreHide() override { return preHide_; }
    engine::Event<>& PostHide() override { return postHide_; }
    const std::string& ID() const override { return id_; }
    bool IsShown() const override { return shown_; }
    TransitionType PushTransition() const override { return push_; }
    TransitionType PopTransition() const override { return pop_; }
    bool IsLoaded() const override { return true; }
    void Show(RequestPtr request, std::function<void()> callback) override {
        // The flag is set as the show animation starts and cleared in EndHide, so a screen still
        // counts as shown while its hide animation is waiting.
        shown_ = true;
        world_.log.push_back(id_ + ".Show" + (request ? "(request)" : ""));
        world_.pending.emplace_back(id_ + ".Show done", std::move(callback));
    }
    void EndShow() override { world_.log.push_back(id_ + ".EndShow"); }
    void Hide(std::function<void()> callback) override {
        world_.log.push_back(id_ + ".Hide");
        world_.pending.emplace_back(id_ + ".Hide done", std::move(callback));
    }
    void EndHide() override {
        shown_ = false;
        world_.log.push_back(id_ + ".EndHide");
    }

    // Public so that a test can change the transitions of a registered screen between pushes.
    TransitionType push_, pop_;

private:
    std::string id_;
    World& world_;
    bool shown_ = false;
    engine::Event<> preShow_, postShow_, preHide_, postHide_;
};

class TransitionTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, because the screens hold a reference to it.
    FakeScreen::World world;
    std::shared_ptr<ScreenManager> managerOwner = std::make_shared<ScreenManager>();
    ScreenManager& manager = *managerOwner;
    std::vector<std::shared_ptr<FakeScreen>> screens;

    // The vector owns the screen and the manager is given a reference, so clearing the vector
    // destroys the screen. Returned references stay valid when the vector grows, as it stores
    // pointers.
    FakeScreen& Add(const std::string& id, TransitionType push = TransitionType::Simultaneous,
                    TransitionType pop = TransitionType::Simultaneous) {
        screens.push_back(std::make_shared<FakeScreen>(id, world, push, pop));
        manager.RegisterScreen(*screens.back());
        return *screens.back();
    }
    std::function<void()> Callback() {
        return [this] { world.log.push_back("callback"); };
    }
};

// F is the leaving screen, T the arriving one.
std::vector<std::string> Expected(TransitionType type, const std::string& F, const std::string& T, bool request) {
    const std::string show = T + ".Show" + (request ? "(request)" : "");
    switch (type) {
    case TransitionType::Simultaneous:
        // Both animations start before either ends. Here the callback comes before EndHide and
        // EndShow; in the other types it is last.
        return {F + ".Hide", show, F + ".Hide done", T + ".Show done", "callback", F + ".EndHide", T + ".EndShow"};
    case TransitionType::HideThenShow:
        // The show starts when the hide is done, but EndHide waits until the show is done too.
        return {F + ".Hide", F + ".Hide done", show, T + ".Show done", F + ".EndHide", T + ".EndShow", "callback"};
    case TransitionType::ShowThenHide:
        // The leaving screen starts to hide once the arriving one is done; EndShow waits for that
        // hide and still comes before EndHide.
        return {show, T + ".Show done", F + ".Hide", F + ".Hide done", T + ".EndShow", F + ".EndHide", "callback"};
    case TransitionType::OnlyShow:
        return {show, T + ".Show done", T + ".EndShow", "callback"};
    case TransitionType::OnlyHide:
        return {F + ".Hide", F + ".Hide done", F + ".EndHide", "callback"};
    }
    return {};
}

TEST_F(TransitionTest, EachTransitionRunsItsStepsInItsOrderOnPushAndOnPop) {
    const TransitionType types[] = {TransitionType::Simultaneous, TransitionType::HideThenShow, TransitionType::ShowThenHide,
                                    TransitionType::OnlyShow, TransitionType::OnlyHide};
    Add("A");
    auto& b = Add("B");
    manager.Push("A", nullptr, {});
    world.Drain();
    world.Take();
    for (auto type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        // The arriving screen's push transition decides on a push...
        b.push_ = type;
        // The other direction is set to Simultaneous, so using the wrong one of the two would give
        // a wrong list for the other four types.
        b.pop_ = TransitionType::Simultaneous;
        manager.Push("B", std::make_shared<Request>(), Callback());
        world.Drain();
        EXPECT_EQ(world.Take(), Expected(type, "A", "B", true));
        // The stack changes whatever happens on screen: with OnlyHide, B becomes the top without
        // getting a Show.
        EXPECT_EQ(manager.GetTopScreen(), "B");
        // ...and the leaving screen's pop transition on a pop; the revealed screen gets no request.
        b.push_ = TransitionType::Simultaneous;
        b.pop_ = type;
        manager.Pop(Callback());
        world.Drain();
        EXPECT_EQ(world.Take(), Expected(type, "B", "A", false));
        EXPECT_EQ(manager.GetTopScreen(), "A");
    }
}

TEST_F(TransitionTest, TheFirstPushOnlyShowsAndTheLastPopOnlyHides) {
    // Neither type may take effect: the first push has no screen to hide and the last pop none to
    // reveal, so OnlyShow and OnlyHide replace them. The "-" given to Expected does not occur in
    // those two lists.
    Add("A", TransitionType::HideThenShow, TransitionType::ShowThenHide);
    manager.Push("A", nullptr, Callback());
    world.Drain();
    EXPECT_EQ(world.Take(), Expected(TransitionType::OnlyShow, "-", "A", false));
    manager.Pop(Callback());
    world.Drain();
    EXPECT_EQ(world.Take(), Expected(TransitionType::OnlyHide, "A", "-", false));
    EXPECT_EQ(manager.GetTopScreen(), "");
    // Popping an empty stack does nothing, the callback included.
    manager.Pop(Callback());
    world.Drain();
    EXPECT_TRUE(world.Take().empty());
}

TEST_F(TransitionTest, AScreenPushedTwiceIsStackedTwice) {
    Add("A");
    Add("B");
    manager.Push("A", nullptr, {});
    manager.Push("B", nullptr, {});
    // The stack is now A, B, A, with one screen object in two places. One pop leaves A, B, so A is
    // still stacked; two more empty it. Pushing without draining also asks for new transitions
    // while earlier animations wait.
    manager.Push("A", nullptr, {});
    world.Drain();
    EXPECT_EQ(manager.StackDepth(), 3u);
    manager.Pop({});
    world.Drain();
    EXPECT_TRUE(manager.HasStacked("A"));
    manager.Pop({});
    manager.Pop({});
    world.Drain();
    EXPECT_FALSE(manager.HasStacked("A"));
    EXPECT_FALSE(manager.HasStacked("unknown"));
}

TEST_F(TransitionTest, ReplaceSwapsTheTopScreenWithTheArrivingScreensTransition) {
    Add("A");
    Add("B");
    Add("C", TransitionType::HideThenShow);
    manager.Replace("C", nullptr, Callback());  // on an empty stack: shown alone
    world.Drain();
    EXPECT_EQ(world.Take(), Expected(TransitionType::OnlyShow, "-", "C", false));
    manager.Push("A", nullptr, {});
    manager.Push("B", nullptr, {});
    world.Drain();
    world.Take();
    // The stack goes from C, A, B to C, A, C: the depth stays 3, B is gone and C's HideThenShow is
    // used.
    manager.Replace("C", std::make_shared<Request>(), Callback());
    world.Drain();
    EXPECT_EQ(world.Take(), Expected(TransitionType::HideThenShow, "B", "C", true));
    EXPECT_EQ(manager.StackDepth(), 3u);
    EXPECT_EQ(manager.GetTopScreen(), "C");
    EXPECT_FALSE(manager.HasStacked("B"));
}

TEST_F(TransitionTest, RegistrationRefusesDuplicatesAndUnknownIdsCannotBePushed) {
    auto& first = Add("A");
    auto second = std::make_shared<FakeScreen>("A", world, TransitionType::Simultaneous, TransitionType::Simultaneous);
    EXPECT_THROW(manager.RegisterScreen(*second), engine::DuplicateKeyError);
    // The second screen was refused but has the same id, so unregistering it must leave the first
    // one in place.
    manager.UnregisterScreen(*second);
    EXPECT_EQ(manager.GetScreen("A").Get(), &first);

    // Looking up a missing id gives an empty reference, while pushing it throws and leaves the
    // stack unchanged.
    EXPECT_FALSE(manager.GetScreen("missing"));
    EXPECT_THROW(manager.Push("missing", nullptr, {}), engine::KeyNotFoundError);
    EXPECT_EQ(manager.StackDepth(), 0u);

    // A screen that dies leaves the registry, and on the stack it reads as absent.
    manager.Push("A", nullptr, {});
    world.Drain();
    world.Take();
    // Destroys the screen after the queue was drained, so no callback of its animation is still
    // waiting. From here on, first dangles and must not be used.
    screens.clear();
    EXPECT_FALSE(manager.HasScreen("A"));
    Add("B");
    manager.Push("B", nullptr, Callback());
    world.Drain();
    EXPECT_EQ(world.Take(), Expected(TransitionType::OnlyShow, "-", "B", false));
}

TEST_F(TransitionTest, RunRefusesAnUnknownTransitionType) {
    EXPECT_THROW(Transitions::Run(static_cast<TransitionType>(7), {}, {}, nullptr, {}), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(Transitions::Table().size(), 5u);
}

// Follows two listeners over three resolves. The early one runs on the first two, giving 2. The
// late one runs once on subscribing and once on the second resolve, also giving 2, and b.Reset()
// keeps the third from raising it.
TEST(RequestTest, OnResolvedAfterResolveRunsAtOnceAndOnEveryLaterResolve) {
    Request request;
    int before = 0, after = 0;
    auto a = request.OnResolved([&] { ++before; });
    EXPECT_FALSE(request.IsResolved());
    request.Resolve();
    EXPECT_TRUE(request.IsResolved());
    auto b = request.OnResolved([&] { ++after; });
    EXPECT_EQ(after, 1);
    request.Resolve();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
    b.Reset();
    request.Resolve();
    EXPECT_EQ(after, 2);
}

} // namespace
