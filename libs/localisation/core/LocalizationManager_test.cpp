/*
 * Checks LocalizationManager against real text resources and a small hierarchy of locales. The
 * fixture writes the files, links the locales and shares one text manager and one module manager,
 * which the tests hand to the managers they build. Announcing locales then shows what each policy
 * loads and unloads, in which order, and which value a lookup finds along the chain. Further tests
 * cover the deferred load, the reported error cases and the order in which type managers are
 * asked.
 */
#include "libs/localisation/core/LocalizationManager.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/core/LocalizationModule.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioClipManager.h"
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"
#include "libs/localisation/plugin/text/LocalizationTextManager.h"
#include "libs/localisation/testing/ResourceRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {
namespace {

using Plugin::TextKind;

// A second kind whose manager holds some of the text kind's keys too.
struct NumberKind {
    using Value = int;
    static constexpr std::string_view ShortName = "Number";
    static constexpr std::string_view FullName = "Test.Number";
};

class NumberManager : public Plugin::LocalizationTypeManager<NumberKind> {
public:
    // Numbers have no bundle class of their own here, so the common bundle base is returned.
    const Platform::Core::TypeInfo& LocalizationBundleType() const override
    {
        return *Platform::Core::TypeRegistry::Of<LocalizationBundle>();
    }
    void Hold(const std::shared_ptr<Glocale>& locale, const std::string& key, int value)
    {
        // Puts the record straight into the locale's repository, without a module or bundle, so
        // number keys exist regardless of what the tested manager loads.
        ObtainRepository(locale)->Add(std::make_shared<NumberRecord>(key, value));
    }

private:
    struct NumberRecord : Localization<NumberKind> {
        NumberRecord(std::string k, int v) : Localization(std::move(k)), value(v) {}
        int Resource() const override { return value; }
        int value;
    };
};

// Locales whose one module holds one external text bundle each, written as real
// resource files: child -> base -> root, and other -> root.
struct LocalizationManagerTest : Testing::ResourceRoot {
    std::shared_ptr<Glocale> root, base, child, other;
    std::shared_ptr<LocaleSettings> settings;
    std::shared_ptr<Plugin::LocalizationTextManager> texts = std::make_shared<Plugin::LocalizationTextManager>();
    std::shared_ptr<LocalizationModuleManager> modules;

    std::shared_ptr<Glocale> Locale(const std::string& name, std::shared_ptr<Glocale> baseLocale,
                                    const std::string& content)
    {
        // The base locale is passed to the constructor, so SetUp has to create each base before
        // the locales that build on it.
        auto locale = std::make_shared<Glocale>(name, "", std::move(baseLocale));
        Write("Locales/" + name + "/Texts.txt", content);
        // The entry's path reduces to the resource path "Locales/fr/Texts" for the locale "fr",
        // which matches the file written above.
        auto entry = std::make_shared<LocalizationBundleEntry>(LocalizationBundleMode::External,
                                                               "Assets/Texts/Resources/Locales/" + name + "/Texts.txt",
                                                               "String", "DotProperties");
        locale->AddLocalizationModule(std::make_shared<LocalizationModule>(name + "Module", std::vector{entry}));
        return locale;
    }

    void SetUp() override
    {
        ResourceRoot::SetUp();
        // The key "shared" has different values in root and child, so a lookup shows which locale
        // answered; the "-only" keys each mark a single locale.
        root = Locale("fr", nullptr, "root-only=racine\nshared=de la racine\n");
        base = Locale("fr-FR", root, "base-only=base\n");
        child = Locale("fr-CA", base, "shared=de l'enfant\n");
        other = Locale("en", root, "other-only=other\n");
        settings = std::make_shared<LocaleSettings>(child, child, std::vector{root, base, child, other});
        modules = std::make_shared<LocalizationModuleManager>(
            std::vector<std::shared_ptr<ILocalizationModuleProvider>>{},
            std::vector<std::shared_ptr<ILocalizationBundleParser>>{
                std::make_shared<Plugin::LocalizationTextBundleDotPropertiesParser>()});
    }

    std::unique_ptr<LocalizationManager> Manager(LocaleManagementPolicy policy)
    {
        // The policy must be set before construction, because the constructor copies it.
        settings->SetLocaleManagementPolicy(policy);
        auto manager = std::make_unique<LocalizationManager>(
            modules, settings, std::vector<std::shared_ptr<ILocalizationTypeManager>>{texts});
        // Run before any announcement, so it loads nothing itself and each later OnLocaleSet loads
        // at once.
        manager->Initialize();
        return manager;
    }

    static std::vector<std::string> Loaded(const LocalizationManager& manager)
    {
        // Names come out in load order, so the comparisons check the sequence as well as the set.
        std::vector<std::string> names;
        for (const auto& l : manager.LoadedLocales()) {
            names.push_back(l->CultureName());
        }
        return names;
    }
};

TEST_F(LocalizationManagerTest, AutoCascadeUnloadsWhatTheNewChainDoesNotNeed)
{
    auto manager = Manager(LocaleManagementPolicy::AutoCascade);
    manager->OnLocaleSet(child, child);
    EXPECT_EQ(Loaded(*manager), (std::vector<std::string>{"fr-CA", "fr-FR", "fr"}));
    EXPECT_EQ(manager->Get<TextKind>("shared"), "de l'enfant");
    EXPECT_EQ(manager->Get<TextKind>("root-only"), "racine");

    // The new chain is en, fr. Of the loaded fr-CA, fr-FR and fr the first two are dropped, fr
    // stays in place and en is appended.
    manager->OnLocaleSet(child, other);
    EXPECT_EQ(Loaded(*manager), (std::vector<std::string>{"fr", "en"}));
    EXPECT_EQ(manager->Get<TextKind>("other-only"), "other");
    // "en" has no such key, so the lookup without a locale goes on to its base and finds the
    // root's value.
    EXPECT_EQ(manager->Get<TextKind>("shared"), "de la racine");
    // Asked of the unloaded locale itself, this shows that its content was removed, not merely
    // taken off the list.
    EXPECT_FALSE(manager->ContainsKey("base-only", base));
}

TEST_F(LocalizationManagerTest, ManualCascadeNeverUnloadsAndManualLoadsTheUILocaleOnly)
{
    auto cascade = Manager(LocaleManagementPolicy::ManualCascade);
    cascade->OnLocaleSet(child, child);
    // Only en is new here, since fr is already loaded; the third announcement finds its whole
    // chain present and adds nothing.
    cascade->OnLocaleSet(child, other);
    cascade->OnLocaleSet(child, child);
    EXPECT_EQ(Loaded(*cascade), (std::vector<std::string>{"fr-CA", "fr-FR", "fr", "en"}));

    // Fresh managers replace the fixture's shared ones, so that content loaded by the cascade
    // above cannot satisfy the Manual lookups below.
    texts = std::make_shared<Plugin::LocalizationTextManager>();
    modules = std::make_shared<LocalizationModuleManager>(
        std::vector<std::shared_ptr<ILocalizationModuleProvider>>{},
        std::vector<std::shared_ptr<ILocalizationBundleParser>>{
            std::make_shared<Plugin::LocalizationTextBundleDotPropertiesParser>()});
    auto manual = Manager(LocaleManagementPolicy::Manual);
    manual->OnLocaleSet(child, base);
    manual->OnLocaleSet(child, child);
    EXPECT_EQ(Loaded(*manual), (std::vector<std::string>{"fr-FR", "fr-CA"}));
    // Only what the earlier UI locale loaded is found along the chain.
    EXPECT_TRUE(manual->ContainsKey("base-only", child));
    // The root is in the chain of fr-CA but was never a UI locale, so Manual has not loaded it.
    EXPECT_FALSE(manual->ContainsKey("root-only", child));
}

TEST_F(LocalizationManagerTest, ALocaleAnnouncedBeforeInitializeIsLoadedByIt)
{
    settings->SetLocaleManagementPolicy(LocaleManagementPolicy::ManualCascade);
    // Built directly because the fixture's Manager() would already call Initialize.
    LocalizationManager manager(modules, settings, {texts});
    // The locale manager tells its handlers at registration, before the container
    // initialises anything.
    LocaleManager locales(settings, {std::shared_ptr<ILocaleHandler>(&manager, [](ILocaleHandler*) {})});
    EXPECT_TRUE(manager.Initialized());
    EXPECT_TRUE(manager.LoadedLocales().empty());
    manager.Initialize();
    EXPECT_EQ(Loaded(manager), (std::vector<std::string>{"fr-CA", "fr-FR", "fr"}));
    // A repeated call must leave the three loaded locales as they are.
    manager.Initialize();
    EXPECT_EQ(manager.LoadedLocales().size(), 3u);
    // From now on every announcement loads.
    locales.SetLocaleUI(other);
    EXPECT_TRUE(manager.IsLocaleLoaded(other));
    // The type managers receive the announcement too, after the load.
    EXPECT_EQ(texts->LocaleUI(), other);
}

TEST_F(LocalizationManagerTest, RegistrationsAndUnsupportedKindsAreReportedNotThrown)
{
    auto manager = Manager(LocaleManagementPolicy::ManualCascade);
    manager->OnLocaleSet(child, child);
    // A manager registered after an announcement is told it at once.
    auto clips = std::make_shared<Plugin::LocalizationAudioClipManager>();
    manager->RegisterLocalizationManager<Plugin::AudioClipKind>(clips);
    EXPECT_EQ(clips->LocaleUI(), child);
    // Refused because a text manager is already registered; the next checks see the first one
    // still in place and two kinds in total, text and audio clip.
    manager->RegisterLocalizationManagerNonGeneric(std::make_shared<Plugin::LocalizationTextManager>());
    EXPECT_TRUE(log.Contains("The localization type String was already registered by manager LocalizationTextManager"));
    EXPECT_EQ(manager->GetLocalizationManager<TextKind>(), texts);
    EXPECT_EQ(manager->SupportedLocalizationTypes().size(), 2u);

    // Without type managers, typed lookups give an empty value or list and a log line instead of
    // an exception.
    LocalizationManager bare(modules, settings);
    EXPECT_EQ(bare.Get<TextKind>("shared", child), "");
    EXPECT_TRUE(log.Contains("String localization is not supported"));
    EXPECT_TRUE(bare.GetKeys<TextKind>(child).empty());
    bare.LoadLocalizations(child);
    EXPECT_TRUE(log.Contains("The localization type 'String' is not supported, consider registering the corresponding "
                             "localization type manager"));
    // The text bundle was rejected, yet the locale is recorded as loaded.
    EXPECT_TRUE(bare.IsLocaleLoaded(child));
    bare.UnloadLocalizations(other);
    EXPECT_TRUE(log.Contains("Impossible to unload locale 'en' because it is not loaded"));
}

TEST_F(LocalizationManagerTest, UntypedLookupsAskTheManagersInRegistrationOrder)
{
    auto manager = Manager(LocaleManagementPolicy::ManualCascade);
    manager->OnLocaleSet(child, child);
    const auto numbers = std::make_shared<NumberManager>();
    // This key also exists as a text in the root locale, so the untyped lookup has to choose
    // between two managers, while "number-only" can come only from the second.
    numbers->Hold(root, "root-only", 1);
    numbers->Hold(root, "number-only", 2);
    manager->RegisterLocalizationManagerNonGeneric(numbers);
    // The text manager was registered first and wins; asking for NumberKind explicitly below gives
    // 1 instead.
    EXPECT_EQ(std::any_cast<std::string>(manager->GetObject("root-only", child)), "racine");
    EXPECT_EQ(std::any_cast<int>(manager->GetObject("number-only", child)), 2);
    EXPECT_EQ(manager->Get<NumberKind>("root-only", child), 1);
    EXPECT_EQ(std::any_cast<std::string>(manager->GetObject(LocalizationTypeInfo::Of<TextKind>(), "shared", child)),
              "de l'enfant");
    EXPECT_FALSE(manager->GetObject("nowhere", child).has_value());
    EXPECT_TRUE(log.Contains("Key nowhere not found in locale fr-CA"));
    // The typed lookup of a missing key throws, unlike the untyped one above, which returns an
    // empty value and logs.
    EXPECT_THROW(manager->Get<TextKind>("nowhere"), ArgumentException);
    // Each manager's keys of the UI locale, in registration order.
    numbers->Hold(child, "child-number", 3);
    // Listing keys does not follow the chain: "root-only" is missing although the lookups for
    // child found it.
    EXPECT_EQ(manager->GetKeys(child), (std::vector<std::string>{"shared", "child-number"}));
}

} // namespace
} // namespace HLDN::Zezireduzoziz
