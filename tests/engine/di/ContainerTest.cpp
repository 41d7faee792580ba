/*
 * Checks how the container creates, shares and hands out objects, first alone with plain structs,
 * then as the injector of an engine. Tests declare bindings, resolve them, and use pointer
 * comparisons, a static counter or a log to see what was made and when. In an engine, components
 * get Inject before Awake, and a SceneContext installs its own container for the scene.
 */
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct IA {
    virtual ~IA() = default;
};
struct IB {
    virtual ~IB() = default;
};
struct AB : IA, IB {
    static inline int made = 0;
    AB() { ++made; }
};
struct NeedsA {
    explicit NeedsA(std::shared_ptr<IA> a_) : a(std::move(a_)) {}
    std::shared_ptr<IA> a;
};
// Declared ahead so that Loop2 can name it; a shared_ptr parameter needs no complete type here.
struct Loop1;
struct Loop2 {
    explicit Loop2(std::shared_ptr<Loop1>) {}
};
struct Loop1 {
    explicit Loop1(std::shared_ptr<Loop2>) {}
};
} // namespace

TEST(Container, OneObjectServesTheClassAndAllItsInterfaces) {
    Container c;
    c.BindInterfacesAndSelfTo<AB, IA, IB>().AsCached();
    c.Bind<NeedsA>().FromNew<IA>().AsCached();
    // The counter is static and other tests raise it too, so it is reset here. The cached bindings
    // above have created nothing yet.
    AB::made = 0;
    auto ab = c.Resolve<AB>();
    EXPECT_EQ(c.Resolve<IA>().get(), static_cast<IA*>(ab.get()));
    // The cast matters: the IB part of an AB lies at another address than the object's start, so
    // the raw pointers would differ for the same object.
    EXPECT_EQ(c.Resolve<IB>().get(), static_cast<IB*>(ab.get()));
    EXPECT_EQ(c.Resolve<NeedsA>()->a.get(), static_cast<IA*>(ab.get()));
    EXPECT_EQ(AB::made, 1);
}

TEST(Container, SingleIsSharedPerClassCachedPerBinding) {
    Container c;
    c.Bind<AB>().AsSingle();
    c.Bind<IA>().FromFactory([](const Container&) { return std::make_shared<AB>(); }).AsCached();
    Container c2;
    c2.Bind<IA>().FromFactory([](const Container&) { return std::make_shared<AB>(); }).AsCached();
    c2.Bind<IB>().FromFactory([](const Container&) { return std::make_shared<AB>(); }).AsCached();
    EXPECT_EQ(c.Resolve<AB>(), c.Resolve<AB>());
    EXPECT_NE(static_cast<void*>(c2.Resolve<IA>().get()), static_cast<void*>(c2.Resolve<IB>().get()));
    EXPECT_EQ(c2.Resolve<IA>(), c2.Resolve<IA>());
}

TEST(Container, EagerBindingsAreCreatedAtStartInBindingOrder) {
    Container c;
    std::vector<std::string> made;
    struct X {};
    struct Y {};
    c.Bind<Y>().FromFactory([&](const Container&) { made.push_back("Y"); return std::make_shared<Y>(); }).AsCached().NonLazy();
    c.Bind<X>().FromFactory([&](const Container&) { made.push_back("X"); return std::make_shared<X>(); }).AsCached();
    c.Bind<AB>().FromFactory([&](const Container&) { made.push_back("AB"); return std::make_shared<AB>(); }).AsSingle().NonLazy();
    EXPECT_TRUE(made.empty());
    c.Start();
    // X was bound between the two but is not NonLazy, so Start passes over it and the first
    // Resolve creates it.
    EXPECT_EQ(made, (std::vector<std::string>{"Y", "AB"}));
    c.Resolve<X>();
    EXPECT_EQ(made.back(), "X");
}

TEST(Container, MissingCircularAndAmbiguousBindingsFailLoudly) {
    Container c;
    EXPECT_THROW(c.Resolve<IA>(), InvalidOperationError);
    // The type given to FromNew is the constructor argument to resolve. Loop1 needs Loop2, which
    // needs the unfinished Loop1 again.
    c.Bind<Loop1>().FromNew<Loop2>().AsCached();
    c.Bind<Loop2>().FromNew<Loop1>().AsCached();
    // A try block rather than EXPECT_THROW, because the message is checked as well: a missing
    // binding throws the same type.
    try {
        c.Resolve<Loop1>();
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("Circular"), std::string::npos);
    }
    c.Bind<AB>().As<IA>().AsCached();
    c.Bind<IA>().FromInstance(std::make_shared<AB>());
    // With two bindings for IA a single Resolve has no way to choose, while ResolveAll returns
    // both.
    EXPECT_THROW(c.Resolve<IA>(), InvalidOperationError);
    EXPECT_EQ(c.ResolveAll<IA>().size(), 2u);
}

namespace {
struct Consumer : Component {
    std::shared_ptr<IA> a;
    bool hadItInAwake = false;
    // Inject comes before Awake, so Awake can record whether the dependency was already there.
    void Inject(const Container& c) override { a = c.Resolve<IA>(); }
    void Awake() override { hadItInAwake = a != nullptr; }
};
} // namespace

TEST(Container, InjectsSceneComponentsBeforeTheyWake) {
    Engine engine;
    auto container = std::make_shared<Container>();
    container->Bind<AB>().As<IA>().AsCached();
    engine.SetInjector(container);
    engine.Scenes().AddToBuild("S", [](Scene& s) { s.CreateNode("n").AddComponent<Consumer>(); });
    auto op = engine.Scenes().LoadSceneAsync("S");
    engine.Step(0.25);
    auto* consumer = op->GetScene()->FindComponent<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_TRUE(consumer->hadItInAwake);
    // Components added later are injected at once.
    auto& late = op->GetScene()->CreateNode("late").AddComponent<Consumer>();
    EXPECT_TRUE(late.hadItInAwake);
    // A scene object is bound by reference: handed out weakly, never kept alive by the container.
    container->Bind<Consumer>().FromExisting(late);
    const Ref<Consumer> ref = container->ResolveRef<Consumer>();
    EXPECT_EQ(ref.Get(), &late);
    EXPECT_THROW(container->Resolve<Consumer>(), InvalidOperationError) << "a scene object is never shared";
    // Taken while the component is alive. It does not own the component, so it expires only if
    // nobody else, the container included, still does.
    const std::weak_ptr<Object> owner = late.weak_from_this();
    // From here on the reference to the component dangles; only the Ref and the weak pointer may
    // be used.
    engine.DestroyImmediate(late.GetNode());
    EXPECT_EQ(ref.Get(), nullptr);
    // The binding outlives its object: resolving it again gives an empty Ref and does not throw.
    EXPECT_EQ(container->ResolveRef<Consumer>().Get(), nullptr);
    EXPECT_TRUE(owner.expired()) << "the container held the destroyed component";
}

namespace {
struct Service {
    // The container creates Service without arguments, so the log is reached through this static.
    // It must point to a vector before any Service, Installer or Client runs, as they use it
    // unchecked.
    static inline std::vector<std::string>* log = nullptr;
    Service() { log->push_back("service created"); }
};
struct Installer : Component, IInstaller {
    void InstallBindings(Container& c) override {
        Service::log->push_back("install");
        // NonLazy puts "service created" ahead of "inject"; a lazy binding would create the
        // service only inside the client's Resolve.
        c.Bind<Service>().AsCached().NonLazy();
    }
};
struct Client : Component {
    std::shared_ptr<Service> service;
    void Inject(const Container& c) override {
        service = c.Resolve<Service>();
        Service::log->push_back("inject");
    }
    void Awake() override { Service::log->push_back(service ? "awake with service" : "awake without"); }
};
} // namespace

TEST(SceneContext, InstallsCreatesEagerServicesThenInjectsThenWakesTheScene) {
    std::vector<std::string> log;
    Service::log = &log;
    Engine engine;
    engine.Scenes().AddToBuild("Main", [](Scene& s) {
        s.CreateNode("client").AddComponent<Client>(); // made before the context: still injected after it installs
        auto& root = s.CreateNode("context");
        auto& context = root.AddComponent<SceneContext>();
        context.AddInstaller(root.AddComponent<Installer>());
    });
    engine.Scenes().LoadSceneAsync(0);
    engine.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"install", "service created", "inject", "awake with service"}));
    auto* context = engine.FindObjectOfType<SceneContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(engine.Injector(), context->GetContainer());
    engine.DestroyImmediate(context->GetNode());
    // Destroying the context's node also takes its container out of the engine.
    EXPECT_EQ(engine.Injector(), nullptr);
}
