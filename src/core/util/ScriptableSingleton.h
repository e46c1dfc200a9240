#pragma once

#include "base/Global.h"
#include "core/util/CustomDebug.h"
#include "engine/resources/Resources.h"

namespace brisklane::core {

/// The base of a settings asset whose resource path is its class's name. It is loaded once, on the main thread.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static const std::string& FileName() { return TypeOf<T>().Name(); }

    /// The asset or, where there is none, one with the class's defaults.
    static T& Instance() {
        auto& cached = Global<Cache>().instance;
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cached = std::make_shared<T>();
        }
        return *cached;
    }

    /// Makes no default, but counts one that `Instance` has made.
    static bool DoesInstanceExist() {
        auto& cached = Global<Cache>().instance;
        if (!cached)
            cached = Resources::Load<T>(FileName());
        return cached != nullptr;
    }

private:
    struct Cache {
        std::shared_ptr<T> instance;
    };
};

} // namespace brisklane::core
