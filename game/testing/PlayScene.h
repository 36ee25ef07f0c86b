#pragma once
// Test support: the play scene as the game runs it. A session is one run of the game,
// composed as the game binary composes it (the banks, the level manager, the default
// profile's store under the storage manager, the profile); a new one on the same data
// folder is a restart. The fixture gives the runs a data folder of the test, the
// analytics facade on the debug log, the dummy sound card, and a frame loop on a
// virtual clock with scripted input; the game's class-wide state is reset around
// every test and after every run.

#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/play/GamingStatsMgr.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/ProfileContext.h"
#include "game/testing/GameState.h"

#include "libs/analytics/AnalyticsHelper.h"
#include "libs/persistence/storage/DataStorageManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/io/DataFolder.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Testing {

// Everything one run of the game holds.
struct PlaySession {
    using DataStorageManager = Mirabon::AccountServices::Storage::DataStorageManager;

    // What a run holds besides the profile: the stores the storage manager lists
    // before the profile's, what starts between the storage manager and the profile
    // (where the game starts its analytics), and what ends first at the quit.
    struct Extras {
        std::vector<DataStorageManager::StoragePtr> stores;
        std::function<void()> start;
        std::function<void()> quit;
    };

    explicit PlaySession(Extras extras = {}) : quit(std::move(extras.quit))
    {
        books->Initialize();
        chapters->Initialize();
        levels->Initialize();
        manager = std::make_unique<Core::Levels::LevelManager>(books, chapters);
        manager->Initialize();
        auto profileStore = Scenes::ProfileContext::MakeDefaultStore();
        extras.stores.push_back(profileStore);
        storage = std::make_shared<DataStorageManager>(DataStorageManager::Settings{}, std::move(extras.stores));
        storage->Initialize();
        Platform::Di::ProjectContext::Container()
            ->Bind<Mirabon::AccountServices::Storage::IDataStorageManager>()
            .FromInstance(storage);
        if (extras.start) {
            extras.start();
        }
        profile = std::make_unique<Scenes::ProfileContext>(profileStore, manager.get());
    }
    // The quit of the game: the stores are written, then everything ends.
    ~PlaySession()
    {
        if (quit) {
            quit();
        }
        storage->LateDispose();
        profile.reset();
        manager.reset();
        levels->Dispose();
        chapters->Dispose();
        books->Dispose();
        Platform::Di::ProjectContext::Reset();
    }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    std::function<void()> quit;
    std::shared_ptr<Core::Levels::BookBank> books = std::make_shared<Core::Levels::BookBank>();
    std::shared_ptr<Core::Levels::ChapterBank> chapters = std::make_shared<Core::Levels::ChapterBank>();
    std::shared_ptr<Core::Levels::LevelBank> levels = std::make_shared<Core::Levels::LevelBank>();
    std::unique_ptr<Core::Levels::LevelManager> manager;
    std::shared_ptr<DataStorageManager> storage;
    std::unique_ptr<Scenes::ProfileContext> profile;
};

class PlaySceneTest : public GameStateTest {
protected:
    // A fresh data folder of that name and the running test's under the temporary
    // folder (ctest runs a fixture's tests side by side), the analytics facade on the
    // debug log and the dummy sound card (so that the scene's sounds load).
    void SetUpGame(const std::string& folderName)
    {
        std::string name = folderName;
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            name += std::string("_") + info->name();
        }
        std::replace(name.begin(), name.end(), '/', '_');
        dataFolder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dataFolder);
        Platform::Io::DataFolder::SetPath(dataFolder);
        Mirabon::Analytics::AnalyticsHelper::ResetForTesting();
        Mirabon::Analytics::AnalyticsHelper::InitAnalytics("", "Zovudedu");
        Platform::Audio::AudioSystem::Init();
    }
    void TearDown() override
    {
        Stop();
        Platform::Audio::AudioClip::ClearCache();
        Platform::Audio::AudioSystem::Shutdown();
        Mirabon::Analytics::AnalyticsHelper::ResetForTesting();
        Platform::Io::DataFolder::Reset();
        std::filesystem::remove_all(dataFolder);
        GameStateTest::TearDown();
    }

    // Starts a run on a 1024 x 768 screen and opens the play scene.
    void Start(PlaySession::Extras extras = {})
    {
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        Platform::Screen::Screen::SetSize(1024, 768);
        session = std::make_unique<PlaySession>(std::move(extras));
        Platform::Engine::SceneManager::Register(Core::Levels::ScPlayLevel::SceneName,
                                                 Core::Levels::ScPlayLevel::BuildScene);
        // As the game starts: the level is chosen before the play scene opens.
        Core::Levels::ScPlayLevel::OpenFirstLevelNotWon(*session->profile->progressionStatusManager);
        Platform::Engine::SceneManager::LoadScene(Core::Levels::ScPlayLevel::SceneName);
        Frames(2);
    }
    // Ends the run: the loop and its tasks first, then the session's quit.
    void Stop()
    {
        if (!session) {
            return;
        }
        loop->loop().RemoveClient(script.get());
        loop->loop().RemoveClient(input.get());
        loop.reset();
        script.reset();
        input.reset();
        session.reset();
        ResetGameState();
    }
    // Ends the run (the storage manager writes at quit) and starts a new one.
    void Restart()
    {
        Stop();
        Start();
    }

    void Frames(int n, double seconds = 0.1) { loop->Steps(n, seconds); }

    Core::Levels::ScPlayLevel& Scene()
    {
        auto scene = Platform::Engine::World::FindObjectOfType<Core::Levels::ScPlayLevel>();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    Core::Progression::ProgressionStatusManager& Progress() { return *session->profile->progressionStatusManager; }

    std::filesystem::path dataFolder;
    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::unique_ptr<Platform::Input::InputSystem> input;
    std::unique_ptr<Platform::Input::InputScript> script;
    std::unique_ptr<PlaySession> session;
};

} // namespace Mirabon::Zovudedu::Testing
