#pragma once

#include "base/Type.h"

#include <array>
#include <utility>

namespace brisklane::base {

/// The part of describing a type that needs no template.
class TypeEditor {
public:
    /// Makes the type findable by name.
    static void Register(const Type& type);
    static void AddBase(const Type& type, const Type& base, void* (*upcast)(void*));

protected:
    explicit TypeEditor(const std::type_info& info) : type(const_cast<Type&>(Type::Of(info))) {}
    void InheritFields();

    Type& type;
};

/// States that `Derived` is a `Base`, where code knows both; safe to repeat, on any thread. It brings no fields.
template <class Derived, class Base>
void DeclareBase() {
    if constexpr (!std::is_same_v<Derived, Base>)
        TypeEditor::AddBase(TypeOf<Derived>(), TypeOf<Base>(),
                            [](void* object) -> void* { return static_cast<Base*>(static_cast<Derived*>(object)); });
}

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
struct TemplateArguments {
    static std::vector<TypeGetter> Get() { return {}; }
};
template <template <class...> class Template, class... Args>
struct TemplateArguments<Template<Args...>> {
    static std::vector<TypeGetter> Get() { return {&TypeOf<std::remove_cvref_t<Args>>...}; }
};

/// Keeps the identity of a class that the program names with `TypeOf`. It runs while the program starts, or while it
/// opens the module that names the class, so that what is known of the classes does not hang on what ran first.
bool RecordNamedClass(const std::type_info& info);
template <class T>
inline const bool namedClass = RecordNamedClass(typeid(T));

/// Enumerators from 0 up to here are found by themselves; an enumeration with others lists them in `Describe`.
inline constexpr int ScannedEnumerators = 128;

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}
std::vector<Enumerator> ReadEnumerators(std::string_view spelledValues);

template <class E, int... Values>
std::vector<Enumerator> ScanEnumerators(std::integer_sequence<int, Values...>) {
    return ReadEnumerators(SpellValues<static_cast<E>(Values)...>());
}

} // namespace detail

/// What a type's `Describe` fills in. A class has it as a public static member:
///
///     void Cloth::Describe(TypeBuilder<Cloth>& type) {
///         type.Base<IStainable>().Field("mainRenderer", &Cloth::mainRenderer, Required()).Field("size", &Cloth::size);
///     }
///
/// An enumeration or a foreign type may have it as a free function declared beside the type. It runs once, at the
/// first `TypeOf`. Names, kinds, generic arguments, the default constructor and enumerators need no describing.
template <class T>
class TypeBuilder : TypeEditor {
public:
    /// Declares bases, and inherits their fields and attributes.
    template <class... Bases>
    TypeBuilder& Base() {
        // Not `DeclareBase`: it would ask for the type that is being built, and wait for ever.
        (AddBase(type, TypeOf<Bases>(), [](void* object) -> void* { return static_cast<Bases*>(&Self(object)); }), ...);
        return *this;
    }

    template <class M, class Owner, class... FieldAttributes>
    TypeBuilder& Field(std::string name, M Owner::*member, FieldAttributes... attributes) {
        auto& field =
            type.fields.emplace_back(base::Field{std::move(name), &TypeOf<M>, [member](void* object) -> void* {
                                                     return &(static_cast<T*>(object)->*member);
                                                 }});
        (field.attributes.Add(std::move(attributes)), ...);
        return *this;
    }

    /// Declares the constructor that takes a `shared_ptr` to each of `Parameters`.
    template <class... Parameters>
    TypeBuilder& Constructor() {
        type.constructors.push_back({{&TypeOf<Parameters>...}, [](std::span<const ObjectRef> arguments) {
                                         return Construct<Parameters...>(arguments,
                                                                         std::index_sequence_for<Parameters...>());
                                     }});
        return *this;
    }

    template <class E = T>
    TypeBuilder& Enumerator(std::string name, E value) {
        type.enumerators.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    /// Copies of the record are made by assignment, not field by field. It must hold no handles.
    TypeBuilder& Copyable() {
        DescribeValue(TypeKind::Record);
        return *this;
    }

    TypeBuilder& Attribute(std::any attribute) {
        type.attributes.Add(std::move(attribute));
        return *this;
    }

private:
    friend const Type& TypeOf<T>();

    TypeBuilder() : TypeEditor(typeid(T)) {}

    template <class... Parameters, size_t... Indices>
    static ObjectRef Construct([[maybe_unused]] std::span<const ObjectRef> arguments, std::index_sequence<Indices...>) {
        return std::shared_ptr<T>(new T(arguments[Indices].template To<Parameters>()...));
    }

    const Type& Build() {
        if constexpr (!std::is_void_v<T>) {
            type.size = sizeof(T);
            type.isAbstract = std::is_abstract_v<T>;
            DescribeKind();
            if constexpr (requires { T::Describe(*this); })
                T::Describe(*this);
            else if constexpr (requires { Describe(*this); })
                Describe(*this);
            else if constexpr (std::is_enum_v<T>)
                type.enumerators =
                    detail::ScanEnumerators<T>(std::make_integer_sequence<int, detail::ScannedEnumerators>());
            if constexpr (std::is_default_constructible_v<T>) {
                type.create = [](std::span<const ObjectRef>) { return Construct<>({}, {}); };
                if (type.constructors.empty())
                    type.constructors.push_back({{}, type.create});
            }
            InheritFields();
        }
        return type;
    }

    void DescribeKind() {
        if constexpr (std::is_same_v<T, bool>) {
            DescribeValue(TypeKind::Bool);
        } else if constexpr (std::is_enum_v<T>) {
            DescribeInteger<std::underlying_type_t<T>>(TypeKind::Enum);
        } else if constexpr (std::is_integral_v<T>) {
            DescribeInteger<T>(TypeKind::Integer);
        } else if constexpr (std::is_floating_point_v<T>) {
            DescribeValue(TypeKind::Real);
        } else if constexpr (std::is_same_v<T, std::string>) {
            DescribeValue(TypeKind::String);
        } else if constexpr (detail::IsInstanceOf<T, std::vector>) {
            DescribeList();
        } else if constexpr (requires { typename T::mapped_type; }) {
            DescribeMap();
        } else if constexpr (detail::IsInstanceOf<T, std::optional>) {
            DescribeOptional();
        } else if constexpr (detail::IsInstanceOf<T, std::shared_ptr>) {
            DescribeShared();
        } else if constexpr (detail::IsInstanceOf<T, Handle>) {
            DescribeHandle();
        } else {
            type.genericArguments = detail::TemplateArguments<T>::Get();
            if constexpr (std::is_trivially_copy_assignable_v<T> && std::is_trivially_copyable_v<T>)
                DescribeValue(TypeKind::Record);
        }
    }

    static T& Self(void* value) { return *static_cast<T*>(value); }
    static const T& Self(const void* value) { return *static_cast<const T*>(value); }

    void DescribeValue(TypeKind kind) {
        type.kind = kind;
        type.operations.copy = [](const void* from, void* to) { Self(to) = Self(from); };
    }

    template <class Integer>
    void DescribeInteger(TypeKind kind) {
        DescribeValue(kind);
        type.isSigned = std::is_signed_v<Integer>;
        type.operations.getInteger = [](const void* value) { return static_cast<std::int64_t>(Self(value)); };
        type.operations.setInteger = [](void* value, std::int64_t integer) { Self(value) = static_cast<T>(integer); };
    }

    void DescribeList() {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "The elements of vector<bool> have no address.");
        type.kind = TypeKind::List;
        type.genericArguments = {&TypeOf<typename T::value_type>};
        type.operations.clear = [](void* list) { Self(list).clear(); };
        type.operations.insert = [](void* list, const void*) -> void* { return &Self(list).emplace_back(); };
        type.operations.forEach = [](const void* list, const TypeOperations::Visitor& visit) {
            for (const auto& element : Self(list))
                visit(nullptr, &element);
        };
    }

    void DescribeMap() {
        using Key = typename T::key_type;
        type.kind = TypeKind::Map;
        type.genericArguments = {&TypeOf<Key>, &TypeOf<typename T::mapped_type>};
        type.operations.clear = [](void* map) { Self(map).clear(); };
        type.operations.insert = [](void* map, const void* key) -> void* {
            return &Self(map)[*static_cast<const Key*>(key)];
        };
        type.operations.forEach = [](const void* map, const TypeOperations::Visitor& visit) {
            for (const auto& [key, value] : Self(map))
                visit(&key, &value);
        };
    }

    void DescribeOptional() {
        type.kind = TypeKind::Optional;
        type.genericArguments = {&TypeOf<typename T::value_type>};
        type.operations.clear = [](void* optional) { Self(optional).reset(); };
        type.operations.insert = [](void* optional, const void*) -> void* {
            return Self(optional) ? &*Self(optional) : &Self(optional).emplace();
        };
        type.operations.forEach = [](const void* optional, const TypeOperations::Visitor& visit) {
            if (Self(optional))
                visit(nullptr, &*Self(optional));
        };
    }

    void DescribeShared() {
        using Target = typename T::element_type;
        DescribeValue(TypeKind::Shared);
        type.genericArguments = {&TypeOf<std::remove_const_t<Target>>};
        type.operations.getTarget = [](const void* pointer) { return ObjectRef(Self(pointer)); };
        type.operations.setTarget = [](void* pointer, const ObjectRef& target) { Self(pointer) = target.To<Target>(); };
    }

    void DescribeHandle() {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        DescribeValue(TypeKind::Handle);
        type.genericArguments = {&TypeOf<Target>};
        type.operations.getTarget = [](const void* handle) { return ObjectRef::Unowned(Self(handle).Get()); };
        type.operations.setTarget = [](void* handle, const ObjectRef& target) {
            Self(handle) = target ? T(target.To<Target>().get(), *target.To<Trackable>()) : T();
        };
    }
};

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_class_v<T>)
        (void)detail::namedClass<T>;
    static const Type& type = TypeBuilder<T>().Build();
    return type;
}

/// Makes types findable by name, for content and configuration. Safe to repeat.
template <class... Types>
void RegisterTypes() {
    (TypeEditor::Register(TypeOf<Types>()), ...);
}

/// The enumerator's name, or its number when it has none.
template <class E>
[[nodiscard]] std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const Enumerator* found = TypeOf<E>().FindEnumerator(number);
    return found ? found->name : std::to_string(number);
}

template <class E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
    const Enumerator* found = TypeOf<E>().FindEnumerator(name);
    return found ? std::optional(static_cast<E>(found->value)) : std::nullopt;
}

template <class E>
[[nodiscard]] std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : TypeOf<E>().Enumerators())
        values.push_back(static_cast<E>(enumerator.value));
    return values;
}

} // namespace brisklane::base
