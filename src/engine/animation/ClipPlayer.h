#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::engine {

/// Plays one clip at a time on an object and those below it.
class ClipPlayer {
public:
    /// Goes to the start of the clip, which may be null. A curve whose target is missing raises `ContentError`, and
    /// nothing plays then.
    void Start(std::shared_ptr<const AnimationClip> newClip, SceneObject& newRoot);
    /// Moves on, poses the targets and sends the events that were passed. A receiver may start another clip.
    void Advance(float seconds);
    /// Poses the targets for the current time.
    void Sample() const;

    [[nodiscard]] bool IsFinished() const { return finished; }

private:
    struct Binding {
        const ClipCurve* curve;
        Handle<Component> target;
        /// Null for a transform's properties.
        void* field;
        void (*write)(Component& target, void* field, Vector4 value);
        bool stepped;
    };

    static Binding Bind(const ClipCurve& curve, SceneObject& root);
    void Send(const ClipEvent& event) const;

    std::shared_ptr<const AnimationClip> clip;
    Handle<SceneObject> root;
    std::vector<Binding> bindings;
    float time = 0;
    size_t nextEvent = 0;
    /// Tells `Advance` that a callback has started another clip.
    unsigned startCount = 0;
    bool finished = true;
};

} // namespace brisklane::engine
