#pragma once
// The board of one level. So far only what the elements ask of it: the current
// board, its mode, its level record and its construction graph.

#include <memory>
#include <string_view>
#include <utility>

namespace Mirabon::Zovudedu::Json {
template <class E>
struct JsonEnumNames;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementGraphManager;
class ElementLayerManager;
class ElementShapeDetector2;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Core::Display {
class AnimationManager;
class InputRuleManager;
}

namespace Mirabon::Zovudedu::Core::Levels {

class CoinsWallet;
class HelpManager;
class Level;
class UndoManager;

class LevelController {
public:
    enum class Mode { Play = 0, Editor = 1, Porte = 2 };
    enum class InputMode { Rule = 0, Combo = 1 };

    explicit LevelController(Mode m = Mode::Play);
    ~LevelController();
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // The last constructed controller; none once it is destroyed.
    static inline LevelController* instance = nullptr;

    static bool IsInEditorMode() { return instance != nullptr && instance->mode == Mode::Editor; }

    // Takes the level as the current one. So far only its first steps: angle
    // colours restart for every level.
    void Load(std::shared_ptr<Level> lvl);
    // Stores the mode; proofs show the night look and the proof marks,
    // construction the day look without them.
    void SetInputMode(InputMode m);

    Mode mode = Mode::Play;
    std::shared_ptr<Elements::ElementGraphManager> elementGraphManager;
    std::shared_ptr<Actions::ActionManager> actionManager;
    std::shared_ptr<Level> level;
    // The lightning timeline, the draw-on animator and the hints (none until a
    // level has hints).
    std::shared_ptr<Actions::ActionManager> actionManagerThunder;
    std::shared_ptr<Display::AnimationManager> animationManager;
    std::shared_ptr<HelpManager> helpManager;
    // Either may be none.
    std::shared_ptr<Display::InputRuleManager> inputRuleManager;
    std::shared_ptr<UndoManager> undoManager;
    InputMode inputMode = InputMode::Rule;
    // The board's shape detector and mesh depths.
    std::shared_ptr<Elements::ElementShapeDetector2> shapeDetector;
    std::shared_ptr<Elements::ElementLayerManager> elementLayerManager;
    std::shared_ptr<CoinsWallet> wallet;
};

} // namespace Mirabon::Zovudedu::Core::Levels

// Level files store the input mode by name.
template <>
struct Mirabon::Zovudedu::Json::JsonEnumNames<Mirabon::Zovudedu::Core::Levels::LevelController::InputMode> {
    using InputMode = Mirabon::Zovudedu::Core::Levels::LevelController::InputMode;
    static constexpr std::pair<InputMode, std::string_view> values[] = {
        {InputMode::Rule, "Rule"},
        {InputMode::Combo, "Combo"},
    };
};
