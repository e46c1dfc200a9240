/*
 * Keeps the main thread's id in a global atomic, which the component sets on creation and clears
 * on destruction. A default-constructed id means that none is recorded.
 */
#include "platform/bridge/ThreadDispatcher.h"

#include "base/Global.h"
#include "engine/scene/Scene.h"

namespace brisklane::platform {
namespace {

struct Dispatcher {
    /// No thread while there is no dispatcher.
    std::atomic<std::thread::id> mainThread;
};

} // namespace

void ThreadDispatcher::Initialize() {
    if (Global<Dispatcher>().mainThread != std::thread::id())
        return;
    SceneObject& object = SceneObject::Create("ThreadDispatcher");
    object.AddComponent<ThreadDispatcher>();
    object.KeepAcrossScenes();
}

bool ThreadDispatcher::IsMainThread(std::thread::id currentThread) {
    // Copied once, so that both comparisons see the same value even if another thread changes it
    // in between.
    const std::thread::id mainThread = Global<Dispatcher>().mainThread;
    return mainThread == std::thread::id() || mainThread == currentThread;
}

void ThreadDispatcher::OnCreate() {
    Global<Dispatcher>().mainThread = std::this_thread::get_id();
}

void ThreadDispatcher::OnDestroy() {
    if (auto* dispatcher = GlobalIfExists<Dispatcher>())
        dispatcher->mainThread = std::thread::id();
}

} // namespace brisklane::platform
