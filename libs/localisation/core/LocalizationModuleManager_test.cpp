/*
 * Drives the module manager with real bundle entries, files written under a test resource root and
 * the dot-properties parser, and compares exception texts word for word. The fixture gives each
 * test a fresh locale and a manager without parsers or providers, so a test registers what it
 * needs. Failing loads are read through ErrorOf, and a reused bundle is told from a reloaded one
 * by its address.
 */
#include "libs/localisation/core/LocalizationModuleManager.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/core/LocalizationModule.h"
#include "libs/localisation/locales/Glocale.h"
#include "libs/localisation/plugin/sprite/LocalizationSpriteBundle.h"
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"
#include "libs/localisation/testing/ResourceRoot.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {
namespace {

using Mode = LocalizationBundleMode;

// Returns the message of a thrown standard exception. The fallback text matches no expected
// message, so a call that unexpectedly succeeds fails the comparison.
std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// Gives back the same modules whatever the locale, so a test can fill the public list directly.
class ExtraModules : public ILocalizationModuleProvider {
public:
    std::vector<std::shared_ptr<LocalizationModule>> GetLocalizationModules(const std::shared_ptr<Glocale>&) override
    {
        return modules;
    }
    std::string ToString() const override { return "ExtraModules"; }
    std::vector<std::shared_ptr<LocalizationModule>> modules;
};

struct ModuleManagerTest : Testing::ResourceRoot {
    std::shared_ptr<Glocale> fr = std::make_shared<Glocale>("fr");
    std::shared_ptr<Plugin::LocalizationTextBundleDotPropertiesParser> parser =
        std::make_shared<Plugin::LocalizationTextBundleDotPropertiesParser>();
    LocalizationModuleManager manager;

    // Builds one entry, wraps it in a new module named Menus and adds that to the current fr.
    // Modules pile up on the locale: two calls give two modules, and a failing entry stays until
    // fr is replaced.
    std::shared_ptr<LocalizationBundleEntry> Entry(Mode mode, const std::string& path,
                                                   const std::string& type = "String")
    {
        auto entry = std::make_shared<LocalizationBundleEntry>(mode, path, type);
        fr->AddLocalizationModule(std::make_shared<LocalizationModule>("Menus", std::vector{entry}));
        return entry;
    }
};

TEST_F(ModuleManagerTest, AnExternalTextNeedsTheParserOfItsExtensionAndTypeName)
{
    Write("Locales/fr/Menus.txt", "play=Jouer\n");
    // The file exists, so once a parser is registered the type name "Text" is what still makes the
    // load fail.
    const auto entry = Entry(Mode::External, "Assets/Texts/Resources/Locales/fr/Menus.txt", "Text");
    const std::string noParser =
        "No compatible parser for external localization bundle: 'Assets/Texts/Resources/Locales/fr/Menus.txt'";
    EXPECT_EQ(ErrorOf([&] { manager.LoadLocalizationModules(fr); }), noParser);
    manager.RegisterBundleParser<Plugin::TextKind>(parser);
    EXPECT_EQ(ErrorOf([&] { manager.LoadLocalizationModules(fr); }), noParser); // "Text" is not "String"

    // A second locale keeps the mismatched entry out of the way: fr would throw on it before
    // reaching a good one added later.
    const auto good = std::make_shared<Glocale>("fr-FR");
    good->AddLocalizationModule(std::make_shared<LocalizationModule>(
        "Menus", std::vector{std::make_shared<LocalizationBundleEntry>(
                     Mode::External, "Assets/Texts/Resources/Locales/fr/Menus.txt", "String")}));
    const auto bundles = manager.LoadLocalizationModules(good);
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0]->LocalizationsNonGeneric().at(0)->Key(), "play");
}

TEST_F(ModuleManagerTest, BadPathsAreClearErrorsQuotingThePath)
{
    // With the parser present, a bad external path can't be mistaken for a missing parser.
    manager.RegisterBundleParserNonGeneric(parser);
    struct Case {
        Mode mode;
        const char* path;
        const char* error;
    };
    // The second row has a Resources folder and an extension but nothing between them, so its
    // resource path comes out empty. Resources.d fails because the folder name has to match in
    // full, slashes included.
    const Case cases[] = {
        {Mode::External, "", "The path for bundle in module Menus is null or empty"},
        {Mode::External, "Assets/Resources/.txt", "The path for bundle in module Menus is null or empty"},
        {Mode::External, "Assets/Texts/Locales/fr/Menus.txt",
         "The bundle path 'Assets/Texts/Locales/fr/Menus.txt' has no \"/Resources/\" folder"},
        {Mode::External, "Assets/Resources/Locales/fr/Menus",
         "The bundle path 'Assets/Resources/Locales/fr/Menus' has no file extension"},
        {Mode::Standard, "Assets/Resources.d/Menus.asset",
         "The bundle path 'Assets/Resources.d/Menus.asset' has no \"/Resources/\" folder"},
        {Mode::Standard, "Assets/Resources/Locales/fr/Missing.asset",
         "The bundle with path Locales/fr/Missing was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each row needs a new locale, since the modules of earlier rows would throw first.
        fr = std::make_shared<Glocale>("fr");
        Entry(c.mode, c.path);
        EXPECT_EQ(ErrorOf([&] { manager.LoadLocalizationModules(fr); }), c.error);
    }
    // The extension text is removed wherever it occurs: Locales/fr.txt/Menus.txt loses .txt twice
    // and becomes Locales/fr/Menus.
    EXPECT_EQ(LocalizationBundleEntry(Mode::External, "Assets/Texts/Resources/Locales/fr.txt/Menus.txt", "String")
                  .LocalizationBundleResourcePath(),
              "Locales/fr/Menus");
}

TEST_F(ModuleManagerTest, StandardBundlesAreReadFromTheirAssets)
{
    Write("Flags/fr.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'><rect width='4' height='2' "
                          "fill='#0000ff'/></svg>");
    // Serves the entry path ending in Flags.asset: the part up to Resources and the extension are
    // dropped, leaving Locales/fr/Flags, which is found as this JSON file.
    Write("Locales/fr/Flags.json",
          R"({"type": "HLDN.Zezireduzoziz.Plugin.LocalizationSpriteBundle",
              "localizations": [{"key": "flag", "resource": "Flags/fr"}, {"key": "none", "resource": "Flags/none"}]})");
    Write(
        "Locales/fr/Texts.json",
        R"({"type": "HLDN.Zezireduzoziz.Plugin.LocalizationTextBundle", "localizations": [{"key": "play", "resource": "Jouer"}]})");
    Write("Locales/fr/Other.json", R"({"type": "HLDN.Zezireduzoziz.LocaleManager"})");
    Entry(Mode::Standard, "Assets/Resources/Locales/fr/Flags.asset");
    Entry(Mode::Standard, "Assets/Resources/Locales/fr/Texts.asset");
    const auto bundles = manager.LoadLocalizationModules(fr);
    ASSERT_EQ(bundles.size(), 2u);
    const auto sprites = std::dynamic_pointer_cast<Plugin::LocalizationSpriteBundle>(bundles[0]);
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->Name(), "Flags");
    ASSERT_EQ(sprites->Records().size(), 2u);
    ASSERT_NE(sprites->Records()[0]->Resource(), nullptr);
    EXPECT_EQ(sprites->Records()[0]->Resource()->width(), 4);
    // No file was written for Flags/none; its record is kept with a null resource and does not
    // fail the bundle.
    EXPECT_EQ(sprites->Records()[1]->Resource(), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(bundles[1]->LocalizationsNonGeneric().at(0)->ResourceNonGeneric()), "Jouer");
    // A settings asset of another class is not a bundle.
    fr = std::make_shared<Glocale>("fr");
    Entry(Mode::Standard, "Assets/Resources/Locales/fr/Other.asset");
    EXPECT_EQ(ErrorOf([&] { manager.LoadLocalizationModules(fr); }),
              "The bundle with path Locales/fr/Other was not found");
    // The JSON stops after a comma, so it can't be parsed. The caller sees the same error as for a
    // missing bundle, and the log entry tells the two apart.
    Write("Locales/fr/Broken.json", "{\"type\": \"HLDN.Zezireduzoziz.Plugin.LocalizationTextBundle\", ");
    fr = std::make_shared<Glocale>("fr");
    Entry(Mode::Standard, "Assets/Resources/Locales/fr/Broken.asset");
    EXPECT_EQ(ErrorOf([&] { manager.LoadLocalizationModules(fr); }),
              "The bundle with path Locales/fr/Broken was not found");
    EXPECT_TRUE(log.Contains("Resource Locales/fr/Broken is not a localization bundle asset"));
    Platform::Render::Texture::ClearCache();
}

TEST_F(ModuleManagerTest, EachEntryIsParsedOnceUntilItsLocaleIsUnloaded)
{
    manager.RegisterBundleParserNonGeneric(parser);
    Write("Locales/fr/Menus.txt", "play=Jouer\n");
    const auto entry = Entry(Mode::External, "Assets/Resources/Locales/fr/Menus.txt");
    const auto first = manager.LoadLocalizationModules(fr);
    // The changed text would show up if the second load read the file again; the equal pointer
    // proves the recorded bundle was used.
    Write("Locales/fr/Menus.txt", "play=Lancer\n");
    EXPECT_EQ(manager.LoadLocalizationModules(fr).at(0), first.at(0));
    // Unloading without an argument uses the first locale passed here, so the null UI locale does
    // not matter.
    manager.OnLocaleSet(fr, nullptr);
    manager.UnloadLocalizationModules(); // the stored current locale
    EXPECT_FALSE(manager.IsBundleRecorded(entry));
    const auto again = manager.LoadLocalizationModules(fr);
    // The old bundle is still held by first, so its address cannot be reused and a different
    // pointer means a new parse.
    EXPECT_NE(again.at(0), first.at(0));
    EXPECT_EQ(std::any_cast<std::string>(again.at(0)->LocalizationsNonGeneric().at(0)->ResourceNonGeneric()), "Lancer");
}

TEST_F(ModuleManagerTest, ProvidersAddModulesAfterTheLocaleOwnAndRegistrationsAreChecked)
{
    // Menus.txt is not written in this test: gathering modules opens no bundle.
    Entry(Mode::External, "Assets/Resources/Locales/fr/Menus.txt");
    const auto provider = std::make_shared<ExtraModules>();
    provider->modules.push_back(std::make_shared<LocalizationModule>("Extra"));
    manager.RegisterModuleProvider(provider);
    // Expected are Menus from the locale at index 0, then Extra from the provider at index 1.
    const auto modules = manager.ObtainLocalizationModules(fr);
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules[1]->name(), "Extra");

    EXPECT_EQ(ErrorOf([&] { manager.RegisterModuleProvider(provider); }),
              "The given module provider ExtraModules has already been registered");
    manager.UnregisterModuleProvider(provider);
    EXPECT_EQ(ErrorOf([&] { manager.UnregisterModuleProvider(provider); }),
              "The given module provider ExtraModules has not yet been registered");
    manager.RegisterBundleParserNonGeneric(parser);
    EXPECT_EQ(
        ErrorOf([&] { manager.RegisterBundleParserNonGeneric(parser); }),
        "The parser 'LocalizationTextBundleDotPropertiesParser' was already registered into the localization system");
    // The typed overload forwards to the non-generic one, so it also removes a parser that was
    // registered without its type.
    manager.UnregisterBundleParser<Plugin::TextKind>(parser);
    EXPECT_EQ(ErrorOf([&] { manager.UnregisterBundleParser<Plugin::TextKind>(parser); }),
              "The parser 'LocalizationTextBundleDotPropertiesParser' has not yet been registered into the "
              "localization system");
}

} // namespace
} // namespace HLDN::Zezireduzoziz
