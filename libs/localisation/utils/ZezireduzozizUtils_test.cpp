#include "libs/localisation/utils/ZezireduzozizUtils.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"
#include "libs/localisation/core/ILocalizationTypeManager.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/locales/Glocale.h"
#include "libs/localisation/utils/CultureInfoUtils.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Font.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace HLDN::Zezireduzoziz {
namespace {

using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;
using Platform::Core::Visibility;

// Every kind of member the bindable-member list must sort out.
class Board : public Platform::Engine::Component {
public:
    std::string m_Text;
    std::string name2 = "n";
    std::string title;
    int count = 0;
    std::string caption() const { return title; }
    std::string tag() const { return title; }
    std::string sortingLayerName() const { return title; }
    static void RegisterMembers()
    {
        TypeRegistry::RegisterField<Board>("m_Text", &Board::m_Text);
        TypeRegistry::RegisterField<Board>("name", &Board::name2);
        TypeRegistry::RegisterField<Board>("title", &Board::title);
        TypeRegistry::RegisterField<Board>("count", &Board::count);
        TypeRegistry::RegisterField<Board>("secret", &Board::secret, Visibility::Private);
        TypeRegistry::RegisterProperty<Board>("title", &Board::caption);
        TypeRegistry::RegisterProperty<Board>("caption", &Board::caption);
        TypeRegistry::RegisterProperty<Board>("tag", &Board::tag);
        TypeRegistry::RegisterProperty<Board>("sortingLayerName", &Board::sortingLayerName);
    }

private:
    std::shared_ptr<Platform::Render::Font> secret;
};
struct Plain {};
class Note : public ILocalizable {
public:
    std::vector<std::shared_ptr<LocalizedField>> LocalizedFields() const override { return {}; }
};

struct ZezireduzozizUtilsTest : ::testing::Test {
    Platform::Testing::TestLoop loop;
    // Registered once per process: the registry refuses a field of a name twice
    // when the suite runs again.
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            RegisterLocalizationTypes();
            TypeRegistry::Register<Board, Platform::Engine::Component>("Test.Utils.Board");
            TypeRegistry::Register<Plain>("Test.Utils.Plain");
            TypeRegistry::Register<Note, void, ILocalizable>("Test.Utils.Note");
            Board::RegisterMembers();
            return true;
        }();
        (void)registered;
    }
    static std::vector<std::string> Names(const ZezireduzozizUtils::Types& types)
    {
        std::vector<std::string> out;
        for (const TypeInfo* t : types) {
            out.push_back(t->Name());
        }
        return out;
    }
};

TEST_F(ZezireduzozizUtilsTest, TypeTests)
{
    const TypeInfo& localizable = ZezireduzozizUtils::LocalizableInterface();
    EXPECT_FALSE(ZezireduzozizUtils::Implements(localizable, localizable));
    EXPECT_TRUE(ZezireduzozizUtils::Implements(*TypeRegistry::Of<Note>(), localizable));
    EXPECT_TRUE(ZezireduzozizUtils::IsEnumerableLocalizable(TypeRegistry::ArrayOf(*TypeRegistry::Of<Note>())));
    EXPECT_FALSE(ZezireduzozizUtils::IsEnumerableLocalizable(TypeRegistry::ArrayOf(*TypeRegistry::Of<std::string>())));
    EXPECT_TRUE(ZezireduzozizUtils::IsLocalizable(*TypeRegistry::Of<std::string>()));
    EXPECT_FALSE(ZezireduzozizUtils::IsLocalizable(*TypeRegistry::Of<int>()));
    EXPECT_TRUE(ZezireduzozizUtils::IsLocalizableHodlerType(*TypeRegistry::Of<Note>()));
    EXPECT_FALSE(ZezireduzozizUtils::IsLocalizableHodlerType(*TypeRegistry::Of<Plain>()));
    EXPECT_TRUE(
        ZezireduzozizUtils::IsExcludedLocalizableComponentType(*TypeRegistry::Of<Platform::Ui::RectTransform>()));
    EXPECT_FALSE(ZezireduzozizUtils::IsExcludedLocalizableComponentType(*TypeRegistry::Of<Platform::Ui::Label>()));
    EXPECT_TRUE(ZezireduzozizUtils::Derives(*TypeRegistry::Of<Platform::Ui::Label>(),
                                            *TypeRegistry::Of<Platform::Engine::Component>()));
    // Plain fonts and outline fonts hold the same value type: the plain kind answers.
    EXPECT_EQ(ZezireduzozizUtils::GetLocalizationTypeOfValue(*TypeRegistry::Of<Platform::Render::Font>())->ShortName(),
              "Font");
}

TEST_F(ZezireduzozizUtilsTest, BindableMembersLeaveOutExcludedAndPrefixedNames)
{
    const auto& fields = ZezireduzozizUtils::GetLocalizableFields(*TypeRegistry::Of<Board>());
    EXPECT_EQ(fields, (std::vector<std::string>{"title", "secret", "caption"}));
    EXPECT_EQ(&fields, &ZezireduzozizUtils::GetLocalizableFields(*TypeRegistry::Of<Board>()));
    EXPECT_EQ(ZezireduzozizUtils::GetLocalizableFields(*TypeRegistry::Of<Platform::Ui::Label>()),
              (std::vector<std::string>{"text", "font"}));
    try {
        ZezireduzozizUtils::GetLocalizableFields(*TypeRegistry::Of<Plain>());
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The given type Plain is not of type Component nor ILocalizable");
    }

    auto object = Platform::Engine::GameObject::Create("Board");
    object->AddComponent<Platform::Ui::RectTransform>();
    auto label = object->AddComponent<Platform::Ui::Label>();
    auto board = object->AddComponent<Board>();
    const auto components = ZezireduzozizUtils::GetLocalizableComponents(*object);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0], label);
    EXPECT_EQ(components[1], board);
}

TEST_F(ZezireduzozizUtilsTest, DiscoveryListsAreSortedAndKept)
{
    EXPECT_EQ(Names(ZezireduzozizUtils::LocalizableManagerTypes()),
              (std::vector<std::string>{"LocalizationAudioClipManager", "LocalizationFontManager",
                                        "LocalizationOutlineFontManager", "LocalizationSpriteManager",
                                        "LocalizationTextManager"}));
    EXPECT_EQ(&ZezireduzozizUtils::LocalizableManagerTypes(), &ZezireduzozizUtils::LocalizableManagerTypes());
    EXPECT_EQ(Names(ZezireduzozizUtils::LocalizableTypes()),
              (std::vector<std::string>{"AudioClip", "Font", "OutlineFontAsset", "Sprite", "String"}));
    EXPECT_EQ(ZezireduzozizUtils::LocalizableBundleTypes().size(), 5u);
    EXPECT_EQ(Names(ZezireduzozizUtils::SupportedLocalizationBundleParserTypes()),
              (std::vector<std::string>{"LocalizationTextBundleDotPropertiesParser"}));
    const auto plugins = Names(ZezireduzozizUtils::LocalizablePluginTypes());
    EXPECT_EQ(plugins.size(), 5u);
    EXPECT_TRUE(std::is_sorted(plugins.begin(), plugins.end()));
    EXPECT_EQ(plugins.front(), "LocalizationAudioPluginMonoInstaller");

    const TypeInfo* text = ZezireduzozizUtils::GetLocalizationType("String");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ZezireduzozizUtils::GetLocalizationType("string"), nullptr);
    EXPECT_EQ(ZezireduzozizUtils::GetLocalizationManagerType(*text)->Name(), "LocalizationTextManager");
    EXPECT_EQ(ZezireduzozizUtils::GetLocalizationBundleType("String")->Name(), "LocalizationTextBundle");
    EXPECT_EQ(ZezireduzozizUtils::GetLocalizationBundleType("Nothing"), nullptr);
}

TEST_F(ZezireduzozizUtilsTest, InstancesAndExternalFormats)
{
    const auto first = ZezireduzozizUtils::InstantiateLocalizationTypeManagers();
    const auto second = ZezireduzozizUtils::InstantiateLocalizationTypeManagers();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[4]->LocalizationType().ShortName(), "String");
    EXPECT_EQ(ZezireduzozizUtils::InstantiateLocalizationBundleParsers().size(), 1u);

    const TypeInfo& text = *ZezireduzozizUtils::GetLocalizationType("String");
    EXPECT_EQ(ZezireduzozizUtils::GetSupportedExternalBundleFormats(text), (std::vector<std::string>{"DotProperties"}));
    EXPECT_TRUE(ZezireduzozizUtils::GetSupportedExternalBundleFormats(*ZezireduzozizUtils::GetLocalizationType("Font"))
                    .empty());
    EXPECT_EQ(ZezireduzozizUtils::GetSupportedExternalBundleType("DotProperties"), "TextAsset");
    Platform::Testing::LogCapture log;
    EXPECT_THROW(ZezireduzozizUtils::GetSupportedExternalBundleType("Yaml"), KeyNotFoundException);
    EXPECT_TRUE(log.Contains("External bundle format 'Yaml' is not supported"));
}

TEST_F(ZezireduzozizUtilsTest, CircularBaseLocales)
{
    auto a = std::make_shared<Glocale>("en");
    auto c = std::make_shared<Glocale>("fr");
    auto b = std::make_shared<Glocale>("fr-CA", "", c);
    EXPECT_TRUE(ZezireduzozizUtils::HasCircularDependencies(*a, a.get()));
    EXPECT_FALSE(ZezireduzozizUtils::HasCircularDependencies(*a, b.get()));
    c->SetBaseLocale(a);
    EXPECT_TRUE(ZezireduzozizUtils::HasCircularDependencies(*a, b.get()));
}

TEST(CultureInfoUtils, ListsFromTheCatalogue)
{
    const auto& names = CultureInfoUtils::AvailableSpecificCultureNames();
    const auto& displays = CultureInfoUtils::AvailableSpecificCultureDisplayNames();
    ASSERT_EQ(names.size(), displays.size());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const auto fr = std::find(names.begin(), names.end(), "fr-FR");
    ASSERT_NE(fr, names.end());
    EXPECT_EQ(displays[static_cast<std::size_t>(fr - names.begin())], "French (France)");
    const auto& neutral = CultureInfoUtils::AvailableNeutralCultureNames();
    EXPECT_NE(std::find(neutral.begin(), neutral.end(), "fr"), neutral.end());
    EXPECT_EQ(std::find(neutral.begin(), neutral.end(), "fr-FR"), neutral.end());
}

} // namespace
} // namespace HLDN::Zezireduzoziz
