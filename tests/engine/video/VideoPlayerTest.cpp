/*
 * Encodes a short clip into the test's folder and plays it through a VideoPlayer, checking its
 * events, pictures and sound. Preparing is asynchronous, so the fixture's Prepare steps until an
 * event arrives, and playback then moves on with the steps, 60 to a second. The events list
 * collects successes, ends and error messages alike, which lets a test compare the whole sequence
 * at once.
 */
#include "engine/video/VideoPlayer.h"

#include "base/Files.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tools/video/VideoEncoder.h"

namespace brisklane::tests {
namespace {

using testing::ElementsAre;

class VideoPlayerTest : public EngineTest {
protected:
    /// One second, whose top half brightens by 20 with each picture, over a black bottom half.
    VideoPlayerTest() {
        tools::VideoSource source{.width = 50, .height = 32, .frameRate = 10, .frameCount = 10};
        // The pixel rows run from the top, so the first half of the buffer is the upper half of
        // the picture. Brightness goes from 0 in the first picture to 180 in the tenth.
        source.draw = [](int frame, std::span<std::uint8_t> pixels) {
            std::ranges::fill(pixels.first(pixels.size() / 2), 20 * frame);
        };
        for (int sample = 0; sample < tools::VideoSource::SampleRate; ++sample)
            source.sound.push_back(0.5f * std::sin(0.06f * static_cast<float>(sample)));
        EncodeVideo(source, video);

        player->PrepareCompleted.Subscribe([this] { events.emplace_back("prepared"); });
        player->LoopPointReached.Subscribe([this] { events.emplace_back("end"); });
        player->ErrorReceived.Subscribe([this](const std::string& message) { events.push_back(message); });
    }

    void Prepare(const std::filesystem::path& file) {
        // Old events have to go first, or the wait below would end on one of them. Nothing may
        // arrive during the call itself, and after 600 steps without an event the check fails.
        events.clear();
        player->Prepare(file);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(StepUntil([&] { return !events.empty(); }, 600));
    }
    // Rows count from the bottom here, so 28 lies in the bright half and 3 in the black one.
    [[nodiscard]] int Brightness(int y) const { return player->GetTexture()->ToPicture().At(49, y).g; }
    static float Loudness() { return std::ranges::max(AudioOutput::Current().LastMix()); }

    const std::filesystem::path video = folder.Path() / "video";
    Handle<VideoPlayer> player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysPicturesAndSoundOnTheClockAndStaysOnTheLast) {
    Prepare(video);
    EXPECT_EQ(std::tuple(player->Width(), player->Height(), player->FrameCount()), std::tuple(50, 32, 10));

    player->Play();
    // 33 steps are 0.55 seconds, which at ten pictures a second is picture 5 with a brightness of
    // 5 * 20 = 100.
    Step(33);
    EXPECT_GT(Loudness(), 0.1);
    player->Pause();
    // A full second passes while paused, yet the picture stays and the sound is gone.
    Step(60);
    EXPECT_LT(Loudness(), 1e-3);
    EXPECT_EQ(player->Frame(), 5);
    EXPECT_NEAR(Brightness(28), 100, 6);
    EXPECT_NEAR(Brightness(3), 0, 6);

    player->Play();
    // Together with the 33 steps before the pause this makes 58, just short of the end at 60.
    Step(25);
    EXPECT_TRUE(player->IsPlaying());
    Step(60);
    EXPECT_THAT(events, ElementsAre("prepared", "end"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(Brightness(28), 180, 6);
}

TEST_F(VideoPlayerTest, LoopingStartsOver) {
    player->SetLooping(true);
    Prepare(video);
    player->Play();
    // 135 steps are 2.25 seconds: two ends have passed, and the third round is at picture 2 with a
    // brightness of 40.
    Step(135);
    EXPECT_THAT(events, ElementsAre("prepared", "end", "end"));
    EXPECT_NEAR(Brightness(28), 40, 6);
    EXPECT_GT(Loudness(), 0.1);
}

TEST_F(VideoPlayerTest, BadFileIsAnErrorThatNamesIt) {
    const std::string whole = *ReadFile(video);
    const auto bad = folder.Path() / "bad";
    // The last entry is a playlist script that names the good clip beside it. It has to be refused
    // like the others and must not be followed to that clip.
    for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2),
                                     std::string("ffconcat version 1.0\nfile video\n")}) {
        ReplaceFile(bad, bytes);
        Prepare(bad);
        // Exactly one event may come, the error with the file's path in it, so "prepared" must not
        // be there as well.
        EXPECT_THAT(events, ElementsAre(testing::HasSubstr(bad.string())));
        EXPECT_FALSE(player->IsPrepared());
    }
    Prepare("");
    EXPECT_THAT(events, ElementsAre(testing::StartsWith("Cannot play")));
}

TEST_F(VideoPlayerTest, StopDropsAPreparationAndAHandlerMayDestroyThePlayer) {
    player->Prepare(video);
    // Stopping before the first step drops the preparation, and its result must not arrive later.
    player->Stop();
    Step(10);
    EXPECT_TRUE(events.empty());

    Prepare(video);
    // The fixture's own handler for this event was added earlier. The player is destroyed while it
    // is still raising the event.
    player->LoopPointReached.Subscribe([this] { player->Owner().DestroyNow(); });
    player->Play();
    Step(90);
    // The handle turns false once its player is gone, so it can be asked even now.
    EXPECT_FALSE(player);
}

} // namespace
} // namespace brisklane::tests
