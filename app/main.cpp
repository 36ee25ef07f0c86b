// The game executable: parses the command line, opens the window and runs the loop.

#include "BoardDemoScene.h"
#include "CloudDemoScene.h"
#include "CloudSync.h"
#include "DemoScene.h"
#include "GameAnalytics.h"
#include "GameLocalisation.h"
#include "GlimpWallTransition.h"
#include "ProfileImportScene.h"
#include "ProfileManagementScene.h"
#include "ProfileViewsScene.h"
#include "StoredRecordTypes.h"

#include "accounts/profiles/ProfileExtensions.h"

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/composition/DefaultServiceLayer.h"
#include "game/composition/ProfileContextInstaller.h"
#include "game/composition/SchoolHost.h"
#include "game/composition/StorageUtility.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/levels/badges/RedorizTemplates.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/ScLoading.h"
#include "game/scenes/menus/ScMenuChapter.h"
#include "game/scenes/menus/ScMenuLevel.h"
#include "game/scenes/options/OptionsMenu.h"
#include "game/scenes/parents/AboutMenu.h"
#include "game/scenes/parents/ScParentSCorner.h"
#include "game/scenes/tower/ScChapterEnd.h"
#include "game/scenes/tower/ScLevelPorte.h"
#include "game/scenes/tower/ScTower.h"
#include "game/scenes/video/ScVideoEnd.h"
#include "game/scenes/worldmap/ScWorldMap.h"

#include "libs/diagnostics/logs/ApplicationLogger.h"
#include "libs/diagnostics/logs/FileLogger.h"
#include "libs/localisation/locales/LocaleManager.h"
#include "libs/persistence/IFullDataStorage.h"
#include "libs/transitions/SceneTransitioner.h"
#include "libs/transitions/TransitionerManager.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptFile.h"
#include "platform/input/InputSystem.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DataFolderLock.h"
#include "platform/os/Browser.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Window.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    bool editor = false;
    bool videoFeature = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string input;
    std::string scene = "ScPlayLevel";
};

bool ParseOptions(int argc, char** argv, Options& out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--editor") {
            out.editor = true;
        } else if (arg == "--video-feature") {
            out.videoFeature = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            const std::string_view v = argv[++i];
            int n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size() || n < 1) {
                std::fprintf(stderr, "--frames needs a positive whole number, got '%s'\n", argv[i]);
                return false;
            }
            out.frames = n;
        } else if (arg == "--scene" && i + 1 < argc) {
            out.scene = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            out.screenshot = argv[++i];
        } else if (arg == "--input" && i + 1 < argc) {
            out.input = argv[++i];
        } else {
            std::fprintf(stderr, "usage: zovudedu [--headless] [--editor] [--video-feature] [--frames N] [--screenshot "
                                 "PATH] [--input FILE] [--scene NAME]\n");
            return false;
        }
    }
    if (!out.screenshot.empty() && !out.frames) {
        std::fprintf(stderr, "--screenshot needs --frames N: the shot is the last frame's\n");
        return false;
    }
    return true;
}

std::vector<std::string> SplitRoots(std::string_view list)
{
    std::vector<std::string> roots;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) {
            roots.emplace_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return roots;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    std::vector<std::string> args(argv, argv + argc);
    Platform::Core::Application::SetCommandLine(args);
    Platform::Core::Application::SetEditor(options.editor);
    // Headless runs of the tests open no browser: the addresses go to a file.
    if (const char* record = std::getenv("ZOVUDEDU_BROWSER_RECORD"); record != nullptr && *record != '\0') {
        Platform::Os::Browser::RecordInsteadOfOpening(record);
    }
    if (options.videoFeature) {
        Mirabon::Zovudedu::Scenes::AppStatusManager::SetVideoFeatureEnabled(true);
    }
    // A malformed script is refused before anything starts, like a malformed option.
    std::vector<Platform::Input::ScriptedEvent> scripted;
    if (!options.input.empty()) {
        try {
            scripted = Platform::Input::ReadInputScript(options.input);
        } catch (const Platform::Input::InputScriptFileError& e) {
            std::fprintf(stderr, "zovudedu: --input %s: %s\n", options.input.c_str(), e.what());
            return 2;
        }
    }

    bool shotWritten = false;
    int exitCode = 0;
    try {
        // One game at a time on a data folder: a second one would write over the
        // first one's progress without a word. It refuses to start, before it
        // writes anything.
        const auto folderLock = Platform::Io::DataFolderLock::TryAcquire(Platform::Io::DataFolder::Path());
        if (!folderLock) {
            std::fprintf(stderr, "zovudedu: another instance is using the data folder %s; this one does not start\n",
                         Platform::Io::DataFolder::Path().string().c_str());
            return 3;
        }

        // The log hook, built by hand: messages of the start-up are held back and
        // written to "Logs/debugger.log" in the data folder once it is over.
        namespace Logs = Mirabon::Diagnostics::Logs;
        auto fileLogger = std::make_shared<Logs::FileLogger>(
            Logs::FileLogger::Settings{.filePath = Platform::Io::DataFolder::Join("Logs/debugger.log").string()});
        auto applicationLogger =
            std::make_shared<Logs::ApplicationLogger>(std::vector<std::shared_ptr<Logs::ILogAppender>>{fileLogger},
                                                      Logs::ApplicationLogger::Settings{.defer = true});

        Platform::Screen::Window window(
            {.title = "Zovudedu", .width = 1024, .height = 768, .headless = options.headless});
        window.SetClearColor(0.18f, 0.36f, 0.62f, 1.0f);

        if (Platform::Engine::Resources::Roots().empty()) {
            Platform::Engine::Resources::SetRoots(SplitRoots(ZOV_DEFAULT_ASSETS));
        }

        // The composition root: saves of earlier versions migrated, the host layer
        // (offline here), the settings store "app" and the storage manager, fonts,
        // the level banks and the level manager. A store is read by its records'
        // type names: all of them are known before the manager reads the first one.
        namespace Levels = Mirabon::Zovudedu::Core::Levels;
        namespace Composition = Mirabon::Zovudedu::App;
        Demo::RegisterStoredRecordTypes();
        const auto& app = Platform::Di::ProjectContext::Container();
        auto composition = Platform::Engine::ScriptableObject::Create<Composition::AppContextScriptableInstaller>(
            "AppContextScriptableInstaller",
            [&](Composition::AppContextScriptableInstaller& installer) { installer.activeSceneName = options.scene; });
        // The school services' profile layer is bound before the composition root chooses it.
        const bool school =
            Composition::SchoolHost::RequestedLayer() == Mirabon::Zovudedu::Scenes::ServiceLayer::Mirabon;
        if (school) {
            Composition::SchoolHost::Install(app, options.scene);
            composition->serviceLayer = Mirabon::Zovudedu::Scenes::ServiceLayer::Mirabon;
        }
        app->Install(*composition);
        app->Initialize();
        auto appStore = app->Resolve<HLDN::Persistence::IFullDataStorage>();
        // Opt-in cloud sync of the selected profile's progress: the cloud's copy is
        // pulled before the profile's context reads its store, and each write while
        // it plays is pushed.
        const auto selected = Composition::AppContextLayerHelper::API()->SelectedProfile();
        std::optional<Demo::CloudSync> cloud;
        if (const auto cloudSettings = school ? std::nullopt : Demo::CloudSyncSettings::FromEnvironment()) {
            cloud.emplace(
                *cloudSettings, selected->Id(), app->Resolve<Mirabon::AccountServices::Storage::IDataStorageManager>(),
                app->Resolve<HLDN::Persistence::ISerializor<std::string>>(),
                [](const std::string& id) { return Composition::Storage::StorageUtility::GetProfileSavePath(id); });
            cloud->SynchronizeBeforePlay(20);
        }

        // Analytics start before the first scene (events before them are lost):
        // this machine has no vendor SDK, so the batching web client posts them,
        // keeping its unsent queue in the settings store.
        Demo::GameAnalytics analytics(appStore, {},
                                      app->Resolve<Mirabon::AccountServices::Storage::IDataStorageManager>());
        analytics.Initialize("Zovudedu");
        // The selected profile plays from the start: its context registers its store.
        // Under the school services their session's start command starts it, below.
        auto profile = school ? Composition::ProfilePlay{} : Composition::StartProfileContext(app, selected);
        if (cloud) {
            cloud->StartPlay();
        }
        // The profile's badge book (made by the profile context) takes its card and
        // the badges' flight from these object templates.
        Levels::RedorizTemplates::RegisterAll();

        Platform::Core::FrameLoop loop(
            std::make_shared<Platform::Core::RealClock>(),
            {.targetFrameRate = Composition::AppContextScriptableInstaller::TargetFrameRate});
        Platform::Input::InputSystem input(&window);
        // The mixer and its codecs load with the first sound that plays, not at the start.
        Platform::Audio::AudioSystem::OpenOnFirstSound();
        // Tasks resume first in each frame, before the window pumps its events.
        loop.AddClient(&Platform::Async::TaskLoop::Instance());
        loop.AddClient(&window);
        loop.AddClient(&input);
        // Replayed input plays while each frame's events are pumped, in reference-screen
        // units mapped to the window as the game maps its own drawing.
        Platform::Input::InputScript script;
        Platform::Input::QueueInputScript(script, scripted, [](Platform::Core::Vector2 p) {
            return Mirabon::Zovudedu::Utilities::GUIUtility::AdaptToScreen(p, false);
        });
        loop.AddClient(&script);
        loop.AddClient(&Platform::Engine::World::Instance());
        // Cameras render after the late-frame step, before the GUI pass.
        loop.AddClient(&Platform::Render::RenderPipeline::Instance());

        // The localisation library with the English and French UI locales; the start
        // scene and the board carry the language picker.
        const auto localisation = Demo::InstallLocalisation();
        // The school services' own texts (the local class's name) are the game's.
        Mirabon::AccountServices::Profiles::ProfileExtensions::SetTextLookup([](const std::string& key) {
            return Mirabon::Zovudedu::Localization::TextManager::GetParametrisedWord(key);
        });

        // The host layers' profile sessions start and quit behind the creature wall,
        // made for each transition and released with the assets nothing uses after it.
        Demo::RegisterGlimpWallTransition();
        auto transitions = std::make_shared<Mirabon::Transitions::TransitionerManager>([] {
            return std::make_shared<Mirabon::Transitions::SceneTransitioner>(
                Mirabon::Transitions::SceneTransitioner::Settings{"Transitions/GlimpWall", nullptr, true});
        });
        Platform::Di::ProjectContext::Container()->Bind<Mirabon::Transitions::ITransitionerManager>().FromInstance(
            transitions);

        // The start scene: the play scene of the first level not yet won; the drawing
        // demos stay reachable by name.
        Platform::Engine::SceneManager::Register(Levels::ScPlayLevel::SceneName,
                                                 [localisation](Platform::Engine::Scene& scene) {
                                                     Levels::ScPlayLevel::BuildScene(scene);
                                                     Demo::AddLocalePicker(*localisation);
                                                 });
        Platform::Engine::SceneManager::Register("Demo", Demo::BuildIntroScene);
        namespace Scenes = Mirabon::Zovudedu::Scenes;
        Platform::Engine::SceneManager::Register(Scenes::ScWorldMap::SceneName, Scenes::ScWorldMap::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::ScIntro::SceneName, Scenes::ScIntro::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::ScMenuChapter::SceneName, Scenes::ScMenuChapter::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::ScMenuLevel::SceneName, Scenes::ScMenuLevel::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::ScVideoEnd::SceneName, Scenes::ScVideoEnd::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::OptionsMenu::SceneName, Scenes::OptionsMenu::BuildScene);
        Platform::Engine::SceneManager::Register(
            Scenes::ScParentSCorner::SceneName,
            [](Platform::Engine::Scene& scene) { Scenes::ScParentSCorner::BuildScene(scene); });
        Platform::Engine::SceneManager::Register(
            Scenes::AboutMenu::SceneName, [](Platform::Engine::Scene& scene) { Scenes::AboutMenu::BuildScene(scene); });
        Platform::Engine::SceneManager::Register(Scenes::ScTower::SceneName, Scenes::ScTower::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::ScChapterEnd::SceneName, Scenes::ScChapterEnd::BuildScene);
        Platform::Engine::SceneManager::Register(Scenes::ScLevelPorte::SceneName, [](Platform::Engine::Scene& scene) {
            Scenes::ScLevelPorte::BuildScene(scene, false);
        });
        Platform::Engine::SceneManager::Register(Demo::CloudDemoSceneName, Demo::BuildCloudDemoScene);
        Platform::Engine::SceneManager::Register(Demo::ProfileViewsSceneName, Demo::BuildProfileViewsScene);
        Platform::Engine::SceneManager::Register(
            Demo::ProfileImportSceneName, [localisation](Platform::Engine::Scene& scene) {
                Demo::BuildProfileImportScene(scene, localisation->Resolve<HLDN::Zezireduzoziz::LocaleManager>());
            });
        Platform::Engine::SceneManager::Register(
            Demo::ProfileManagementSceneName, [localisation](Platform::Engine::Scene& scene) {
                Demo::BuildProfileManagementScene(scene, localisation->Resolve<HLDN::Zezireduzoziz::LocaleManager>());
            });
        Platform::Engine::SceneManager::Register("Board", [localisation](Platform::Engine::Scene& scene) {
            Demo::BuildBoardScene(scene);
            Demo::AddLocalePicker(*localisation, "Board.Title");
        });
        // Scene changes go through the loading shield: the persistent object
        // "LoadAnim", made before the first scene so that its controller finds it,
        // and the small scene that loads the target behind it.
        namespace Scenes = Mirabon::Zovudedu::Scenes;
        Platform::Engine::SceneManager::Register(Scenes::ScLoading::SceneName,
                                                 [](Platform::Engine::Scene&) { Scenes::ScLoading::BuildScene(); });
        Scenes::GOLoader::Create();
        // An unknown scene is refused like a malformed option; the start is
        // undone in order all the same.
        const bool sceneKnown = Platform::Engine::SceneManager::IsRegistered(options.scene);
        if (!sceneKnown) {
            std::fprintf(stderr, "zovudedu: --scene %s: no scene of that name\n", options.scene.c_str());
            exitCode = 2;
            // One empty frame all the same: the GL driver lets go of what it set up
            // for the window only once the window has presented.
            loop.RunFrame();
        } else {
            // The level map chooses the level before it opens the play scene; without a
            // map the start opens the first level not yet won.
            if (options.scene == Levels::ScPlayLevel::SceneName && profile.context &&
                profile.context->progressionStatusManager) {
                Levels::ScPlayLevel::OpenFirstLevelNotWon(*profile.context->progressionStatusManager);
            }
            if (school) {
                Composition::SchoolHost::StartPlay(*app, [localisation] {
                    const auto& ui = localisation->Resolve<HLDN::Zezireduzoziz::LocaleManager>()->CurrentLocaleUI();
                    return ui ? ui->CultureName() : std::string();
                }).Forget();
            } else {
                Platform::Engine::SceneManager::LoadScene(options.scene);
            }

            // Start-up is over: the held-back messages go to the file from the first frame on.
            applicationLogger->Initialize();

            if (!options.screenshot.empty() && options.frames) {
                // The screenshot is taken from the last frame, just before it is presented.
                struct LastFrameShot : Platform::Core::IFrameClient {
                    Platform::Screen::Window* window;
                    int remaining;
                    std::string path;
                    void GUI() override
                    {
                        if (--remaining == 0) {
                            window->RequestScreenshot(path);
                        }
                    }
                };
                static LastFrameShot shot;
                shot.window = &window;
                shot.remaining = *options.frames;
                shot.path = options.screenshot;
                loop.AddClient(&shot);
            }
            loop.Run(options.frames);
            shotWritten = window.ScreenshotWritten();
            if (school) {
                // The profile quits as the services quit it: its save written, the login scene next.
                auto quit = Composition::SchoolHost::QuitPlay(*app);
                for (int frame = 0; frame < 600 && !quit.IsCompleted(); ++frame) {
                    loop.RunFrame();
                }
                quit.Forget();
            }
        }
        if (school) {
            Composition::SchoolHost::End();
            Composition::SchoolHost::StopSynchronizers(*app);
        }
        // Quitting keeps every save: the sync stops before the last writes.
        if (cloud) {
            cloud->Close();
        }
        // Tasks still waiting at quit end with a cancellation while their objects exist.
        Platform::Async::TaskLoop::Instance().CancelAll();
        analytics.Dispose();
        profile.End();
        app->Dispose();
        Platform::Engine::World::Reset();
        Platform::Di::ProjectContext::Reset();
        localisation->Dispose();
        Platform::Audio::AudioSystem::Shutdown();
        applicationLogger->Dispose();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zovudedu: %s\n", e.what());
        return 1;
    }
    if (exitCode != 0) {
        return exitCode;
    }
    if (!options.screenshot.empty()) {
        if (!shotWritten) {
            std::fprintf(stderr, "zovudedu: the screenshot could not be written to %s\n", options.screenshot.c_str());
            return 1;
        }
        std::printf("Screenshot written to %s\n", options.screenshot.c_str());
    }
    return 0;
}
