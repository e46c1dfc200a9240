/*
 * Takes a message from a pool, places it in the GUI, fits it into the safe area and lets it rise
 * and fade before it goes back. The factory methods differ in how they find the position, and two
 * of them end in the third, CreateMessage. Text, parent and position must be set before Launch,
 * which measures the label and corrects the position.
 */
#include "game/gui/FloatingMessage.h"

#include "core/pools/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTweens.h"
#include "game/hub/GameStage.h"

namespace brisklane::game {
namespace {

constexpr float RiseDistance = 150;
constexpr float RiseSeconds = 1.5f;

/// The bounds, in the space of `space`, of a rectangle in the space of `from`.
Rect RectIn(const Transform& space, const Transform& from, const Rect& rect) {
    const Vector2 a = space.InverseTransformPoint(from.TransformPoint(Vector3(rect.Min(), 0)));
    const Vector2 b = space.InverseTransformPoint(from.TransformPoint(Vector3(rect.Max(), 0)));
    // Two opposite corners are enough while the spaces are not turned against each other. Sorting
    // them keeps the size positive if an axis is flipped.
    const Vector2 min = glm::min(a, b);
    const Vector2 max = glm::max(a, b);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace

void FloatingMessage::Describe(TypeBuilder<FloatingMessage>& type) {
    type.Field("label", &FloatingMessage::label, Required())
        .Field("edgeMargin", &FloatingMessage::edgeMargin)
        .Field("hudHeight", &FloatingMessage::hudHeight);
}

void FloatingMessage::Launch() {
    // The rise is relative, so the starting position has to be corrected first.
    KeepWholeInSight();
    Tweens::MakeSequence(*this)
        .Append(Tweens::LocalMove(GetTransform(), Axis::Up * RiseDistance, RiseSeconds).SetRelative())
        .Join(Tweens::Fade(*label, 0, RiseSeconds).SetEase(Ease::InQuad))
        .OnComplete(this, [this] {
            // The pool hands the same object out again, and without this the next message would
            // start invisible.
            SetAlpha(1);
            core::ObjectPoolHelper::ReturnToPool(Owner());
        });
}

void FloatingMessage::KeepWholeInSight() {
    Transform& transform = GetTransform();
    const Transform* parent = transform.Parent();
    if (!parent)
        return;
    const Transform& safeRoot = GameStage::Instance().GuiSafeRoot();
    const Rect safe = RectIn(*parent, safeRoot, LocalRectOf(safeRoot));

    // The label's half extents, turned as it is, and where it sits on the message.
    const Transform& labelTransform = label->GetTransform();
    const float turn = glm::radians(labelTransform.LocalEulerAngles().z);
    const Vector2 half = Vector2(label->Measure(0).preferred, label->Measure(1).preferred) / 2.0f;
    // A label of 200 by 40 has half extents of 100 and 20; turned by 90 degrees it reaches 20
    // sideways and 100 upwards, plus the margin.
    const Vector2 reach = Vector2(half.x * std::abs(std::cos(turn)) + half.y * std::abs(std::sin(turn)),
                                  half.x * std::abs(std::sin(turn)) + half.y * std::abs(std::cos(turn))) +
                          edgeMargin;
    const Vector2 offset = RectTransform::Of(label->Owner()).AnchoredPosition();

    // A message too wide for the window shrinks to fit it.
    const float scale = std::min(1.0f, safe.width / (2 * reach.x));
    // With a safe width of 600 and a sideways reach of 400 the scale is 0.75, so the message takes
    // 300 to each side and just fits.
    transform.SetLocalScale(Vector3(scale, scale, 1));
    const Vector2 extent = reach * scale;
    const Vector2 centre = offset * scale;

    Vector3 position = transform.LocalPosition();
    position.x = Clamp(position.x, safe.x + extent.x - centre.x, safe.x + safe.width - extent.x - centre.x);
    // Whole from where it starts to where it has risen to; under a HUD that leaves too little room, below the HUD.
    const float lowest = safe.y + extent.y - centre.y;
    // In a safe area from 0 to 1000 with a HUD of 100, an extent of 50 and no offset, this gives
    // 700. The message then rises to 850, and its top edge stops at 900, right under the HUD.
    const float highest = safe.y + safe.height - hudHeight - extent.y - centre.y - RiseDistance;
    position.y = std::min(Clamp(position.y, lowest, highest), highest);
    transform.SetLocalPosition(position);
}

// After the rise the object returns to the pool and may serve another message, so the returned
// reference should not be kept longer.
FloatingMessage& FloatingMessageFactory::CreateMessage(std::string_view text, std::string_view path,
                                                       Vector3 uiPosition) {
    SceneObject* object = core::PoolManager::Instance().PoolForObject(Resources::RequireTemplate(path)).Pop();
    auto& message = object->RequireComponent<FloatingMessage>();
    message.SetText(text);

    Transform& transform = message.GetTransform();
    transform.SetParent(&GameStage::Instance().GuiRoot());
    transform.SetPosition(uiPosition);
    transform.SetLocalPosition({Vector2(transform.LocalPosition()), 0});
    // A pooled message may still have the smaller scale of its last use.
    transform.SetLocalScale(Vector3(1));
    message.Launch();
    return message;
}

FloatingMessage& FloatingMessageFactory::CreateMessageAtWorldPosition(std::string_view text, std::string_view path,
                                                                      Vector3 startWorldPosition) {
    const GameStage& controller = GameStage::Instance();
    // The viewport point links the two cameras: what the main camera sees there is where the GUI
    // camera places the message.
    const Vector3 viewportPoint = controller.MainCamera().WorldToViewportPoint(startWorldPosition);
    return CreateMessage(text, path, controller.GuiCamera().ViewportToWorldPoint(viewportPoint));
}

FloatingMessage& FloatingMessageFactory::CreateMessageAtGuiCenter(std::string_view text, std::string_view path) {
    return CreateMessage(text, path, GameStage::Instance().GuiRoot().Position());
}

} // namespace brisklane::game
