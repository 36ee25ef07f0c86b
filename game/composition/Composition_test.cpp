/*
 * Tests the composition end to end on a temporary data folder: legacy preferences text goes in,
 * AppStart installs and starts a real app container, and the tests read the files, logs and static
 * state that it leaves. The Composition fixture points the data folder at the test's own folder
 * and resets the statics, because settings, hooks and the current host layer outlive a container.
 * AppStart ends its container in its destructor, so a test that checks what the end leaves puts it
 * in an inner block. FamilyShell and ProfileSessionManagerStub play the hosts. The layer choice
 * itself is pure and is tested without the fixture.
 */
#include "game/composition/AppContextScriptableInstaller.h"
#include "game/composition/ClearGameDataCommand.h"
#include "game/composition/ClearGameDataCommandScriptableObject.h"
#include "game/composition/DefaultServiceLayer.h"
#include "game/composition/LegacyPlayerPrefs.h"
#include "game/composition/MirabonAccountServiceLayer.h"
#include "game/composition/ParentZoneModeComponent.h"
#include "game/composition/PlayerPrefToFileMigrator.h"
#include "game/composition/ProfileContextInstaller.h"
#include "game/composition/QuilletFamilyServiceLayer.h"
#include "game/composition/ServiceLayerModeComponent.h"
#include "game/composition/StorageUtility.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/social/Facebook.h"
#include "game/foundation/text/LanguageUtility.h"
#include "game/foundation/text/TextManager.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/worldmap/BT_Level.h"

#include "libs/analytics/DebugLogAnalytics.h"
#include "libs/appservices/commands/DebugLogCommandScriptableObject.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/DataStorageManager.h"

#include "platform/async/TaskLoop.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/io/Files.h"
#include "platform/io/TestFolder.h"
#include "platform/os/Browser.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/session/ProfileSessionManagerStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <tuple>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace Mirabon::Zovudedu::App;
using namespace Mirabon::Zovudedu::App::Storage;
using Mirabon::AccountServices::Storage::DataStorageManager;
using Mirabon::Zovudedu::Scenes::AppStatusManager;
using Mirabon::Zovudedu::Scenes::ProfileContext;
using Mirabon::Zovudedu::Scenes::ServiceLayer;
using Platform::Io::Files;
using Language = AppStatusManager::Language;
using Selection = AppContextScriptableInstaller::ServiceLayerSelection;

// A file that does not exist gives a visible text instead of an error, so a failed comparison
// shows the cause; an existing empty file gives "" and stays distinct from it.
std::string Read(const fs::path& file)
{
    return Files::ReadText(file).value_or("(missing)");
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One entry of the legacy preferences' text, its key and value escaped.
std::string Entry(const std::string& key, const std::string& value, const char* type = "System.String")
{
    // The value is formatted as a string, which escapes it, and then the type after the last
    // separator is replaced. Entry("MusicVol", "75", "System.Int32") goes from "MusicVol : 75 :
    // System.String" to "MusicVol : 75 : System.Int32".
    const std::string text = LegacyPlayerPrefs::Format({{key, value}});
    return text.substr(0, text.rfind(" : ")) + " : " + type;
}

// One level in the legacy JSON's spelling; the migrated files spell the same fields "id" and
// "isWon". The id is not escaped, so it must not contain quotes or backslashes.
std::string Level(const std::string& id, bool won)
{
    return std::string(R"({"ID": ")") + id + R"(", "Won": )" + (won ? "true" : "false") + "}";
}

// The legacy record of one slot: a status with coins and a chapter of levels.
std::string Slot(int slot, const std::string& name, int coins, const std::vector<std::string>& levels,
                 const std::string& difficulty = "Normal")
{
    std::string list;
    for (const auto& level : levels) {
        list += (list.empty() ? "" : ", ") + level;
    }
    // The slot number is part of the first two keys but not of the chapter's: slot 5 named Zoe
    // gives Slot5, PlayerStatus_Zoe_5 and Players/Zoe/Chapter1. Two slots of one name therefore
    // share their chapter.
    const std::string n = std::to_string(slot);
    return Entry("Slot" + n, name) + " ; " +
           Entry("PlayerStatus_" + name + "_" + n,
                 R"({"m_NbCoins": )" + std::to_string(coins) + R"(, "m_ChoiceDifficulty": ")" + difficulty + "\"}") +
           " ; " + Entry("Players/" + name + "/Chapter1", R"({"LevelsStatus": [)" + list + "]}");
}

// Gives each test its own data folder and fresh static state. Files are found through
// Platform::Io::DataFolder, so code under test needs no path from the test.
class Composition : public Platform::Io::Testing::TestFolder {
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        // Set before anything asks StorageUtility for a path, so that no test touches the real
        // data folder.
        Platform::Io::DataFolder::SetPath(Folder());
        HLDN::Persistence::RegisterPersistenceTypes();
        Mirabon::Zovudedu::Core::Progression::RegisterProgressionTypes();
        AppStatusManager::ResetForTesting();
        Mirabon::Zovudedu::Audio::AudioManager::ResetForTesting();
    }
    void TearDown() override
    {
        // Pending tasks are cancelled first, before the state and the folder that they might use
        // go away.
        Platform::Async::TaskLoop::Instance().CancelAll();
        AppStatusManager::ResetForTesting();
        Platform::Io::DataFolder::Reset();
        TestFolder::TearDown();
    }

    // The temporary stream closes at the end of the statement, so the file is complete when the
    // migration reads it. It lies in the folder's root, whereas the migrated files go to "data".
    void WritePrefs(const std::string& text) { std::ofstream(Folder() / "PlayerPrefs.txt") << text; }
    fs::path ProfileFile(const std::string& id) const { return StorageUtility::GetProfileSavePath(id); }

    // Looks for the part in logs of every type; a test that cares about the type uses CountLogs as
    // well.
    bool Logged(const std::string& part) const
    {
        for (const auto& [type, text] : m_Logs) {
            if (Contains(text, part)) {
                return true;
            }
        }
        return false;
    }
};

// The app container of one start of the game on the test's data folder.
struct AppStart {
    explicit AppStart(const std::function<void(AppContextScriptableInstaller&)>& fill = {},
                      std::vector<std::shared_ptr<Platform::Di::DiContainer>> parents = {})
        : container(std::make_shared<Platform::Di::DiContainer>(std::move(parents)))
    {
        // The state is static, so a second start in one test would otherwise inherit it. Reset
        // here, a Loaded seen afterwards is the work of this start.
        AppStatusManager::m_LoadingState = AppStatusManager::LoadingState::Unloaded;
        installer = Platform::Engine::ScriptableObject::Create<AppContextScriptableInstaller>("", fill);
        // Install makes the bindings and Initialize runs the start hooks, so the static settings
        // and the host layer are ready once the constructor returns.
        container->Install(*installer);
        container->Initialize();
    }
    // Runs the end hooks, among them the data-storage manager's, which writes app.json.
    ~AppStart() { container->Dispose(); }
    // Declared before the container and so destroyed after it: the container's maker for the
    // data-storage manager points into the installer.
    std::shared_ptr<AppContextScriptableInstaller> installer;
    std::shared_ptr<Platform::Di::DiContainer> container;
};

TEST(ServiceLayerChoice, TheFirstSelectionListingTheSceneWinsThenTheFamilyManagerThenTheSetting)
{
    // Both selections list ScTower but name different layers, so their order in the vector decides
    // the result for that scene.
    const Selection world{{HLDN::SceneField("ScWorldMap"), HLDN::SceneField("ScTower")}, ServiceLayer::Mirabon};
    const Selection tower{{HLDN::SceneField("ScTower")}, ServiceLayer::Default};
    struct Case {
        ServiceLayer configured;
        bool family;
        std::vector<Selection> selections;
        const char* scene;
        ServiceLayer expected;
    };
    // Rows five and six hold the same two selections in opposite order and give Mirabon and
    // Default. In the last row "sctower" does not match ScTower, since letter case counts, and the
    // configured layer remains.
    const Case cases[] = {
        {ServiceLayer::Default, true, {}, "ScTower", ServiceLayer::Quillet},
        {ServiceLayer::Default, false, {}, "ScTower", ServiceLayer::Default},
        {ServiceLayer::Mirabon, false, {tower}, "ScWorldMap", ServiceLayer::Mirabon},
        {ServiceLayer::Quillet, true, {tower}, "ScTower", ServiceLayer::Default},
        {ServiceLayer::Default, true, {world, tower}, "ScTower", ServiceLayer::Mirabon},
        {ServiceLayer::Default, true, {tower, world}, "ScTower", ServiceLayer::Default},
        {ServiceLayer::Default, false, {world}, "sctower", ServiceLayer::Default},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppContextScriptableInstaller::ChooseServiceLayer(c.configured, c.family, c.selections, c.scene),
                  c.expected)
            << c.scene << " family " << c.family;
    }
    // The three letters must stand together: "ZovDEV" is a development id, "d-e-v" is not.
    for (const auto& [id, dev] : std::vector<std::pair<std::string, bool>>{{"zovudedu-dev", true},
                                                                           {"ZovDEV", true},
                                                                           {"DeV", true},
                                                                           {"zovudedu", false},
                                                                           {"d-e-v", false},
                                                                           {"", false}}) {
        EXPECT_EQ(AppContextScriptableInstaller::IsDevProductId(id), dev) << id;
    }
}

TEST_F(Composition, AHostLayerThatCannotBeInstalledIsLoggedAndTheGameRunsOffline)
{
    // Each row pairs a configured layer with a part of the error it must log; null means that the
    // layer installs without an error. The fixture's world has no family manager and the container
    // no profile sessions, so both host layers fail.
    const std::pair<ServiceLayer, const char*> cases[] = {
        {static_cast<ServiceLayer>(7), "serviceLayer 7 is out of range"},
        {ServiceLayer::Quillet, "its manager is not loaded"},
        {ServiceLayer::Mirabon, "no profile session manager is bound"},
        {ServiceLayer::Default, nullptr},
    };
    for (const auto& [layer, message] : cases) {
        // The logs gather over the whole test, so they are cleared for the count below to cover
        // this row alone.
        m_Logs.clear();
        {
            AppStart app([&](AppContextScriptableInstaller& i) { i.serviceLayer = layer; });
            // The field follows the fallback, so it reads Default for all four rows.
            EXPECT_EQ(app.installer->serviceLayer, ServiceLayer::Default);
            ASSERT_TRUE(AppContextLayerHelper::API());
            EXPECT_EQ(AppContextLayerHelper::API(),
                      app.container->Resolve<Mirabon::Zovudedu::Scenes::IAppContextServiceLayer>());
            EXPECT_EQ(AppContextLayerHelper::API()->Type(), ServiceLayer::Default);
            EXPECT_EQ(AppStatusManager::m_LoadingState, AppStatusManager::LoadingState::Loaded);
            EXPECT_EQ(message != nullptr, CountLogs(Platform::Core::LogType::Error) == 1);
            if (message != nullptr) {
                EXPECT_TRUE(Logged(message)) << message;
            }
        }
        EXPECT_FALSE(AppContextLayerHelper::API()) << "none once the container ended";
    }
}

TEST_F(Composition, TheStartHooksTheSettingsTheTitleAndTheDebugToolsIntoTheToolkit)
{
    using Mirabon::Zovudedu::Input::MouseController;
    using Mirabon::Zovudedu::Localization::TextManager;
    using Mirabon::Zovudedu::Scenes::ScIntro;
    using Mirabon::Zovudedu::Social::Facebook;
    // The hooks are static and an earlier test in the same process may have set them; without
    // clearing them this test could pass on leftovers.
    TextManager::m_CurrentLanguageSource = nullptr;
    TextManager::m_DebugTextSource = nullptr;
    Facebook::m_OpenUrl = nullptr;
    MouseController::m_ReportOnce = nullptr;
    AppStart app;

    // Changed after the start on purpose: the toolkit must ask for the current value at each use
    // and not keep the one from the time of hooking.
    AppStatusManager::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(TextManager::CurrentLanguage(), Language::Japanese);
    AppStatusManager::m_DebugText = false;
    ASSERT_TRUE(TextManager::m_DebugTextSource);
    EXPECT_FALSE(TextManager::m_DebugTextSource());

    std::vector<std::string> opened;
    // Takes the place of the real browser and records the addresses.
    Platform::Os::Browser::SetOpenerForTesting([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Facebook::OpenFacebookShare("1", "l", "", "", "", "", "r");
    // The second share is made with the GUI disabled and must not reach the opener, so only the
    // one with app id 1 is recorded. This shows that the share goes through ScIntro::OpenUrl,
    // which honours the flag.
    ScIntro::DisableGUI = true;
    Facebook::OpenFacebookShare("2", "l", "", "", "", "", "r");
    ScIntro::DisableGUI = false;
    // Put back before the assertion below, because a failing ASSERT leaves the test at once and
    // the opener would keep a reference to the dead local vector.
    Platform::Os::Browser::SetOpenerForTesting(nullptr);
    ASSERT_EQ(opened.size(), 1u) << "the family shell's silence holds for the share";
    EXPECT_TRUE(Contains(opened[0], "app_id=1&"));

    ASSERT_TRUE(MouseController::m_ReportOnce);
    // The same report twice must give one exception log, which shows that the hook leads to the
    // once-only reporter.
    MouseController::m_ReportOnce("Zoom key", "a broken assumption");
    MouseController::m_ReportOnce("Zoom key", "a broken assumption");
    EXPECT_TRUE(Logged("Zoom key : a broken assumption"));
    EXPECT_EQ(CountLogs(Platform::Core::LogType::Exception), 1);
}

TEST_F(Composition, OfflineTheProfileIsAlwaysAutoAndTheLanguageTheSystemsOnce)
{
    // The layer is used directly, without a container, as its answers do not depend on one.
    DefaultServiceLayer layer;
    const auto profile = layer.SelectedProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Id(), "auto");
    EXPECT_EQ(profile->Nickname(), "auto");
    // Compares pointers: repeated calls must give the same profile object, not an equal one.
    EXPECT_EQ(layer.SelectedProfile(), profile);
    EXPECT_FALSE(layer.IsRequestRateAppEnabled() || layer.HasExternalServiceOptionButton() ||
                 layer.UsesExternalParentGate());
    EXPECT_TRUE(layer.ShowParentZoneButton());
    EXPECT_THROW(layer.GoToParentArea(), std::logic_error);
    EXPECT_THROW(layer.RequestRateApp(), std::logic_error);
    std::vector<Language> given;
    // The callback must have run once by the time the subscription is disposed, with the system's
    // language, although nothing else triggers it.
    auto subscription = layer.SetupLanguage([&](Language l) { given.push_back(l); });
    ASSERT_TRUE(subscription);
    subscription->Dispose();
    const Language system = Mirabon::Zovudedu::Localization::LanguageUtility::DefaultSystemLanguage();
    EXPECT_EQ(given, std::vector<Language>{system});

    // A host's locale: the device's language when the host follows the device or
    // names a locale the game lacks.
    EXPECT_EQ(LanguageForHostLocale(false, "fr-FR"), Language::French);
    EXPECT_EQ(LanguageForHostLocale(false, "uk"), Language::Ukrainian);
    // The locale is chosen to differ from the system's language: on a French system it is "uk",
    // elsewhere "fr-FR". The result can then equal the system's language only because the device
    // flag wins.
    EXPECT_EQ(LanguageForHostLocale(true, system == Language::French ? "uk" : "fr-FR"), system);
    EXPECT_EQ(LanguageForHostLocale(false, "tlh"), system);
}

TEST_F(Composition, AFreshInstallWritesHalfVolumesAndNoProfileFiles)
{
    {
        // The inner block ends the container, and with it the stores are written; the file is read
        // after that.
        AppStart app;
        const auto& status = app.container->Resolve<AppStatusManager>()->Status;
        EXPECT_FLOAT_EQ(status->musicVol, 0.5f);
        EXPECT_FLOAT_EQ(Mirabon::Zovudedu::Audio::AudioManager::m_MusicVol(), 0.5f);
        EXPECT_FLOAT_EQ(Mirabon::Zovudedu::Audio::AudioManager::m_SoundEffectVol(), 0.5f);
    }
    const std::string app = Read(StorageUtility::GetAppSavePath());
    // The volumes are the only values here that are not empty, zero or false. The version stays 0
    // because SavePrefs was not called; the next test sees 2 after calling it.
    EXPECT_TRUE(Contains(app, R"("languageName":"","screen":0,"musicVol":0.5,"soundEffectVol":0.5,"slotSelected":0,)"
                              R"("prefsVersion":0,"showTutorials":false)"))
        << app;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Folder() / "data")) {
        names.push_back(e.path().filename().string());
    }
    // Comparing the whole list also catches a profile file or a temporary file left beside
    // app.json.
    EXPECT_EQ(names, std::vector<std::string>{"app.json"});
}

TEST_F(Composition, SavedSettingsKeepTheVolumesAndNameTheLanguageWhichTheNextStartTakesFromTheHost)
{
    {
        // Legacy volumes are whole percents, so 4 becomes 0.04, which is too quiet to be kept and
        // ends as 0.
        std::ofstream(Folder() / "PlayerPrefs.txt") << "MusicVol : 4 : System.Int32";
        AppStart app;
        EXPECT_EQ(Mirabon::Zovudedu::Audio::AudioManager::m_MusicVol(), 0.0f) << "0.04 is below the least volume";
        // Stores a language name in app.json, so that the second start has one it could wrongly
        // prefer to the host's.
        AppStatusManager::SetCurrentLanguage(Language::Ukrainian);
        app.container->Resolve<AppStatusManager>()->SavePrefs();
    }
    const std::string app = Read(StorageUtility::GetAppSavePath());
    EXPECT_TRUE(Contains(app, R"("languageName":"Ukrainian","screen":0,"musicVol":0.0,)")) << app;
    EXPECT_TRUE(Contains(app, R"("prefsVersion":2)")) << app;

    // The volumes are static as well; they are reset so that the second start cannot inherit them
    // from the first.
    Mirabon::Zovudedu::Audio::AudioManager::ResetForTesting();
    AppStart again;
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(),
              Mirabon::Zovudedu::Localization::LanguageUtility::DefaultSystemLanguage())
        << "the host's language, not the stored name";
    AppStatusManager::SetCurrentLanguage(Language::Ukrainian);
    // Checks the step from Ukrainian to English, from a language set by hand so that the machine's
    // own language plays no part.
    AppStatusManager::NextLanguage();
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), Language::English);
}

TEST_F(Composition, UnreadableSettingsGiveTheFirstRunsVolumesSavedBackAndKeepTheStoresOtherKeys)
{
    PlayerPrefToFileMigrator::TryMigrate(); // app.json exists: nothing of the legacy store is read
    {
        // A second store object over the same file plays an earlier run: it puts a record of the
        // wrong class under the settings' key and adds a key of another service.
        auto store = std::make_shared<Mirabon::AccountServices::Storage::FileBaseStorageWithId>(
            "app", std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                       std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), StorageUtility::GetAppSavePath()));
        store->Set("AppStatus",
                   std::make_shared<HLDN::Persistence::FileBaseDataStorage::StringWrapper>("not settings"));
        store->SetString("amplitudeQueue", "queued");
        store->Save();
    }
    {
        AppStart app;
        // The defaults with both volumes at one half, the same values that a fresh install gets.
        AppStatus expected;
        expected.musicVol = 0.5f;
        expected.soundEffectVol = 0.5f;
        EXPECT_EQ(*app.container->Resolve<AppStatusManager>()->Status, expected);
        EXPECT_FLOAT_EQ(Mirabon::Zovudedu::Audio::AudioManager::m_MusicVol(), 0.5f);
        EXPECT_FLOAT_EQ(Mirabon::Zovudedu::Audio::AudioManager::m_SoundEffectVol(), 0.5f);
        EXPECT_TRUE(Logged("the stored settings cannot be read"));
    }
    const std::string app = Read(StorageUtility::GetAppSavePath());
    // The settings share their file with other services' records, so replacing the unreadable
    // record must not drop the queue beside it.
    EXPECT_TRUE(Contains(app, "queued")) << app;
    EXPECT_TRUE(Contains(app, R"("class":"AppStatus")")) << app;
    EXPECT_TRUE(Contains(app, R"("musicVol":0.5,"soundEffectVol":0.5,)")) << "not saved back muted: " << app;
}

TEST_F(Composition, TheProfilesStoreIsRegisteredWhileItPlaysAndASecondContextStaysInert)
{
    AppStart app;
    auto storage = app.container->Resolve<DataStorageManager>();
    // The profile's store is registered with the app's data-storage manager under the profile's
    // id, next to "app".
    auto first = StartProfileContext(app.container, std::make_shared<Quillet::Profiles::Profile>("lea", "Lea"));
    ASSERT_EQ(ProfileContext::Instance(), first.context.get());
    EXPECT_TRUE(storage->Contains("lea"));
    EXPECT_TRUE(storage->Contains("app"));
    ASSERT_NE(ProfileContext::CurrentRedoriz(), nullptr);
    first.context->progressionStatusManager->Status()->SetCoins(12);
    first.context->progressionStatusManager->Save();
    // Here the file is written while the profile still plays; further down, ending the context has
    // to write it.
    storage->PersistChanges();
    const std::string written = Read(ProfileFile("lea"));
    EXPECT_TRUE(Contains(written, R"("coins":12)")) << written;

    // A context started while another one plays must neither register a store nor write a file,
    // and its end must leave the first in place.
    auto second = StartProfileContext(app.container, std::make_shared<Quillet::Profiles::Profile>("max", "Max"));
    EXPECT_TRUE(second.context->IsDuplicate());
    EXPECT_EQ(ProfileContext::Instance(), first.context.get());
    EXPECT_FALSE(storage->Contains("max"));
    second.End();
    EXPECT_FALSE(fs::exists(ProfileFile("max")));
    EXPECT_EQ(ProfileContext::Instance(), first.context.get());

    first.context->progressionStatusManager->Status()->SetCoins(30);
    // Saved but not persisted by the test: first.End() must bring the 30 coins to the file itself.
    first.context->progressionStatusManager->Save();
    first.End();
    EXPECT_FALSE(storage->Contains("lea"));
    EXPECT_EQ(ProfileContext::Instance(), nullptr);
    EXPECT_EQ(ProfileContext::CurrentRedoriz(), nullptr);
    EXPECT_TRUE(Contains(Read(ProfileFile("lea")), R"("coins":30)")) << "written as it left the manager";
    // The store has left the manager, so a later persist must leave the profile's file as it was.
    storage->PersistChanges();
    EXPECT_TRUE(Contains(Read(ProfileFile("lea")), R"("coins":30)"));
}

// The play scene keeps the icon states it finds, so a profile that takes over
// must find none of the profile that played before it.
TEST_F(Composition, ANewProfilesPlayStartsWithoutTheIconStatesOfTheOneBefore)
{
    using Mirabon::Zovudedu::Scenes::BT_Level;
    AppStart app;
    auto first = StartProfileContext(app.container, std::make_shared<Quillet::Profiles::Profile>("lea", "Lea"));
    // The map is static and outlives the context that filled it, so ending the first profile's
    // context does not by itself make it go with an object.
    BT_Level::m_DLevelState["Ch1Segment"] = BT_Level::LvState::Finished;
    first.End();
    auto second = StartProfileContext(app.container, std::make_shared<Quillet::Profiles::Profile>("max", "Max"));
    EXPECT_TRUE(BT_Level::m_DLevelState.empty());
    second.End();
}

TEST_F(Composition, LegacySlotsBecomeProfileFilesAndTheirKeysGo)
{
    // Slot 0 has the name that migrates to the profile "auto", the id that the offline layer
    // plays. Slot 3 has two status keys, and the one listed first in the text must win.
    WritePrefs(Entry("MusicVol", "75", "System.Int32") + " ; " + Entry("Screen", "1", "System.Int32") + " ; " +
               Entry("ShowTutorials", "1", "System.Int32") + " ; " + Entry("Players", "x") + " ; " +
               Slot(0, "default_q_family_user", 5, {Level("Ch1Segment", true)}) + " ; " +
               // Found by containment, the first in key order.
               Entry("Saved.PlayerStatus_Lea_old", R"({"m_NbCoins": 9, "m_ChoiceDifficulty": "Hard"})") + " ; " +
               Entry("Slot3", "Lea") + " ; " + Entry("PlayerStatus_Lea_3", R"({"m_NbCoins": 1})") + " ; " +
               Entry("Other", "kept"));
    PlayerPrefToFileMigrator::TryMigrate();

    const std::string app = Read(StorageUtility::GetAppSavePath());
    // The 75 percent becomes 0.75, while the sound effects' key was not written and gets the first
    // run's 0.5.
    EXPECT_TRUE(Contains(app, R"("screen":1,"musicVol":0.75,"soundEffectVol":0.5,)")) << app;
    EXPECT_TRUE(Contains(app, R"("showTutorials":true)")) << app;
    const std::string autoFile = Read(ProfileFile("auto"));
    EXPECT_TRUE(Contains(autoFile, R"({"id":"Chapter1","levels":[{"id":"Ch1Segment")")) << autoFile;
    EXPECT_TRUE(Contains(autoFile, R"("isWon":true)")) << autoFile;
    EXPECT_TRUE(Contains(autoFile, R"("coins":5)")) << autoFile;
    EXPECT_FALSE(fs::exists(ProfileFile("default_q_family_user")));
    const std::string lea = Read(ProfileFile("Lea"));
    // The 9 coins come from Saved.PlayerStatus_Lea_old, not the 1 of PlayerStatus_Lea_3. Key order
    // is thus the order in the file: by the alphabet the other key would come first. The name
    // "Hard" is stored as the number 2.
    EXPECT_TRUE(Contains(lea, R"("coins":9,"difficulty":2)")) << lea;
    // Only the key that was found goes; another status key of the slot stays.
    EXPECT_EQ(Read(Folder() / "PlayerPrefs.txt"),
              Entry("PlayerStatus_Lea_3", R"({"m_NbCoins": 1})") + " ; Other : kept : System.String");
}

TEST_F(Composition, AnUnreadableSlotAndAnExistingFileKeepTheirKeysAndTheOtherSlotsMove)
{
    // The migration has not run yet, so the data folder must be made before a file can be placed
    // in it.
    Files::CreateFolder(Folder() / "data");
    Files::WriteText(ProfileFile("Max"), "someone else's progress");
    // Slot 1 is valid JSON with an unknown difficulty name, slot 2 is no JSON at all, and slot 4
    // is readable but its target file is taken: three ways to stay behind.
    const std::string bad = Slot(1, "Bad", 1, {}, "Impossible");
    const std::string broken = Entry("Slot2", "Broken") + " ; " + Entry("PlayerStatus_Broken_2", "{not json");
    const std::string max = Slot(4, "Max", 3, {Level("Ch1Segment", true)});
    // Two slots of one name read the same keys: both move into one file.
    const std::string zoe = Slot(5, "Zoe", 7, {Level("Ch1Segment", true)}) + " ; " + Entry("Slot6", "Zoe");
    WritePrefs(bad + " ; " + broken + " ; " + max + " ; " + zoe);
    PlayerPrefToFileMigrator::TryMigrate();

    EXPECT_FALSE(fs::exists(ProfileFile("Bad")));
    EXPECT_FALSE(fs::exists(ProfileFile("Broken")));
    EXPECT_EQ(Read(ProfileFile("Max")), "someone else's progress");
    EXPECT_TRUE(Contains(Read(ProfileFile("Zoe")), R"("coins":7)"));
    // The slots that stay keep their entries, order and text exactly, so nothing of a player's old
    // progress is lost; both Zoe slots' keys are gone.
    EXPECT_EQ(Read(Folder() / "PlayerPrefs.txt"), bad + " ; " + broken + " ; " + max);
    EXPECT_TRUE(Logged("slot 1 is not migrated, its record cannot be read"));
    EXPECT_TRUE(Logged("slot 2 is not migrated, its record cannot be read"));
    EXPECT_TRUE(Logged("slot 4 is not migrated: profile_Max.json exists already"));
    EXPECT_TRUE(fs::exists(StorageUtility::GetAppSavePath())) << "the settings move all the same";
}

TEST_F(Composition, AMigrationKilledBetweenSlotsRunsAgainInFullAndEndsWithTheSameFiles)
{
    // Two slots, so that a run can stop with one profile file written and the other not.
    const std::string prefs = Entry("MusicVol", "30", "System.Int32") + " ; " +
                              Slot(0, "Ana", 4, {Level("Ch1Segment", true)}) + " ; " + Slot(1, "Ben", 6, {});
    WritePrefs(prefs);
    PlayerPrefToFileMigrator::TryMigrate();
    // Maps each file's path within the test folder to its text, so the comparison covers the
    // legacy preferences as well as the data folder.
    const auto files = [this] {
        std::map<std::string, std::string> found;
        for (const auto& e : fs::recursive_directory_iterator(Folder())) {
            if (e.is_regular_file()) {
                found[fs::relative(e.path(), Folder()).string()] = Read(e.path());
            }
        }
        return found;
    };
    const auto whole = files();

    // Back to the starting point, so that the second pass begins with the same input as the
    // undisturbed one.
    fs::remove_all(Folder() / "data");
    WritePrefs(prefs);
    {
        // The first slot's file written, then the process ended.
        LegacyPlayerPrefs legacy;
        // Only the slots are moved, not the settings. Without app.json the next TryMigrate runs in
        // full; had the file existed, it would do nothing.
        PlayerPrefToFileMigrator::MigrateSlots(legacy);
        fs::remove(ProfileFile("Ben"));
    }
    // Ana's file is already there from the broken run, yet this must not count as a conflict,
    // unlike the foreign file in the test above: the result has to equal the undisturbed run's.
    PlayerPrefToFileMigrator::TryMigrate();
    const auto again = files();
    EXPECT_EQ(again, whole);
    // Guards the comparison above, which two migrations that wrote nothing would also pass.
    EXPECT_EQ(whole.count("data/profile_Ana.json"), 1u);
}

TEST_F(Composition, TheLegacyStoreReadsItsCompanionsEscapesAndRefusesToSaveOverWhatItCannotRead)
{
    // The first entry has both separators in its key and in its value, and the others cover the
    // remaining value types. 0.25 is exact in binary, so its text is stable.
    const std::vector<std::pair<std::string, LegacyPlayerPrefs::Value>> entries{
        {"a:b;c", std::string("x : y ; z")}, {"n", 3}, {"f", 0.25f}, {"b", true}};
    const std::string text = LegacyPlayerPrefs::Format(entries);
    EXPECT_EQ(text, R"(a\:b\;c : x \: y \; z : System.String ; n : 3 : System.Int32 ; f : 0.25 : System.Single ; )"
                    R"(b : True : System.Boolean)");
    // The same entries must come back, in order and with their types, and a line break at the end
    // of the text is ignored.
    EXPECT_EQ(LegacyPlayerPrefs::Parse(text + "\r\n", nullptr), entries);
    // Parts after the type are dropped, so this gives the plain value "v".
    EXPECT_EQ(LegacyPlayerPrefs::Parse("k : v : System.String : extra", nullptr).at(0).second,
              LegacyPlayerPrefs::Value(std::string("v")));
    // With a null second argument, a type that is not known throws; a file with such an entry
    // still opens, as the last part of this test shows.
    EXPECT_THROW(LegacyPlayerPrefs::Parse("k : 1 : System.Int64", nullptr), std::invalid_argument);

    const fs::path file = Folder() / "PlayerPrefs.txt";
    struct Case {
        const char* main;
        const char* fresh;
        const char* old;
        const char* expected;
    };
    // Null means that the file does not exist. The rows fix the order of preference: ".new" before
    // the main file, and the main file before ".old".
    const Case cases[] = {
        {"k : main : System.String", "k : new : System.String", "k : old : System.String", "new"},
        {"k : main : System.String", nullptr, "k : old : System.String", "main"},
        {nullptr, nullptr, "k : old : System.String", "old"},
    };
    for (const auto& c : cases) {
        for (const auto& [suffix, content] :
             std::vector<std::pair<const char*, const char*>>{{"", c.main}, {".new", c.fresh}, {".old", c.old}}) {
            fs::path path = file;
            path += suffix;
            // Removes what the row before left, also its companions, so that each row has exactly
            // the files that it names.
            fs::remove(path);
            if (content != nullptr) {
                Files::WriteText(path, content);
            }
        }
        LegacyPlayerPrefs prefs(file);
        EXPECT_EQ(prefs.GetString("k"), c.expected);
        prefs.Set("k", std::string("saved"));
        ASSERT_TRUE(prefs.Save());
        // Whichever file was read, saving must end in the main file with the ".new" one gone; a
        // leftover ".new" would win at the next load.
        EXPECT_EQ(Read(file), "k : saved : System.String");
        EXPECT_FALSE(fs::exists(fs::path(file) += ".new"));
    }

    // The readable entry can be used and deleted in memory, but Save refuses, because writing
    // would lose the entry that could not be read. The file keeps both.
    Files::WriteText(file, "k : v : System.String ; bad : 1 : System.Decimal");
    LegacyPlayerPrefs unreadable(file);
    EXPECT_EQ(unreadable.GetAllKeys(), std::vector<std::string>{"k"});
    unreadable.DeleteKey("k");
    EXPECT_FALSE(unreadable.Save());
    EXPECT_EQ(Read(file), "k : v : System.String ; bad : 1 : System.Decimal");

    Files::WriteText(file, "k : v : System.String");
    // Clearing a readable file leaves it in place with no text; a file with unreadable entries has
    // its own test at the end.
    ClearGameDataCommand clear(std::make_shared<LegacyPlayerPrefs>(file));
    auto done = clear.Execute({}, nullptr);
    EXPECT_EQ(Read(file), "");
}

using Quillet::Profiles::Session::ProfileSessionManagerStub;

// A command whose only effect is a log line, so that a test can see from the logs whether and when
// it ran.
std::shared_ptr<Mirabon::Commands::DebugLogCommandScriptableObject> LogCommand(const std::string& message)
{
    return Platform::Engine::ScriptableObject::Create<Mirabon::Commands::DebugLogCommandScriptableObject>(
        message, [&](auto& c) { c.message = message; });
}

// The family shell's root object in the loaded scene, over the profiles "lea" and "max".
struct FamilyShell {
    FamilyShell()
    {
        auto object = Platform::Engine::GameObject::Create("QuilletFamily");
        // Added to an object in the loaded world, which is where the installer looks for the
        // manager.
        manager = object->AddComponent<Quillet::Family::QuilletFamilyManager>();
        manager->Analytics = std::make_shared<Mirabon::Analytics::DebugLogAnalytics>();
        // The profiles member is already set although it is declared further down: member
        // initialisers run before the constructor's body.
        manager->ProfileSessionManager = std::make_shared<ProfileSessionManagerStub>(profiles);
        manager->UserDialogManager = object->AddComponent<Quillet::Family::UserDialogManager>();
        manager->Settings = Platform::Engine::ScriptableObject::Create<Quillet::Family::QuilletFamilyProductSettings>(
            "QuilletFamilyProductSettings", [](auto& settings) {
                settings.beforeShowUIModalCommand = LogCommand("before the shell's modal");
                settings.afterClosingUIModalCommand = LogCommand("after the shell's modal");
            });
    }
    // Empties the world, so that a later test's installer does not find this manager and choose
    // its layer. A test declares the shell before its AppStart, so the container ends first.
    ~FamilyShell() { Platform::Engine::World::Reset(); }

    std::shared_ptr<Quillet::Profiles::ProfileManager> profiles = std::make_shared<Quillet::Profiles::ProfileManager>(
        Quillet::Profiles::ProfileList{std::make_shared<Quillet::Profiles::Profile>("lea", "Lea"),
                                       std::make_shared<Quillet::Profiles::Profile>("max", "Max")});
    std::shared_ptr<Quillet::Family::QuilletFamilyManager> manager;
};

TEST_F(Composition, TheFamilyShellsLayerPlaysItsSessionsProfileAndFollowsItsLanguage)
{
    FamilyShell shell;
    const Language system = Mirabon::Zovudedu::Localization::LanguageUtility::DefaultSystemLanguage();
    // A language other than the system's, whatever machine the test runs on, so that following the
    // shell makes a visible change.
    const Language other = system == Language::French ? Language::Ukrainian : Language::French;
    const char* otherLocale = system == Language::French ? "uk" : "fr-FR";
    {
        // The setting says Default, yet the loaded manager turns the choice to the family shell.
        AppStart app([](AppContextScriptableInstaller& i) { i.serviceLayer = ServiceLayer::Default; });
        EXPECT_EQ(app.installer->serviceLayer, ServiceLayer::Quillet);
        const auto layer = std::dynamic_pointer_cast<QuilletFamilyServiceLayer>(AppContextLayerHelper::API());
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Quillet(), shell.manager);
        EXPECT_EQ(layer->Type(), ServiceLayer::Quillet);
        EXPECT_TRUE(layer->IsRequestRateAppEnabled() && layer->HasExternalServiceOptionButton() &&
                    layer->UsesExternalParentGate() && layer->ShowParentZoneButton());
        EXPECT_EQ(app.container->Resolve<Mirabon::Analytics::IAnalytics>(), shell.manager->Analytics);
        EXPECT_EQ(app.container->Resolve<Quillet::Profiles::Session::IProfileSessionManager>(),
                  shell.manager->ProfileSessionManager);
        EXPECT_EQ(CountLogs(Platform::Core::LogType::Error), 0);

        // The layer asks the session manager at each call, so the answer goes from null to "max"
        // as soon as a session starts, with no new container.
        EXPECT_EQ(layer->SelectedProfile(), nullptr) << "no session plays yet";
        auto started =
            Quillet::Profiles::Session::Start(*shell.manager->ProfileSessionManager, shell.profiles->Get("max"));
        ASSERT_TRUE(started.IsCompletedSuccessfully());
        ASSERT_TRUE(layer->SelectedProfile());
        EXPECT_EQ(layer->SelectedProfile()->Id(), "max");

        auto& settings = shell.manager->SettingsActionManager();
        EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), system) << "the shell starts on the device's language";
        // Each row expects another language than the one before: other, system, other, system.
        // None can pass on a leftover value, and the last shows that an unknown locale gives the
        // system's language.
        const std::tuple<bool, const char*, Language> states[] = {
            {false, otherLocale, other},
            {true, otherLocale, system},
            {false, otherLocale, other},
            {false, "tlh", system},
        };
        for (const auto& [deviceDefault, locale, expected] : states) {
            settings.SelectLocale({deviceDefault, locale});
            EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), expected) << locale << " device " << deviceDefault;
        }

        EXPECT_THROW(layer->GoToParentArea(), Quillet::Family::ShellNotAvailableException);
        // The call is logged under this name although it also throws.
        EXPECT_TRUE(Logged("GoToProfileMenu"));
    }
    // The shell outlives the app here. The container's end must have dropped the subscription, or
    // this change would still reach the settings.
    shell.manager->SettingsActionManager().SelectLocale({false, otherLocale});
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), system) << "the language is no longer followed";
}

TEST_F(Composition, TheFamilyShellsRatingOpensOneModalScreenAndItsFailureIsOnlyLogged)
{
    FamilyShell shell;
    // No layer is set: the shell in the world is enough for the family layer to be chosen.
    AppStart app;
    auto rating = AppContextLayerHelper::API()->RequestRateApp();
    // The dialog cannot be shown, but the task must still succeed, and the command after the modal
    // must run so that what the first one began is closed.
    EXPECT_TRUE(rating.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged("before the shell's modal"));
    EXPECT_TRUE(Logged("rate-app dialog is not part of this build"));
    EXPECT_TRUE(Logged("after the shell's modal"));
    // Compares positions in the log: the first line with "before" must stand ahead of the first
    // with "after".
    EXPECT_LT(std::find_if(m_Logs.begin(), m_Logs.end(), [](const auto& l) { return Contains(l.second, "before"); }),
              std::find_if(m_Logs.begin(), m_Logs.end(), [](const auto& l) { return Contains(l.second, "after"); }));
}

TEST_F(Composition, TheSchoolServicesLayerPlaysTheirCurrentSessionsProfile)
{
    auto profiles = std::make_shared<Quillet::Profiles::ProfileManager>(
        Quillet::Profiles::ProfileList{std::make_shared<Quillet::Profiles::Profile>("lea", "Lea")});
    auto sessions = std::make_shared<ProfileSessionManagerStub>(profiles);
    // The sessions are bound in a parent container, as a host's own installers would do, and the
    // installer's test for a binding must see them from the child.
    auto services = std::make_shared<Platform::Di::DiContainer>();
    services->Bind<Quillet::Profiles::Session::IProfileSessionManager>().FromInstance(sessions);

    AppStart app([](AppContextScriptableInstaller& i) { i.serviceLayer = ServiceLayer::Mirabon; }, {services});
    EXPECT_EQ(app.installer->serviceLayer, ServiceLayer::Mirabon);
    const auto& layer = AppContextLayerHelper::API();
    ASSERT_TRUE(std::dynamic_pointer_cast<MirabonAccountServiceLayer>(layer));
    EXPECT_EQ(layer->Type(), ServiceLayer::Mirabon);
    EXPECT_FALSE(layer->IsRequestRateAppEnabled() || layer->HasExternalServiceOptionButton() ||
                 layer->UsesExternalParentGate() || layer->ShowParentZoneButton());
    // Null until a session starts. The same layer object then gives "lea", so the profile is
    // looked up at each call.
    EXPECT_EQ(layer->SelectedProfile(), nullptr);
    auto started = Quillet::Profiles::Session::Start(*sessions, profiles->Get("lea"));
    ASSERT_TRUE(layer->SelectedProfile());
    EXPECT_EQ(layer->SelectedProfile()->Id(), "lea");
    EXPECT_THROW(layer->GoToParentArea(), std::logic_error);
    EXPECT_THROW(layer->RequestRateApp(), std::logic_error);
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(),
              Mirabon::Zovudedu::Localization::LanguageUtility::DefaultSystemLanguage());
}

TEST_F(Composition, ModeComponentsShowObjectsByTheHostLayer)
{
    struct Case {
        ServiceLayer layer;
        bool parentZone;
    };
    // An empty list is enough: no session starts here, and the Mirabon layer only needs the
    // manager to be bound.
    auto profiles = std::make_shared<Quillet::Profiles::ProfileManager>(Quillet::Profiles::ProfileList{});
    auto services = std::make_shared<Platform::Di::DiContainer>();
    services->Bind<Quillet::Profiles::Session::IProfileSessionManager>().FromInstance(
        std::make_shared<ProfileSessionManagerStub>(profiles));
    // The family shell has no row, as its manager is not loaded, but its object is still made and
    // must be hidden in both rows.
    for (const auto& c : {Case{ServiceLayer::Default, true}, Case{ServiceLayer::Mirabon, false}}) {
        AppStart app([&](AppContextScriptableInstaller& i) { i.serviceLayer = c.layer; }, {services});
        std::map<ServiceLayer, std::shared_ptr<Platform::Engine::GameObject>> byLayer;
        for (const auto expected : {ServiceLayer::Mirabon, ServiceLayer::Quillet, ServiceLayer::Default}) {
            auto object = byLayer[expected] = Platform::Engine::GameObject::Create();
            auto mode = object->AddComponent<ServiceLayerModeComponent>();
            mode->expectedServiceLayer = expected;
            // The component gets the host layer by injection, so it must be injected before
            // Refresh compares that layer with the expected one.
            app.container->Inject(*mode);
            mode->Refresh();
        }
        auto parentZone = Platform::Engine::GameObject::Create();
        auto mode = parentZone->AddComponent<ParentZoneModeComponent>();
        app.container->Inject(*mode);
        mode->Refresh();
        // Of the three objects only the one for the running layer may be active.
        for (const auto& [expected, object] : byLayer) {
            EXPECT_EQ(object->activeSelf(), expected == c.layer) << static_cast<int>(expected);
        }
        EXPECT_EQ(parentZone->activeSelf(), c.parentZone) << static_cast<int>(c.layer);
        // Clears this row's objects, so that the next row starts with an empty world.
        Platform::Engine::World::Reset();
    }
}

TEST_F(Composition, TheClearGameDataAssetEmptiesTheDataFoldersLegacyPreferences)
{
    // The migration leaves a key such as Other alone, but the clear must drop it too.
    WritePrefs(Entry("Slot0", "Lea") + " ; " + Entry("Other", "kept"));
    // The asset is given no preferences, so its command opens the ones in the data folder, which
    // the fixture has pointed at the test's folder.
    auto asset = Platform::Engine::ScriptableObject::Create<ClearGameDataCommandScriptableObject>("ClearGameData");
    auto done = asset->Execute({}, nullptr);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(Read(Folder() / "PlayerPrefs.txt"), "");
    // A new object reads the file again, so this checks what is on disk and not what the command
    // holds in memory.
    EXPECT_TRUE(LegacyPlayerPrefs().GetAllKeys().empty());
}

TEST_F(Composition, ClearingGameDataDropsEntriesThatCannotBeReadAndFailsWhenTheFileIsNotReplaced)
{
    const fs::path file = Folder() / "PlayerPrefs.txt";
    const std::string bad = "Slot1 : Max : System.Decimal";
    // An unreadable entry beside a readable one, and then alone. DeleteAll must drop the
    // unreadable one as well: after a mere DeleteKey, Save refuses to write over it.
    for (const std::string& content : {Entry("Slot0", "Lea") + " ; " + bad, bad}) {
        Files::WriteText(file, content);
        ClearGameDataCommand clear(std::make_shared<LegacyPlayerPrefs>(file));
        auto done = clear.Execute({}, nullptr);
        EXPECT_TRUE(done.IsCompletedSuccessfully()) << content;
        EXPECT_EQ(Read(file), "") << content;
        EXPECT_TRUE(LegacyPlayerPrefs(file).GetAllKeys().empty()) << content;
    }

    // The previous file cannot be set aside, so it is not replaced: the clear fails.
    Files::WriteText(file, Entry("Slot0", "Lea"));
    const fs::path old = fs::path(file) += ".old";
    // The saves in the loop may have left a file of this name, which would stand in the way of the
    // folder.
    fs::remove(old);
    Files::CreateFolder(old);
    ClearGameDataCommand clear(std::make_shared<LegacyPlayerPrefs>(file));
    auto done = clear.Execute({}, nullptr);
    EXPECT_TRUE(done.IsFaulted());
    // A failed clear must leave the old entries whole, not a half-written or empty file.
    EXPECT_EQ(Read(file), Entry("Slot0", "Lea"));
}

} // namespace
