/*
 * Checks the runtime type descriptions: casts, fields, constructors, lookup by name, enumerators
 * and namespaces. The structs describe themselves through a static Describe, and TypeOf gives the
 * description that the tests then question. ObjectRef holds an object without its static type, so
 * its casts have to work from the type of the object itself.
 */
#include "base/Type.h"

#include "base/OrderedMap.h"

#include <gmock/gmock.h>

namespace brisklane::tests {
namespace {

// The values leave gaps, so that enumerators cannot be found by counting up from zero, and 5 has
// no name.
enum class Fabric { None, Silk = 3, Wool = 100 };

struct Named {
    virtual ~Named() = default;
    std::string name = "shirt";
    static void Describe(TypeBuilder<Named>& type) { type.Field("name", &Named::name); }
};

// As the second base of Article this part does not start at the object's own address, so a cast or
// a field access that forgot the offset would read the wrong memory.
struct Priced {
    virtual ~Priced() = default;
    int price = 7;
    static void Describe(TypeBuilder<Priced>& type) { type.Field("price", &Priced::price); }
};

struct Article : Named, Priced {
    Article() = default;
    explicit Article(std::shared_ptr<Priced> model) { price = model->price + 1; }

    Fabric fabric = Fabric::Silk;
    static void Describe(TypeBuilder<Article>& type) {
        // The order counts: the constructor from Priced comes first here, though it is declared
        // second, and a test expects it at index 0.
        type.Base<Named, Priced>().Field("fabric", &Article::fabric).Constructor<Priced>().Constructor<>();
    }
};

namespace left {
struct Twin {};
} // namespace left
namespace right {
struct Twin {};
} // namespace right

TEST(Type, CastsAndInheritedFieldsAdjustThePointer) {
    const ObjectRef object = TypeOf<Article>().Create();
    EXPECT_EQ(object.As<Priced>()->price, 7);
    // A cast from one base to its sibling: Priced knows nothing of Named, so the way leads through
    // the whole object.
    EXPECT_EQ(ObjectRef(object.As<Priced>()).As<Named>()->name, "shirt");
    EXPECT_FALSE(object.As<left::Twin>());
    EXPECT_THROW(static_cast<void>(object.To<left::Twin>()), InvalidCastError);

    const auto fields = object.GetType().Fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name, "fabric");
    // Own fields come before those of the bases, which puts price last. Its address is worked out
    // from the pointer to the whole Article.
    EXPECT_EQ(fields[2].address(object.Get()), &object.As<Article>()->price);
}

TEST(Type, ConstructorsKeepTheirOrderAndTakeObjects) {
    const auto constructors = TypeOf<Article>().Constructors();
    ASSERT_EQ(constructors.size(), 2u);
    EXPECT_EQ(constructors[0].parameters.at(0)(), TypeOf<Priced>());
    const ObjectRef model = std::make_shared<Article>();
    // An Article is passed where a Priced is asked for. The model's price is 7, and the
    // constructor adds 1.
    EXPECT_EQ(constructors[0].invoke({&model, 1}).As<Article>()->price, 8);
}

TEST(Type, IsFoundByAnyUnambiguousTailOfItsName) {
    // Names are looked up among registered types, so this comes before the first Find.
    RegisterTypes<left::Twin, right::Twin, Article>();
    EXPECT_EQ(Type::Find("Article"), &TypeOf<Article>());
    EXPECT_EQ(Type::Find("tests.right.Twin"), &TypeOf<right::Twin>());
    // A tail has to begin at a whole part of the name; this one cuts "right" in two. A tail that
    // fits both twins throws instead of picking one.
    EXPECT_EQ(Type::Find("ight.Twin"), nullptr);
    EXPECT_THROW(Type::Find("Twin"), ArgumentError);
}

TEST(Type, KnowsEnumeratorsAndGenericArgumentsUndescribed) {
    EXPECT_THAT(EnumValues<Fabric>(), testing::ElementsAre(Fabric::None, Fabric::Silk, Fabric::Wool));
    EXPECT_EQ(EnumName(Fabric::Wool), "Wool");
    EXPECT_EQ(EnumName(static_cast<Fabric>(5)), "5");
    EXPECT_EQ(ParseEnum<Fabric>("Silk"), Fabric::Silk);

    const Type& map = TypeOf<OrderedMap<Fabric, std::vector<int>>>();
    EXPECT_EQ(map.Name(), "OrderedMap");
    // The element of a map is its value type, here the vector, whose own element is int.
    EXPECT_EQ(map.Element().Element(), TypeOf<int>());
}

namespace ProbeSpace {
struct NamedFirst {
    struct Inner {};
};
struct NamedLast {
    struct Inner {};
};
// Must not be passed to TypeOf itself, since the last expectation needs a class that is never
// named.
struct Unnamed {
    struct Inner {};
};
} // namespace ProbeSpace

TEST(Type, NamespaceEndsAtTheEnclosingClassWhateverWasNamedFirst) {
    using namespace ProbeSpace;
    (void)TypeOf<NamedFirst>();
    const std::string outerFirst = TypeOf<NamedFirst::Inner>().Namespace();
    // Inner is asked for before its enclosing class is; the repeat after that class was named must
    // give the same answer.
    const std::string innerFirst = TypeOf<NamedLast::Inner>().Namespace();
    (void)TypeOf<NamedLast>();
    EXPECT_EQ(outerFirst, "brisklane.tests.ProbeSpace");
    EXPECT_EQ(innerFirst, outerFirst);
    EXPECT_EQ(TypeOf<NamedLast::Inner>().Namespace(), innerFirst);
    // Of a class that the program never names there is no sign that it is one.
    EXPECT_EQ(Type::Of(typeid(Unnamed::Inner)).Namespace(), "brisklane.tests.ProbeSpace.Unnamed");
}

} // namespace
} // namespace brisklane::tests
