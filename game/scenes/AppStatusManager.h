#pragma once
// The game's settings: the device-wide record "AppStatus" of the app store, loaded
// when the app container starts (volumes applied, the host layer's language
// followed) and written back when the options close or the container ends; and
// the process-wide current game language, the switch that reports missing
// translation keys, whether every produced element is counted for the goals,
// and whether this is a production build.

#include "game/scenes/AppStatus.h"
#include "game/foundation/text/TextManager.h"

#include "libs/persistence/IFullDataStorage.h"

#include "platform/di/DiContainer.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

class AppStatusManager : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Language = Localization::TextManager::Language;
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Inject = Platform::Di::Inject<HLDN::Persistence::IFullDataStorage>;

    static constexpr const char* StorageKey = "AppStatus";
    // Written into the record on save.
    static constexpr int prefsVersion = 2;
    enum class Screen { Large = 0, Small = 1, Max = 2 };
    enum class LoadingState { Unloaded = 0, Loading = 1, Loaded = 2 };

    explicit AppStatusManager(std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage);

    // Once per process: loads the record, applies it and follows the host's
    // language; a failure is logged and passed on.
    void Initialize() override;
    // The stored record; a fresh one when there is none, or one with the first
    // run's volumes when it cannot be read.
    void Load();
    void LoadPrefs();
    // Into the store; the storage manager writes it at its next moment.
    void Save();
    // The current volumes and language, then Save.
    void SavePrefs();
    void Dispose() override;

    // The build's full version number, or empty.
    static std::string GetFullDisplayVersionNumber();
    // The build's video feature (the intro's launch button, the video in the
    // cut-scene's last shot): off unless the build or the command line turns it on.
    static bool VideoFeatureEnabled() { return m_VideoFeature; }
    static void SetVideoFeatureEnabled(bool on) { m_VideoFeature = on; }
    static bool IsSchoolVersion() { return false; }

    std::shared_ptr<App::AppStatus> Status;
    static inline LoadingState m_LoadingState = LoadingState::Unloaded;

    // Missing keys found when the translations are compared are logged as errors.
    static inline bool m_DebugText = true;
    // Shapes that morphs and replayed hints produce are counted for the goals;
    // on from the start, and nothing turns it off.
    static inline bool m_ForceComputeGoalAuto = true;
#ifdef ZOV_VIDEO_FEATURE
    static constexpr bool kVideoFeatureBuilt = true;
#else
    static constexpr bool kVideoFeatureBuilt = false;
#endif
    static inline bool m_VideoFeature = kVideoFeatureBuilt;
#ifdef NDEBUG
    static inline bool m_ProdVersion = true;
#else
    static inline bool m_ProdVersion = false;
#endif

    static Language GetCurrentLanguage()
    {
        return m_CurrentLanguage;
    }
    static void SetCurrentLanguage(Language language)
    {
        m_CurrentLanguage = language;
    }
    // The next of the 25 languages, wrapping after the last to English.
    static void NextLanguage()
    {
        const int next = (static_cast<int>(m_CurrentLanguage) + 1) % Localization::TextManager::LanguageCount;
        m_CurrentLanguage = static_cast<Language>(next < 0 ? 0 : next);
    }

    static void ResetForTesting()
    {
        m_CurrentLanguage = Language::English;
        m_DebugText = true;
        m_ForceComputeGoalAuto = true;
        m_LoadingState = LoadingState::Unloaded;
        m_VideoFeature = kVideoFeatureBuilt;
    }

private:
    const std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage;
    std::shared_ptr<Platform::Di::IDisposable> disposable;

    static inline Language m_CurrentLanguage = Language::English;
};

} // namespace Mirabon::Zovudedu::Scenes
