#pragma once

#include "engine/math/Random.h"
#include "engine/render/QuadStream.h"
#include "engine/render/Renderer.h"

namespace brisklane::engine {

enum class ParticleSpace { Local, World };
enum class ParticleShape { Cone, Sphere, Circle, Box };

struct ParticleBurst {
    float time = 0;
    int count = 0;

    static void Describe(TypeBuilder<ParticleBurst>& type);
};

/// Emits, moves and draws quads that face the camera; docs/content-format.md explains the fields. `Play`, `Stop` and
/// `Clear` also act on the systems below its object. Disabling it clears and stops it.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() : Renderer("Materials/Particle") {}
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();

    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// True while it emits or has particles.
    [[nodiscard]] bool IsPlaying() const { return emitting || !particles.empty(); }
    [[nodiscard]] size_t ParticleCount() const { return particles.size(); }
    /// The seconds into the current cycle of emission.
    [[nodiscard]] float PlaybackTime() const { return playbackTime; }
    void SetPlaybackTime(float seconds) { playbackTime = seconds; }

    void OnLoaded() override;

    std::shared_ptr<Texture> texture;
    bool playOnEnable = true;
    bool loop = true;
    bool prewarm = false;
    float duration = 1;
    float startDelay = 0;
    float simulationSpeed = 1;
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    ParticleSpace space = ParticleSpace::Local;

    ParticleShape shape = ParticleShape::Cone;
    float radius = 0;
    float angle = 25;
    Vector3 boxSize{1};

    /// Ranges, from x to y.
    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{1};
    Vector2 rotation;
    Vector2 spin;
    Vector2 tumble;

    float aspect = 1;
    std::vector<Color> colors;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    Vector3 gravity;
    float drag = 0;

private:
    /// Lengths are in the simulation's space, and angles in radians.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float tumble = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Submit(RenderPass& pass) override;

    void StartEmitting();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    [[nodiscard]] Ray DrawStart();
    [[nodiscard]] float Draw(Vector2 range) { return random.Range(range.x, range.y); }
    [[nodiscard]] float WorldScale() const;

    std::vector<Particle> particles;
    QuadStream quads;
    RandomStream random;
    bool emitting = false;
    bool needsPrewarm = false;
    /// Negative during the start delay.
    float playbackTime = 0;
    float emissionDebt = 0;
};

} // namespace brisklane::engine
