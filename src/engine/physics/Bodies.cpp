/*
 * Carries colliders and rigidbodies between the scene's transforms and the Bullet world. Each
 * collider has a kinematic body, while a rigidbody has one dynamic body that joins the shapes of
 * the colliders attached to it. In a step the colliders must begin first, because that refreshes
 * the shapes, poses and attachments that the dynamic bodies read. Swept colliders are then moved
 * by fractions of the step, and at the end the dynamic bodies publish their motion to the
 * transforms.
 */
#include "engine/physics/Bodies.h"

namespace brisklane::engine {
namespace {

/// A collider that moves further than this in one step was put there, and sweeps nothing aside on the way.
constexpr float JumpDistance = 1.5f;
constexpr float PoseTolerance = 1e-4f;
constexpr float SleepSpeed = 0.05f;
constexpr float SleepAngularSpeed = 0.1f;
constexpr float MaxAngularSpeed = 12;

// Two rows of a rotation matrix determine the third, so comparing two is enough. Offset and turn
// share one tolerance, compared squared to avoid a root.
bool IsClose(const btTransform& a, const btTransform& b) {
    const btMatrix3x3 turn = a.getBasis() - b.getBasis();
    const float squared = a.getOrigin().distance2(b.getOrigin()) + turn[0].length2() + turn[1].length2();
    return squared < PoseTolerance * PoseTolerance;
}

Vector3 Limited(Vector3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

// Distances along the ray and the normal of the face it enters by, in the box's own frame. `enter`
// is negative when the ray starts inside.
struct BoxCrossing {
    float enter = -Physics::Unlimited;
    float leave = Physics::Unlimited;
    Vector3 normal;
};

// Intersects the ray with the three pairs of faces and keeps the latest entry and the earliest
// exit. From z = -5 along +z, a box from -1 to 1 is entered at 4 and left at 6, with the normal at
// z = -1.
std::optional<BoxCrossing> CrossBox(const Ray& ray, Vector3 min, Vector3 max) {
    BoxCrossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by zero could give NaN.
        // It misses if it starts outside them; otherwise this axis sets no limit.
        if (direction == 0) {
            if (origin < min[axis] || origin > max[axis])
                return std::nullopt;
            continue;
        }
        const auto [enter, leave] = std::minmax({(min[axis] - origin) / direction, (max[axis] - origin) / direction});
        if (enter > crossing.enter) {
            crossing.enter = enter;
            crossing.normal = {};
            crossing.normal[axis] = -glm::sign(direction);
        }
        crossing.leave = std::min(crossing.leave, leave);
    }
    return crossing.enter <= crossing.leave && crossing.leave >= 0 ? std::optional(crossing) : std::nullopt;
}

} // namespace

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity).Field("meetsOnly", &PhysicsSettings::meetsOnly);
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : meetsOnly) {
        const auto layer = Layers::IndexOf(name);
        if (!layer)
            throw ArgumentError("meetsOnly: there is no layer " + name);
        // The file lists the layers to meet, while the table holds those to avoid, hence the
        // complement. Layers not named keep their entry.
        avoided[*layer] = ~others;
    }
}

void WorldBody::Enter(int layer) {
    if (isInWorld() && layer == getUserIndex())
        return;
    // Taking the body out and adding it again makes Bullet form its collision pairs anew, so none
    // from the old layer remain.
    Leave();
    setUserIndex(layer);
    world.addRigidBody(this);
}

void WorldBody::Leave() {
    if (isInWorld())
        world.removeRigidBody(this);
}

// For a compound the index is that of the child shape, which `Rebuild` adds in the same order as
// the colliders. A negative index becomes a huge unsigned one and gives null.
Collider* WorldBody::ColliderAt(int shapeIndex) const {
    const size_t index = getCollisionShape()->isCompound() ? shapeIndex : 0;
    return index < colliders.size() ? colliders[index].Get() : nullptr;
}

ColliderProxy::ColliderProxy(Collider& collider, btDiscreteDynamicsWorld& world) : collider(collider), body(world) {
    // Makes the first `Refresh` build the shape.
    collider.isShapeStale = true;
    body.colliders = {collider};
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet multiplies the values of the two sides, which makes this their geometric mean.
    body.setFriction(std::sqrt(collider.friction));
    body.setRestitution(std::sqrt(collider.bounciness));
}

void ColliderProxy::Refresh() {
    const Transform& transform = collider.GetTransform();
    if (std::exchange(transformVersion, transform.Version()) == transform.Version() && !collider.isShapeStale)
        return;
    pose = ToBullet(transform.TransformPoint(collider.center), transform.Rotation());
    const Vector3 newScale = transform.WorldScale();
    // A move or turn alone updates only the pose; the costlier shape is rebuilt for a stale flag
    // or a real change of scale. The tolerance is relative: for a scale of length 100, a
    // difference up to 0.01 is ignored.
    if (std::exchange(collider.isShapeStale, false) ||
        glm::distance(newScale, scale) > PoseTolerance * glm::length(scale)) {
        scale = newScale;
        // Bullet must not hold the body while its shape is replaced. `BeginStep` puts it back.
        body.Leave();
        shape = collider.BuildShape(scale);
        body.setCollisionShape(shape.get());
    }
}

// Tests this collider directly instead of asking the world, and refreshes first, so it sees moves
// made since the last step.
std::optional<RaycastHit> ColliderProxy::Raycast(const Ray& ray, float maxDistance) {
    Refresh();
    if (!shape)
        return std::nullopt;
    // Multiplying with the vector on the left applies the inverse rotation. The pose has no scale,
    // so distances along the local ray hold for the world ray too.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    btVector3 min, max;
    shape->getAabb(btTransform::getIdentity(), min, max);
    const auto crossing = CrossBox(local, FromBullet(min), FromBullet(max));
    if (!crossing)
        return std::nullopt;

    // A box is its own bounds, so it gets the exact answer that dragging needs; Bullet's is iterative.
    float distance = crossing->enter;
    btVector3 normal = pose.getBasis() * ToBullet(crossing->normal);
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        // Starting a little before the bounds and ending a little after keeps a surface that
        // touches them off the ends of the tested segment.
        constexpr float Clearance = 0.1f;
        const float from = std::max(crossing->enter - Clearance, 0.0f);
        const float to = crossing->leave + Clearance;
        const btTransform start = ToBullet(ray.PointAt(from), {});
        const btTransform end = ToBullet(ray.PointAt(to), {});
        btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
        btCollisionWorld::rayTestSingle(start, end, &body, shape.get(), pose, result);
        if (!result.hasHit())
            return std::nullopt;
        // The fraction is relative to the tested segment: from 2 to 4, a fraction of 0.25 is a
        // distance of 2.5.
        distance = Lerp(from, to, result.m_closestHitFraction);
        normal = result.m_hitNormalWorld;
    }
    // A ray that starts inside a box has a negative entry distance and so does not hit it.
    if (distance < 0 || distance > maxDistance)
        return std::nullopt;
    return RaycastHit{collider, ray.PointAt(distance), FromBullet(normal), distance};
}

// Returns how far the collider is to be swept in this step, or 0 if it is put in place at once.
float ColliderProxy::BeginStep() {
    Refresh();
    attached = collider.AttachedRigidbody();
    // The compound of a non-kinematic rigidbody collides on this collider's behalf, so its own
    // body stays out of the world.
    const bool isCarried = attached && !attached->IsKinematic();
    const bool isNew = !std::exchange(isPlaced, true);
    const bool hasMoved = isNew || !IsClose(body.getWorldTransform(), pose);
    const float distance = body.getWorldTransform().getOrigin().distance(pose.getOrigin());

    stepStart.reset();
    if (hasMoved && !isNew && attached && !isCarried && distance < JumpDistance)
        stepStart = body.getWorldTransform();
    else if (hasMoved)
        body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between this transform and
    // the current one. Making them equal keeps a placed collider from pushing things, while a
    // swept one gains its velocity through `MoveTo`.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});

    if (shape && !isCarried && !collider.isTrigger)
        body.Enter(Layer());
    else
        body.Leave();
    // Only an active kinematic body is given a velocity, and wakes what it touches.
    body.forceActivationState(hasMoved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    return stepStart ? distance : 0;
}

void ColliderProxy::MoveTo(float fraction) {
    if (stepStart && fraction < 1) {
        body.setWorldTransform(btTransform(stepStart->getRotation().slerp(pose.getRotation(), fraction),
                                           stepStart->getOrigin().lerp(pose.getOrigin(), fraction)));
    } else if (stepStart) {
        // Sets the exact pose, so that no interpolation error looks like movement in the next
        // step.
        body.setWorldTransform(pose);
    }
}

bool DynamicBody::Part::operator==(const Part& other) const {
    return shape == other.shape && IsClose(pose, other.pose);
}

void DynamicBody::BeginStep(std::span<const std::unique_ptr<ColliderProxy>> proxies, Vector3 gravity) {
    const Transform& transform = rigidbody.GetTransform();
    const btTransform origin = ToBullet(transform.Position(), transform.Rotation());
    currentParts.clear();
    for (const auto& proxy : proxies) {
        if (proxy->Attached() != &rigidbody || !proxy->Shape() || proxy->Source().IsTrigger())
            continue;
        // One body has one friction and one bounciness, so the first part decides for the whole
        // compound.
        if (currentParts.empty()) {
            body.setFriction(proxy->Body().getFriction());
            body.setRestitution(proxy->Body().getRestitution());
        }
        currentParts.push_back({proxy->Source(), proxy->Shape(), origin.inverseTimes(proxy->Pose())});
    }
    if (!shape || currentParts != parts)
        Rebuild();

    // `Publish` records the version it produces, so a different one means that something else
    // touched the transform or that `Rebuild` reset it. Only a real difference in pose then moves
    // and wakes the body.
    if (std::exchange(transformVersion, transform.Version()) != transform.Version() &&
        !IsClose(body.getWorldTransform(), origin * centerOfMass)) {
        body.setCenterOfMassTransform(origin * centerOfMass);
        rigidbody.isSleeping = false;
    }
    body.Enter(parts.empty() ? rigidbody.Owner().Layer() : parts.front().collider->Owner().Layer());
    // Must follow `Enter`, since adding a body to the world gives it the world's gravity.
    body.setGravity(ToBullet(rigidbody.useGravity ? gravity : Vector3()));
    body.setLinearVelocity(ToBullet(rigidbody.velocity));
    body.setAngularVelocity(ToBullet(rigidbody.angularVelocity));
    if (rigidbody.isSleeping)
        body.forceActivationState(ISLAND_SLEEPING);
    else if (!body.isActive() || glm::length(rigidbody.velocity) > SleepSpeed)
        body.activate();
}

void DynamicBody::Rebuild() {
    body.Leave();
    parts = currentParts;
    btVector3 center(0, 0, 0);
    for (const Part& part : parts) {
        btVector3 min, max;
        part.shape->getAabb(part.pose, min, max);
        // The centre of mass is the plain average of the centres of the parts' bounds, whatever
        // their size: parts centred at x = 0 and x = 2 give 1.
        center += (min + max) / (2.0f * static_cast<float>(parts.size()));
    }
    centerOfMass.setOrigin(center);

    shape = std::make_unique<btCompoundShape>(false);
    body.colliders.clear();
    for (const Part& part : parts) {
        // Bullet takes a body's origin as its centre of mass, so the parts are shifted to be
        // relative to it.
        shape->addChildShape(centerOfMass.inverseTimes(part.pose), part.shape.get());
        body.colliders.push_back(part.collider);
    }
    btVector3 inertia(0, 0, 0);
    if (!parts.empty())
        shape->calculateLocalInertia(rigidbody.mass, inertia);
    body.setCollisionShape(shape.get());
    body.setMassProps(rigidbody.mass, inertia);
    body.updateInertiaTensor();
    body.setLinearFactor(ToBullet(rigidbody.linearFactor));
    body.setAngularFactor(ToBullet(rigidbody.angularFactor));
    body.setSleepingThresholds(SleepSpeed, SleepAngularSpeed);
    // Makes `BeginStep` compare the pose again, since the centre of mass may have moved.
    transformVersion.reset();
}

void DynamicBody::Publish(float seconds) {
    rigidbody.isSleeping = !body.isActive();
    // Exponential decay does not depend on the step length: two steps of 0.01 s slow a body as
    // much as one of 0.02 s, and a drag of 0 changes nothing.
    rigidbody.velocity =
        Limited(FromBullet(body.getLinearVelocity()) * std::exp(-rigidbody.drag * seconds), rigidbody.maxSpeed);
    rigidbody.angularVelocity =
        Limited(FromBullet(body.getAngularVelocity()) * std::exp(-rigidbody.angularDrag * seconds), MaxAngularSpeed);
    body.setLinearVelocity(ToBullet(rigidbody.velocity));
    body.setAngularVelocity(ToBullet(rigidbody.angularVelocity));
    if (rigidbody.isSleeping)
        return;

    // Undoes the shift to the centre of mass, which gives back the rigidbody's own origin.
    const btTransform origin = body.getWorldTransform() * centerOfMass.inverse();
    const btQuaternion turn = origin.getRotation();
    Transform& transform = rigidbody.GetTransform();
    transform.SetPositionAndRotation(FromBullet(origin.getOrigin()), {turn.w(), turn.x(), turn.y(), turn.z()});
    // Read after the write, so the next `BeginStep` does not take this move for one from outside.
    transformVersion = transform.Version();
}

} // namespace brisklane::engine
