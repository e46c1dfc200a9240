/*
 * Polls a condition frame by frame in tasks of one shared component, whose scene object is made at
 * the first start and remembered in global state.
 */
#include "core/assets/AsyncOperationExtension.h"

#include "base/Global.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::core::AsyncOperationExtension {
namespace {

class AsyncOperationBehaviour final : public Component {
public:
    Task<> Run(std::function<bool()> moveNext, Action<> finishCallback) {
        // A condition that is false at the first test finishes without waiting a frame, so a
        // caller who needs a delay must build it into the condition.
        while (moveNext())
            co_await NextFrame();
        finishCallback();
    }
};

struct Host {
    Handle<AsyncOperationBehaviour> behaviour;
};

} // namespace

Coroutine StartCoroutine(std::function<bool()> moveNext, Action<> finishCallback) {
    auto& host = Global<Host>().behaviour;
    if (!host) {
        SceneObject& object = SceneObject::Create("AsyncOperationExtensionCoroutine");
        object.KeepAcrossScenes();
        host = object.AddComponent<AsyncOperationBehaviour>();
    }
    return {host->Run(std::move(moveNext), std::move(finishCallback))};
}

void StopCoroutine(const Coroutine& coroutine) {
    // A finished routine is left alone.
    if (!coroutine.task.IsCompleted())
        coroutine.task.Abandon();
}

} // namespace brisklane::core::AsyncOperationExtension
