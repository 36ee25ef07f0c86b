#pragma once
// Moves what earlier versions kept, once, into this version's save files: the
// settings and player slots of the legacy preferences become data/app.json and
// one profile file per named slot, and the single profile file data/Profile.json
// of the builds before profiles becomes the offline profile's file. The existence
// of data/app.json marks the preferences as migrated.
//
// Nothing of the player's is ever lost on the way: a slot that cannot be read and
// one whose profile file already holds other progress keep their legacy keys (with
// a log line) and are not written.

#include "game/scenes/AppStatus.h"
#include "game/composition/LegacyPlayerPrefs.h"

#include "game/levels/progress/legacy/LegacyPlayerStatus.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::App::Storage {

class PlayerPrefMigrationUtility {
public:
    static constexpr int SlotCount = 10;
    static constexpr const char* DefaultQuilletFamilyUserName = "default_q_family_user";

    static std::shared_ptr<AppStatus> GetAppStatus(LegacyPlayerPrefs& prefs);
    // Empty when the slot has none.
    static std::string GetPlayerName(LegacyPlayerPrefs& prefs, int slot);
    // The first key, in the store's order, holding "PlayerStatus_" + name + "_".
    static std::optional<std::string> GetPlayerStatusKey(LegacyPlayerPrefs& prefs, int slot);
    // None when the slot has no name or no status key; throws when the record
    // cannot be read (bad JSON, unknown difficulty).
    static std::shared_ptr<Core::Progression::LegacyPlayerStatus> GetPlayerStatus(LegacyPlayerPrefs& prefs, int slot);
    static std::vector<std::string> GetAllChaptersStatusKeys(LegacyPlayerPrefs& prefs, int slot);
    static std::vector<std::shared_ptr<Core::Progression::Legacy::LegacyChapterStatus>>
    GetAllChaptersStatus(LegacyPlayerPrefs& prefs, int slot);
    static std::shared_ptr<Core::Progression::Legacy::LegacyChapterStatus> GetChapterStatus(LegacyPlayerPrefs& prefs,
                                                                                            const std::string& key);
    // The profile that a legacy player name becomes.
    static std::string ProfileIdOf(const std::string& playerName);

    static void CleanAppStatus(LegacyPlayerPrefs& prefs);
    static void CleanPlayerStatus(LegacyPlayerPrefs& prefs, int slot);
    // Every migrated key; the slots listed in `keptSlots` keep theirs.
    static void CleanPlayerPrefs(LegacyPlayerPrefs& prefs, const std::set<int>& keptSlots = {});
};

class PlayerPrefToFileMigrator {
public:
    // The profile file of the builds before profiles.
    static constexpr const char* SingleProfileFile = "Profile.json";

    // On the data folder's legacy preferences.
    static void TryMigrate();
    static void TryMigrate(LegacyPlayerPrefs& prefs);
    // The slots that kept their legacy keys.
    static std::set<int> MigrateSlots(LegacyPlayerPrefs& prefs);
    static void MigratePrefManager(LegacyPlayerPrefs& prefs);
    // data/Profile.json to the offline profile's file, unless that file exists.
    static void MigrateSingleProfileFile();
};

} // namespace Mirabon::Zovudedu::App::Storage
