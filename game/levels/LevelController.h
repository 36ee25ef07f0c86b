#pragma once
// The board of one level: the current board, its mode, its level record, its
// construction graph, the snapper, the area selector and the tool manager.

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
class ElementLengthManager;
}

namespace Mirabon::Zovudedu::Core::Rules {
class RuleManager;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Core::Display {
class AnimationManager;
class InputRuleManager;
class SelectorManager;
class SnapManager;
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

    // Takes the level as the current one: angle colours restart for every level, and
    // the tool manager starts with the pointer interpreter and switches on the level's
    // tools.
    void Load(std::shared_ptr<Level> lvl);
    // Stores the mode; proofs show the night look and the proof marks,
    // construction the day look without them.
    void SetInputMode(InputMode m);

    Display::SnapManager* GetSnapMgr() const { return snapManager.get(); }
    Elements::ElementGraphManager* GetGraphMgr() const { return elementGraphManager.get(); }
    // None without a graph.
    Elements::ElementLengthManager* GetEltLengthMgr() const;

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
    // Made with the controller, in this order: the tool manager, the snapper
    // and the area selector.
    std::shared_ptr<Rules::RuleManager> ruleManager;
    std::shared_ptr<Display::SnapManager> snapManager;
    std::shared_ptr<Display::SelectorManager> selectorManager;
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
