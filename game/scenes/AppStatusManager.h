#pragma once
// The game's process-wide settings: the current game language, the switch that
// reports missing translation keys, whether every produced element is counted
// for the goals, and whether this is a production build.

#include "game/foundation/text/TextManager.h"

namespace Mirabon::Zovudedu::Scenes {

class AppStatusManager {
public:
    using Language = Localization::TextManager::Language;

    // Missing keys found when the translations are compared are logged as errors.
    static inline bool m_DebugText = true;
    // Shapes that morphs and replayed hints produce are counted for the goals;
    // on from the start, and nothing turns it off.
    static inline bool m_ForceComputeGoalAuto = true;
#ifdef NDEBUG
    static inline bool m_ProdVersion = true;
#else
    static inline bool m_ProdVersion = false;
#endif

    static Language GetCurrentLanguage() { return m_CurrentLanguage; }
    static void SetCurrentLanguage(Language language) { m_CurrentLanguage = language; }
    // The next of the 25 languages, wrapping after the last to English.
    static void NextLanguage()
    {
        const int next = (static_cast<int>(m_CurrentLanguage) + 1) % Localization::TextManager::LanguageCount;
        m_CurrentLanguage = static_cast<Language>(next < 0 ? 0 : next);
    }

    static void ResetForTesting()
    {
        m_CurrentLanguage = Language::English;
        m_DebugText = true;
        m_ForceComputeGoalAuto = true;
    }

private:
    static inline Language m_CurrentLanguage = Language::English;
};

} // namespace Mirabon::Zovudedu::Scenes
