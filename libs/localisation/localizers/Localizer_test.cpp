/*
 * Exercises localizers through a real container, locale manager and audio system, on text and
 * sound files written anew for each test. The fixture installs en and fr with en current but
 * leaves the container uninitialised. A test calls Start itself, and so decides whether its
 * objects register before or after initialisation. It then switches the locale or forces a pass
 * and compares label texts, clip paths or log lines.
 */
#include "libs/localisation/localizers/Localizer.h"

#include "libs/localisation/TypeNames.h"
#include "libs/localisation/core/LocalizationModule.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/fields/LocalizedField.h"
#include "libs/localisation/installers/ZezireduzozizScriptableInstaller.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/localisation/localizers/AudioSourceClipLocalizer.h"
#include "libs/localisation/localizers/LocalizerManager.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioPluginScriptableInstaller.h"
#include "libs/localisation/plugin/text/LocalizationTextPluginScriptableInstaller.h"
#include "libs/localisation/testing/ResourceRoot.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace HLDN::Zezireduzoziz {
namespace {

using Platform::Core::TypeRegistry;
using Platform::Engine::GameObject;
using Platform::Engine::ScriptableObject;
using Platform::Ui::Label;

// An application object with a localised text member, registered before the
// manager is initialised.
class Banner : public ILocalizable {
public:
    std::string headline;
    std::vector<std::shared_ptr<LocalizedField>> LocalizedFields() const override { return fields; }
    // The first string must match the member name registered in SetUp; the second is a key that
    // both locales define.
    std::vector<std::shared_ptr<LocalizedField>> fields{std::make_shared<LocalizedField>("headline", "title")};
};

// Builds a mono 16-bit PCM file in memory, holding a sine wave. Two seconds give 22050 * 2 = 44100
// frames, hence 88200 bytes of samples and, with the 44 header bytes, 88244 in all.
std::string Wav(double seconds)
{
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::string out;
    // Writes the low byte first, as RIFF demands: put(22050, 4), which is 0x5622, gives the bytes
    // 22 56 00 00.
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    out += "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then 2 per frame.
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    // Format 1 is uncompressed PCM and the next 1 is the channel count. With one channel of 16
    // bits a frame takes 2 bytes, from which the byte rate of 44100 and the block size of 2
    // follow.
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Goes through int16_t because converting a negative double straight to an unsigned type
        // is undefined. A sample of -6000 becomes 59536, or 0xE890, and is stored as 90 E8.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(6000.0 * std::sin(i * 0.1))), 2);
    }
    return out;
}

// English and French, each with a text bundle and a sound bundle, installed through
// the settings-asset installer with the text and sound plug-ins.
struct LocalizerTest : Testing::ResourceRoot {
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Glocale> en, fr;
    std::shared_ptr<Platform::Di::DiContainer> container = std::make_shared<Platform::Di::DiContainer>();
    std::shared_ptr<LocaleManager> locales;

    std::shared_ptr<Glocale> Locale(const std::string& name, const std::string& texts)
    {
        auto locale = std::make_shared<Glocale>(name);
        Write("Locales/" + name + "/Texts.txt", texts);
        Write("Sounds/" + name + "/Hello.wav", Wav(2.0));
        // The resource is named without its extension, although the file written above ends in
        // .wav. The clip test compares against this same form, such as "Sounds/fr/Hello".
        Write("Locales/" + name + "/Sounds.json",
              R"({"type": "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipBundle", "localizations": [)"
              R"({"key": "hello", "resource": "Sounds/)" +
                  name + R"(/Hello"}]})");
        // One entry is External and the other Standard, so every test that loads a locale covers
        // both bundle modes.
        std::vector<std::shared_ptr<LocalizationBundleEntry>> entries{
            std::make_shared<LocalizationBundleEntry>(LocalizationBundleMode::External,
                                                      "Assets/Resources/Locales/" + name + "/Texts.txt", "String"),
            std::make_shared<LocalizationBundleEntry>(
                LocalizationBundleMode::Standard, "Assets/Resources/Locales/" + name + "/Sounds.json", "AudioClip")};
        locale->AddLocalizationModule(std::make_shared<LocalizationModule>(name, entries));
        return locale;
    }

    void SetUp() override
    {
        ResourceRoot::SetUp();
        // SetUp runs for each test, but the static initialiser runs once per process, so Banner is
        // registered a single time. The registered field name ties the text "headline" to the
        // member.
        static const bool registered = [] {
            RegisterLocalizationTypes();
            TypeRegistry::Register<Banner, void, ILocalizable>("Test.Localizers.Banner");
            TypeRegistry::RegisterField<Banner>("headline", &Banner::headline);
            return true;
        }();
        (void)registered;
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        en = Locale("en", "title=Hello\nother=World\n");
        fr = Locale("fr", "title=Bonjour\nother=Monde\n");
        auto installer = ScriptableObject::Create<ZezireduzozizScriptableInstaller>("Localisation");
        // Both start-up locales are en, so a later switch to fr is a real change and sets off a
        // pass.
        installer->SetSettings(std::make_shared<LocaleSettings>(en, en, std::vector{en, fr}));
        installer->SetPlugins({ScriptableObject::Create<Plugin::LocalizationTextPluginScriptableInstaller>("Texts"),
                               ScriptableObject::Create<Plugin::LocalizationAudioPluginScriptableInstaller>("Sounds")});
        installer->Install(*container);
    }
    void TearDown() override
    {
        // The container goes while the audio system is still running. Each test writes its sounds
        // under the same names, so the clip cache is emptied as well.
        container->Dispose();
        Platform::Audio::AudioSystem::Shutdown();
        Platform::Audio::AudioClip::ClearCache();
        ResourceRoot::TearDown();
    }
    void Start()
    {
        container->Initialize();
        // The locales pointer stays null until a test has called Start.
        locales = container->Resolve<LocaleManager>();
    }

    // A label localised by key on its own object.
    std::pair<std::shared_ptr<Label>, std::shared_ptr<Localizer>> Labelled(const std::string& key)
    {
        // The key becomes part of the object's name, which lets a test recognise the object in a
        // log line.
        auto object = GameObject::Create("Label " + key);
        auto label = object->AddComponent<Label>();
        auto localizer = object->AddComponent<Localizer>();
        // Bound before injection, because injecting registers the localizer and, once the
        // container is initialised, runs its first pass at once.
        localizer->AddField(label, "text", key);
        container->Inject(*localizer);
        return {label, localizer};
    }
};

TEST_F(LocalizerTest, AUILocaleChangeReachesEnabledLocalizersOnly)
{
    Start();
    auto [first, firstLocalizer] = Labelled("title");
    auto [second, secondLocalizer] = Labelled("other");
    EXPECT_EQ(first->text(), "Hello");
    EXPECT_EQ(firstLocalizer->Locale(), en);

    secondLocalizer->SetEnabled(false);
    locales->SetLocaleUI(fr);
    EXPECT_EQ(first->text(), "Bonjour");
    EXPECT_EQ(firstLocalizer->Locale(), fr);
    EXPECT_EQ(second->text(), "World") << "a disabled localizer keeps its values";
    // Enabling registers the localizer again. It still holds en while the UI locale is fr, so the
    // pass is not skipped.
    secondLocalizer->SetEnabled(true);
    EXPECT_EQ(second->text(), "Monde");

    // The content locale alone changes nothing.
    first->SetText("untouched");
    locales->SetLocale(fr);
    EXPECT_EQ(first->text(), "untouched");
}

TEST_F(LocalizerTest, AStoredLocaleIsKeptUnlessForced)
{
    Start();
    auto object = GameObject::Create("Stored");
    auto label = object->AddComponent<Label>();
    label->SetText("as stored");
    auto localizer = object->AddComponent<Localizer>();
    // Equal to the current UI locale, so the unforced pass at registration returns early and
    // leaves the stored text alone.
    localizer->SetLocale(en);
    localizer->AddField(label, "text", "title");
    container->Inject(*localizer);
    EXPECT_EQ(label->text(), "as stored");
    localizer->Localize(en, *container->Resolve<LocalizationManager>(), true);
    EXPECT_EQ(label->text(), "Hello");
}

TEST_F(LocalizerTest, RegisteredBeforeInitialisationTheyGetTheirFirstPassThen)
{
    // Injected before Start, so the manager only notes that a pass is due; both texts are
    // therefore still empty below.
    auto [label, localizer] = Labelled("title");
    const auto banner = std::make_shared<Banner>();
    container->Resolve<LocalizerManager>()->Register(std::static_pointer_cast<ILocalizable>(banner));
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(banner->headline, "");
    Start();
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(banner->headline, "Hello");
    locales->SetLocaleUI(fr);
    EXPECT_EQ(banner->headline, "Bonjour");
}

TEST_F(LocalizerTest, AMissingKeyStopsItsOwnLocalizerOnly)
{
    Start();
    // Created first, so it also comes first in the manager's list: the second label can turn
    // French only if the loop goes on after the failure.
    auto [broken, brokenLocalizer] = Labelled("no-such-key");
    auto [fine, fineLocalizer] = Labelled("title");
    // Opened after both labels exist, so the failure at registration is not captured and the lines
    // checked below come from the switch to fr.
    Platform::Testing::LogCapture log;
    locales->SetLocaleUI(fr);
    EXPECT_EQ(fine->text(), "Bonjour");
    EXPECT_TRUE(log.Contains("no-such-key"));
    EXPECT_TRUE(log.Contains("Label no-such-key"));
    EXPECT_EQ(brokenLocalizer->Locale(), fr) << "the failed pass already names the new locale";
}

TEST_F(LocalizerTest, FieldsOfOtherObjectsAreRefusedAndRemovalIsByComponentAndName)
{
    Start();
    auto [label, localizer] = Labelled("title");
    auto elsewhere = GameObject::Create("Elsewhere")->AddComponent<Label>();
    Platform::Testing::LogCapture log;
    localizer->AddField(elsewhere, "text", "other");
    EXPECT_EQ(localizer->LocalizedFields().size(), 1u);
    EXPECT_TRUE(log.Contains(
        "The component Label is not contained by the same game object Label title as Localizable component"));
    // The component matches but no binding has this member name, so nothing is removed.
    localizer->RemoveField(label, "font");
    EXPECT_EQ(localizer->LocalizedFields().size(), 1u);
    localizer->RemoveField(label, "text");
    EXPECT_TRUE(localizer->LocalizedFields().empty());
}

TEST_F(LocalizerTest, APlayingLocalisedClipPlaysTheNewOne)
{
    Start();
    const auto make = [&](const std::string& name) {
        auto object = GameObject::Create(name);
        // Added ahead of the localizer, which collects its callback receivers in Awake.
        object->AddComponent<AudioSourceClipLocalizer>();
        auto source = object->AddComponent<Platform::Audio::AudioSource>();
        auto localizer = object->AddComponent<Localizer>();
        localizer->AddField(source, "clip", "hello");
        container->Inject(*localizer);
        return source;
    };
    auto playing = make("Playing");
    auto stopped = make("Stopped");
    ASSERT_NE(playing->Clip(), nullptr);
    EXPECT_EQ(playing->Clip()->resourcePath(), "Sounds/en/Hello");
    ASSERT_TRUE(playing->Play());

    // For the playing source the flag noted before the pass is true, so the French clip is
    // started. The other source was never played, so its clip changes in silence.
    locales->SetLocaleUI(fr);
    EXPECT_EQ(playing->Clip()->resourcePath(), "Sounds/fr/Hello");
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_EQ(stopped->Clip()->resourcePath(), "Sounds/fr/Hello");
    EXPECT_FALSE(stopped->IsPlaying());
}

} // namespace
} // namespace HLDN::Zezireduzoziz
