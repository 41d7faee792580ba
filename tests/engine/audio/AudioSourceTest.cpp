/*
 * Plays clips through an AudioSource on an engine stepped by hand, and checks them from two sides:
 * the source's own state, and what AudioMixer lists as playing and announces as events. The
 * fixture writes the events to a log as "kind source clip", so a test can compare a whole history
 * at once. No clip has to be loaded from a file, since the clips are made from a name and a length
 * in seconds.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Declared first because node and source are references into it and it has to outlive them.
    Engine engine;
    Node& node = engine.Scenes().PersistentScene().CreateNode("Music");
    AudioSource& source = node.AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> theme = std::make_shared<AudioClip>("theme", 1.0f);
    std::shared_ptr<const AudioClip> album = std::make_shared<AudioClip>("album", 0.5f);
    std::vector<std::string> log;
    // Declared after log, so the subscription ends before the log it writes to is destroyed.
    Subscription events = AudioMixer::Current().Events.Subscribe([this](const AudioEvent& e) {
        log.push_back(std::string(ToString(e.kind)) + " " + e.source + " " + e.clip);
    });

    void Frames(int n, double step = 0.25) {
        for (int i = 0; i < n; ++i) engine.Step(step);
    }
};

// The 1 s clip stands at 0.5 after two frames of 0.25 s and finishes after four. Looping, five
// frames make 1.25 s, which wraps to 0.25. These steps are exact in binary, so the times can be
// compared for equality.
TEST_F(AudioSourceTest, ASourcePlaysItsClipToTheEndOrLoopsAndTheMixerReportsIt) {
    source.Play();
    EXPECT_TRUE(log.empty()) << "without a clip nothing plays";
    source.SetClip(theme);
    source.Play();
    Frames(2);
    EXPECT_EQ(source.Time(), 0.5f);
    ASSERT_EQ(AudioMixer::Current().Playing().size(), 1u);
    EXPECT_EQ(AudioMixer::Current().Playing()[0].clip, "theme");
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(AudioMixer::Current().Playing().empty());
    source.SetLoop(true);
    source.Play();
    Frames(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.25f);
    source.SetClip(album); // a new clip stops the old one
    EXPECT_EQ(log, (std::vector<std::string>{"started Music theme", "finished Music theme", "started Music theme",
                                             "stopped Music theme"}));
}

TEST_F(AudioSourceTest, VolumeAndMuteShapeWhatIsHeardAndSoundIgnoresTheTimeScale) {
    source.SetClip(theme);
    source.SetLoop(true);
    // Volumes above 1 are clamped to 1.
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(0.25f);
    source.Play();
    source.SetMute(true);
    engine.SetTimeScale(0);
    Frames(1);
    auto playing = AudioMixer::Current().Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].volume, 0.0f) << "a muted source keeps playing silently";
    // The clip moved on by a full frame although the time scale is 0.
    EXPECT_EQ(playing[0].time, 0.25f);
    source.SetMute(false);
    EXPECT_EQ(AudioMixer::Current().Playing()[0].volume, 0.25f);
    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.back(), "stopped Music theme");
    node.SetActive(true);
    source.Stop();
    // The two entries are the start and the stop caused by the inactive node; activating the node
    // again did not restart the clip.
    EXPECT_EQ(log.size(), 2u) << "stopping a source that does not play reports nothing";
}

} // namespace
