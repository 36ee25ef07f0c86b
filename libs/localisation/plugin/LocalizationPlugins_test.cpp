/*
 * Installs the localisation plug-ins into a container and checks that their managers and parsers
 * reach the library's services. The fixture binds the settings and the three managers but no
 * plug-in, so each test chooses what to install. Plug-ins go in before Initialize, because that
 * call loads the locale's modules and needs the parsers by then. One test shows the load failing
 * without the text plug-in, the next shows it working, and the last covers the managers of the
 * five kinds and a plug-in that binds none.
 */
#include "libs/localisation/core/LocalizationManager.h"
#include "libs/localisation/core/LocalizationModule.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioPluginMonoInstaller.h"
#include "libs/localisation/plugin/font/LocalizationFontPluginScriptableInstaller.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontPluginScriptableInstaller.h"
#include "libs/localisation/plugin/sprite/LocalizationSpritePluginMonoInstaller.h"
#include "libs/localisation/plugin/text/LocalizationTextPluginScriptableInstaller.h"
#include "libs/localisation/testing/ResourceRoot.h"
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz::Plugin {
namespace {

// A plug-in whose bindings forget its type manager.
class ForgetfulPlugin : public LocalizationPluginScriptableInstallerT<SpriteKind> {
public:
    // With nothing bound here, the check that follows the bindings in InstallLocalizationPlugin
    // finds no manager for SpriteKind and throws.
    void InstallBindings() override {}
};

// The library's services bound in a container as the localisation installer binds
// them, with one locale whose module names an external text bundle.
struct PluginTest : Testing::ResourceRoot {
    std::shared_ptr<Glocale> fr = std::make_shared<Glocale>("fr");
    std::shared_ptr<Platform::Di::DiContainer> container = std::make_shared<Platform::Di::DiContainer>();

    void SetUp() override
    {
        ResourceRoot::SetUp();
        Write("Locales/fr/Menus.txt", "play=Jouer\n");
        // The part of the bundle's path after "Resources/" is the path of the file written above,
        // and "String" is the short name of TextKind.
        fr->AddLocalizationModule(std::make_shared<LocalizationModule>(
            "Menus", std::vector{std::make_shared<LocalizationBundleEntry>(
                         LocalizationBundleMode::External, "Assets/Texts/Resources/Locales/fr/Menus.txt", "String")}));
        container->BindInstance(std::make_shared<LocaleSettings>(fr, fr, std::vector{fr}));
        container->BindInterfacesAndSelfTo<LocaleManager>().AsSingle();
        container->BindInterfacesAndSelfTo<LocalizationModuleManager>().AsSingle();
        container->BindInterfacesAndSelfTo<LocalizationManager>().AsSingle();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the container goes first, then the resource
        // root its services read from.
        container->Dispose();
        ResourceRoot::TearDown();
    }
};

TEST_F(PluginTest, WithoutTheTextPluginAnExternalTextBundleHasNoParser)
{
    try {
        // The exception comes out of Initialize itself, so a missing parser stops the start and
        // does not wait for the first lookup.
        container->Initialize();
        FAIL() << "the load should fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "No compatible parser for external localization bundle: 'Assets/Texts/Resources/Locales/fr/Menus.txt'");
    }
}

TEST_F(PluginTest, TheTextPluginMakesExternalTextBundlesLoadable)
{
    const auto plugin = Platform::Engine::ScriptableObject::Create<LocalizationTextPluginScriptableInstaller>("Texts");
    plugin->Install(*container);
    container->Initialize();
    const auto manager = container->Resolve<LocalizationManager>();
    EXPECT_TRUE(manager->IsLocaleLoaded(fr));
    // The line "play=Jouer" of the written file has become the key "play" with the text "Jouer".
    EXPECT_EQ(manager->Get<TextKind>("play"), "Jouer");
    // One manager instance under all its interfaces, told of locales as a handler too.
    EXPECT_EQ(container->Resolve<ILocalizationTypeManagerT<TextKind>>(),
              std::dynamic_pointer_cast<ILocalizationTypeManagerT<TextKind>>(
                  manager->GetLocalizationManager(LocalizationTypeInfo::Of<TextKind>())));
    EXPECT_TRUE(container->Resolve<LocaleManager>()->IsLocaleHandlerRegistered(
        container->Resolve<ILocalizationTypeManagerT<TextKind>>()));
}

TEST_F(PluginTest, EveryKindsPluginBindsItsManagerAndAForgetfulOneFails)
{
    // Each Install throws if its kind's manager is not bound afterwards, so these five calls are
    // checks in themselves. Font and OutlineFontAsset share one value type but still get a manager
    // each, because the binding goes by the kind's tag.
    std::make_shared<LocalizationTextPluginScriptableInstaller>()->Install(*container);
    std::make_shared<LocalizationAudioPluginMonoInstaller>()->Install(*container);
    std::make_shared<LocalizationSpritePluginMonoInstaller>()->Install(*container);
    std::make_shared<LocalizationFontPluginScriptableInstaller>()->Install(*container);
    std::make_shared<LocalizationOutlineFontPluginScriptableInstaller>()->Install(*container);
    container->Initialize();
    std::vector<std::string> kinds;
    for (const LocalizationTypeInfo* type : container->Resolve<LocalizationManager>()->SupportedLocalizationTypes()) {
        kinds.push_back(type->ShortName());
    }
    // The expected order is the order of the Install calls above.
    EXPECT_EQ(kinds, (std::vector<std::string>{"String", "AudioClip", "Sprite", "Font", "OutlineFontAsset"}));

    // A fresh container is needed: the first one already has a Sprite manager, so the check would
    // find that binding and the forgetful plug-in would pass.
    Platform::Di::DiContainer other;
    // The name given here is the one in the error message; an unnamed asset would be reported by
    // its short type name.
    const auto forgetful = Platform::Engine::ScriptableObject::Create<ForgetfulPlugin>("Forgetful");
    try {
        forgetful->Install(other);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The localization plugin Forgetful bound no Sprite localization type manager");
    }
}

} // namespace
} // namespace HLDN::Zezireduzoziz::Plugin
