#include "core/container/TypeNameHelper.h"

#include "base/Text.h"

namespace brisklane::core::TypeNameHelper {
namespace {

const char* BuiltInName(const Type& type) {
    static const std::pair<const Type*, const char*> Names[] = {
        {&TypeOf<bool>(), "bool"},           {&TypeOf<std::uint8_t>(), "byte"},   {&TypeOf<char>(), "char"},
        {&TypeOf<long double>(), "decimal"}, {&TypeOf<double>(), "double"},       {&TypeOf<float>(), "float"},
        {&TypeOf<std::int32_t>(), "int"},    {&TypeOf<std::int64_t>(), "long"},   {&TypeOf<ObjectRef>(), "object"},
        {&TypeOf<std::int8_t>(), "sbyte"},   {&TypeOf<std::int16_t>(), "short"},  {&TypeOf<std::string>(), "string"},
        {&TypeOf<std::uint32_t>(), "uint"},  {&TypeOf<std::uint64_t>(), "ulong"}, {&TypeOf<std::uint16_t>(), "ushort"},
        {&Type::Of(typeid(void)), "void"},
    };
    for (const auto& [builtIn, name] : Names)
        if (*builtIn == type)
            return name;
    return nullptr;
}

/// Namespaces are joined with dots, and enclosing classes with "+".
std::string QualifiedName(const Type& type) {
    const std::string space = type.Namespace();
    const std::string nesting = ReplaceAll(std::string_view(type.FullName()).substr(space.size()), ".", "+");
    return space.empty() ? nesting : space + '.' + nesting.substr(1);
}

} // namespace

std::string GetTypeDisplayName(const Type& type, bool fullName) {
    if (const char* builtIn = BuiltInName(type))
        return builtIn;
    if (type.Kind() == TypeKind::List)
        return GetTypeDisplayName(type.Element(), fullName) + "[]";

    std::string name = fullName ? QualifiedName(type) : type.Name();
    const char* separator = "<";
    for (const TypeGetter argument : type.GenericArguments())
        name += std::exchange(separator, ", ") + GetTypeDisplayName(argument(), fullName);
    return type.GenericArguments().empty() ? name : name + '>';
}

std::optional<std::string> GetTypeDisplayName(const ObjectRef& item, bool fullName) {
    return item ? std::optional(GetTypeDisplayName(item.GetType(), fullName)) : std::nullopt;
}

} // namespace brisklane::core::TypeNameHelper
