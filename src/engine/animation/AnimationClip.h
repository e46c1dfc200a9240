#pragma once

#include "engine/math/Math.h"
#include "engine/resources/Asset.h"
#include "engine/tween/Ease.h"

namespace brisklane::engine {

/// The values of one property over time; docs/content-format.md explains the fields.
struct ClipCurve {
    std::string path;
    std::string component;
    std::string property;
    /// Each is a time and then the numbers of a value.
    std::vector<std::vector<float>> keys;
    Ease ease = Ease::Linear;
    std::vector<Ease> eases;

    static void Describe(TypeBuilder<ClipCurve>& type);

    /// With `stepped`, a key's value holds until the next.
    [[nodiscard]] Vector4 Evaluate(float time, bool stepped) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;

    static void Describe(TypeBuilder<ClipEvent>& type);
};

/// Curves over an object and those below it, and events along the way.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);
    void OnLoaded() override;

    float duration = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

} // namespace brisklane::engine
