#pragma once
// The small effects that accompany counted goals and the timing of their moves.
// A counted element shows its goal icon only with the debug switch on; the
// requests the game makes (fireworks) show nothing.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <string_view>

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboFx {
public:
    enum class Visualization : int { ShowGoal = 0, GoalComplete = 1, Star = 2, FireWork = 3 };

    // The debug console's switch: every request but GoalComplete shows its icon.
    static inline bool Food = false;
    // Seconds: the rising icon, the flight to the goal slot, and the second part
    // of the proof-effect move time.
    static inline float m_Move1Duration = 0.7f;
    static inline float m_Move21Duration = 0.3f;
    static inline float m_Move22Duration = 0.2f;

    // The proof-effect move time: a raised goal count shows after it.
    static float GetMoveDuration() { return m_Move21Duration + m_Move22Duration; }

    // A request next to a counted element of that class.
    static void StartFx(Platform::Core::Rect rect, Visualization visualization, Platform::Core::Color color,
                        std::string_view className, int count)
    {
        (void)rect;
        (void)visualization;
        (void)color;
        (void)className;
        (void)count;
    }
};

} // namespace Mirabon::Zovudedu::Core::Proofs
