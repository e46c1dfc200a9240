/*
 * Plays tweens and callbacks on a common timeline. A sequence is itself a tween node, whose
 * entries are kept sorted by start and are driven by `Seek` from its own `Apply`. The `Sequence`
 * handle's methods edit that node as long as it is active, and each returns the handle for
 * chaining. Two values steer the editing: `duration`, where the next append goes, and
 * `lastAppendTime`, where the next join goes.
 */
#include "engine/scene/Time.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>

namespace brisklane::engine {
namespace {

using detail::TweenNode;

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(const Trackable& target) : TweenNode(target.Lifetime(), 0) {}

    void Insert(float start, std::shared_ptr<TweenNode> node) {
        if (!node)
            return;
        node->inSequence = true;
        // An entry of 3 s at 1 stretches a sequence of 2 s to 4 s.
        duration = std::max(duration, start + static_cast<float>(node->Length()));
        // The upper bound puts equal starts in the order they were inserted.
        entries.insert(std::ranges::upper_bound(entries, start, {}, &Entry::start), {start, std::move(node)});
    }

    float lastAppendTime = 0;

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    void Apply(double position) override {
        // In order of their starts, so that a tween lands before the next reads its start value.
        for (size_t i = 0; i < entries.size() && IsActive() && entries[i].start <= position + Time::Tolerance; ++i)
            std::shared_ptr(entries[i].node)->Seek(position - entries[i].start);
    }
    void Restart() override {
        // Backwards, so that where tweens share a property the earliest one's start value is
        // written last and stays.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            entry->node->Rewind();
    }
    void OnEnded() override {
        for (const Entry& entry : entries)
            entry.node->End();
    }

    std::vector<Entry> entries;
};

/// A moment on a timeline, there for its completion callback.
class MomentNode final : public TweenNode {
public:
    MomentNode(const TweenNode& sequence, Action<> callback) : TweenNode(sequence.target, 0) {
        onComplete = std::move(callback);
    }

private:
    void Apply(double) override {}
};

SequenceNode* ActiveSequence(const std::shared_ptr<TweenNode>& node) {
    // The cast is unchecked: the node must be one made by `MakeSequence`.
    return node && node->IsActive() ? static_cast<SequenceNode*>(node.get()) : nullptr;
}

} // namespace

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval moves the join point to the end. After an append of 2 s and a join of 3
    // s, the next append starts at 3.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const SequenceNode* sequence = ActiveSequence(node);
    return Insert(sequence ? sequence->lastAppendTime : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (SequenceNode* sequence = ActiveSequence(node))
        sequence->Insert(time, tween.node);
    else
        tween.Kill();
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceNode* sequence = ActiveSequence(node)) {
        // Taken before the duration grows, so a join after an interval starts with the interval,
        // not behind it.
        sequence->lastAppendTime = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
    // The join point stays, so a later `Join` still goes with the last append.
    return InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float time, Action<> callback) const {
    if (SequenceNode* sequence = ActiveSequence(node))
        sequence->Insert(time, std::make_shared<MomentNode>(*sequence, std::move(callback)));
    return *this;
}

Sequence Tweens::MakeSequence(const Trackable& target) {
    const auto node = std::make_shared<SequenceNode>(target);
    TweenNode::Start(node);
    return Sequence(node);
}

} // namespace brisklane::engine
