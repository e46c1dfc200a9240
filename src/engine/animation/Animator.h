#pragma once

#include "base/OrderedMap.h"
#include "engine/animation/AnimationListeners.h"
#include "engine/animation/ClipPlayer.h"

namespace brisklane::engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    /// The state is entered, from any other, by this trigger or when the integers come to have these values.
    std::string trigger;
    OrderedMap<std::string, int> when;
    /// The state that follows the end of the clip.
    std::string next;

    static void Describe(TypeBuilder<AnimatorState>& type);
};

/// Plays clips as its triggers and integers say. It starts in its first state whenever it is enabled, and takes up
/// changes after the frame's updates; while disabled it leaves its targets as they are.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// A trigger that no state has is ignored.
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    /// 0 for one that was never set.
    [[nodiscard]] int GetInteger(std::string_view name) const;
    /// Empty before its first frame.
    [[nodiscard]] std::string_view StateName() const;

    void OnLoaded() override;

    std::vector<AnimatorState> states;
    bool useUnscaledTime = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void Enter(size_t index);
    [[nodiscard]] bool Holds(const AnimatorState& state) const;
    [[nodiscard]] std::optional<size_t> IndexOf(std::string_view stateName) const;

    OrderedMap<std::string, int> integers;
    std::optional<size_t> current;
    std::optional<size_t> requested;
    ClipPlayer player;
};

/// Plays one clip, without states.
class Animation final : public Component {
public:
    static void Describe(TypeBuilder<Animation>& type);

    /// Starts from the beginning, unless it is playing.
    void Play();
    /// Stops and rewinds, and leaves the targets as they are.
    void Stop();
    void Rewind();
    /// Poses the targets for the current time.
    void Sample();
    [[nodiscard]] bool IsPlaying() const { return playing; }

    std::shared_ptr<AnimationClip> clip;
    bool playOnEnable = true;
    float speed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void ApplyRewind();

    ClipPlayer player;
    bool playing = false;
    /// Rewinding waits for the next use, by when the bones that the clip names exist.
    bool needsRewind = true;
};

void RegisterAnimationTypes();

} // namespace brisklane::engine
