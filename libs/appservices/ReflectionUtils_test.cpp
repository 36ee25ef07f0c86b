/*
 * Tests the type queries and the registry scans on a small family of types made for the purpose.
 * Ring extends Circle, Circle extends Middle and Middle extends Root; Circle also brings in the
 * interfaces, and Names extends a closed generic list. The types are registered once, on first
 * use, and the tests look them up by name through T. The expected lists depend on the order of
 * registration.
 */
#include "libs/appservices/ReflectionUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HLDN::Core::ArgumentException;
using HLDN::Core::ReflectionUtils;
using HLDN::Core::TypeUtils;
using Platform::Core::BindingFlags;
using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;
using Platform::Core::Visibility;

constexpr BindingFlags kAll = Platform::Core::kAnyInstance;

struct IShape {
    virtual ~IShape() = default;
};
struct IRound : IShape {};

template <class T>
class RList {
public:
    std::vector<T> items;
};
class Names : public RList<std::string> {};

class Root {
public:
    virtual ~Root() = default;
    // Registered from inside the class because &Root::origin names a private member, which outside
    // code could not take.
    static void RegisterMembers() { TypeRegistry::RegisterField<Root>("origin", &Root::origin, Visibility::Private); }

private:
    int origin = 0;
};
class Middle : public Root {
public:
    static void RegisterMembers() { TypeRegistry::RegisterField<Middle>("depth", &Middle::depth, Visibility::Private); }

private:
    int depth = 1;
};
class Circle : public Middle, public IRound {};
class Ring : public Circle {};

// Safe to call from each test: the static's initialiser runs once, so nothing is registered twice.
void RegisterOnce()
{
    static const bool done = [] {
        // Bases come before the types that name them. The order of these lines is also the order
        // the scans return, so moving one changes the expected lists below.
        TypeRegistry::RegisterInterface<IShape>("Test.Reflection.IShape");
        TypeRegistry::RegisterInterface<IRound, IShape>("Test.Reflection.IRound");
        TypeRegistry::RegisterGenericDefinition<RList>("Test.Reflection.RList`1");
        // The closed list is a type of its own beside the generic definition; it is the one Names
        // has as its base.
        TypeRegistry::Register<RList<std::string>>("Test.Reflection.RList<String>");
        TypeRegistry::Register<Names, RList<std::string>>("Test.Reflection.Names");
        TypeRegistry::Register<Root>("Test.Reflection.Root");
        TypeRegistry::Register<Middle, Root>("Test.Reflection.Middle");
        TypeRegistry::Register<Circle, Middle, IRound>("Test.Reflection.Circle");
        TypeRegistry::Register<Ring, Circle>("Test.Reflection.Ring");
        Root::RegisterMembers();
        Middle::RegisterMembers();
        return true;
    }();
    (void)done;
}

// Registers first, so a test may begin with a lookup. The name must be one registered above, since
// the result is dereferenced at once.
const TypeInfo& T(const char* name)
{
    RegisterOnce();
    return *TypeRegistry::FindByFullName(std::string("Test.Reflection.") + name);
}

std::vector<std::string> Names_(const ReflectionUtils::Types& types)
{
    std::vector<std::string> out;
    for (const TypeInfo* t : types) {
        out.push_back(t->Name());
    }
    return out;
}

TEST(TypeUtils, ExtendsNeverCountsTheTypeItselfButEveryBaseUp)
{
    EXPECT_FALSE(TypeUtils::Extends(T("Ring"), T("Ring")));
    EXPECT_TRUE(TypeUtils::Extends(T("Ring"), T("Middle")));
    EXPECT_TRUE(TypeUtils::Extends(T("Ring"), T("Root")));
    EXPECT_FALSE(TypeUtils::Extends(T("Root"), T("Ring")));
}

TEST(TypeUtils, ExtendsGenericComparesGenericBasesByDefinition)
{
    RegisterOnce();
    const TypeInfo& definition = *TypeRegistry::OfGeneric<RList>();
    EXPECT_TRUE(TypeUtils::ExtendsGeneric(T("Names"), definition));
    // The direct base of Names is the closed RList<String>, a different type from the definition,
    // so the plain check does not match.
    EXPECT_FALSE(TypeUtils::Extends(T("Names"), definition));
    // A generic base is compared by its definition only.
    EXPECT_FALSE(TypeUtils::ExtendsGeneric(T("Names"), T("RList<String>")));
    // The walk starts at the base, so a closed list does not count as extending its own
    // definition.
    EXPECT_FALSE(TypeUtils::ExtendsGeneric(T("RList<String>"), definition));
    // A base that is not generic is compared as it stands.
    EXPECT_TRUE(TypeUtils::ExtendsGeneric(T("Ring"), T("Root")));
}

TEST(TypeUtils, GetFieldClimbsToTheTopParentAndNoFurther)
{
    const TypeInfo& ring = T("Ring");
    // Private fields of bases are only found by climbing.
    EXPECT_EQ(TypeUtils::GetField(ring, "origin", kAll, false), nullptr);
    // Found three steps up, past Circle and Middle, and the field still reports Root as the type
    // that declares it.
    const auto* origin = TypeUtils::GetField(ring, "origin", kAll, true);
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(&origin->DeclaringType(), &T("Root"));
    EXPECT_EQ(TypeUtils::GetField(ring, "nothing", kAll, true), nullptr);
    // The top parent is searched itself, its bases are not.
    EXPECT_NE(TypeUtils::GetField(ring, "depth", kAll, true, &T("Middle")), nullptr);
    // The climb ends after Middle has been searched, one step short of Root, where the field is
    // declared.
    EXPECT_EQ(TypeUtils::GetField(ring, "origin", kAll, true, &T("Middle")), nullptr);
    // The first step up is taken even from the top parent.
    EXPECT_NE(TypeUtils::GetField(T("Middle"), "origin", kAll, true, &T("Middle")), nullptr);
    // The field is registered as private, so a lookup for public members misses it at each level,
    // Root included.
    EXPECT_EQ(TypeUtils::GetField(ring, "origin", BindingFlags::Instance | BindingFlags::Public, true), nullptr);
    // The name is registered as a field only, and the property lookup does not fall back to
    // fields.
    EXPECT_EQ(TypeUtils::GetProperty(ring, "origin", kAll, true), nullptr);
}

TEST(ReflectionUtils, TypeScansInRegistrationOrderWithTheFilter)
{
    RegisterOnce();
    // Circle reaches IShape through IRound, and Ring inherits it from Circle. IRound is left out
    // because the scan keeps classes only.
    EXPECT_EQ(Names_(ReflectionUtils::GetAllTypesImplementing(T("IShape"))),
              (std::vector<std::string>{"Circle", "Ring"}));
    EXPECT_EQ(Names_(ReflectionUtils::GetAllTypesExtending(T("Root"))),
              (std::vector<std::string>{"Middle", "Circle", "Ring"}));
    // Names is the only match: RList<String> is itself an instance of the definition and has no
    // base that is one.
    EXPECT_EQ(Names_(ReflectionUtils::GetAllTypesExtendingGeneric(*TypeRegistry::OfGeneric<RList>())),
              (std::vector<std::string>{"Names"}));
    const auto onlyRing = [](const TypeInfo& t) { return t.Name() == "Ring"; };
    // Without the filter Circle would be in the list too.
    EXPECT_EQ(Names_(ReflectionUtils::GetAllTypesImplementing(T("IRound"), onlyRing)),
              (std::vector<std::string>{"Ring"}));
}

TEST(ReflectionUtils, ImplementingAClassFailsWithTheArgument)
{
    // Caught by hand rather than with EXPECT_THROW, so that the message and the parameter name can
    // be checked as well.
    try {
        ReflectionUtils::GetAllTypesImplementing(T("Circle"));
        FAIL() << "a class is not an interface";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The given type 'Circle' is not an interface.");
        EXPECT_EQ(e.ParamName(), "requiredInterface");
    }
}

} // namespace
