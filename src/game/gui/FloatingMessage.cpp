#include "game/gui/FloatingMessage.h"

#include "core/pools/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameController.h"

namespace brisklane::game {
namespace {

constexpr float RiseDistance = 150;
constexpr float RiseSeconds = 1.5f;
constexpr float EdgeMargin = 40;

} // namespace

void FloatingMessage::Describe(TypeBuilder<FloatingMessage>& type) {
    type.Field("label", &FloatingMessage::label, Required());
}

void FloatingMessage::Launch() {
    KeepLabelOnScreen();
    Tweens::MakeSequence(*this)
        .Append(Tweens::LocalMove(GetTransform(), Axis::Up * RiseDistance, RiseSeconds).SetRelative())
        .Join(Tweens::Fade(*label, 0, RiseSeconds).SetEase(Ease::InQuad))
        .OnComplete(this, [this] {
            SetAlpha(1);
            core::ObjectPoolHelper::ReturnToPool(Owner());
        });
}

void FloatingMessage::KeepLabelOnScreen() {
    const float limit =
        std::max((LocalRectOf(GetTransform()).width - label->Measure(0).preferred) / 2 - EdgeMargin, 0.0f);
    const float x = GetTransform().LocalPosition().x;
    RectTransform& rect = RectTransform::Of(label->Owner());
    rect.SetAnchoredPosition({Clamp(x, -limit, limit) - x, rect.AnchoredPosition().y});
}

FloatingMessage& FloatingMessageFactory::CreateMessage(std::string_view text, std::string_view path,
                                                       Vector3 uiPosition) {
    SceneObject* object = core::PoolManager::Instance().PoolForObject(Resources::RequireTemplate(path)).Pop();
    auto& message = object->RequireComponent<FloatingMessage>();
    message.SetText(text);

    Transform& transform = message.GetTransform();
    transform.SetParent(&GameController::Instance().GuiRoot());
    transform.SetPosition(uiPosition);
    transform.SetLocalPosition({Vector2(transform.LocalPosition()), 0});
    transform.SetLocalScale(Vector3(1));
    message.Launch();
    return message;
}

FloatingMessage& FloatingMessageFactory::CreateMessageAtWorldPosition(std::string_view text, std::string_view path,
                                                                      Vector3 startWorldPosition) {
    const GameController& controller = GameController::Instance();
    const Vector3 viewportPoint = controller.MainCamera().WorldToViewportPoint(startWorldPosition);
    return CreateMessage(text, path, controller.GuiCamera().ViewportToWorldPoint(viewportPoint));
}

FloatingMessage& FloatingMessageFactory::CreateMessageAtGuiCenter(std::string_view text, std::string_view path) {
    return CreateMessage(text, path, GameController::Instance().GuiRoot().Position());
}

} // namespace brisklane::game
