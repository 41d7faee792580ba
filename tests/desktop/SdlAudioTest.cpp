/*
 * Checks that playing and stopping audio sources changes the number of voices in the SDL output.
 * Each test gets its own engine and temporary content folder, and a clip sounds only if the
 * folder's audio directory holds a file of its name. The tests step the engine after playing or
 * stopping a source, and only then read the voice count.
 */
#include "desktop/SdlAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// A second of silence as a 16-bit mono WAV file.
void WriteWav(const fs::path& file) {
    // One sample takes two bytes, so the second of sound is 44100 bytes.
    const std::uint32_t rate = 22050, samples = rate, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Integers go out in the machine's byte order, and WAV expects little-endian.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes plus 44100 gives
    // 44136.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The variable is set before a test opens the audio, because SDL picks its driver then.
    SdlAudioTest() {
        // No sound card is needed: SDL's dummy driver takes the samples.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The random suffix keeps runs at the same time out of each other's folder.
        std::random_device rd;
        content = fs::temp_directory_path() / ("audio-test-" + std::to_string(rd()));
        fs::create_directories(content);
    }
    ~SdlAudioTest() override { fs::remove_all(content); }

    // The engine's persistent scene owns the node, so the returned reference must not outlive the
    // engine.
    engine::AudioSource& Source(const std::string& clip) {
        auto& node = engine.Scenes().PersistentScene().CreateNode(clip + " source");
        auto& source = node.AddComponent<engine::AudioSource>();
        source.SetClip(std::make_shared<engine::AudioClip>(clip, 1.0f));
        return source;
    }

    fs::path content;
    engine::Engine engine;
};

TEST_F(SdlAudioTest, ContentWithoutSoundFilesIsSilentWithoutADevice) {
    engine::AudioMixer::Current();
    desktop::SdlAudio audio(engine, content);
    EXPECT_FALSE(audio.Open());
    Source("theme").Play();
    engine.Step(1.0 / 64);
    EXPECT_EQ(audio.Voices(), 0);
}

TEST_F(SdlAudioTest, AClipWithASoundFilePlaysUntilItsSourceStops) {
    // An output file stream does not create missing directories, so the folder comes first.
    fs::create_directories(content / "audio");
    WriteWav(content / "audio" / "theme.wav");
    engine::AudioMixer::Current();
    desktop::SdlAudio audio(engine, content);
    ASSERT_TRUE(audio.Open());
    auto& theme = Source("theme");
    auto& other = Source("no_such_sound");
    theme.Play();
    other.Play();
    engine.Step(1.0 / 64);
    EXPECT_EQ(audio.Voices(), 1) << "only the clip with a file sounds";
    theme.Stop();
    engine.Step(1.0 / 64);
    EXPECT_EQ(audio.Voices(), 0);
}

} // namespace
