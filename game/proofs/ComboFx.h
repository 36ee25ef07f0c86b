#pragma once
// The small effects that accompany counted goals: the goal icon that rises from a
// counted element or flies into its goal slot, the step that books a goal when
// its icon arrives, the click sounds of the proof kinds, and the timing of these
// moves. A counted element shows its goal icon only with the debug switch on; the
// requests the game makes (fireworks) show nothing.

#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <memory>
#include <string_view>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {
class ActionSerie;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboFx {
public:
    enum class Visualization : int { ShowGoal = 0, GoalComplete = 1, Star = 2, FireWork = 3 };

    using ComboType = ComboGoalManager::ComboType;
    using Rect = Platform::Core::Rect;
    using Color = Platform::Core::Color;
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;
    using SeriePtr = std::shared_ptr<Actions::ActionSerie>;

    // The debug console's switch: every request but GoalComplete shows its icon.
    static inline bool Food = false;
    // Seconds: the rising icon, the flight to the goal slot, and the second part
    // of the proof-effect move time.
    static inline float m_Move1Duration = 0.7f;
    static inline float m_Move21Duration = 0.3f;
    static inline float m_Move22Duration = 0.2f;

    // Files the debug console's "food" command, which toggles Food, once per console.
    static void RegisterConsoleCommand();

    // The proof-effect move time: a raised goal count shows after it.
    static float GetMoveDuration() { return m_Move21Duration + m_Move22Duration; }

    // The click of a proof kind.
    static void PlayFxSound(ComboType kind);
    static std::string_view FxSoundName(ComboType kind);

    // The goal icon of a request: the count is kept within 1 to 5.
    static TexturePtr IconFor(ComboType kind, int count);

    // The full request; the colour is not used. GoalComplete flies the icon from
    // the start to the end rectangle and then books every open goal of the kind
    // (with the element's goal-bar character in the end rectangle); any other
    // visualisation shows the rising icon with the debug switch only.
    static void StartFx(Rect startRect, Rect endRect, Visualization visualization, Color color, ComboType kind,
                        int count, const std::shared_ptr<Elements::ElementBase>& element, float delay);
    static void StartFx(Rect rect, Visualization visualization, Color color, ComboType kind, int count, float delay);
    // A request next to a counted element of that class.
    static void StartFx(Rect rect, Visualization visualization, Color color, std::string_view className, int count);

    // The rising icon and the flight to the slot, already started on the level's
    // main timeline (none without a level).
    static SeriePtr Move1(Rect rect, const TexturePtr& icon, float delay);
    static SeriePtr Move2(Rect startRect, Rect endRect, const TexturePtr& icon, float delay);

private:
    static void BookGoals(ComboType kind, Rect endRect, const std::shared_ptr<Elements::ElementBase>& element);
};

} // namespace Mirabon::Zovudedu::Core::Proofs
