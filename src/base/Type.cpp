/*
 * Holds the process-wide table of type descriptions and answers questions about names, bases,
 * fields and enumerators. A description starts with a name alone; the builder then fills it in,
 * and registration makes it findable by name. Casts follow the recorded bases, adjusting the
 * address at each step. One reader-writer lock guards the table and the base lists. It is not
 * recursive, so code that holds it reads members directly instead of calling methods that lock.
 */
#include "base/Type.h"

#include "base/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

namespace brisklane::base {
namespace {

/// Types describe the program, not a run of it, so `ResetProcessState` leaves them alone.
struct Registry {
    std::shared_mutex mutex;
    // The pointers keep each `Type` at one address while the map rehashes, so references handed
    // out stay valid and types can compare by address.
    std::unordered_map<std::type_index, std::unique_ptr<Type>> byIdentity;
    std::multimap<std::string, const Type*, std::less<>> bySimpleName;
    /// Classes that the program names, as recorded; `classNames` has the full names of those already read.
    std::vector<const std::type_info*> namedClasses;
    size_t namedClassesRead = 0;
    std::set<std::string, std::less<>> classNames;
};

Registry& Types() {
    // Built on first use, because `RecordNamedClass` may run during static initialization, before
    // this file's own globals would be ready.
    static Registry registry;
    return registry;
}

std::string DottedName(const std::type_info& info) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string plain;
    int depth = 0;
    // Depth rises before the test and falls after it, so both angle brackets go along with what
    // they enclose: "ui::Box<int>::Row" ends as "ui.Box.Row". If demangling fails, the raw name is
    // used.
    for (const char letter : ReplaceAll(demangled ? demangled.get() : info.name(), "(anonymous namespace)::", "")) {
        depth += letter == '<';
        if (depth == 0)
            plain += letter;
        depth -= letter == '>';
    }
    return ReplaceAll(ReplaceAll(plain, "__cxx11::", ""), "::", ".");
}

template <class Range, class Member, class Value>
auto FindBy(const Range& range, Member member, const Value& value) -> decltype(&range[0]) {
    const auto found = std::ranges::find(range, value, member);
    return found == range.end() ? nullptr : &*found;
}

} // namespace

Type::Type(const std::type_info& info) : fullName(DottedName(info)) {
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    name = fullName.substr(fullName.rfind('.') + 1);
}

const Type& Type::Of(const std::type_info& info) {
    Registry& types = Types();
    {
        const std::shared_lock lock(types.mutex);
        if (const auto found = types.byIdentity.find(info); found != types.byIdentity.end())
            return *found->second;
    }
    // Another thread may have added the type between the two locks; `try_emplace` then finds that
    // entry and nothing is built twice.
    const std::scoped_lock lock(types.mutex);
    const auto [entry, isNew] = types.byIdentity.try_emplace(info);
    if (isNew)
        entry->second.reset(new Type(info));
    return *entry->second;
}

const Type* Type::Find(std::string_view name) {
    const std::shared_lock lock(Types().mutex);
    const Type* match = nullptr;
    for (auto [entry, end] = Types().bySimpleName.equal_range(name.substr(name.rfind('.') + 1)); entry != end;
         ++entry) {
        const Type* type = entry->second;
        // The added dot makes a tail start at a whole scope: "menu.Row" matches "ui.menu.Row" but
        // not "ui.submenu.Row".
        if (type->fullName != name && !type->fullName.ends_with("." + std::string(name)))
            continue;
        // Instances of one template share a full name, since arguments are dropped, so registering
        // two of them makes that name ambiguous.
        if (match)
            throw ArgumentError(fmt::format("\"{}\" names both {} and {}.", name, match->fullName, type->fullName));
        match = type;
    }
    return match;
}

std::string Type::Namespace() const {
    // Cuts off the name and its dot; for a type outside any scope the `min` leaves this empty.
    const std::string_view scopes(fullName.data(), fullName.size() - std::min(fullName.size(), name.size() + 1));
    Registry& types = Types();
    // Exclusive even for a query, because the loop below adds to `classNames`.
    const std::scoped_lock lock(types.mutex);
    // Names are spelled only here, as few programs ask, and the recording runs at start-up.
    for (; types.namedClassesRead < types.namedClasses.size(); ++types.namedClassesRead)
        types.classNames.insert(DottedName(*types.namedClasses[types.namedClassesRead]));
    // Tests prefixes from the outermost in. For "ui.Menu.Row" it tries "ui", then "ui.Menu"; if
    // the latter is a class, the result is "ui". The whole of `scopes` is tried last, when `end`
    // is `npos`.
    for (size_t end = scopes.find('.');; end = scopes.find('.', end + 1)) {
        const std::string_view scope = scopes.substr(0, end);
        if (types.classNames.contains(scope)) {
            const size_t last = scope.rfind('.');
            return last == std::string_view::npos ? std::string() : std::string(scope.substr(0, last));
        }
        if (end == std::string_view::npos)
            return std::string(scopes);
    }
}

std::vector<const Type*> Type::Bases() const {
    // Returns a copy made under the lock, so the caller can walk further up, as `FindAttribute`
    // does, with the lock released.
    const std::shared_lock lock(Types().mutex);
    std::vector<const Type*> types;
    types.reserve(bases.size());
    for (const Base& base : bases)
        types.push_back(base.type);
    return types;
}

bool Type::Is(const Type& other) const {
    // Recurses over `bases` directly, as calling `Is` or `Bases` here would lock the mutex again
    // on the same thread.
    const auto derives = [&](const auto& self, const Type& type) -> bool {
        return type == other ||
               std::ranges::any_of(type.bases, [&](const Base& base) { return self(self, *base.type); });
    };
    const std::shared_lock lock(Types().mutex);
    return derives(derives, *this);
}

void* Type::Upcast(void* object, const Type& target) const {
    const auto walk = [&](const auto& self, const Type& type, void* address) -> void* {
        if (type == target)
            return address;
        // Depth first in declared order; a base part may lie at another address than the object,
        // so each step converts before going on.
        for (const Base& base : type.bases)
            if (void* found = self(self, *base.type, base.upcast(address)))
                return found;
        return nullptr;
    };
    const std::shared_lock lock(Types().mutex);
    return walk(walk, *this, object);
}

const Field* Type::FindField(std::string_view fieldName) const {
    return FindBy(fields, &Field::name, fieldName);
}

ObjectRef Type::Create() const {
    if (!create)
        throw InvalidOperationError(fullName + " cannot be created without arguments.");
    return create({});
}

const Enumerator* Type::FindEnumerator(std::string_view enumeratorName) const {
    return FindBy(enumerators, &Enumerator::name, enumeratorName);
}

const Enumerator* Type::FindEnumerator(std::int64_t value) const {
    // If several enumerators share a value, the first in the list is found.
    return FindBy(enumerators, &Enumerator::value, value);
}

void* ObjectRef::Cast(const Type& target) const {
    if (!pointer)
        return nullptr;
    void* part = type->Upcast(pointer.get(), target);
    // The dynamic type may have no declared bases. The type that the object was handed over as
    // then offers a second way, starting from its own address.
    return part ? part : declaredType->Upcast(declaredAddress, target);
}

void ObjectRef::ThrowInvalidCast(const Type& target) const {
    throw InvalidCastError(fmt::format("A {} is not a {}.", type->Name(), target.Name()));
}

bool detail::RecordNamedClass(const std::type_info& info) {
    Registry& types = Types();
    const std::scoped_lock lock(types.mutex);
    types.namedClasses.push_back(&info);
    // The result exists so that a variable's initializer can make this call.
    return true;
}

void TypeEditor::Register(const Type& type) {
    const std::scoped_lock lock(Types().mutex);
    const auto [first, last] = Types().bySimpleName.equal_range(type.name);
    // A second entry for the same type would make `Find` report it as ambiguous with itself.
    if (std::none_of(first, last, [&](const auto& entry) { return entry.second == &type; }))
        Types().bySimpleName.emplace(type.name, &type);
}

void TypeEditor::AddBase(const Type& type, const Type& base, void* (*upcast)(void*)) {
    const std::scoped_lock lock(Types().mutex);
    // Repeating a base changes nothing; the first `upcast` stays.
    if (!FindBy(type.bases, &Type::Base::type, &base))
        const_cast<Type&>(type).bases.push_back({&base, upcast});
}

void TypeEditor::InheritFields() {
    // Runs after `Describe`, so own fields come first and `FindField` prefers them to inherited
    // ones of the same name. A base's list already includes what it inherited, so one level is
    // enough.
    for (const Type::Base& base : type.bases)
        for (Field field : base.type->fields) {
            // The inherited accessor expects a base object, so the new one converts the derived
            // address first.
            field.address = [inner = field.address, upcast = base.upcast](void* object) {
                return inner(upcast(object));
            };
            type.fields.push_back(std::move(field));
        }
}

/// The compiler spells a named value as "scope::Name" and any other as "(scope)7", in a list between braces or angles.
std::vector<Enumerator> detail::ReadEnumerators(std::string_view spelledValues) {
    std::vector<Enumerator> enumerators;
    // Skips "= " and the opening bracket. The closing bracket then takes `depth` to -1, which
    // completes the last item and ends the loop.
    const auto list = spelledValues.substr(spelledValues.find("= ") + 3);
    std::int64_t value = 0;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; depth >= 0 && i < list.size(); ++i) {
        const char letter = list[i];
        depth += (letter == '(' || letter == '<' || letter == '{') - (letter == ')' || letter == '>' || letter == '}');
        if (depth > 0 || (depth == 0 && letter != ','))
            continue;
        const auto item = Trim(list.substr(start, i - start));
        // "ui::Mode::Fast" gives "Fast", while "(ui::Mode)7" gives "7", which parses as a number
        // and is left out.
        const auto name = item.substr(item.find_last_of(":)") + 1);
        if (!ParseNumber<int>(name))
            enumerators.push_back({std::string(name), value});
        // Position stands for value, as the scan passes 0, 1, 2 and so on. Unnamed items count
        // too: "A, (Mode)1, B" gives A = 0 and B = 2.
        ++value;
        start = i + 1;
    }
    return enumerators;
}

} // namespace brisklane::base
