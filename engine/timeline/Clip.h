#pragma once

#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace engine::timeline {

class ClipBehaviour;
class TimelinePlayer;

// A span of a clip track: [Start, Start + Duration). Its blend weight rises
// linearly from 0 to 1 over EaseIn seconds after the start and falls back to 0
// over EaseOut seconds before the end. The game derives clips that make its
// behaviours.
class Clip {
public:
    Clip(double start, double duration);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    double Start() const { return start_; }
    double Duration() const { return duration_; }
    double End() const { return start_ + duration_; }
    void SetStart(double seconds) { start_ = seconds; }
    void SetDuration(double seconds);
    double EaseIn() const { return easeIn_; }
    double EaseOut() const { return easeOut_; }
    void SetEaseIn(double seconds);
    void SetEaseOut(double seconds);
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    float WeightAt(double localTime) const;
    bool Contains(double time) const { return time >= start_ && time < start_ + duration_; }

    // Makes the behaviour for one play of the timeline; null makes the clip do nothing.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(TimelinePlayer& player, Object* binding) const = 0;

private:
    double start_;
    double duration_;
    double easeIn_ = 0;
    double easeOut_ = 0;
    std::string name_;
};

} // namespace engine::timeline
