#pragma once

namespace engine {
class Object;
}

namespace engine::timeline {

class Clip;
class TimelinePlayer;

// What a clip behaviour is told about the frame it runs in.
struct ClipFrame {
    TimelinePlayer& player;
    const Clip& clip;
    Object* binding;  // the object bound to the clip's track, or null
    double localTime; // seconds since the clip's start
    double duration;  // the clip's duration
    float weight;     // the clip's blend weight at localTime, 0..1
};

// The run-time side of a clip, made by the clip when a player starts playing
// its timeline. While the player plays, a behaviour is started when playback
// enters its clip, processed on every evaluation inside it, and stopped when
// playback leaves it, when the player pauses or stops, or when the player
// switches to another timeline. A paused player that resumes inside the clip
// starts it again.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnClipStart(const ClipFrame&) {}
    virtual void ProcessFrame(const ClipFrame&) {}
    virtual void OnClipStop(const ClipFrame&) {}
};

} // namespace engine::timeline
