/*
 * Tests sound sources against a short generated tone, judging them by how many frames they play
 * and how loud the mix is. The fixture writes the tone as content and gives it to one source;
 * FramesUntilEnd and Loudness step the engine and measure. Timing checks allow a frame of
 * tolerance.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

/// Half a second of a square wave, as 8-bit mono at 8000 Hz.
std::string ToneFile() {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full length; a plain literal would end at its first
    // zero byte.
    std::string file = "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s;
    // The level flips every ten samples, so a period is 20 samples, or 400 Hz at this rate.
    for (int sample = 0; sample < 4000; ++sample)
        file += sample / 10 % 2 ? '\x40' : '\xC0';
    return file;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteContent("Tone.wav", ToneFile());
        source.SetClip(Resources::Require<AudioClip>("Tone"));
    }

    // Stops counting at 200, which is how a looping sound shows that it does not end.
    int FramesUntilEnd() {
        int frames = 0;
        for (; source.IsPlaying() && frames < 200; ++frames)
            Step();
        return frames;
    }
    // Steps first, so that a change just made reaches the mix, and then takes its highest sample.
    float Loudness() {
        Step(3);
        return std::ranges::max(AudioOutput::Current().LastMix());
    }

    // Initialised before the constructor's body, which already gives it the clip.
    AudioSource& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
};

TEST_F(AudioTest, SoundLastsForItsDelayAndLengthAtItsPitch) {
    struct Case {
        float delay, pitch;
        bool loop;
        int frames;
    };
    // Sound must run on although game time stands still.
    Time::SetScale(0);
    // Half a second is 30 frames; double pitch halves that to 15, a delay of one second adds 60,
    // and the loop runs into the cap of 200.
    for (const Case& given : {Case{0, 1, false, 30}, {0, 2, false, 15}, {1, 1, false, 90}, {0, 1, true, 200}}) {
        source.Play(given.delay);
        // Pitch and looping are set after Play, so they must affect a sound that has already
        // started.
        source.SetPitch(given.pitch);
        source.SetLooping(given.loop);
        EXPECT_NEAR(FramesUntilEnd(), given.frames, 1);
    }
}

TEST_F(AudioTest, VolumeAndMuteReachTheMix) {
    AudioOutput::OpenAhead();
    source.Play();
    const float full = Loudness();
    EXPECT_GT(full, 0.1);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), full / 2, 0.02);
    source.SetMuted(true);
    EXPECT_LT(Loudness(), 1e-3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndDeactivationStops) {
    source.Play();
    Step(10);
    source.Pause();
    Step(60);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    // Ten of the 30 frames were played before the pause, so 20 remain, however long the pause
    // lasted.
    EXPECT_NEAR(FramesUntilEnd(), 20, 1);

    source.Play();
    Step();
    // Unlike a pause, deactivating the owner ends the sound.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Loudness(), 1e-3);
}

TEST_F(AudioTest, UndecodableFileIsAnErrorThatNamesIt) {
    // 30 bytes cut the file off within its header.
    WriteContent("Broken.wav", ToneFile().substr(0, 30));
    EXPECT_THAT([] { static_cast<void>(Resources::Load<AudioClip>("Broken")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Broken")));
}

} // namespace
} // namespace brisklane::tests
