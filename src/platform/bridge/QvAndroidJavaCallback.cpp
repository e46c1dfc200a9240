/*
 * Wraps a C++ handler in a Java proxy and decides on which thread it runs. Java calls Invoke,
 * which either runs the handler on the spot or passes it to the scheduler, depending on the sign
 * of the delay given at creation.
 */
#include "platform/bridge/QvAndroidJavaCallback.h"

#include "base/Global.h"
#include "base/MainThread.h"
#include "core/scheduling/Scheduler.h"
#include "engine/scene/Scene.h"
#include "platform/bridge/ThreadDispatcher.h"

namespace brisklane::platform {
namespace {

/// The target under which delayed callbacks are scheduled.
struct CallbackTarget {
    Handle<SceneObject> dummyObject;
};

class AndroidJavaProxyCallback final : public JavaProxy {
public:
    AndroidJavaProxyCallback(JavaMethod handler, float time)
        : JavaProxy(QvAndroidJavaCallback::QUORVEX_INTERFACE_CALLBACK), handler(std::move(handler)), time(time) {
        auto& target = Global<CallbackTarget>();
        // The scene object is created only on the main thread. A proxy made on another thread
        // leaves the handle as it is, for a later one made on the main thread to fill.
        if (MainThread::IsCurrent() && !target.dummyObject)
            target.dummyObject = SceneObject::Create("AndroidCallbacksDummy");
    }

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        if (method != "OnCallback")
            return JavaProxy::Invoke(method, arguments);
        // A delay of 0 also goes through the scheduler. The handler and arguments are copied into
        // the lambda, because Java's call returns before it runs and the proxy may be gone by
        // then.
        if (time >= 0)
            core::Scheduler::Instance().CallMethodWithDelay(
                &Global<CallbackTarget>(), [handler = handler, arguments] { handler(arguments); }, time, true);
        else
            handler(arguments);
        return {};
    }

private:
    const JavaMethod handler;
    const float time;
};

} // namespace

std::shared_ptr<JavaProxy> QvAndroidJavaCallback::MakeProxy(JavaMethod handler, float time) {
    // The lambda refers to this function's parameters, so it has to run before the function
    // returns, as its returned result requires.
    return ThreadDispatcher::CheckThreadAttach(
        [&] { return std::make_shared<AndroidJavaProxyCallback>(std::move(handler), time); });
}

} // namespace brisklane::platform
