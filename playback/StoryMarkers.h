#pragma once

#include "engine/core/Object.h"
#include "engine/timeline/Marker.h"
#include "engine/ui/Sprite.h"
#include "playback/Jump.h"
#include "playback/Option.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace story {

class WinDance;

// The hero who is revived after a game over: Zub, the girl Zuvo Dizo, or the
// chaser of the chase levels.
enum class ReviveActor : std::int32_t { Zub = 0, ZuvoDizo = 1, Maniac = 2 };

// Story markers placed on a level's timelines. Each fires every time playback
// passes it (also after a rewind) and never when a jump skips it.

// A marker that learns, at play start, the object bound to its track.
class ContextualMarker : public engine::timeline::Marker {
public:
    engine::Object* Context() const { return context_.Get(); }
    void Context(engine::Object* context) { context_ = engine::Ref<engine::Object>(context); }

private:
    engine::Ref<engine::Object> context_;
};

class ChoiceMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Choice Marker";
    std::vector<Option> m_options;
    const std::vector<Option>& Options() const { return m_options; }
};

class Checkpoint : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Checkpoint";
};

// Not a notification: a named time that jumps can land on.
class Bookmark : public engine::timeline::Marker {
public:
    std::string m_tag;
    const std::string& Tag() const { return m_tag; }
};

class JumpMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Jump Marker";
    std::shared_ptr<story::Jump> m_jump = std::make_shared<story::Jump>();

    const std::shared_ptr<story::Jump>& Jump() const { return m_jump; }
    void Jump(std::shared_ptr<story::Jump> jump) { m_jump = std::move(jump); }
    std::shared_ptr<engine::timeline::TimelineAsset> Timeline() const { return m_jump->Timeline(); }
    story::Jump::LandingType Landing() const { return m_jump->Landing(); }
    bool CanJump() const { return m_jump->CanJump(); }
    float GetTime() const { return m_jump->GetTime(); }
};

class GameOverMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Game Over Marker";
    ReviveActor m_actor = ReviveActor::Zub;
    ReviveActor Actor() const { return m_actor; }
};

class WinMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Win Marker";
    std::shared_ptr<const WinDance> m_winDance;
    const std::shared_ptr<const WinDance>& Dance() const { return m_winDance; }
};

class MusicMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Music Marker";
    std::shared_ptr<const engine::AudioClip> m_music;
    float m_fadeOut = 0.25f;
    float m_fadeIn = 0.25f;
    const std::shared_ptr<const engine::AudioClip>& Music() const { return m_music; }
    float FadeOut() const { return m_fadeOut; }
    float FadeIn() const { return m_fadeIn; }
};

class VibroMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Vibro Marker";
    enum class VibrationType : std::int32_t { Light = 0, Medium = 1 };
    VibrationType m_type = VibrationType::Light;
    VibrationType Type() const { return m_type; }
};

class BubbleMarker : public ContextualMarker {
public:
    engine::ui::SpritePtr m_message;
    float m_duration = 2.0f;
    std::string m_boneName = "bone_Head_Main";
    // "Bubble marker {0}" with the message picture's name.
    std::string Identity() const { return "Bubble marker " + (m_message ? m_message->name : std::string("null")); }
};

class SnapshotMarker : public ContextualMarker {
public:
    static constexpr const char* IDENTITY = "Snapshot marker";
};

class InterstitialMarker : public engine::timeline::Marker {
public:
    static constexpr const char* IDENTITY = "Interstitial Marker";
};

} // namespace story
