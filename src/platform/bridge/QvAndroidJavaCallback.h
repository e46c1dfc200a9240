#pragma once

#include "base/Delegate.h"
#include "engine/java/JavaProxy.h"

namespace brisklane::platform {

/// Makes the objects through which the Java library calls back.
class QvAndroidJavaCallback {
public:
    static constexpr const char* QUORVEX_INTERFACE_CALLBACK = "com.quorvex.QvActivity.IQuorvexCallback";

    /// The two delays in use.
    static constexpr float OnJavaThread = -1;
    static constexpr float OnMainThread = 0;

    /// `handler` is a function, lambda or `Action` whose parameters are those of Java's call: any of `bool`, `int`,
    /// `std::string` and `std::vector<std::string>`. With a `time` of 0 or more it runs on the main thread after that
    /// many unscaled seconds; with any other, inside Java's call.
    template <class F>
    [[nodiscard]] static std::shared_ptr<JavaProxy> ProxyCallback(F handler, float time) {
        return MakeProxy(MakeJavaMethod(std::move(handler)), time);
    }

private:
    static std::shared_ptr<JavaProxy> MakeProxy(JavaMethod handler, float time);
};

} // namespace brisklane::platform
