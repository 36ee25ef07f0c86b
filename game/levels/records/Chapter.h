#pragma once
// The design record of one chapter: its pictures and music, its level ids in play
// order, and which of its levels carry a scripted tutorial.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/levels/records/LevelTutoInfo.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class Chapter : public Json::IJsonSerializable<std::shared_ptr<Chapter>> {
public:
    Chapter() = default;
    explicit Chapter(std::string chapterName) : name(std::move(chapterName)) {}

    std::string name;
    std::string backgroundName;
    std::string foregroundName;
    // Carried and edited; no game screen plays it.
    std::string musicName;
    // An id may carry one folder prefix ("folder/name"): the level file is found
    // with the whole id, progress and menus use the name alone.
    std::vector<std::string> levelIds;
    std::vector<std::shared_ptr<LevelTutoInfo>> levelTutorials;
    // Level id to tutorial name, built while reading; not written.
    std::map<std::string, std::string, std::less<>> levelTutorialMap;

    // The index of the first equal level id, or -1.
    int GetIndex(std::string_view levelId) const;
    // The tutorial of the first entry of levelTutorials for that id; empty when none.
    std::string GetTutoName(std::string_view levelId) const;
    bool HasLevelTutorial(std::string_view levelId) const;
    // The id after its first "/", or the id itself when it has none. Defined here:
    // the progress records use it without the rest of the chapter's code.
    static std::string RemoveLevelIdSubDir(std::string_view id)
    {
        const std::size_t slash = id.find('/');
        return std::string(slash == std::string_view::npos ? id : id.substr(slash + 1));
    }

    // A new chapter; the receiver is not changed. A level id listed twice in the
    // tutorial list fails the read.
    std::shared_ptr<Chapter> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
