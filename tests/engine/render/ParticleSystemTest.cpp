/*
 * Runs particle systems described by JSON fields through stepped time, then checks how many
 * particles live, whether systems play and where a particle appears on screen.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTest.h"

namespace brisklane::tests {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
    // The fields follow a comma, so there must be at least one, and the last must not end with a
    // comma.
    ParticleSystem& AddSystem(const std::string& fields) {
        return Add(R"({"components": [{"type": "ParticleSystem", "materials": ["Materials/Transparent"], )" + fields +
                   "}]}")
            .RequireComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAsItsFieldsSayAtAnyFrameRate) {
    // Two seconds at 10.2 a second make 20.4, so 20 particles; the fraction keeps small timing
    // errors from changing the count. Cycles of 0.15 give 13 full rounds of 3 particles, and the
    // 14th, begun at 1.95, adds 1: 40. At 4 frames a second, one frame spans more than a whole
    // cycle.
    const std::pair<std::string, int> afterTwoSeconds[] = {
        {R"("lifetime": 9, "rate": 10.2)", 20},
        {R"("lifetime": 9, "rate": 10.2, "loop": false, "duration": 0.5)", 5},
        {R"("lifetime": 9, "rate": 10.2, "startDelay": 1)", 10},
        {R"("lifetime": 9, "rate": 10.2, "simulationSpeed": 0.5)", 10},
        {R"("lifetime": 9, "rate": 10.2, "maxParticles": 7)", 7},
        {R"("lifetime": 9, "rate": 10.2, "playOnEnable": false)", 0},
        {R"("lifetime": 9, "duration": 0.15, "bursts": [[0, 1], [0.1, 2]])", 40},
        {R"("lifetime": 1, "loop": false, "bursts": [[0, 5]])", 0},
        {R"("lifetime": 4.5, "prewarm": true, "bursts": [[0.5, 1]])", 5},
    };
    for (const int frameRate : {60, 4}) {
        Application::SetTargetFrameRate(frameRate);
        for (const auto& [fields, count] : afterTwoSeconds) {
            const ParticleSystem& system = AddSystem(fields);
            StepSeconds(2);
            EXPECT_EQ(system.ParticleCount(), count) << fields << " at " << frameRate;
            system.Owner().DestroyNow();
        }
    }
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOutAndReachesTheSystemsBelow) {
    ParticleSystem& parent = AddSystem(R"("rate": 30)");
    ParticleSystem& child = AddSystem(R"("bursts": [[0, 3]], "duration": 5)");
    child.GetTransform().SetParent(&parent.GetTransform());
    StepSeconds(0.5);
    parent.Play();
    Step();
    EXPECT_EQ(child.ParticleCount(), 3) << "It was playing already.";
    // Back at time 0 the burst fires again while the 3 particles already flying stay, which makes
    // 6.
    child.SetPlaybackTime(0);
    Step();
    EXPECT_EQ(child.ParticleCount(), 6);

    parent.Stop();
    EXPECT_TRUE(child.IsPlaying());
    StepSeconds(1.1);
    EXPECT_FALSE(parent.IsPlaying() || child.IsPlaying());
    parent.Play();
    Step();
    EXPECT_EQ(child.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirSpaceAtTheirObjectsScale) {
    for (const auto& [space, x] : {std::pair("Local", 3.0f), std::pair("World", 0.0f)}) {
        ParticleSystem& system =
            AddSystem(R"("loop": false, "bursts": [[0, 1]], "lifetime": 2, "angle": 0, "speed": 2, "size": 0.25,
            "gravity": [0, -1, 0], "colors": ["#00ff00"], "alphaOverLife": [1, 0], "space": ")" +
                      std::string(space) + '"');
        system.GetTransform().SetLocalScale(Vector3(2));
        Step();
        system.GetTransform().SetPosition({3, 0, 0});
        StepSeconds(1);
        // In one second the particle rises 2 - 0.5 = 1.5, which the scale doubles to 3, and half
        // its life leaves alpha 0.5. Its size becomes 0.5, so it ends at 3.25. Emitted before the
        // move, it follows the object to x = 3 in local space and stays at 0 in world space.
        EXPECT_THAT(SeenAt(x, 3), IsNear({0, 0.5f, 0})) << space;
        EXPECT_THAT(SeenAt(x, 3.4f), IsNear(Color::Black())) << space;
        system.Owner().DestroyNow();
    }
}

} // namespace
} // namespace brisklane::tests
