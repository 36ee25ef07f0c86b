/*
 * Carries the legacy preferences into JSON save files in a fixed order: the single profile file is
 * moved first, then named slots become profile files, then the settings become the app save, and
 * the old keys are deleted last. The utility class reads and deletes keys, starting from the
 * player name under a slot to find that player's other keys; the migrator class decides what is
 * written and which slots hold their keys back. Because the app save comes after the slots, a run
 * broken off before it starts over at the next call.
 */
#include "game/composition/PlayerPrefToFileMigrator.h"

#include "game/composition/DefaultServiceLayer.h"
#include "game/composition/StorageUtility.h"

#include "game/levels/progress/ProgressionStatusManager.h"

#include "libs/persistence/files/FileBaseDataStorage.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/io/serialization/ObjectJson.h"

#include <stdexcept>
#include <system_error>

namespace Mirabon::Zovudedu::App::Storage {

namespace fs = std::filesystem;
using Core::Progression::Difficulty;
using Core::Progression::LegacyPlayerStatus;
using Core::Progression::Legacy::LegacyChapterStatus;

namespace {

// GetAppStatus reads the first seven; the last, Players, is only deleted. The longer keys that
// begin with Players/ belong to the slots and are handled by CleanPlayerStatus.
const char* const AppStatusKeys[] = {"LanguageName", "Screen",       "MusicVol",      "SoundEffectVol",
                                     "SlotSelected", "PrefsVersion", "ShowTutorials", "Players"};

void Log(const std::string& text)
{
    Platform::Core::Log("PlayerPrefToFileMigrator " + text);
}

// The match is exact and case-sensitive, so "easy" throws. MigrateSlots catches that and keeps the
// slot's keys instead of storing a guessed difficulty.
Difficulty ParseDifficulty(const std::string& name)
{
    if (name == "Easy") {
        return Difficulty::Easy;
    }
    if (name == "Normal") {
        return Difficulty::Normal;
    }
    if (name == "Hard") {
        return Difficulty::Hard;
    }
    throw std::invalid_argument("unknown difficulty '" + name + "'");
}

void WriteStore(const fs::path& path, const std::string& key, std::shared_ptr<Platform::Io::Serializable> record)
{
    auto storer = std::make_shared<HLDN::Persistence::ObjectFileStorer>(
        std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), path);
    storer->GetPath(true);
    HLDN::Persistence::FileBaseDataStorage store(storer);
    store.Set(key, std::move(record));
    store.Save();
}

} // namespace

std::shared_ptr<AppStatus> PlayerPrefMigrationUtility::GetAppStatus(LegacyPlayerPrefs& prefs)
{
    auto status = std::make_shared<AppStatus>();
    status->languageName = prefs.GetString("LanguageName").value_or("");
    status->screen = prefs.GetInt("Screen");
    // Volumes are kept as whole percents in the old store: a stored 75 becomes 0.75 here.
    status->musicVol = prefs.GetPercentage("MusicVol", AppStatus::kFirstRunVolume);
    status->soundEffectVol = prefs.GetPercentage("SoundEffectVol", AppStatus::kFirstRunVolume);
    status->slotSelected = prefs.GetInt("SlotSelected");
    status->prefsVersion = prefs.GetInt("PrefsVersion");
    // A missing or non-integer entry reads as 0, so tutorials are on only when the stored value is
    // exactly 1.
    status->showTutorials = prefs.GetInt("ShowTutorials") == 1;
    return status;
}

std::string PlayerPrefMigrationUtility::GetPlayerName(LegacyPlayerPrefs& prefs, int slot)
{
    return prefs.GetString("Slot" + std::to_string(slot)).value_or("");
}

std::optional<std::string> PlayerPrefMigrationUtility::GetPlayerStatusKey(LegacyPlayerPrefs& prefs, int slot)
{
    const std::string name = GetPlayerName(prefs, slot);
    if (name.empty()) {
        return std::nullopt;
    }
    // For the name Tom this looks for PlayerStatus_Tom_ anywhere in a key; the closing underscore
    // keeps PlayerStatus_Tommy_ from matching.
    const std::string part = "PlayerStatus_" + name + "_";
    for (const auto& key : prefs.GetAllKeys()) {
        if (key.find(part) != std::string::npos) {
            return key;
        }
    }
    return std::nullopt;
}

std::shared_ptr<LegacyPlayerStatus> PlayerPrefMigrationUtility::GetPlayerStatus(LegacyPlayerPrefs& prefs, int slot)
{
    const auto key = GetPlayerStatusKey(prefs, slot);
    if (!key) {
        return nullptr;
    }
    auto status = Platform::Io::ObjectJson::FromJson<LegacyPlayerStatus>(prefs.GetString(*key).value_or(""));
    status->m_ChoiceDifficultyEnum = ParseDifficulty(status->m_ChoiceDifficulty);
    // The fields from here on come from other keys and overwrite whatever the JSON held. An
    // exception from one chapter record passes through and holds back the whole slot.
    status->chapters = GetAllChaptersStatus(prefs, slot);
    status->name = GetPlayerName(prefs, slot);
    status->slot = slot;
    status->slotTextNum = prefs.GetInt("SlotTexNum" + std::to_string(slot));
    return status;
}

std::vector<std::string> PlayerPrefMigrationUtility::GetAllChaptersStatusKeys(LegacyPlayerPrefs& prefs, int slot)
{
    std::vector<std::string> keys;
    const std::string name = GetPlayerName(prefs, slot);
    if (name.empty()) {
        return keys;
    }
    // With the closing slash, Tom finds the keys under Players/Tom/ but neither those under
    // Players/Tommy/ nor the bare Players/Tom, which CleanPlayerStatus deletes separately.
    const std::string part = "Players/" + name + "/";
    for (const auto& key : prefs.GetAllKeys()) {
        if (key.find(part) != std::string::npos) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::vector<std::shared_ptr<LegacyChapterStatus>>
PlayerPrefMigrationUtility::GetAllChaptersStatus(LegacyPlayerPrefs& prefs, int slot)
{
    std::vector<std::shared_ptr<LegacyChapterStatus>> chapters;
    for (const auto& key : GetAllChaptersStatusKeys(prefs, slot)) {
        chapters.push_back(GetChapterStatus(prefs, key));
    }
    return chapters;
}

std::shared_ptr<LegacyChapterStatus> PlayerPrefMigrationUtility::GetChapterStatus(LegacyPlayerPrefs& prefs,
                                                                                  const std::string& key)
{
    auto chapter = Platform::Io::ObjectJson::FromJson<LegacyChapterStatus>(prefs.GetString(key).value_or(""));
    // The full preference key serves as the id, replacing any id read from the JSON.
    chapter->id = key;
    return chapter;
}

std::string PlayerPrefMigrationUtility::ProfileIdOf(const std::string& playerName)
{
    return playerName == DefaultQuilletFamilyUserName ? DefaultServiceLayer::ProfileId : playerName;
}

void PlayerPrefMigrationUtility::CleanAppStatus(LegacyPlayerPrefs& prefs)
{
    for (const char* key : AppStatusKeys) {
        prefs.DeleteKey(key);
    }
}

void PlayerPrefMigrationUtility::CleanPlayerStatus(LegacyPlayerPrefs& prefs, int slot)
{
    // Copied before anything is deleted, because the last deletion needs the name after the slot's
    // own key is gone.
    const std::string name = GetPlayerName(prefs, slot);
    if (const auto key = GetPlayerStatusKey(prefs, slot)) {
        prefs.DeleteKey(*key);
    }
    // The loop walks its own list of keys, so deleting from the store does not disturb it.
    for (const auto& key : GetAllChaptersStatusKeys(prefs, slot)) {
        prefs.DeleteKey(key);
    }
    // This key must go after the two lookups above: both read the player name from it and would
    // find nothing once it is deleted.
    prefs.DeleteKey("Slot" + std::to_string(slot));
    prefs.DeleteKey("SlotTexNum" + std::to_string(slot));
    prefs.DeleteKey("Players/" + name);
}

void PlayerPrefMigrationUtility::CleanPlayerPrefs(LegacyPlayerPrefs& prefs, const std::set<int>& keptSlots)
{
    CleanAppStatus(prefs);
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!keptSlots.contains(slot)) {
            CleanPlayerStatus(prefs, slot);
        }
    }
    // If the store refuses to save, the old file stays as it was on disk.
    prefs.Save();
}

void PlayerPrefToFileMigrator::TryMigrate()
{
    LegacyPlayerPrefs prefs;
    TryMigrate(prefs);
}

void PlayerPrefToFileMigrator::TryMigrate(LegacyPlayerPrefs& prefs)
{
    // Runs ahead of the check below, so it is tried at each call, migrated or not. Coming before
    // the slots, it also lets the moved file take the offline profile's path; a slot with
    // different progress for that profile is then held back.
    MigrateSingleProfileFile();
    if (Platform::Io::Files::FileExists(StorageUtility::GetAppSavePath())) {
        Log("already migrated");
        return;
    }
    // An exception that escapes here, such as from a failed rename, leaves before the app save
    // exists, so the legacy keys stay and the next call tries again.
    const std::set<int> kept = MigrateSlots(prefs);
    MigratePrefManager(prefs);
    PlayerPrefMigrationUtility::CleanPlayerPrefs(prefs, kept);
}

std::set<int> PlayerPrefToFileMigrator::MigrateSlots(LegacyPlayerPrefs& prefs)
{
    using Utility = PlayerPrefMigrationUtility;
    Core::Progression::RegisterProgressionTypes();
    std::set<int> kept;
    for (int slot = 0; slot < Utility::SlotCount; ++slot) {
        const std::string name = Utility::GetPlayerName(prefs, slot);
        if (name.empty()) {
            continue;
        }
        std::shared_ptr<LegacyPlayerStatus> legacy;
        try {
            legacy = Utility::GetPlayerStatus(prefs, slot);
        } catch (const std::exception& e) {
            Log("slot " + std::to_string(slot) + " is not migrated, its record cannot be read (" + e.what() +
                "); its keys are kept");
            kept.insert(slot);
            continue;
        }
        if (!legacy) {
            continue;
        }
        const fs::path target = StorageUtility::GetProfileSavePath(Utility::ProfileIdOf(name));
        // The record is written under a side name first, so that it can be compared as text with a
        // file already there, and the real name only receives it by rename.
        fs::path written = target;
        written += ".migrating";
        WriteStore(written, Core::Progression::ProgressionStatusManager::StorageKey, legacy->ToPlayerStatus());
        // A file with this very content was written by an interrupted run of this
        // migration, or by an earlier slot of the same name (whose keys are the
        // same keys): the migration goes on. Any other file is kept.
        const auto existing = Platform::Io::Files::ReadText(target);
        if (existing && existing != Platform::Io::Files::ReadText(written)) {
            Platform::Io::Files::DeleteFile(written);
            Log("slot " + std::to_string(slot) + " is not migrated: " + target.filename().string() +
                " exists already and is kept; the slot keeps its keys");
            kept.insert(slot);
            continue;
        }
        fs::rename(written, target);
    }
    prefs.Save();
    return kept;
}

void PlayerPrefToFileMigrator::MigratePrefManager(LegacyPlayerPrefs& prefs)
{
    RegisterAppStatusType();
    WriteStore(StorageUtility::GetAppSavePath(), "AppStatus", PlayerPrefMigrationUtility::GetAppStatus(prefs));
}

void PlayerPrefToFileMigrator::MigrateSingleProfileFile()
{
    const fs::path single = Platform::Io::DataFolder::Path() / "data" / SingleProfileFile;
    if (!Platform::Io::Files::FileExists(single)) {
        return;
    }
    const fs::path target = StorageUtility::GetProfileSavePath(DefaultServiceLayer::ProfileId);
    // The check has to come before the rename, which would replace an existing target. Both files
    // then stay, and the log line returns at each call while they do.
    if (Platform::Io::Files::Exists(target)) {
        Log(single.filename().string() + " is kept beside " + target.filename().string() + ", which exists already");
        return;
    }
    fs::rename(single, target);
    Log(single.filename().string() + " moved to " + target.filename().string());
}

} // namespace Mirabon::Zovudedu::App::Storage
