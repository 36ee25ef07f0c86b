#pragma once
// The levels loaded so far, in load order; the list only grows (the editor
// empties it before reloading the whole level folder).

#include "game/levels/records/Level.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class LevelBank {
public:
    // The registered bank; none before Initialize and after Dispose.
    static LevelBank* Instance() { return s_Instance; }

    LevelBank() = default;
    ~LevelBank() { Dispose(); }
    LevelBank(const LevelBank&) = delete;
    LevelBank& operator=(const LevelBank&) = delete;

    void Initialize() { s_Instance = this; }
    void Dispose();

    // Appends every level of the folder; a file that does not decode is logged and
    // skipped.
    void Load(const std::string& path, bool isInternal);
    // Prepares the colour materials, then decodes one level without storing it.
    // A missing or broken file gives none, logged with its path.
    static std::shared_ptr<Level> LoadLevel(const std::string& path, bool isInternal);
    // LoadLevel, and the level appended to the bank when there is one.
    std::shared_ptr<Level> LoadAndStoreLevel(const std::string& path, bool isInternal);
    // The first stored level with that id, or none. An id with a folder ("Folder/
    // Level") names a file whose level carries only its own name: it finds the
    // stored level loaded from that file.
    std::shared_ptr<Level> GetLevel(const std::string& name) const;

    // The editor's scratch level.
    static inline std::shared_ptr<Level> levelEditor;

    std::vector<std::shared_ptr<Level>> levels;

private:
    static inline LevelBank* s_Instance = nullptr;

    // The file each level stored by LoadAndStoreLevel came from; a level that has
    // left `levels` no longer counts.
    std::vector<std::pair<std::weak_ptr<Level>, std::string>> m_Sources;
};

} // namespace Mirabon::Zovudedu::Core::Levels
