/*
 * Keeps a body's motion state and its place in the physics world. Only dynamic bodies register;
 * `DynamicBody` shares the velocities and the sleeping flag.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace brisklane::engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxSpeed", &Rigidbody::maxSpeed)
        .Field("linearFactor", &Rigidbody::linearFactor)
        .Field("angularFactor", &Rigidbody::angularFactor);
}

void Rigidbody::AddImpulse(Vector3 impulse) {
    if (isKinematic)
        return;
    // An impulse of 10 on mass 2 adds a speed of 5; an axis with factor 0 gains none.
    velocity += impulse * linearFactor / mass;
    isSleeping = false;
}

void Rigidbody::Sleep() {
    velocity = angularVelocity = {};
    isSleeping = true;
}

void Rigidbody::OnLoaded() {
    // `AddImpulse` divides by the mass.
    if (mass <= 0)
        throw ArgumentError("The mass must be above 0.");
}

void Rigidbody::OnEnable() {
    if (!isKinematic)
        Global<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    // For a kinematic body this finds nothing to remove.
    if (auto* world = GlobalIfExists<PhysicsWorld>())
        world->Remove(*this);
}

} // namespace brisklane::engine
