/*
 * Pins down the conventions of the math code: the handedness and order of rotations, the shape of
 * animation curves and the range of random numbers. Rotations are judged by where they take a
 * vector or by the angle between them, as different Euler angles can describe the same rotation.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace brisklane::tests {
namespace {

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
    // The last case tells the order: Z takes Right to Up, X takes Up to Forward, and Y takes
    // Forward to Right. Applied as Y, X, Z the same angles would end at the opposite of Right.
    const struct {
        Vector3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, Axis::Forward, Axis::Right},
        {{90, 0, 0}, Axis::Forward, Axis::Down},
        {{0, 0, 90}, Axis::Right, Axis::Up},
        {{90, 90, 90}, Axis::Right, Axis::Right},
    };
    for (const auto& [euler, from, to] : cases)
        EXPECT_LT(glm::distance(FromEuler(euler) * from, to), 1e-5);
}

TEST(Rotation, SurvivesEulerAnglesAndLooksWhereItIsTold) {
    // With x at 90 or 270 the Y and Z turns share an axis, so the angles that come back may differ
    // while the rotation does not.
    for (const Vector3& euler :
         {Vector3(10, 200, 30), Vector3(-40, -5, 170), Vector3(90, 30, 20), Vector3(270, 10, 45)})
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(euler))), FromEuler(euler)), 0.05);
    // The first direction is not of unit length. The last is opposite to Forward, where the cross
    // product of the two is zero and gives no axis to turn about.
    for (const Vector3& direction : {Vector3(1, 2, -3), Axis::Up, -Axis::Forward}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * Axis::Forward, Normalized(direction)), 1e-5);
        EXPECT_LT(glm::distance(FromToRotation(Axis::Forward, direction) * Axis::Forward, Normalized(direction)), 1e-5);
    }
    // The angle comes back as 270 and not as -90.
    EXPECT_NEAR(ToEuler(LookRotation(-Axis::Right)).y, 270, 1e-3);
}

TEST(AnimationCurve, FollowsItsTangentsAndIsLevelOutside) {
    // 1.5 is a quarter of the way from 1 to 3, so the value is 10 + 0.25 * 10.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    const auto eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Level tangents at both ends give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(std::pair(eased.Evaluate(-1), eased.Evaluate(2)), std::pair(0.0f, 1.0f));
}

TEST(Random, RepeatsForASeedAndExcludesTheUpperBound) {
    RandomStream first(5);
    RandomStream second(5);
    std::set<int> seen;
    // insert returns the place of the value even if it was there before, so one draw feeds both
    // the set and the comparison.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(*seen.insert(first.Range(-1, 2)).first, second.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its bound.
    EXPECT_EQ(first.Range(4, 4), 4);
}

} // namespace
} // namespace brisklane::tests
