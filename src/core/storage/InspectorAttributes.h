#pragma once

#include "base/Type.h"

#include <fmt/format.h>

/// Attributes for the fields of a `Describe`, which tell an editor how to draw them. The game ignores them.
namespace brisklane::core {

struct SerializableDictionaryAttribute {};
struct OverrideAttribute {};
struct SceneNameAttribute {};
struct VectorCompactAttribute {};
struct ButtonAttribute {};
struct EnumFlagsAttribute {};

/// The field is edited through the named setter.
struct PropertyValueAttribute {
    std::string propertyName;
};

struct SortingLayerAttribute : PropertyValueAttribute {};

struct ResourceLinkAttribute {
    /// Null allows any engine object.
    const Type* resourceType = nullptr;
};

/// A list that has one element for each enumerator.
struct EnumArrayAttribute {
    std::string propertyName;
    const Type* enumType = nullptr;
};

/// A text that is chosen from a list.
class EnumAttribute {
public:
    using Source = std::function<std::vector<std::string>()>;

    EnumAttribute() = default;
    /// The choices are the values' text forms.
    template <class T>
    explicit EnumAttribute(const std::vector<T>& values) {
        for (const T& value : values)
            listForEnum.push_back(fmt::to_string(value));
    }
    /// The source is asked anew each time.
    explicit EnumAttribute(Source source) : source(std::move(source)) {}
    /// The choices are the named constants that the type describes.
    explicit EnumAttribute(const Type& constants) {
        for (const Enumerator& constant : constants.Enumerators())
            listForEnum.push_back(constant.name);
    }

    [[nodiscard]] std::vector<std::string> ListForEnum() const { return source ? source() : listForEnum; }

private:
    std::vector<std::string> listForEnum;
    Source source;
};

} // namespace brisklane::core
