/*
 * Keeps a table of method bodies by class and method name and serves the static calls of
 * `JavaClass` from it. `DefineUntyped` fills the table, so a class must have a method there before
 * a `JavaClass` can be made for it. One mutex guards the table.
 */
#include "engine/java/JavaVm.h"

#include "base/Global.h"
#include "engine/java/JavaClass.h"

#include <fmt/format.h>

#include <map>

namespace brisklane::engine {
namespace {

struct JavaClassTable {
    using Methods = std::map<std::string, std::shared_ptr<const JavaMethod>, std::less<>>;

    // The caller must hold the mutex, and the reference may be used only as long as it does.
    const Methods& MethodsOf(std::string_view className) const {
        const auto found = classes.find(className);
        if (found == classes.end())
            throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", className));
        return found->second;
    }

    // Shares ownership of the body, so that one which is replaced while it runs lives until it
    // returns.
    std::shared_ptr<const JavaMethod> Find(std::string_view className, std::string_view method) {
        const std::scoped_lock lock(mutex);
        const Methods& methods = MethodsOf(className);
        const auto found = methods.find(method);
        if (found == methods.end())
            throw JavaError(fmt::format("java.lang.NoSuchMethodError: {}.{}", className, method));
        return found->second;
    }

    std::mutex mutex;
    std::map<std::string, Methods, std::less<>> classes;
    Event<std::string_view, std::string_view, const JavaArguments&> calling;
};

// Counted per thread, so the end of an inner scope goes from 2 to 1 and leaves the thread
// attached.
thread_local int attachmentDepth = 0;

} // namespace

void JavaVm::DefineUntyped(std::string_view className, std::string_view method, JavaMethod body) {
    auto& table = Global<JavaClassTable>();
    auto shared = std::make_shared<const JavaMethod>(std::move(body));
    const std::scoped_lock lock(table.mutex);
    // The swap leaves a replaced body in `shared`, which was declared before the lock and so is
    // destroyed after the mutex is released.
    table.classes[std::string(className)][std::string(method)].swap(shared);
}

Event<std::string_view, std::string_view, const JavaArguments&>& JavaVm::Calling() {
    return Global<JavaClassTable>().calling;
}

JavaClass::JavaClass(std::string name) : name(std::move(name)) {
    auto& table = Global<JavaClassTable>();
    const std::scoped_lock lock(table.mutex);
    // Only the exception matters here; the methods are looked up anew on each call.
    table.MethodsOf(this->name);
}

JavaValue JavaClass::Call(std::string_view method, const JavaArguments& arguments) const {
    auto& table = Global<JavaClassTable>();
    // Raised before the lookup, so listeners also hear of a call to a method that does not exist.
    table.calling.Raise(name, method, arguments);
    return (*table.Find(name, method))(arguments);
}

JavaThreadAttachment::JavaThreadAttachment() {
    ++attachmentDepth;
}

JavaThreadAttachment::~JavaThreadAttachment() {
    --attachmentDepth;
}

bool JavaThreadAttachment::IsActive() {
    return attachmentDepth > 0;
}

} // namespace brisklane::engine
