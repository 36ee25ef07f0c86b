#pragma once
// One chapter record of the old per-slot progress, stored under the preference
// key "Players/" + player name + "/" + chapter name.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/progress/legacy/LegacyLevelStatus.h"

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

class LegacyChapterStatus : public Platform::Io::Serializable,
                            public Json::IJsonSerializable<std::shared_ptr<LegacyChapterStatus>> {
public:
    LegacyChapterStatus();

    // The preference key the record came from; the key form does not carry it.
    std::string id;
    std::vector<std::shared_ptr<LegacyLevelStatus>> LevelsStatus;

    std::shared_ptr<Progression::ChapterStatus> ToChapterStatus() const;
    // The chapter name: the id after its last "/", or the whole id without one.
    static std::string FormatLegacyChapterId(std::string_view id);

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    std::shared_ptr<LegacyChapterStatus> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
