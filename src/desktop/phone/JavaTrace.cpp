#include "desktop/phone/JavaTrace.h"

#include "base/Global.h"
#include "base/Text.h"
#include "engine/java/JavaVm.h"
#include "engine/json/JsonMapper.h"

#include <map>

namespace brisklane::desktop {
namespace {

struct MaskedArguments {
    std::map<std::string, std::vector<size_t>> byMethod;
};

std::string Qualify(std::string_view className, std::string_view method) {
    return fmt::format("{}.{}", className, method);
}

// An empty value and a null callback both become JSON null, and a live callback a fixed mark,
// since a proxy has no JSON form.
JsonValue Describe(const JavaValue& value) {
    return std::visit(
        []<class T>(const T& held) -> JsonValue {
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, std::shared_ptr<JavaProxy>>)
                return held ? JsonValue("<callback>") : JsonValue();
            else
                return ToJson(held);
        },
        value.Value());
}

} // namespace

JavaTrace::JavaTrace(const std::filesystem::path& path) : file(path) {
    if (!file)
        throw IoError(fmt::format("Cannot write the trace file {}.", path.string()));
    // Subscribes last, so a file that cannot be opened raises its error before any call is heard.
    JavaVm::Calling().Subscribe(this, &JavaTrace::Write);
}

void JavaTrace::Mask(std::string_view className, std::string_view method, std::vector<size_t> arguments) {
    // A second mask for the same method replaces the first.
    Global<MaskedArguments>().byMethod[Qualify(className, method)] = std::move(arguments);
}

void JavaTrace::Write(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    const auto& masks = Global<MaskedArguments>().byMethod;
    const auto mask = masks.find(Qualify(className, method));
    JsonValue::Array args;
    for (const JavaValue& argument : arguments) {
        // `args.size()` is the index of the current argument, as one is appended per turn. With
        // the mask {1, 3} the second and fourth become "***".
        const bool isMasked = mask != masks.end() && std::ranges::count(mask->second, args.size()) > 0;
        args.push_back(isMasked ? JsonValue("***") : Describe(argument));
    }
    const JsonValue line = JsonValue::Object{{"class", className}, {"method", method}, {"args", std::move(args)}};

    // Calls come from any thread, and the lock keeps their lines from mixing. The flush hands each
    // line over at once, so the file can be read while the app runs.
    const std::scoped_lock lock(mutex);
    file << line.ToString() << '\n' << std::flush;
}

} // namespace brisklane::desktop
