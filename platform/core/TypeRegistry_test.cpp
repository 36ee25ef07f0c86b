/*
 * Checks how the type registry names, finds, relates and creates types, using a small family of
 * animals, a shape and a robot with two bases. Info registers the whole set once, on its first
 * call, and then looks a type up by its full name. The tests share that one registry, so each goes
 * through Info before it relies on a registered type, and the test that tries further
 * registrations checks that the number of types stays the same.
 */
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;

// The virtual functions let an Animal reference reveal the type of the whole object at run time,
// which the lookups by object and the dynamic_cast below need.
struct Animal {
    virtual ~Animal() = default;
    virtual std::string Speak() const { return "..."; }
    int legs = 4;
};
struct Pet : Animal {
    std::string Speak() const override { return "pet"; }
};
struct Dog : Pet {
    std::string Speak() const override { return "woof"; }
};
struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};
// A second base first in the layout, so that the Animal part is not at offset 0.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct Robot : Tagged, Animal {
    std::string Speak() const override { return "beep"; }
};
// Without a default constructor the registry has no way to build one, so it is expected to report
// itself as abstract although C++ would not call the class so.
struct NoDefault : Animal {
    explicit NoDefault(int) {}
};
struct Unregistered : Animal {};
// Finishes its construction after the constructor, through its own maker.
struct Puppy : Dog {
    // A plain Puppy starts with the 4 legs of Animal, so finding 3 on a created one shows that
    // Make ran.
    static std::shared_ptr<Puppy> Make()
    {
        auto p = std::make_shared<Puppy>();
        p->legs = 3;
        return p;
    }
};

struct Registered {
    Registered()
    {
        // A base goes before the types that name it, since registering a type with an unregistered
        // base throws. The order is also visible in the result of GetAllTypesExtending, so moving
        // a line changes the lists expected there.
        TypeRegistry::Register<Animal>("Test.Zoo.Animal");
        TypeRegistry::Register<Pet, Animal>("Test.Zoo.Pet");
        TypeRegistry::Register<Dog, Pet>("Test.Zoo.Dog");
        TypeRegistry::Register<Shape>("Test.Geo.Shape");
        TypeRegistry::Register<Robot, Animal>("Test.Zoo.Robot");
        TypeRegistry::Register<NoDefault, Animal>("Test.Zoo.NoDefault");
        // Tagged could be default-constructed; it counts as abstract only because it is registered
        // this way.
        TypeRegistry::RegisterAbstract<Tagged>("Test.Zoo.Tagged");
        TypeRegistry::Register<Puppy, Dog>("Test.Zoo.Puppy", &Puppy::Make);
    }
};

const TypeInfo& Info(const char* fullName)
{
    // A function-local static is built on the first call only, so a test run alone or in another
    // order still finds the types registered.
    static Registered once;
    const TypeInfo* info = TypeRegistry::FindByFullName(fullName);
    if (info == nullptr) {
        throw std::runtime_error(std::string("not registered: ") + fullName);
    }
    return *info;
}

TEST(TypeRegistry, NamesAndExactTypes)
{
    const TypeInfo& dog = Info("Test.Zoo.Dog");
    EXPECT_EQ(dog.Name(), "Dog");
    EXPECT_EQ(dog.FullName(), "Test.Zoo.Dog");
    EXPECT_EQ(dog.Base(), &Info("Test.Zoo.Pet"));
    EXPECT_EQ(Info("Test.Zoo.Animal").Base(), nullptr);
    EXPECT_EQ(TypeRegistry::Of<Dog>(), &dog);

    Dog d;
    const Animal& asAnimal = d;
    EXPECT_EQ(TypeRegistry::OfObject(asAnimal), &dog);
    Unregistered u;
    // The lookup goes by the object's own type: an unregistered one gives null instead of falling
    // back to its registered base Animal.
    EXPECT_EQ(TypeRegistry::OfObject<Animal>(u), nullptr);
    EXPECT_EQ(TypeRegistry::FindByFullName("Dog"), nullptr);
    // An unregistered type is named as the source writes it, not in its mangled form.
    EXPECT_EQ(TypeRegistry::CppName(typeid(u)), "(anonymous namespace)::Unregistered");
    EXPECT_EQ(TypeRegistry::CppName(typeid(std::vector<int>)), "std::vector<int, std::allocator<int> >");
}

TEST(TypeRegistry, ExtendsWalksTheWholeChainButNeverTheTypeItself)
{
    const TypeInfo& animal = Info("Test.Zoo.Animal");
    const TypeInfo& pet = Info("Test.Zoo.Pet");
    const TypeInfo& dog = Info("Test.Zoo.Dog");
    EXPECT_TRUE(dog.Extends(pet));
    EXPECT_TRUE(dog.Extends(animal));
    // Extends is strict, so a type does not extend itself; IsOrExtends is the form that includes
    // it.
    EXPECT_FALSE(dog.Extends(dog));
    EXPECT_FALSE(animal.Extends(dog));
    EXPECT_FALSE(dog.Extends(Info("Test.Geo.Shape")));
    EXPECT_TRUE(dog.IsOrExtends(dog));
}

TEST(TypeRegistry, AllTypesExtendingInRegistrationOrderWithAbstractOnes)
{
    auto names = [](const std::vector<const TypeInfo*>& types) {
        std::vector<std::string> out;
        for (const TypeInfo* t : types) {
            out.push_back(t->Name());
        }
        return out;
    };
    // Animal itself is left out, and NoDefault is listed even though it cannot be created.
    EXPECT_EQ(names(TypeRegistry::GetAllTypesExtending(Info("Test.Zoo.Animal"))),
              (std::vector<std::string>{"Pet", "Dog", "Robot", "NoDefault", "Puppy"}));
    EXPECT_EQ(names(TypeRegistry::GetAllTypesExtending(Info("Test.Zoo.Pet"))),
              (std::vector<std::string>{"Dog", "Puppy"}));
    EXPECT_TRUE(TypeRegistry::GetAllTypesExtending(Info("Test.Zoo.Puppy")).empty());
}

TEST(TypeRegistry, CreateGivesTheRegisteredTypeSeenAsTheAskedBase)
{
    auto dog = TypeRegistry::Create<Animal>(Info("Test.Zoo.Dog"));
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Speak(), "woof");
    EXPECT_EQ(TypeRegistry::OfObject(*dog), &Info("Test.Zoo.Dog"));

    // The base subobject is not at the start of the object: the pointer must move.
    auto robot = TypeRegistry::Create<Animal>(Info("Test.Zoo.Robot"));
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->Speak(), "beep");
    EXPECT_EQ(robot->legs, 4);
    // Casting back to Robot reaches the Tagged part, which shows that a complete Robot was built
    // around the Animal.
    EXPECT_EQ(dynamic_cast<Robot&>(*robot).tag, 7);

    auto pet = TypeRegistry::Create<Pet>(Info("Test.Zoo.Dog"));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Speak(), "woof");

    auto puppy = TypeRegistry::Create<Animal>(Info("Test.Zoo.Puppy"));
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy->legs, 3);
    EXPECT_EQ(TypeRegistry::OfObject(*puppy), &Info("Test.Zoo.Puppy"));
}

TEST(TypeRegistry, CreateRefusesAbstractUnrelatedAndNonDefaultConstructibleTypes)
{
    EXPECT_TRUE(Info("Test.Geo.Shape").IsAbstract());
    EXPECT_EQ(TypeRegistry::Create<Shape>(Info("Test.Geo.Shape")), nullptr);
    EXPECT_TRUE(Info("Test.Zoo.Tagged").IsAbstract());
    EXPECT_EQ(TypeRegistry::Create<Tagged>(Info("Test.Zoo.Tagged")), nullptr);
    EXPECT_TRUE(Info("Test.Zoo.NoDefault").IsAbstract());
    EXPECT_EQ(TypeRegistry::Create<Animal>(Info("Test.Zoo.NoDefault")), nullptr);
    // Pet is not a Dog.
    EXPECT_EQ(TypeRegistry::Create<Dog>(Info("Test.Zoo.Pet")), nullptr);
    // A base that is not registered cannot be asked for.
    EXPECT_EQ(TypeRegistry::Create<Unregistered>(Info("Test.Zoo.Dog")), nullptr);
}

TEST(TypeRegistry, RegistrationIsIdempotentAndChecked)
{
    const TypeInfo& dog = Info("Test.Zoo.Dog");
    const std::size_t count = TypeRegistry::Count();
    // The macros split their arguments at commas outside parentheses, so a call with two template
    // arguments needs a pair of its own.
    EXPECT_EQ(&(TypeRegistry::Register<Dog, Pet>("Test.Zoo.Dog")), &dog);
    EXPECT_EQ(TypeRegistry::Count(), count);

    struct Cat : Animal {};
    // The name already belongs to Dog, so a different type cannot take it. Cat stays unregistered,
    // which the Kitten case next relies on for its missing base.
    EXPECT_THROW((TypeRegistry::Register<Cat, Animal>("Test.Zoo.Dog")), std::logic_error);
    struct Kitten : Cat {};
    EXPECT_THROW((TypeRegistry::Register<Kitten, Cat>("Test.Zoo.Kitten")), std::logic_error);
    EXPECT_EQ(TypeRegistry::Count(), count);
}

} // namespace
