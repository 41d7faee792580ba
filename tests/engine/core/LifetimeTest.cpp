/*
 * Checks that BindTo wraps a callback so that it does nothing once its owner is gone. The owner
 * may be a component, an object reached through a Ref to an interface, or a Lifetime held as a
 * member of a plain class. In each test the wrapped callback is stored in a std::function that
 * stays around after the owner's end and is then called again.
 */
#include "Fixtures.h"

#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;

namespace {

class Counter : public Component {
public:
    int calls = 0;
    int sum = 0;
};

class Target {
public:
    virtual ~Target() = default;
    virtual void Hit() = 0;
};

// Target is not a Component, so a Ref<Target> has to notice the end of the object through an
// unrelated base class.
class CountingTarget : public Component, public Target {
public:
    int hits = 0;
    void Hit() override { ++hits; }
};

// A plain class that hands out callbacks bound to itself.
struct Plain {
    int calls = 0;
    Lifetime lifetime;
    // The lambda holds a bare this; it is the binding to lifetime that stops it from running after
    // the object is gone.
    std::function<void(int)> Callback() {
        return BindTo(lifetime, [this](int n) { calls += n; });
    }
};

} // namespace

TEST(Lifetime, ACallbackBoundToASceneObjectRunsWhileItLivesAndNotAfterItIsDestroyed) {
    EngineFixture f;
    auto& counter = f.scene->CreateNode("n").AddComponent<Counter>();
    // The owner as first argument, the call's arguments, or the owner alone.
    std::function<void(int)> withOwner = BindTo(counter, [](Counter& c, int n) { c.sum += n; });
    std::function<void(int)> withoutOwner = BindTo(counter, [&counter](int) { ++counter.calls; });
    std::function<void(int)> ownerOnly = BindTo(counter, [](Counter& c) { ++c.calls; });
    withOwner(3);
    withoutOwner(0);
    ownerOnly(7);
    EXPECT_EQ(counter.sum, 3);
    EXPECT_EQ(counter.calls, 2);

    int afterDestroy = 0;
    std::function<void()> late = BindTo(counter, [&afterDestroy] { ++afterDestroy; });
    f.engine.Destroy(counter.GetNode()); // gone at the end of the frame
    f.Frames(1);
    late();
    // Running the body here would write to a destroyed component.
    withOwner(1);
    EXPECT_EQ(afterDestroy, 0);
}

TEST(Lifetime, ACallbackBoundThroughAnInterfaceRefFollowsTheObject) {
    EngineFixture f;
    auto& target = f.scene->CreateNode("n").AddComponent<CountingTarget>();
    std::function<void()> hit = BindTo(Ref<Target>(&target), [](Target& t) { t.Hit(); });
    hit();
    EXPECT_EQ(target.hits, 1);
    f.engine.DestroyImmediate(target.GetNode());
    // The target is gone, so its count can't be read any more; the call just has to return without
    // reaching it.
    hit();
}

// Calls go 2, then stay at 2 when the ended callback gets 5, then 3 through a callback made
// afterwards, so a Lifetime can be used again after EndBindings. The copy starts from 2 and
// reaches 6 by its own callback.
TEST(Lifetime, ACallbackBoundToALifetimeEndsWithItsOwnerOrWhenItsBindingsEnd) {
    auto owner = std::make_unique<Plain>();
    auto callback = owner->Callback();
    callback(2);
    EXPECT_EQ(owner->calls, 2);
    owner->lifetime.EndBindings();
    callback(5);
    EXPECT_EQ(owner->calls, 2);

    auto fresh = owner->Callback();
    Plain copy = *owner; // a copy owns its own lifetime: the original's callbacks stay the original's
    fresh(1);
    EXPECT_EQ(owner->calls, 3);
    EXPECT_EQ(copy.calls, 2);
    owner.reset();
    fresh(1); // the owner is gone: nothing runs, nothing is touched
    auto ofCopy = copy.Callback();
    ofCopy(4);
    EXPECT_EQ(copy.calls, 6);
}

// n lives inside the stored lambda, so it goes on from 0 to 1 instead of starting again with each
// call.
TEST(Lifetime, AMutableCallbackKeepsItsStateAcrossCalls) {
    Lifetime lifetime;
    std::vector<int> seen;
    std::function<void()> next = BindTo(lifetime, [&seen, n = 0]() mutable { seen.push_back(n++); });
    next();
    next();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}
