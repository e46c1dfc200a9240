/*
 * Simulates particles on the CPU and draws them as quads that face the camera. `OnLateUpdate` runs
 * `Simulate`, which ages, moves and removes the living particles and then lets `Emit` turn the
 * elapsed time into bursts and a steady rate for `Spawn`. `Submit` rebuilds the quads from the
 * particles that are left and adds them as one call. The object's transform comes in at `Spawn`
 * for world particles, which then no longer follow it, and at `Submit` for local ones.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <glm/gtc/constants.hpp>

namespace brisklane::engine {
namespace {

constexpr float MinDuration = 0.01f;
constexpr float PrewarmStep = 0.1f;

/// Blends between factors that are spread evenly over 0..1.
float FactorAt(const std::vector<float>& factors, float share) {
    // No factors mean no change, and a single one holds for the whole life.
    if (factors.size() < 2)
        return factors.empty() ? 1 : factors.front();
    const float position = Clamp01(share) * static_cast<float>(factors.size() - 1);
    // A share of 1 lands on the last factor, so the cap keeps `before + 1` in range. With factors
    // 0, 1, 0 a share of 0.75 gives position 1.5, halfway from the second to the third: 0.5.
    const size_t before = std::min(static_cast<size_t>(position), factors.size() - 2);
    return Lerp(factors[before], factors[before + 1], position - static_cast<float>(before));
}

template <class F>
void ForEachSystem(const Transform& root, F visit) {
    if (auto* system = root.Owner().GetComponent<ParticleSystem>())
        visit(*system);
    for (const Transform* child : root.Children())
        ForEachSystem(*child, visit);
}

} // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count, Required());
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>()
        .Field("texture", &Self::texture)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("prewarm", &Self::prewarm)
        .Field("duration", &Self::duration)
        .Field("startDelay", &Self::startDelay)
        .Field("simulationSpeed", &Self::simulationSpeed)
        .Field("rate", &Self::rate)
        .Field("bursts", &Self::bursts)
        .Field("maxParticles", &Self::maxParticles)
        .Field("space", &Self::space)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("boxSize", &Self::boxSize)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("tumble", &Self::tumble)
        .Field("aspect", &Self::aspect)
        .Field("colors", &Self::colors)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("alphaOverLife", &Self::alphaOverLife)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag);
}

void ParticleSystem::Play() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnLoaded() {
    Renderer::OnLoaded();
    if (duration < MinDuration)
        throw ContentError("duration: is too short");
    // `Submit` divides the age by the lifetime.
    if (lifetime.x <= 0 || lifetime.y <= 0)
        throw ContentError("lifetime: must be positive");
    if (maxParticles < 1)
        throw ContentError("maxParticles: must be positive");
    // `Emit` takes bursts up to but not including the end of the cycle, so one at exactly
    // `duration` would never fire.
    for (const ParticleBurst& burst : bursts)
        if (burst.time < 0 || burst.time >= duration)
            throw ContentError("bursts: one is outside the duration");
}

void ParticleSystem::OnCreate() {
    random = Random::Fork();
    particles.reserve(maxParticles);
    quads.Reserve(maxParticles);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable)
        StartEmitting();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    // Not at the call of `Play`, since the object is often put in its place only after that.
    if (std::exchange(needsPrewarm, false))
        for (int step = 0; step < static_cast<int>(lifetime.y / PrewarmStep) + 1; ++step)
            Simulate(PrewarmStep);
    // Particles that outlive the emission still have to age and move.
    if (IsPlaying())
        Simulate(Time::DeltaTime() * simulationSpeed);
}

void ParticleSystem::StartEmitting() {
    if (std::exchange(emitting, true))
        return;
    needsPrewarm = prewarm && loop && particles.empty();
    // A prewarmed system skips the start delay. Otherwise the clock starts below zero and `Emit`
    // gives nothing until it passes zero.
    playbackTime = needsPrewarm ? 0 : -startDelay;
    emissionDebt = 0;
}

// Emission comes last, so new particles are first drawn at their start, with an age of 0.
void ParticleSystem::Simulate(float seconds) {
    // Local particles get the object's rotation and scale only in `Submit`, so gravity is turned
    // back here to still point the same way in the world. World particles need the scale now.
    const Vector3 acceleration =
        space == ParticleSpace::World ? gravity * WorldScale() : glm::conjugate(GetTransform().Rotation()) * gravity;
    // An exponential makes two half steps damp as much as a whole one. No drag gives a factor of
    // 1.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * damping;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    Emit(seconds);
}

// Splits the step where a cycle ends. With a duration of 1, a clock at 0.9 and a step of 0.3, it
// emits for 0.9 to 1 and, if the system loops, for 0 to 0.2.
void ParticleSystem::Emit(float seconds) {
    // The floor holds even if `duration` is changed after loading. With a cycle of 0 no time would
    // be used up and a looping system would never leave the loop.
    const float cycle = std::max(duration, MinDuration);
    while (emitting && seconds > 0) {
        const float from = std::min(playbackTime, cycle);
        const float to = std::min(from + seconds, cycle);
        for (const ParticleBurst& burst : bursts)
            if (burst.time >= from && burst.time < to)
                Spawn(burst.count);
        // Only time after the start delay counts. The fraction of a particle is carried over: a
        // rate of 5 over steps of 0.5 s gives 2, then 3. What `Spawn` turns down at the maximum is
        // not made up later.
        emissionDebt += rate * (std::max(to, 0.0f) - std::max(from, 0.0f));
        Spawn(static_cast<int>(emissionDebt));
        emissionDebt -= std::floor(emissionDebt);

        playbackTime = to;
        if (to < cycle)
            return;
        seconds -= to - from;
        playbackTime = 0;
        emitting = loop;
    }
}

void ParticleSystem::Spawn(int count) {
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const Ray start = DrawStart();
        Particle particle{.position = start.origin,
                          .velocity = start.direction * Draw(speed),
                          .color = colors.empty() ? Color::White()
                                                  : colors[random.Range(0, static_cast<int>(colors.size()))],
                          .lifetime = Draw(lifetime),
                          .size = Draw(size),
                          .rotation = glm::radians(Draw(rotation)),
                          .spin = glm::radians(Draw(spin)),
                          .tumble = glm::radians(Draw(tumble))};
        if (space == ParticleSpace::World) {
            particle.position = GetTransform().TransformPoint(particle.position);
            // The w of 0 leaves out the object's position but keeps its rotation and scale.
            particle.velocity = GetTransform().LocalToWorld() * Vector4(particle.velocity, 0);
            particle.size *= WorldScale();
        }
        particles.push_back(particle);
    }
}

// Gives a start and a heading in the object's space. The square and cube roots spread the starts
// evenly over a disc or a ball, where a plain factor would crowd the middle: a draw of 0.25 gives
// half the radius, within which a quarter of the disc lies.
Ray ParticleSystem::DrawStart() {
    const auto drawHeading = [this] {
        const float heading = random.Value() * glm::two_pi<float>();
        return Vector3(std::cos(heading), 0, std::sin(heading));
    };
    switch (shape) {
    case ParticleShape::Cone: {
        const Vector3 heading = drawHeading();
        const float distance = radius * std::sqrt(random.Value());
        // Drawing the cosine evenly, not the angle, spreads the headings evenly over the cone. An
        // angle of 0 sends them all straight up.
        const float tilt = std::acos(random.Range(std::cos(glm::radians(angle)), 1.0f));
        return {heading * distance, heading * std::sin(tilt) + Axis::Up * std::cos(tilt)};
    }
    case ParticleShape::Sphere: {
        const Vector3 direction = random.OnUnitSphere();
        return {direction * radius * std::cbrt(random.Value()), direction};
    }
    case ParticleShape::Circle: {
        const Vector3 heading = drawHeading();
        return {heading * radius * std::sqrt(random.Value()), heading};
    }
    case ParticleShape::Box: break;
    }
    return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize, Axis::Up};
}

// Taken from the x axis alone, so a scale that differs on y or z does not show in it.
float ParticleSystem::WorldScale() const {
    return glm::length(Vector3(GetTransform().LocalToWorld()[0]));
}

void ParticleSystem::Submit(RenderPass& pass) {
    if (particles.empty())
        return;
    const bool isLocal = space == ParticleSpace::Local;
    // World particles had the transform applied in `Spawn`, and must not get it twice.
    const Matrix4 toWorld = isLocal ? GetTransform().LocalToWorld() : Matrix4();
    const float scale = isLocal ? WorldScale() : 1;
    const Vector3 cameraRight = pass.GetCamera()->GetTransform().Right();
    const Vector3 cameraUp = pass.GetCamera()->GetTransform().Up();

    quads.Clear();
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifetime;
        const Texel color = Texel::From(particle.color.WithAlpha(particle.color.a * FactorAt(alphaOverLife, share)));
        // The fade can round to an alpha of 0 in 8 bits; such a particle gets no quad.
        if (color.a == 0)
            continue;
        const float half = particle.size * FactorAt(sizeOverLife, share) * scale / 2;
        const float turn = particle.rotation + particle.spin * particle.age;
        // Turns the camera's axes within its plane. At a quarter turn `right` becomes the camera's
        // up, and `up` its left.
        const Vector2 axis(std::cos(turn), std::sin(turn));
        const Vector3 right = (cameraRight * axis.x + cameraUp * axis.y) * (half * aspect);
        // Tumbling is a change of height: the cosine flattens the quad at a quarter turn and flips
        // it at a half.
        const Vector3 up =
            (cameraUp * axis.x - cameraRight * axis.y) * (half * std::cos(particle.tumble * particle.age));
        const Vector3 center = toWorld * Vector4(particle.position, 1);
        quads.Add({{{center - right - up, {0, 0}, color},
                    {center - right + up, {0, 1}, color},
                    {center + right + up, {1, 1}, color},
                    {center + right - up, {1, 0}, color}}});
    }

    DrawCall call = MakeCall(quads.Upload());
    call.indexCount = quads.IndexCount();
    call.mainTexture = texture.get();
    // The corners are already in the world.
    call.model = {};
    pass.Add(call);
}

} // namespace brisklane::engine
