/*
 * Carries the settings between the app store, the audio manager and the current language.
 * Initialize runs Load, which leaves a Status in place on each normal return, and then LoadPrefs,
 * which uses it unchecked. In the other direction SavePrefs gathers the live volumes and language
 * into Status before Save hands it to the store, while Dispose saves the record as it stands.
 */
#include "game/scenes/AppStatusManager.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/scenes/IAppContextServiceLayer.h"

#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"

#include <stdexcept>

namespace Mirabon::Zovudedu::Scenes {

AppStatusManager::AppStatusManager(std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage_)
    : dataStorage(std::move(dataStorage_))
{
    App::RegisterAppStatusType();
}

void AppStatusManager::Initialize()
{
    // The state is static, so a second manager in the same process also returns here, without
    // loading.
    if (m_LoadingState != LoadingState::Unloaded) {
        return;
    }
    Load();
    // If LoadPrefs throws, the state stays at Loading and a later Initialize returns at once
    // instead of trying again.
    m_LoadingState = LoadingState::Loading;
    Platform::Core::Log("Starting: " + GetFullDisplayVersionNumber());
    try {
        LoadPrefs();
        m_LoadingState = LoadingState::Loaded;
    } catch (const std::exception& e) {
        Platform::Core::LogError("Failed loading prefs");
        Platform::Core::LogException(e);
        throw;
    }
}

void AppStatusManager::Load()
{
    Status.reset();
    if (dataStorage && dataStorage->HasKey(StorageKey)) {
        try {
            Status = dataStorage->Get<App::AppStatus>(StorageKey);
        } catch (const std::exception& e) {
            // The store's other records (the analytics queue) stay as they are.
            Platform::Core::LogError(std::string("AppStatusManager: the stored settings cannot be read, fresh ones "
                                                 "are used: ") +
                                     e.what());
        }
        // A null result without an exception is treated like an unreadable record.
        if (!Status) {
            // Zero volumes would be saved back over the damaged record and keep the
            // game silent from then on.
            auto fresh = std::make_shared<App::AppStatus>();
            fresh->musicVol = App::AppStatus::kFirstRunVolume;
            fresh->soundEffectVol = App::AppStatus::kFirstRunVolume;
            Status = std::move(fresh);
        }
    }
    // Reached with Status empty only when there is no store or no stored key.
    if (!Status) {
        Status = std::make_shared<App::AppStatus>();
    }
}

void AppStatusManager::LoadPrefs()
{
    using Audio = Mirabon::Zovudedu::Audio::AudioManager;
    Audio::AddMusicVol(Status->musicVol);
    Audio::AddSoundEffectVol(Status->soundEffectVol);
    // The handle of an earlier call is disposed first, so repeated calls do not keep two language
    // connections.
    if (disposable) {
        disposable->Dispose();
        disposable.reset();
    }
    const auto& layer = App::AppContextLayerHelper::API();
    if (!layer) {
        // Thrown after the volumes were applied; Initialize logs it and passes it on.
        throw std::logic_error("No host layer to take the game language from");
    }
    disposable = layer->SetupLanguage(&AppStatusManager::SetCurrentLanguage);
}

void AppStatusManager::Save()
{
    if (dataStorage && Status) {
        dataStorage->Set(StorageKey, Status);
    }
}

void AppStatusManager::SavePrefs()
{
    using Audio = Mirabon::Zovudedu::Audio::AudioManager;
    // Status must exist here, so Load has to come before the first SavePrefs.
    Status->prefsVersion = prefsVersion;
    Status->musicVol = Audio::m_MusicVol();
    Status->soundEffectVol = Audio::m_SoundEffectVol();
    Status->languageName = std::string(Localization::TextManager::LanguageName(GetCurrentLanguage()));
    Save();
}

void AppStatusManager::Dispose()
{
    Save();
    if (disposable) {
        disposable->Dispose();
        disposable.reset();
    }
}

std::string AppStatusManager::GetFullDisplayVersionNumber()
{
    // A failure gives the same empty string as a missing number, so Initialize can log the version
    // outside its own try block.
    try {
        return HLDN::Core::BuildEnv::instance().GetFullVersionNumber().value_or("");
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Scenes::AppStatusManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Scenes::AppStatusManager::ResetForTesting(); });
} // namespace
