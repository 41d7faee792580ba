#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

// Records each lifecycle call of the components that share the log.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void Awake() override { log_.push_back(name_ + ".Awake"); }
    void OnEnable() override { log_.push_back(name_ + ".OnEnable"); }
    void Start() override { log_.push_back(name_ + ".Start"); }
    void Update() override { log_.push_back(name_ + ".Update"); }
    void LateUpdate() override { log_.push_back(name_ + ".LateUpdate"); }
    void OnDisable() override { log_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A component that does nothing by itself; tests run routines on it.
class Host : public engine::Component {};

// An engine with one scene built by hand, stepped in 1/4 s frames.
struct EngineFixture {
    engine::Engine engine;
    engine::Scene* scene = nullptr;

    EngineFixture() {
        engine.Scenes().AddToBuild("Test", [](engine::Scene&) {});
        auto op = engine.Scenes().LoadSceneAsync("Test");
        engine.Step(0);
        scene = op->GetScene();
    }
    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
};
