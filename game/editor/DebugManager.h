#pragma once
// The debug overlay: a few labels with the game's debug state, drawn first in the
// GUI pass of every scene controller while its mode is not Nothing. Outside
// production the D key cycles its mode and the L key switches the game to its
// next language. Process-wide; Clear empties what belongs to one scene.

#include "platform/core/Vector2.h"

#include <string>

namespace Mirabon::Zovudedu::Editor {

class DebugManager {
public:
    enum class ShowDebugStatus { Nothing = 0, All = 1, LevelOnly = 2, Max = 3 };

    // A mode that overrides the chosen one when it is not Nothing.
    static constexpr ShowDebugStatus FORCE_DEBUG = ShowDebugStatus::Nothing;

    static inline ShowDebugStatus m_ShowDebug = ShowDebugStatus::Nothing;
    static inline Platform::Core::Vector2 m_LastCardPos{0.0f, 0.0f};
    static inline std::string m_LastExceptionAsString;
    static inline std::string m_BlockedInputID;

    // Called when each scene controller wakes.
    static void Clear();
    // Nothing, then All, then LevelOnly, then Nothing again.
    static void ToggleDebug();
    // The overlay's GUI-pass step: the keys, then the labels of the mode.
    static void OnGUI();
    // The mode's name as the options screen shows it ("All", "LevelOnly").
    static const char* ModeName(ShowDebugStatus mode);

    static void ResetStatics();
};

} // namespace Mirabon::Zovudedu::Editor
