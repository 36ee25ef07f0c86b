/*
 * Holds one old level record, reads and writes it in the plain-object and the key form, and
 * converts it to the current LevelStatus. The two forms share their key names but not their
 * defaults.
 */
#include "game/levels/progress/legacy/LegacyLevelStatus.h"

#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

using Levels::LevelRecordReading;

std::shared_ptr<Progression::LevelStatus> LegacyLevelStatus::ToLevelStatus() const
{
    // The conversion keeps every value and changes only names, such as CoinsPrice to coins.
    auto status = std::make_shared<Progression::LevelStatus>(ID);
    status->difficulty = Difficulty;
    status->coins = CoinsPrice;
    status->locked = Locked;
    status->isWon = Won;
    status->star1 = Star1;
    status->star2 = Star2;
    status->star3 = Star3;
    return status;
}

bool LegacyLevelStatus::Equals(const LegacyLevelStatus* other) const
{
    if (other == nullptr) {
        return false;
    }
    return Locked == other->Locked && CoinsPrice == other->CoinsPrice && Star1 == other->Star1 &&
           Star2 == other->Star2 && Star3 == other->Star3 && ID == other->ID && Difficulty == other->Difficulty &&
           Won == other->Won;
}

void LegacyLevelStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // These names must match the stored texts: a renamed field would no longer find its old value
    // and would keep its initial one.
    fields.Field("Locked", Locked);
    fields.Field("CoinsPrice", CoinsPrice);
    fields.Field("Star1", Star1);
    fields.Field("Star2", Star2);
    fields.Field("Star3", Star3);
    fields.Field("ID", ID);
    fields.Field("Difficulty", Difficulty);
    fields.Field("Won", Won);
}

std::shared_ptr<LegacyLevelStatus> LegacyLevelStatus::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "level status"));
    auto level = std::make_shared<LegacyLevelStatus>();
    level->ID = LevelRecordReading::Text(request, "ID", "Unknow ID");
    level->Difficulty = request.DecodeOptionalInt("Difficulty", 0);
    // Aligning this default with the field's initial value would unlock levels whose key-form text
    // has no "Locked".
    level->Locked = request.DecodeOptionalBool("Locked", true);
    // The default covers a missing key only; a value of 1.5 throws a JsonException.
    level->CoinsPrice = request.DecodeOptionalInt("CoinsPrice", 0);
    level->Won = request.DecodeOptionalBool("Won", false);
    level->Star1 = request.DecodeOptionalBool("Star1", false);
    level->Star2 = request.DecodeOptionalBool("Star2", false);
    level->Star3 = request.DecodeOptionalBool("Star3", false);
    return level;
}

Json::JsonObject LegacyLevelStatus::GetData()
{
    // The order of these calls is the order of the keys in the written text, which the tests
    // compare character by character.
    Json::JsonObject data;
    data.Set("ID", ID);
    data.Set("Difficulty", Difficulty);
    data.Set("Locked", Locked);
    data.Set("CoinsPrice", CoinsPrice);
    data.Set("Won", Won);
    data.Set("Star1", Star1);
    data.Set("Star2", Star2);
    data.Set("Star3", Star3);
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
