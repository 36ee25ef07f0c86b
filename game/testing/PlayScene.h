#pragma once
// Test support: the play scene as the game runs it. A session is one run of the game,
// composed as the game binary composes it (the banks, the level manager, the default
// profile's store under the storage manager, the profile); a new one on the same data
// folder is a restart. The fixture gives the runs a data folder of the test, the
// analytics facade on the debug log, the dummy sound card, and a frame loop on a
// virtual clock with scripted input; the game's class-wide state is reset around
// every test and after every run. Levels open as the level menu opens them, and
// the board is played with scripted mouse input on its elements.

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/play/GamingStatsMgr.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/play/LevelController.h"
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
#include "platform/input/InputInjector.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/io/DataFolder.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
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
    // debug log and the dummy sound card, opened with the first sound as the game's
    // start opens it (so that the scene's sounds load and play).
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
        Platform::Audio::AudioSystem::OpenOnFirstSound();
        // The toolkit reads the settings, the title and the debug tools through the
        // hooks that the game's start sets.
        App::AppContextScriptableInstaller::HookFoundation();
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

    // Opens the level of the chapter as the level menu would: the chapter current,
    // then a replay.
    void OpenLevel(const std::shared_ptr<Core::Levels::Chapter>& chapter, const std::string& id)
    {
        session->manager->SetCurrentChapter(chapter);
        Progress().currentChapter = Progress().Status()->GetOrCreateChapterStatus(*chapter);
        Progress().LoadAndSetCurrentLevel(Progress().Status()->GetOrCreateLevelStatus(*chapter, id));
        Scene().OnButtonReplayClicked();
    }
    // The same for the chapter of the book that holds the level; false when none does.
    bool OpenLevel(const std::string& id)
    {
        if (!session->manager->currentBook) {
            ADD_FAILURE() << "no book is loaded: are the game's assets on ZOVUDEDU_ASSETS?";
            return false;
        }
        for (const auto& name : session->manager->currentBook->chapterNames) {
            const auto chapter = session->chapters->GetChapter(name);
            if (chapter &&
                std::find(chapter->levelIds.begin(), chapter->levelIds.end(), id) != chapter->levelIds.end()) {
                OpenLevel(chapter, id);
                return true;
            }
        }
        return false;
    }

    static Platform::Core::Vector2 ScreenOf(Platform::Core::Vector2 board)
    {
        return Utilities::GUIUtility::AdaptRealToScreen(board);
    }
    // The face of the board's shape nearest to a point, where a child taps it.
    Platform::Core::Vector2 FaceNear(Platform::Core::Vector2 at)
    {
        using Platform::Core::Vector2;
        std::shared_ptr<Core::Elements::ElementShapeBase> best;
        float distance = std::numeric_limits<float>::max();
        for (const auto& e : Scene().levelController->elementGraphManager->GetFullElements(true)) {
            auto s = std::dynamic_pointer_cast<Core::Elements::ElementShapeBase>(e);
            if (s && Vector2::Distance(s->m_Middle, at) < distance) {
                distance = Vector2::Distance(s->m_Middle, at);
                best = s;
            }
        }
        EXPECT_NE(best, nullptr) << "a shape near " << at.x << "," << at.y;
        return best ? best->GetRctFace().center() : at;
    }
    // Where a child taps the board's angle at a vertex: on its mark, inside the
    // angle near the vertex (a right angle's square mark is the smaller).
    Platform::Core::Vector2 AngleAt(Platform::Core::Vector2 vertex)
    {
        using Platform::Core::Vector2;
        for (const auto& e : Scene().levelController->elementGraphManager->GetFullElements(true)) {
            if (auto a = std::dynamic_pointer_cast<Core::Elements::ElementAngleBase>(e);
                a && Vector2::Distance(a->m_Pnt, vertex) < 0.5f) {
                return a->m_Pnt + (a->m_Seg1 + a->m_Seg2).normalized() *
                                      (a->IsExactly<Core::Elements::ElementAngleRight>() ? 12.0f : 25.0f);
            }
        }
        ADD_FAILURE() << "no angle at " << vertex.x << "," << vertex.y;
        return vertex;
    }
    // A drag through board points as mouse input: the press, moves every 15 pixels
    // or less, with a rest of four frames at the second point when asked, the release.
    void QueueDrag(const std::vector<Platform::Core::Vector2>& board, bool rest = false)
    {
        using Platform::Core::Vector2;
        const Vector2 first = ScreenOf(board.front());
        script->Then([first](Platform::Input::InputInjector& in) { in.PressMouseButton(0, first); });
        for (std::size_t i = 1; i < board.size(); ++i) {
            const Vector2 from = ScreenOf(board[i - 1]);
            const Vector2 to = ScreenOf(board[i]);
            const int moves = std::max(1, static_cast<int>(Vector2::Distance(from, to) / 15.0f));
            for (int k = 1; k <= moves; ++k) {
                const Vector2 p = from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves));
                script->Then([p](Platform::Input::InputInjector& in) { in.MoveMouse(p); });
            }
            if (rest && i == 1) {
                script->Wait(4);
            }
        }
        const Vector2 last = ScreenOf(board.back());
        script->Then([last](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, last); });
    }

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
