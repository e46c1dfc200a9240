#pragma once

#include "engine/java/JavaClass.h"
#include "engine/scene/Component.h"

#include <thread>

namespace brisklane::platform {

/// Records the main thread, so that every other one is attached to the Java VM for the length of a call.
class ThreadDispatcher final : public Component {
public:
    /// Runs before the first scene loads. Until then every thread counts as the main one.
    static void Initialize();
    [[nodiscard]] static bool IsMainThread(std::thread::id currentThread);

    /// The thread is detached again however the callback ends.
    template <class F>
    static decltype(auto) CheckThreadAttach(F callback) {
        std::optional<JavaThreadAttachment> attachment;
        if (!IsMainThread(std::this_thread::get_id()))
            attachment.emplace();
        return callback();
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace brisklane::platform
