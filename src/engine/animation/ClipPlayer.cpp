/*
 * Ties the curves of a clip to properties of objects and writes their values as time moves on.
 * Start resolves paths, components and fields once into bindings; Advance moves the time, calls
 * Sample to write the pose and then sends the events that are due. Writes and events run other
 * code, which may call Start on this same player, so the loops read their bounds anew and Advance
 * compares `startCount`.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationListeners.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace brisklane::engine {
namespace {

/// How a value reaches one kind of property.
struct Writer {
    // How many numbers a key holds after its time.
    size_t components;
    bool stepped;
    void (*write)(Component& target, void* field, Vector4 value);
};

template <void (Transform::*Set)(Vector3)>
constexpr Writer TransformWriter{3, false,
                                 [](Component& target, void*, Vector4 value) { (target.GetTransform().*Set)(value); }};

template <class T>
void WriteField(Component& target, void* field, Vector4 value) {
    T converted;
    if constexpr (std::is_same_v<T, Color>)
        converted = {value.r, value.g, value.b, value.a};
    else if constexpr (std::is_arithmetic_v<T>)
        converted = static_cast<T>(value.x);
    else
        converted = T(value);
    // The listener hears only of real changes, so a value that holds still costs it nothing. An
    // int drops its fraction first: moving from 2.1 to 2.9 stays 2 and is no change.
    if (std::exchange(*static_cast<T*>(field), converted) != converted)
        if (auto* listener = dynamic_cast<IAnimationTarget*>(&target))
            listener->OnFieldAnimated();
}

Writer ObjectWriter(std::string_view property) {
    if (property == "localPosition")
        return TransformWriter<&Transform::SetLocalPosition>;
    if (property == "localEulerAngles")
        return TransformWriter<&Transform::SetLocalEulerAngles>;
    if (property == "localScale")
        return TransformWriter<&Transform::SetLocalScale>;
    // Stepped, since a value blended from 0 to 1 would differ from 0, and so switch the object on,
    // just after the first key.
    if (property == "active")
        return {1, true, [](Component& target, void*, Vector4 value) { target.Owner().SetActive(value.x != 0); }};
    throw ContentError("an object has no such property");
}

Writer FieldWriter(const Type& type) {
    const std::pair<const Type&, Writer> writers[] = {
        {TypeOf<float>(), {1, false, WriteField<float>}},     {TypeOf<int>(), {1, false, WriteField<int>}},
        {TypeOf<bool>(), {1, true, WriteField<bool>}},        {TypeOf<Vector2>(), {2, false, WriteField<Vector2>}},
        {TypeOf<Vector3>(), {3, false, WriteField<Vector3>}}, {TypeOf<Vector4>(), {4, false, WriteField<Vector4>}},
        {TypeOf<Color>(), {4, false, WriteField<Color>}}};
    for (const auto& [known, writer] : writers)
        if (known == type)
            return writer;
    throw ContentError("a field of that type cannot be animated");
}

} // namespace

void ClipPlayer::Start(std::shared_ptr<const AnimationClip> newClip, SceneObject& newRoot) {
    clip = std::move(newClip);
    root = newRoot;
    time = 0;
    nextEvent = 0;
    // Counted for a null clip and a failed start too, so that an Advance further up the stack
    // stops in each case.
    ++startCount;
    // Stays true until the last curve is bound; a null clip or a failed binding thus leaves a
    // player whose Advance does nothing.
    finished = true;
    bindings.clear();
    if (!clip)
        return;
    for (const ClipCurve& curve : clip->curves) {
        try {
            bindings.push_back(Bind(curve, newRoot));
        } catch (const ContentError& error) {
            bindings.clear();
            throw ContentError(fmt::format("The clip \"{}\" on \"{}\", curve \"{}\" of \"{}\": {}", clip->Name(),
                                           newRoot.Name(), curve.property, curve.path, error.what()));
        }
    }
    finished = false;
}

ClipPlayer::Binding ClipPlayer::Bind(const ClipCurve& curve, SceneObject& root) {
    Component* target = curve.path.empty() ? &root.GetTransform() : root.GetTransform().Find(curve.path);
    if (!target)
        throw ContentError("there is no such object");

    const Field* field = nullptr;
    if (!curve.component.empty()) {
        const Type* type = Type::Find(curve.component);
        target = type ? target->Owner().GetComponent(*type) : nullptr;
        if (!target)
            throw ContentError("the object has no " + curve.component);
        field = target->GetType().FindField(curve.property);
        if (!field)
            throw ContentError(curve.component + " has no such field");
    }
    const Writer writer = field ? FieldWriter(field->type()) : ObjectWriter(curve.property);
    // CheckKeys has made all keys as long as the first, so one stands for the rest: a Vector3
    // needs four numbers, time included.
    if (curve.keys.front().size() != writer.components + 1)
        throw ContentError(fmt::format("each key must be a time and {} numbers", writer.components));
    // The binding points into the clip, which `clip` keeps alive. The cast to void* gives the
    // start of the whole object rather than of its Component part, and the field's address is
    // reckoned from there.
    return {&curve, target, field ? field->address(dynamic_cast<void*>(target)) : nullptr, writer.write,
            writer.stepped};
}

void ClipPlayer::Advance(float seconds) {
    if (finished)
        return;
    // Keeps the clip and its events alive to the end of the call, even if a receiver replaces
    // `clip`.
    const auto playing = clip;
    const unsigned start = startCount;
    time += seconds;
    // One round for each end that is passed. A loop of 1 second that stands at 0.5 and moves on by
    // 2 goes through 2.5, 1.5 and 0.5: the first two rounds pose the end and send the events that
    // are left, and the third poses 0.5.
    for (bool atEnd = true; atEnd && !finished && start == startCount;) {
        atEnd = time + Time::Tolerance >= playing->duration;
        finished = atEnd && !playing->loop;
        if (finished)
            time = playing->duration;
        Sample();

        const auto& events = playing->events;
        // The index moves on before the call, so the 0 that a Start inside the receiver sets is
        // kept.
        while (start == startCount && nextEvent < events.size() && events[nextEvent].time <= time + Time::Tolerance)
            Send(events[nextEvent++]);
        if (atEnd && playing->loop && start == startCount) {
            time -= playing->duration;
            nextEvent = 0;
        }
    }
}

void ClipPlayer::Sample() const {
    // By index, since switching an object on or off runs code that may start another clip.
    for (size_t index = 0; index < bindings.size(); ++index) {
        const Binding& binding = bindings[index];
        // Nothing may use `binding` after the write, since a Start from within it clears the
        // vector.
        if (Component* target = binding.target)
            binding.write(*target, binding.field, binding.curve->Evaluate(time, binding.stepped));
    }
}

void ClipPlayer::Send(const ClipEvent& event) const {
    // Root and size are read in each round because a receiver may remove the object or change its
    // components.
    for (size_t index = 0; root && index < root->Components().size(); ++index)
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(root->Components()[index].get()))
            Guarded([&] { receiver->OnAnimationEvent(event.name); });
}

} // namespace brisklane::engine
