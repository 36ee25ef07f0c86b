/*
 * Tests lookup, reading and writing of registered members on a small family of types made to be
 * awkward: a hidden field, private and protected members, an interface away from the object's
 * start and a generic base. RegisterOnce puts the family into the process-wide registry, and Of
 * fetches a type from it by name. The tests change only objects they create themselves, so they
 * can run in any order.
 */
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Core::BindingFlags;
using Platform::Core::MemberAccessException;
using Platform::Core::ObjectRef;
using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;
using Platform::Core::Visibility;

// The narrow and the wide lookup; neither includes Static, so static members stay out of both.
constexpr BindingFlags kPublic = BindingFlags::Instance | BindingFlags::Public;
constexpr BindingFlags kAll = Platform::Core::kAnyInstance;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Title() const = 0;
};
// An interface that inherits another one, so that Part reaches INamed only through it.
struct ITitled : INamed {};
struct IOther {
    virtual ~IOther() = default;
};

// A second polymorphic base first, so that the interface subobject is not at offset 0.
struct Padding {
    // Being polymorphic, it takes the start of a Part, which forces casts to the interfaces to
    // move the pointer.
    virtual ~Padding() = default;
    int pad = 1;
};

class Part : public Padding, public ITitled {
public:
    // Reads Part's own title even on a Gear, whose field of the same name is a separate string.
    std::string Title() const override { return title; }
    std::string title = "part";
    int count = 0;
    std::shared_ptr<Part> next;
    std::vector<std::shared_ptr<Part>> children;
    const std::string& label() const { return m_Label; }
    void SetLabel(std::string l) { m_Label = std::move(l); }
    int size() const { return 3; }

    // A member function because it takes the addresses of private and protected members, which
    // code outside the class could not name.
    static void RegisterMembers()
    {
        TypeRegistry::RegisterField<Part>("title", &Part::title);
        TypeRegistry::RegisterField<Part>("count", &Part::count);
        TypeRegistry::RegisterField<Part>("next", &Part::next);
        TypeRegistry::RegisterField<Part>("children", &Part::children);
        // The visibility is stated by hand: the registry is told it here and lookups go by that,
        // not by the C++ access.
        TypeRegistry::RegisterField<Part>("secret", &Part::secret, Visibility::Private);
        TypeRegistry::RegisterField<Part>("shared", &Part::shared, Visibility::Protected);
        // Private in C++ but registered without a visibility, and the lookup test finds it as
        // public.
        TypeRegistry::RegisterStaticField<Part>("instances", &Part::instances);
        TypeRegistry::RegisterProperty<Part>("label", &Part::label, &Part::SetLabel);
        // Without a setter the property is read-only, and writing it throws.
        TypeRegistry::RegisterProperty<Part>("size", &Part::size);
    }

protected:
    int shared = 5;

private:
    std::string m_Label;
    std::string secret = "hidden";
    static inline int instances = 0;
};

// Adds a second interface and a hiding field, so that lookups have to combine a type's own members
// with its base's.
class Gear : public Part, public IOther {
public:
    std::string title = "gear"; // hides the base's field
    static void RegisterMembers() { TypeRegistry::RegisterField<Gear>("title", &Gear::title); }
};

template <class T>
struct Box {
    T content{};
};
// Derives from a generic instance without being one itself.
struct StringBox : Box<std::string> {};

void RegisterOnce()
{
    // The static's initialiser runs once per process, so the tests may all call this without
    // registering a type twice. Bases and interfaces come before the types that name them.
    static const bool done = [] {
        TypeRegistry::RegisterInterface<INamed>("Test.Members.INamed");
        TypeRegistry::RegisterInterface<ITitled, INamed>("Test.Members.ITitled");
        TypeRegistry::RegisterInterface<IOther>("Test.Members.IOther");
        TypeRegistry::RegisterAbstract<Padding>("Test.Members.Padding");
        TypeRegistry::Register<Part, Padding, ITitled>("Test.Members.Part");
        TypeRegistry::Register<Gear, Part, IOther>("Test.Members.Gear");
        Part::RegisterMembers();
        Gear::RegisterMembers();
        TypeRegistry::RegisterGenericDefinition<Box>("Test.Members.Box`1");
        TypeRegistry::Register<Box<std::string>>("Test.Members.Box<String>");
        TypeRegistry::Register<StringBox, Box<std::string>>("Test.Members.StringBox");
        return true;
    }();
    (void)done;
}

const TypeInfo& Of(const char* name)
{
    // Registers first, so that a test also works when run alone. The name must be one registered
    // above, as the result is dereferenced unchecked.
    RegisterOnce();
    return *TypeRegistry::FindByFullName(name);
}

TEST(TypeMembers, InterfacesIncludeInheritedOnesButNeverTheInterfaceItself)
{
    const TypeInfo& gear = Of("Test.Members.Gear");
    const TypeInfo& titled = Of("Test.Members.ITitled");
    const TypeInfo& named = Of("Test.Members.INamed");
    std::vector<std::string> names;
    for (const TypeInfo* i : gear.GetInterfaces()) {
        names.push_back(i->Name());
    }
    // Gear's own interface comes first, then Part's ITitled, then the INamed that ITitled
    // inherits.
    EXPECT_EQ(names, (std::vector<std::string>{"IOther", "ITitled", "INamed"}));
    EXPECT_TRUE(gear.ImplementsInterface(named));
    EXPECT_TRUE(titled.ImplementsInterface(named));
    EXPECT_FALSE(named.ImplementsInterface(named));
    EXPECT_TRUE(named.IsInterface());
    EXPECT_TRUE(gear.IsClass());
    struct Wrong : Part {};
    // Padding is registered as a class, yet stands where the other registrations list interfaces,
    // so the call must throw and leave no type behind. The extra parentheses keep the template's
    // commas from splitting the macro's arguments.
    EXPECT_THROW((TypeRegistry::Register<Wrong, Part, Padding>("Test.Members.Wrong")), std::logic_error);
    EXPECT_EQ(TypeRegistry::FindByFullName("Test.Members.Wrong"), nullptr);
}

TEST(TypeMembers, ObjectsAreSeenAsTheirBasesAndInterfaces)
{
    RegisterOnce();
    auto gear = std::make_shared<Gear>();
    // Sets the base's hidden field, not Gear's, since Title() reads that one.
    gear->Part::title = "base title";
    // A reference to an inner part of the object: the handle must still find the whole Gear and
    // its type.
    const INamed& asNamed = *gear;
    const ObjectRef ref = ObjectRef::Of(asNamed);
    EXPECT_EQ(ref.Type(), &Of("Test.Members.Gear"));
    ASSERT_NE(ref.As<INamed>(), nullptr);
    EXPECT_EQ(ref.As<INamed>()->Title(), "base title");
    EXPECT_EQ(ref.As<Part>(), static_cast<Part*>(gear.get()));
    EXPECT_EQ(ref.As<StringBox>(), nullptr);
    // Made from a plain reference, the handle owns nothing and so cannot share ownership; the one
    // made from the shared pointer below can.
    EXPECT_EQ(ref.AsShared<INamed>(), nullptr);
    EXPECT_EQ(ObjectRef::Of(gear).AsShared<INamed>().get(), static_cast<INamed*>(gear.get()));
}

TEST(TypeMembers, LookupFollowsVisibilityAndHiding)
{
    const TypeInfo& part = Of("Test.Members.Part");
    const TypeInfo& gear = Of("Test.Members.Gear");
    EXPECT_NE(part.GetField("title"), nullptr);
    EXPECT_EQ(part.GetField("secret"), nullptr);
    ASSERT_NE(part.GetField("secret", kAll), nullptr);
    // A base's private field is not seen from the derived type; a protected one is.
    EXPECT_EQ(gear.GetField("secret", kAll), nullptr);
    EXPECT_NE(gear.GetField("shared", kAll), nullptr);
    EXPECT_EQ(gear.GetField("shared", kPublic), nullptr);
    // Both classes register a title, and the most derived one wins.
    EXPECT_EQ(&gear.GetField("title")->DeclaringType(), &gear);
    // Fails for want of the Static flag, not because of visibility.
    EXPECT_EQ(gear.GetField("instances", kPublic), nullptr);
    EXPECT_NE(part.GetField("instances", BindingFlags::Static | BindingFlags::Public), nullptr);
    EXPECT_NE(gear.GetProperty("label"), nullptr);
    // Fields and properties are looked up apart, so a property's name finds no field.
    EXPECT_EQ(gear.GetField("label"), nullptr);

    std::vector<std::string> fields;
    for (const auto* f : gear.GetFields(kAll)) {
        fields.push_back(f->Name());
    }
    // Gear's own field leads, then Part's in the order of registration. The hidden title appears
    // once, while the private secret and the static instances are left out.
    EXPECT_EQ(fields, (std::vector<std::string>{"title", "count", "next", "children", "shared"}));
}

TEST(TypeMembers, DeclaredTypesOfValuesPointersAndArrays)
{
    const TypeInfo& part = Of("Test.Members.Part");
    EXPECT_EQ(part.GetField("title")->FieldType(), TypeRegistry::FindByFullName("System.String"));
    EXPECT_EQ(part.GetField("count")->FieldType()->FullName(), "System.Int32");
    // A shared pointer member reports the type it points to, and the vector below an array of that
    // type.
    EXPECT_EQ(part.GetField("next")->FieldType(), &part);
    const TypeInfo* children = part.GetField("children")->FieldType();
    ASSERT_NE(children, nullptr);
    EXPECT_TRUE(children->IsArray());
    EXPECT_EQ(children->ElementType(), &part);
    EXPECT_EQ(children->FullName(), "Test.Members.Part[]");
    EXPECT_EQ(part.GetProperty("label")->PropertyType()->Name(), "String");
}

TEST(TypeMembers, ReadAndWriteFieldsAndPropertiesThroughAnyBase)
{
    RegisterOnce();
    auto gear = std::make_shared<Gear>();
    const ObjectRef ref = ObjectRef::Of(gear);
    const TypeInfo& gearType = Of("Test.Members.Gear");
    const TypeInfo& partType = Of("Test.Members.Part");

    // The handle is found through Gear but declared by Part, so the object is cast to Part before
    // the write.
    gearType.GetField("count")->SetValue(ref, std::any(7));
    EXPECT_EQ(gear->count, 7);
    EXPECT_EQ(std::any_cast<int>(gearType.GetField("count")->GetValue(ref)), 7);
    // Visibility limits the lookup only: once found, a private field can be read and written.
    partType.GetField("secret", kAll)->SetValue(ref, std::any(std::string("seen")));
    EXPECT_EQ(std::any_cast<std::string>(partType.GetField("secret", kAll)->GetValue(ref)), "seen");
    gearType.GetProperty("label")->SetValue(ref, std::any(std::string("hello")));
    EXPECT_EQ(gear->label(), "hello");
    EXPECT_EQ(std::any_cast<int>(gearType.GetProperty("size")->GetValue(ref)), 3);

    // None writes the default; a wrong type, a read-only member or a foreign object fail.
    gearType.GetProperty("label")->SetValue(ref, std::any());
    EXPECT_EQ(gear->label(), "");
    // The value must hold the member's exact type: 1.5 is a double and is not converted to int.
    EXPECT_THROW(gearType.GetField("count")->SetValue(ref, std::any(1.5)), MemberAccessException);
    EXPECT_THROW(gearType.GetProperty("size")->SetValue(ref, std::any(1)), MemberAccessException);
    StringBox box;
    // StringBox is not a Part, so the cast to the declaring type finds nothing and the read
    // throws.
    EXPECT_THROW(gearType.GetField("count")->GetValue(ObjectRef::Of(box)), MemberAccessException);
}

TEST(TypeMembers, ObjectAndElementValuesAreRegisteredObjects)
{
    RegisterOnce();
    auto part = std::make_shared<Part>();
    part->next = std::make_shared<Gear>();
    // The null in the middle keeps its place, so the result has three elements with an empty
    // reference at index 1.
    part->children = {std::make_shared<Part>(), nullptr, std::make_shared<Gear>()};
    const TypeInfo& partType = Of("Test.Members.Part");
    const ObjectRef next = partType.GetField("next")->GetObject(ObjectRef::Of(part));
    // The field is declared as Part, but the reference carries the type of the object it really
    // holds.
    EXPECT_EQ(next.Type(), &Of("Test.Members.Gear"));
    EXPECT_EQ(next.AsShared<Part>(), part->next);
    const auto elements = partType.GetField("children")->GetElements(ObjectRef::Of(part));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].Type(), &partType);
    EXPECT_FALSE(elements[1]);
    EXPECT_EQ(elements[2].Type(), &Of("Test.Members.Gear"));
    EXPECT_EQ(elements[2].AsShared<INamed>(), std::static_pointer_cast<INamed>(part->children[2]));
    // An int is no registered object, so the answer is an empty reference and not an exception.
    EXPECT_FALSE(partType.GetField("count")->GetObject(ObjectRef::Of(part)));
}

TEST(TypeMembers, GenericInstancesKnowTheirDefinitionAndArguments)
{
    RegisterOnce();
    // Looked up by the template itself, as a definition has no C++ type of its own to ask for.
    const TypeInfo& definition = *TypeRegistry::OfGeneric<Box>();
    const TypeInfo& boxOfString = Of("Test.Members.Box<String>");
    EXPECT_TRUE(definition.IsGenericTypeDefinition());
    EXPECT_TRUE(boxOfString.IsGenericType());
    EXPECT_EQ(boxOfString.GenericTypeDefinition(), &definition);
    ASSERT_EQ(boxOfString.GenericTypeArguments().size(), 1u);
    EXPECT_EQ(boxOfString.GenericTypeArguments()[0]->FullName(), "System.String");
    EXPECT_FALSE(Of("Test.Members.StringBox").IsGenericType());
    EXPECT_FALSE(Of("Test.Members.Part").IsGenericType());
}

} // namespace
