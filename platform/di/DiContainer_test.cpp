/*
 * Exercises binding, lookup through parents and the life-cycle hooks with small sample classes.
 * Greeter and Choir append to the vector behind g_Trace, and the tests compare its content with
 * the exact order expected. The fixture points g_Trace at its own member during a test and resets
 * it afterwards, so these hooks must run only between SetUp and TearDown.
 */
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform::Di;

namespace {

std::vector<std::string>* g_Trace = nullptr;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// As a second polymorphic base, its subobject normally lies at another address than the start of
// Greeter, so resolving it exercises the pointer adjustment in the binding's cast.
class ILoud {
public:
    virtual ~ILoud() = default;
};

class IAbsent {
public:
    virtual ~IAbsent() = default;
};

class Greeter : public IGreeter, public ILoud, public IInitializable, public IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IGreeter, ILoud, IInitializable, IDisposable>;
    // The default word makes the class default-constructible, which the container relies on
    // because Greeter declares no Inject list.
    explicit Greeter(std::string word = "hello") : m_Word(std::move(word)) {}
    std::string Greet() const override { return m_Word; }
    void Initialize() override { g_Trace->push_back("init " + m_Word); }
    void Dispose() override { g_Trace->push_back("dispose " + m_Word); }

private:
    std::string m_Word;
};

// Made by the container with every greeter and an optional absent service.
class Choir : public IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<IInitializable>;
    using Inject = Platform::Di::Inject<All<IGreeter>, Optional<IAbsent>>;
    // The parameters must follow the order of the Inject list: the vector for All, then the
    // pointer for Optional.
    Choir(std::vector<std::shared_ptr<IGreeter>> greeters, std::shared_ptr<IAbsent> absent)
        : greeters(std::move(greeters)), absent(std::move(absent))
    {
        g_Trace->push_back("made choir");
    }
    void Initialize() override { g_Trace->push_back("init choir"); }
    std::vector<std::shared_ptr<IGreeter>> greeters;
    std::shared_ptr<IAbsent> absent;
};

class GreeterInstaller : public Installer {
public:
    explicit GreeterInstaller(std::string word) : m_Word(std::move(word)) {}
    void InstallBindings() override
    {
        // Binds five contracts, Greeter and its four interfaces, to one given instance.
        Container().BindInterfacesAndSelfTo<Greeter>().FromInstance(std::make_shared<Greeter>(m_Word));
    }

private:
    std::string m_Word;
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { g_Trace = &trace; }
    void TearDown() override { g_Trace = nullptr; }
    std::vector<std::string> trace;
};

} // namespace

TEST_F(ContainerTest, OneStatementBindsAClassUnderItselfAndItsInterfacesWithOneInstance)
{
    DiContainer container;
    container.BindInterfacesAndSelfTo<Greeter>().AsSingle();
    auto self = container.Resolve<Greeter>();
    EXPECT_EQ(container.Resolve<IGreeter>().get(), static_cast<IGreeter*>(self.get()));
    EXPECT_EQ(container.Resolve<ILoud>().get(), static_cast<ILoud*>(self.get()));

    DiContainer transient;
    transient.Bind<IGreeter>().To<Greeter>().AsTransient();
    // Both results live until the comparison ends, so a reused address cannot make them look
    // equal.
    EXPECT_NE(transient.Resolve<IGreeter>(), transient.Resolve<IGreeter>());
    // To changes the class that is made but not the contracts, so ILoud stays unbound although
    // Greeter implements it.
    EXPECT_EQ(transient.TryResolve<ILoud>(), nullptr);
    EXPECT_THROW(transient.Resolve<ILoud>(), DiException);
}

TEST_F(ContainerTest, AChildSeesItsParentsBindingsAndAnInterfaceResolvesToEveryInstanceInOrder)
{
    auto parent = std::make_shared<DiContainer>();
    parent->Install<GreeterInstaller>("parent");
    auto child = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{parent});
    // The child has no bindings yet, so the search goes on to the parent.
    EXPECT_EQ(child->Resolve<IGreeter>()->Greet(), "parent");
    EXPECT_TRUE(child->HasBinding<IGreeter>());

    child->Install<GreeterInstaller>("first");
    // Neither AsSingle nor FromInstance is called, so the factory runs for each resolve.
    child->Bind<IGreeter>().To<Greeter>().FromMethod([](DiContainer&) { return std::make_shared<Greeter>("second"); });
    std::vector<std::string> words;
    for (const auto& g : child->ResolveAll<IGreeter>()) {
        words.push_back(g->Greet());
    }
    EXPECT_EQ(words, (std::vector<std::string>{"first", "second", "parent"}));
    EXPECT_THROW(child->Resolve<IGreeter>(), DiException) << "two bindings in the nearest container are ambiguous";

    auto grandchild = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{child});
    EXPECT_EQ(grandchild->AncestorContainers(), (std::vector<std::shared_ptr<DiContainer>>{child, parent}));
}

TEST_F(ContainerTest, InitialisablesOnceAfterTheGraphAndDisposablesAtTeardown)
{
    auto container = std::make_shared<DiContainer>();
    container->Install<GreeterInstaller>("a");
    container->BindInterfacesAndSelfTo<Choir>().AsSingle().NonLazy();
    // Bound after the choir but before Initialize, so the choir still receives this greeter.
    // Greeter itself is not among the contracts here.
    container->BindInterfacesTo<Greeter>().FromInstance(std::make_shared<Greeter>("b"));
    EXPECT_TRUE(trace.empty()) << "nothing is made before the graph is complete";
    container->Initialize();
    container->Initialize();
    // The eager pass makes the choir before any hook runs. The hooks then follow binding order: a,
    // choir, b.
    EXPECT_EQ(trace, (std::vector<std::string>{"made choir", "init a", "init choir", "init b"}));
    auto choir = container->Resolve<Choir>();
    EXPECT_EQ(choir->greeters.size(), 2u) << "the choir was made with every greeter bound before it was made";
    EXPECT_EQ(choir->absent, nullptr) << "an optional service that is not bound is none";

    trace.clear();
    container->Dispose();
    container->Dispose();
    // The choir is not bound as IDisposable and leaves no entry, and the second call adds nothing.
    EXPECT_EQ(trace, (std::vector<std::string>{"dispose b", "dispose a"}));
    // The local pointer still keeps the choir alive, but its binding is gone, so resolving throws.
    EXPECT_THROW(container->Resolve<Choir>(), DiException);
}
