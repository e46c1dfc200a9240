#pragma once

#include "base/Errors.h"
#include "base/Lifetime.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace brisklane::base {

class Type;
class ObjectRef;

template <class T>
const Type& TypeOf();

/// Types refer to each other through this, so that they may do so in cycles.
using TypeGetter = const Type& (*)();

enum class TypeKind {
    Record, ///< Any other class; it has the fields that its `Describe` lists.
    Bool,
    Integer, ///< Also `char`.
    Real,
    String,
    Enum,
    List, ///< `vector`.
    Map,  ///< `OrderedMap`, `map`, `unordered_map`.
    Optional,
    Shared, ///< `shared_ptr`.
    Handle,
};

/// Values of any type attached to a type or a field, and found by their type.
class Attributes {
public:
    void Add(std::any attribute) { attributes.push_back(std::move(attribute)); }

    template <class A>
    [[nodiscard]] const A* Find() const {
        for (const auto& attribute : attributes)
            if (const A* found = std::any_cast<A>(&attribute))
                return found;
        return nullptr;
    }

private:
    std::vector<std::any> attributes;
};

/// A field's attribute: content that leaves the field out is faulty.
struct Required {};

struct Field {
    std::string name;
    TypeGetter type;
    /// The field's address in an object of the type that lists it.
    std::function<void*(void* object)> address;
    Attributes attributes;
};

struct Constructor {
    /// For a `shared_ptr<P>` parameter this is `P`.
    std::vector<TypeGetter> parameters;
    ObjectRef (*invoke)(std::span<const ObjectRef> arguments);
};

struct Enumerator {
    std::string name;
    std::int64_t value;
};

/// How to work on a value through an untyped address. Each kind sets the operations that it has.
struct TypeOperations {
    using Visitor = std::function<void(const void* key, const void* element)>;

    /// All but records that are not trivially copyable, lists, maps and optionals.
    void (*copy)(const void* from, void* to) = nullptr;

    /// Integer and Enum; a 64-bit unsigned value travels as its bit pattern.
    std::int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, std::int64_t integer) = nullptr;

    /// List, Map and Optional. `forEach` gives a null key except for a map.
    void (*clear)(void* container) = nullptr;
    void (*forEach)(const void* container, const Visitor& visit) = nullptr;
    /// Appends to a list, fills an optional, or finds or adds a map's key; returns the element.
    void* (*insert)(void* container, const void* key) = nullptr;

    /// Shared and Handle. What a handle gives owns nothing. Setting raises `InvalidCastError` for the wrong type.
    ObjectRef (*getTarget)(const void* pointer) = nullptr;
    void (*setTarget)(void* pointer, const ObjectRef& target) = nullptr;
};

/// What is known of a type at run time. There is one for each type, so they compare by address. Get it from `TypeOf`.
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// The type of `typeid(object)`. It has only a name until `TypeOf` or `RegisterTypes` has seen the type.
    static const Type& Of(const std::type_info& info);
    /// Finds a registered type by its simple name or any tail of its full name, such as "devmenu.DevMenu". Null when
    /// there is none; an ambiguous name raises `ArgumentError`.
    static const Type* Find(std::string_view name);

    /// Without namespace, enclosing types and generic arguments.
    [[nodiscard]] const std::string& Name() const { return name; }
    /// Namespaces and enclosing types joined with dots, then the name.
    [[nodiscard]] const std::string& FullName() const { return fullName; }
    /// The start of `FullName` up to the first enclosing class. A scope counts as a class when the program names that
    /// class with `TypeOf` anywhere, whether or not that code has run; one that it never names passes for a namespace.
    [[nodiscard]] std::string Namespace() const;
    [[nodiscard]] TypeKind Kind() const { return kind; }
    [[nodiscard]] size_t Size() const { return size; }
    [[nodiscard]] bool IsSigned() const { return isSigned; }
    [[nodiscard]] bool IsAbstract() const { return isAbstract; }
    /// The element of a list, optional or pointer; a map's key and value; a class template's type arguments.
    [[nodiscard]] std::span<const TypeGetter> GenericArguments() const { return genericArguments; }
    /// The last generic argument: what a container holds or a pointer points to.
    [[nodiscard]] const Type& Element() const { return genericArguments.back()(); }
    [[nodiscard]] const TypeOperations& Operations() const { return operations; }

    /// The type's own attribute, or else that of the first base that has one.
    template <class A>
    [[nodiscard]] const A* FindAttribute() const {
        const A* found = attributes.Find<A>();
        for (const Type* base : found ? std::vector<const Type*>() : Bases())
            found = found ? found : base->FindAttribute<A>();
        return found;
    }

    /// The direct bases that were declared.
    [[nodiscard]] std::vector<const Type*> Bases() const;
    /// Whether this is `other` or derives from it.
    [[nodiscard]] bool Is(const Type& other) const;
    /// The `base` part of an object of this type; null if it has none.
    [[nodiscard]] void* Upcast(void* object, const Type& base) const;

    /// Own fields in declared order, then the inherited ones.
    [[nodiscard]] std::span<const Field> Fields() const { return fields; }
    [[nodiscard]] const Field* FindField(std::string_view fieldName) const;

    /// In declared order; a type that declares none has its default constructor.
    [[nodiscard]] std::span<const Constructor> Constructors() const { return constructors; }
    [[nodiscard]] bool CanCreate() const { return create != nullptr; }
    /// A new default-constructed object; raises `InvalidOperationError` unless `CanCreate`.
    [[nodiscard]] ObjectRef Create() const;

    [[nodiscard]] std::span<const Enumerator> Enumerators() const { return enumerators; }
    [[nodiscard]] const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    [[nodiscard]] const Enumerator* FindEnumerator(std::int64_t value) const;

    bool operator==(const Type& other) const { return this == &other; }

private:
    friend class TypeEditor;
    template <class>
    friend class TypeBuilder;

    struct Base {
        const Type* type;
        void* (*upcast)(void*);
    };

    explicit Type(const std::type_info& info);

    std::string name;
    std::string fullName;
    TypeKind kind = TypeKind::Record;
    size_t size = 0;
    bool isSigned = false;
    bool isAbstract = false;
    std::vector<TypeGetter> genericArguments;
    TypeOperations operations;
    Attributes attributes;
    std::vector<Base> bases;
    std::vector<Field> fields;
    std::vector<Constructor> constructors;
    ObjectRef (*create)(std::span<const ObjectRef>) = nullptr;
    std::vector<Enumerator> enumerators;
};

/// A shared pointer to an object of any type, together with that type.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    template <class T>
    ObjectRef(const std::shared_ptr<T>& object) {
        if (!object)
            return;
        using Plain = std::remove_const_t<T>;
        Plain* address = const_cast<Plain*>(object.get());
        declaredType = &TypeOf<Plain>();
        declaredAddress = address;
        if constexpr (std::is_polymorphic_v<T>) {
            tracked = dynamic_cast<Trackable*>(address);
            pointer = {object, dynamic_cast<void*>(address)};
            type = &Type::Of(typeid(*address));
        } else {
            pointer = {object, address};
            type = declaredType;
        }
    }

    /// A reference that does not keep the object alive.
    template <class T>
    static ObjectRef Unowned(T* object) {
        return std::shared_ptr<T>(std::shared_ptr<void>(), object);
    }

    /// The dynamic type; the reference must not be null.
    [[nodiscard]] const Type& GetType() const { return *type; }
    /// The whole object, whose type is `GetType()`.
    [[nodiscard]] void* Get() const { return pointer.get(); }
    /// The object's `target` part, or null. It follows the declared bases of its dynamic type and of the type that it
    /// was handed over as.
    [[nodiscard]] void* Cast(const Type& target) const;

    /// As `Cast`; of a `Trackable` it also finds the bases that nobody declared.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> As() const {
        T* part = static_cast<T*>(Cast(TypeOf<std::remove_const_t<T>>()));
        if constexpr (std::is_class_v<T>)
            part = part ? part : dynamic_cast<T*>(tracked);
        return part ? std::shared_ptr<T>(pointer, part) : nullptr;
    }
    /// As `As`, but an object of another type raises `InvalidCastError`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> To() const {
        auto cast = As<T>();
        if (!cast && *this)
            ThrowInvalidCast(TypeOf<std::remove_const_t<T>>());
        return cast;
    }

    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(const ObjectRef& other) const { return pointer == other.pointer; }

private:
    [[noreturn]] void ThrowInvalidCast(const Type& target) const;

    std::shared_ptr<void> pointer;
    const Type* type = nullptr;
    void* declaredAddress = nullptr;
    const Type* declaredType = nullptr;
    Trackable* tracked = nullptr;
};

} // namespace brisklane::base

#include "base/TypeBuilder.h"
