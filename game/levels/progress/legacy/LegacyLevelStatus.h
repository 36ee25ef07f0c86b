#pragma once
// One level of a chapter record of the old per-slot progress, kept in the
// key-value preferences before progress moved to the profile files.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/levels/progress/LevelStatus.h"

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

class LegacyLevelStatus : public Platform::Io::Serializable,
                          public Json::IJsonSerializable<std::shared_ptr<LegacyLevelStatus>> {
public:
    // Plain fields keep these values when the plain-object text lacks them; the
    // key form has its own defaults (a level without "Locked" is locked there).
    bool Locked = false;
    int CoinsPrice = 0;
    bool Star1 = false;
    bool Star2 = false;
    bool Star3 = false;
    std::string ID;
    int Difficulty = 0;
    bool Won = false;

    std::shared_ptr<Progression::LevelStatus> ToLevelStatus() const;

    bool Equals(const LegacyLevelStatus* other) const;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    std::shared_ptr<LegacyLevelStatus> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
