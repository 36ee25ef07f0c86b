/*
 * Runs the asset installer and the scene object installer on containers and checks what ends up
 * bound. The cases cover which locale settings win, the order in which plug-ins install, the
 * single instance behind a class and its interfaces, and settings that are refused. Installing
 * only sets up bindings; where a check depends on working services, the container is initialised
 * first.
 */
#include "libs/localisation/installers/ZezireduzozizMonoInstaller.h"
#include "libs/localisation/installers/ZezireduzozizScriptableInstaller.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/core/LocalizationManager.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/localizers/LocalizerManager.h"
#include "libs/localisation/plugin/text/LocalizationTextPluginMonoInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace HLDN::Zezireduzoziz {
namespace {

using Platform::Di::DiContainer;
using Platform::Engine::ScriptableObject;

// A plug-in asset that notes when it is installed.
class NotingPlugin : public LocalizationPluginScriptableInstaller {
public:
    // Points to a list owned by the test, which sets it before the installer runs.
    std::vector<std::string>* order = nullptr;
    void Install(DiContainer&) override { order->push_back(name()); }
    void InstallBindings() override {}
};

struct InstallersTest : ::testing::Test {
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Glocale> en = std::make_shared<Glocale>("en");
    std::shared_ptr<LocaleSettings> stored = std::make_shared<LocaleSettings>(en, en, std::vector{en});
    std::shared_ptr<DiContainer> container = std::make_shared<DiContainer>();
    void TearDown() override { container->Dispose(); }
};

TEST_F(InstallersTest, ABoundLocaleSettingsIsKept)
{
    // Holds the same locales as stored but is a separate object, so comparing pointers shows which
    // of the two is in force.
    const auto bound = std::make_shared<LocaleSettings>(en, en, std::vector{en});
    container->BindInstance(bound);
    auto installer = ScriptableObject::Create<ZezireduzozizScriptableInstaller>("Localisation");
    installer->SetSettings(stored);
    installer->Install(*container);
    // The asset gave up its own settings for the bound ones during Install.
    EXPECT_EQ(installer->Settings(), bound);
    container->Initialize();
    EXPECT_EQ(container->Resolve<LocaleManager>()->LocaleSettingsInForce(), bound);
    // A count of 1 shows that stored was not bound beside them.
    EXPECT_EQ(container->ResolveAll<LocaleSettings>().size(), 1u);
}

TEST_F(InstallersTest, PluginAssetsInstallInListOrderAfterTheFourServices)
{
    std::vector<std::string> order;
    auto second = ScriptableObject::Create<NotingPlugin>("second");
    auto first = ScriptableObject::Create<NotingPlugin>("first");
    second->order = first->order = &order;
    auto installer = ScriptableObject::Create<ZezireduzozizScriptableInstaller>("Localisation");
    installer->SetSettings(stored);
    // The list starts with "second", so installing by name order would give the opposite result
    // and fail the check.
    installer->SetPlugins({second, first});
    installer->Install(*container);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));

    // A fresh container is needed, because the fixture's one already holds the bindings of the
    // first installer.
    auto bare = std::make_shared<DiContainer>();
    auto empty = ScriptableObject::Create<ZezireduzozizScriptableInstaller>("Empty");
    empty->SetSettings(stored);
    empty->Install(*bare);
    EXPECT_TRUE(bare->HasBinding<LocaleSettings>());
    EXPECT_TRUE(bare->HasBinding<LocaleManager>());
    EXPECT_TRUE(bare->HasBinding<LocalizationModuleManager>());
    EXPECT_TRUE(bare->HasBinding<LocalizationManager>());
    EXPECT_TRUE(bare->HasBinding<LocalizerManager>());
    // No plug-in is listed, so no type manager is bound; the text plug-in in the next case brings
    // one.
    EXPECT_FALSE(bare->HasBinding<ILocalizationTypeManager>());
    bare->Initialize();
    // One instance under the class and its interfaces, told of the locales.
    EXPECT_EQ(std::static_pointer_cast<ILocaleHandler>(bare->Resolve<LocalizerManager>()),
              bare->ResolveAll<ILocaleHandler>().back());
    EXPECT_TRUE(bare->Resolve<LocalizerManager>()->Initialized());
    EXPECT_EQ(bare->Resolve<LocalizerManager>()->LocaleUI(), en);
    bare->Dispose();
}

TEST_F(InstallersTest, TheSceneObjectInstallerInstallsItsObjectsPlugins)
{
    auto object = Platform::Engine::GameObject::Create("Localisation");
    auto installer = object->AddComponent<ZezireduzozizMonoInstaller>();
    // The plug-in has to sit on the same object as the installer, which searches only there.
    object->AddComponent<Plugin::LocalizationTextPluginMonoInstaller>();
    installer->SetLocaleSettings(stored);
    container->Install(*installer);
    EXPECT_TRUE(container->HasBinding<ILocalizationTypeManagerT<Plugin::TextKind>>());
    EXPECT_EQ(container->Resolve<LocaleSettings>(), stored);
}

TEST_F(InstallersTest, SettingsWithoutDefaultsFailTheBuild)
{
    auto installer = ScriptableObject::Create<ZezireduzozizScriptableInstaller>("Localisation");
    installer->SetSettings(std::make_shared<LocaleSettings>(nullptr, en, std::vector{en}));
    // Installing accepts settings whose first locale is null; the exception comes only when the
    // container is initialised.
    installer->Install(*container);
    EXPECT_THROW(container->Initialize(), ArgumentException);
}

} // namespace
} // namespace HLDN::Zezireduzoziz
