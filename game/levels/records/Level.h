#pragma once
// The design record of one level: everything the board needs to start (starting
// construction, tools and proof kinds offered, goals, the move targets of the
// stars, start input mode, initial zoom).

#include "game/foundation/json/IJsonSerializable.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {

class Level : public Json::IJsonSerializable<std::shared_ptr<Level>> {
public:
    using ComboDescriptor = Proofs::ComboGoalManager::ComboDescriptor;

    // The level id of the bank, the chapters and the progress record.
    std::string name = "LevelX";
    // Shown by the chapter editor; never read or written.
    std::string directoryName;
    int difficulty = 0;
    // The tutorial started when the level is played; empty for none.
    std::string tutoName;
    int coinsPrice = 0;
    // The move targets of the third and of the second star.
    int nbMovesMin1 = 1;
    int nbMovesMin2 = 1;
    std::vector<std::shared_ptr<Elements::ElementBase>> elements;
    std::vector<std::string> tools;
    std::vector<std::string> ruleSpells;
    std::vector<std::string> combos;
    std::vector<std::string> theorems;
    std::vector<std::shared_ptr<ComboDescriptor>> goals;
    LevelController::InputMode inputMode = LevelController::InputMode::Rule;
    bool useSwitchModeButton = false;
    float zoomStart = 1.0f;
    Platform::Core::Vector2 zoomPos{0.0f, 0.0f};
    // Size factor of the angle markers' meshes.
    float zoomAngle = 1.0f;
    // Size factor of the direction markers.
    float zoomMacaron = 1.0f;

    // Replaces the offered tools by the names, in order.
    void ActiveTools(std::vector<std::string> names) { tools = std::move(names); }

    // A new level; the receiver is not changed. A missing "m_ZoomPos" (or
    // component) takes the centre of the device screen in board units.
    std::shared_ptr<Level> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
