#pragma once
// The board of one level: it owns the level's construction graph and the managers
// that work on it, puts a level on the board, steps and draws all of it in a fixed
// order and decides when the level is won. The play scene uses it in Play mode,
// the level editor in Editor mode, the tower and door scenes in Porte mode; the
// owning scene controller calls Update and OnGUI from its own hooks.
// The board's parts reach the current board through the static instance.

#include "platform/core/Rect.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Mirabon::Zovudedu::Json {
template <class E>
struct JsonEnumNames;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementGraphManager;
class ElementLayerManager;
class ElementLengthManager;
class ElementShapeDetector2;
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
class InputShapeManager;
class SelectorManager;
class SnapManager;
}

namespace Mirabon::Zovudedu::Core::Proofs {
class ComboManager;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Core::Coins {
class CoinsWallet;
}

namespace Mirabon::Zovudedu::Core::Tutorials {
class TutoBookManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
class ButtonSelector;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Platform::Render {
class Camera;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Levels {

class HelpManager;
class Level;
class Redoriz;
class UndoManager;

class LevelController {
public:
    enum class State { Started = 0, Won = 1, Lost = 2 };
    enum class Mode { Play = 0, Editor = 1, Porte = 2 };
    enum class InputMode { Rule = 0, Combo = 1 };

    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

    // Play mode, with the profile's progress owner (may be none). Without a badge
    // book the board takes the current profile's.
    LevelController(Progression::ProgressionStatusManager* progress, Utilities::FontManager* fonts,
                    std::shared_ptr<Redoriz> book = nullptr);
    // Any mode, without a progress owner; the Editor mode has no badge book.
    explicit LevelController(Mode m = Mode::Play, Utilities::FontManager* fonts = nullptr,
                             std::shared_ptr<Redoriz> book = nullptr);
    ~LevelController();
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // The last constructed controller; none once it is destroyed.
    static inline LevelController* instance = nullptr;
    // The debug console's switch: draw the pointer state.
    static inline bool m_ShowMouseinfo = false;

    static bool IsInEditorMode() { return instance != nullptr && instance->mode == Mode::Editor; }
    static Display::SnapManager* GetSnapMgr();
    static Elements::ElementGraphManager* GetGraphMgr();
    static Elements::ElementLengthManager* GetEltLengthMgr();

    // (Re)creates the board's managers; the editor, tower and door scenes call it
    // again before loading another level.
    void Initialize();
    // Puts the level on the board: its starting elements, tools, zoom and input
    // mode, a first undo snapshot, the goals and the mode switch button.
    void Load(std::shared_ptr<Level> lvl);
    // Proofs show the night look and the proof marks, construction the day look
    // without them.
    void SetInputMode(InputMode m);
    void SetBtSwitchModeTexture();

    // Once per frame, in a fixed order; the win test runs in it.
    void Update();
    // A construction board's input for the frame: the current bar tool takes the
    // frame's pointer event, also the tap it finishes with; without one the stroke
    // recogniser draws (a tool switches it to Select, so it is set back to Draw).
    void StepConstructionInput();
    // The GUI pass: the board and its overlays, in a fixed order.
    void OnGUI();

    // The win test: every target built and every goal won (or forceWinState), and
    // no badge flight playing. Wins once per attempt and calls the current scene
    // controller's level-complete hook.
    void ComputeLevelFinished();
    bool IsAnimBadgeToRedorizPlaying() const;
    // The zoom a level starts with on a screen: zoomStart on a 4:3 screen,
    // proportionally smaller on wider ones; zoomStart itself for an empty screen.
    static float StartZoom(float zoomStart, int screenWidth, int screenHeight);
    // The moves counter's target and background for the current move count.
    int MovesTarget() const;
    const TexturePtr& MovesBackground() const;
    void Kill();
    // A reference to this board that reads as none once the board is gone.
    std::weak_ptr<LevelController* const> ref() const { return m_Self; }

    // --- fields, in declaration order -----------------------------------------
    State state = State::Started;
    float stateTime = 0.0f;
    // The next win test wins regardless of targets and goals (debug console).
    bool forceWinState = false;
    Mode mode = Mode::Play;
    Progression::ProgressionStatusManager* progressionStatusManager = nullptr;
    Utilities::FontManager* fontManager = nullptr;
    InputMode inputMode = InputMode::Rule;
    std::shared_ptr<Level> level;
    // Changed only by the undo history.
    int moveCounter = 0;
    // Set by every insertion into the graph (a goal completed in place included)
    // and by a length regrouped in place; cleared by the frame's step, by Load once
    // the start elements are in, by the history's restoring of a snapshot and by a
    // tutorial's demonstrated shape.
    bool elementsAddedSinceMove = false;
    TexturePtr moveTextureBackground1;
    TexturePtr moveTextureBackground2;
    TexturePtr moveTextureBackground3;
    Platform::Core::Rect movesBackgroundRect;
    Platform::Core::Rect movesLabelRect{0.0f, 0.0f, 110.0f, 25.0f};
    std::shared_ptr<Elements::ElementGraphManager> elementGraphManager;
    std::shared_ptr<Proofs::ComboManager> comboManager;
    Input::MouseController* mouseManager = nullptr;
    std::shared_ptr<UndoManager> undoManager;
    // Made in this order: the tool manager, the snapper and the area selector.
    std::shared_ptr<Rules::RuleManager> ruleManager;
    std::shared_ptr<Display::SnapManager> snapManager;
    std::shared_ptr<Display::SelectorManager> selectorManager;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonSelector> selectorButton;
    // The main timeline, badge flights to the badge book, shape thunder effects,
    // rain drops.
    std::shared_ptr<Actions::ActionManager> actionManager;
    std::shared_ptr<Actions::ActionManager> actionManagerBadge;
    std::shared_ptr<Actions::ActionManager> actionManagerThunder;
    std::shared_ptr<Actions::ActionManager> actionManagerRain;
    std::shared_ptr<Display::InputRuleManager> inputRuleManager;
    // Traced triangles and quadrilaterals, in both input modes.
    std::shared_ptr<Display::InputShapeManager> inputShapeManager;
    // The board's shape detector and mesh depths.
    std::shared_ptr<Elements::ElementShapeDetector2> shapeDetector;
    std::shared_ptr<Elements::ElementLayerManager> elementLayerManager;
    std::shared_ptr<Display::AnimationManager> animationManager;
    std::shared_ptr<Tutorials::TutoBookManager> tutoBookManager;
    std::shared_ptr<HelpManager> helpManager;
    // The profile's badge book; none in the Editor mode.
    std::shared_ptr<Redoriz> redoriz;
    std::shared_ptr<Coins::CoinsWallet> wallet;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> switchModeButton;
    TexturePtr switchModeComboTexture;
    TexturePtr switchModeRuleTexture;
    // The camera of the scene object "CamForeground", when there is one.
    std::shared_ptr<Platform::Render::Camera> foreground;
    Platform::Core::Rect replayFontRect;
    // A translation key a tutorial shows in the status label; empty for none.
    std::string replayValue;
    float currentDelayBetweenRain = 1.0f;
    float lastRainTime = 0.0f;
    std::array<std::string, 3> tabSounds;

private:
    std::shared_ptr<LevelController* const> m_Self = std::make_shared<LevelController* const>(this);
    void Construct();
    void UpdateRain();
    // In play, elements added in construction input since the last frame are the
    // player's move: the undo history records the board and counts it when it differs
    // from the shown snapshot. Runs before the win test, and the win test runs it
    // too before it wins (also from the timeline), so a winning move counts.
    void RecordPlayerMove();
    void DrawMovesCounter();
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
