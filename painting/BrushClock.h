#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace painting {

// The time and the finish switch of the routines one painter starts. The
// painter owns it and hands it to every routine its brushes start, so two
// games in one process, or two tests, never share either.
class BrushClock {
public:
    // Set while the painter finishes an animation: every routine stepped then
    // draws its final state at once.
    bool ForceFinish = false;

    explicit BrushClock(const engine::Engine* engine = nullptr) : engine_(engine) {}

    // The engine whose scaled game time the routines run on.
    void SetEngine(const engine::Engine* engine) { engine_ = engine; }
    // A clock in seconds to use instead (tests and benchmarks); an empty
    // function restores the engine's.
    void SetSource(std::function<double()> source) { source_ = std::move(source); }

    // Game time in seconds: the source set, else the engine's game time (the
    // running engine's when none was given), else 0.
    double Now() const;

private:
    const engine::Engine* engine_;
    std::function<double()> source_;
};

} // namespace painting
