#pragma once
// Owner of the current profile's saved progress.

#include "game/levels/PlayerStatus.h"

namespace Mirabon::Zovudedu::Core::Progression {

class ProgressionStatusManager {
public:
    // The manager of the profile being played; none outside a profile.
    static ProgressionStatusManager* Instance() { return s_Instance; }
    static void SetInstance(ProgressionStatusManager* m) { s_Instance = m; }

    PlayerStatus& Status() { return m_Status; }
    const PlayerStatus& Status() const { return m_Status; }

private:
    PlayerStatus m_Status;
    static inline ProgressionStatusManager* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Progression
