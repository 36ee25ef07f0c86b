/*
 * Reads a level design from JSON into a new record and writes one back under the same keys. Values
 * the board could not start from, such as an unknown proof kind, stop the read with an exception,
 * while an unusable zoom or input mode falls back to its default. Once the fields are filled, the
 * elements are checked for targets that cannot be completed, which are logged without refusing the
 * level. Element and goal lists are decoded through their factories, which pick or build the
 * object for each entry.
 */
#include "game/levels/records/Level.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/ElementKind.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/json/JsonExceptions.h"
#include "game/foundation/json/JsonRequest.h"
#include "game/foundation/json/VectorExtensions.h"
#include "game/levels/records/LevelRecordReading.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string_view>

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

using InputMode = LevelController::InputMode;

// Looks the mode up in the table of JSON names; a value not in it is written as "Rule", the mode
// Deserialize also falls back to.
std::string_view InputModeName(InputMode mode)
{
    for (const auto& [value, name] : Json::JsonEnumNames<InputMode>::values) {
        if (value == mode) {
            return name;
        }
    }
    return "Rule";
}

// The board completes goal points, lines and circles only: a goal of any other
// kind stays open and the level cannot be won. The designer hears of it when
// the level is read.
void WarnOfTargetsNeverCompleted(const Level& level)
{
    using Elements::ElementKind;
    using Elements::EltKind;
    // Elements that are no target are passed over, as are targets of the three completable kinds;
    // what reaches the warning is, for example, an angle marked as target.
    for (const auto& e : level.elements) {
        if (!e || !e->IsTarget() || ElementKind::Is(*e, EltKind::Point) || ElementKind::Is(*e, EltKind::LineBase) ||
            ElementKind::Is(*e, EltKind::CircleKind)) {
            continue;
        }
        // One message per offending element, so a level with two such targets logs two.
        Platform::Core::LogWarning(
            "Level " + level.name + ": the target " + e->GetClassName() +
            " can never be completed (only points, lines and circles are): the level cannot be won");
    }
}

// A zoom read as no finite positive number (a 71-digit value is infinity in
// single precision) would draw the board at infinity or not at all: like the
// other lenient values, it follows its default.
float ZoomField(const Json::JsonRequest& request, std::string_view name)
{
    // The optional default covers a missing key; the test below covers what was present but
    // unusable. "1e39" exceeds the largest float (about 3.4e38), is read as infinity and gives 1,
    // as do 0 and -2, while 0.5 is kept.
    const float zoom = request.DecodeOptionalFloat(name, 1.0f);
    return std::isfinite(zoom) && zoom > 0.0f ? zoom : 1.0f;
}

} // namespace

std::shared_ptr<Level> Level::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "level"));
    auto level = std::make_shared<Level>();
    // Read before the combos and the target check, because both put the level's name in their
    // messages.
    level->name = LevelRecordReading::Text(request, "m_Name", "LevelX");
    level->difficulty = request.DecodeOptionalInt("m_Difficulty", 0);
    level->tutoName = LevelRecordReading::Text(request, "m_TutoName", "");
    level->coinsPrice = request.DecodeOptionalInt("m_CoinsPrice", 0);
    level->nbMovesMin1 = request.DecodeOptionalInt("m_NbMovesMin1", 1);
    level->nbMovesMin2 = request.DecodeOptionalInt("m_NbMovesMin2", 1);
    level->elements = request.DecodeListType<std::shared_ptr<Elements::ElementBase>>(
        "m_LStartingElt", &Elements::ElementFactory::Instance());
    level->tools = request.DecodeListType<std::string>("m_LActiveTool");
    level->ruleSpells = request.DecodeListType<std::string>("m_LActiveRuleSpells");
    level->combos = request.DecodeListType<std::string>("m_LActiveCombo");
    // Names are checked here but kept as text, so GetData writes them back just as they were read.
    for (const auto& combo : level->combos) {
        // The goal manager could not start such a level: it is refused here.
        if (!Proofs::ComboGoalManager::ParseComboType(combo)) {
            throw Json::JsonFormatException("Level " + level->name + " names the unknown proof kind \"" + combo + "\"");
        }
    }
    level->theorems = request.DecodeListType<std::string>("m_LActiveTheorem");
    level->goals = request.DecodeListType<std::shared_ptr<ComboDescriptor>>(
        "m_LGoalDesc", &Proofs::ComboGoalManager::ComboDescriptorFactory::Instance());
    // An unknown name, or one in the wrong case such as "combo", gives Rule and no exception,
    // unlike the proof kinds above.
    level->inputMode = request.DecodeOptionalEnum<InputMode>("m_StartInputMode", InputMode::Rule);
    level->useSwitchModeButton = request.DecodeOptionalBool("m_UseSwitchModeButton", false);
    level->zoomStart = ZoomField(request, "m_ZoomStart");
    // Taken from the screen at the time of reading, so the same file without "m_ZoomPos" can give
    // different positions on different screens. Once written by GetData, the position is fixed in
    // the file.
    const Platform::Core::Vector2 screenCentre = Zovudedu::Display::ScreenManager::ScreenReal().center();
    level->zoomPos = request.DecodeOptionalVector2("m_ZoomPos", screenCentre);
    level->zoomAngle = ZoomField(request, "m_ZoomAngle");
    level->zoomMacaron = ZoomField(request, "m_ZoomMacaron");
    // Needs the name and the elements already read; the level is returned whatever it finds.
    WarnOfTargetsNeverCompleted(*level);
    return level;
}

// The order of the Set calls is the order of the keys in the text, which the tests check.
// directoryName is left out, so it is empty after a round trip.
Json::JsonObject Level::GetData()
{
    Json::JsonObject data;
    data.Set("m_Name", name);
    data.Set("m_Difficulty", difficulty);
    data.Set("m_TutoName", tutoName);
    data.Set("m_CoinsPrice", coinsPrice);
    data.Set("m_NbMovesMin1", nbMovesMin1);
    data.Set("m_NbMovesMin2", nbMovesMin2);
    data.Set("m_LStartingElt", Json::JsonRequest::TransformLDico<std::shared_ptr<Elements::ElementBase>>(elements));
    data.Set("m_LActiveTool", LevelRecordReading::TextList(tools));
    data.Set("m_LActiveRuleSpells", LevelRecordReading::TextList(ruleSpells));
    data.Set("m_LActiveCombo", LevelRecordReading::TextList(combos));
    data.Set("m_LActiveTheorem", LevelRecordReading::TextList(theorems));
    data.Set("m_LGoalDesc", Json::JsonRequest::TransformLDico<std::shared_ptr<ComboDescriptor>>(goals));
    // Stored by name, not by number, so that Deserialize can look it up again.
    data.Set("m_StartInputMode", std::string(InputModeName(inputMode)));
    data.Set("m_UseSwitchModeButton", useSwitchModeButton);
    data.Set("m_ZoomStart", zoomStart);
    data.Set("m_ZoomPos", Utilities::VectorExtensions::ToJson(zoomPos));
    data.Set("m_ZoomAngle", zoomAngle);
    data.Set("m_ZoomMacaron", zoomMacaron);
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
