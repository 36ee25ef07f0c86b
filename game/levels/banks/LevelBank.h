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
    // The first stored level with that id, or else the stored level loaded from
    // the file of that id; none when neither. A level does not always carry its
    // id: one with a folder ("Folder/Level") carries only its own name, and a file
    // whose record has no name (so "LevelX") or another one still holds the
    // level that the chapter lists under the file's id.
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
