#pragma once
// A level icon of the world map. So far only the class-wide table of the states
// the icons took during the run, which the badge book reads.

#include <map>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

class BT_Level {
public:
    enum class LvState { Closed = 0, Open = 1, Finished = 2 };

    // Level id to the state its icon last took; never cleared during the run.
    static inline std::map<std::string, LvState, std::less<>> m_DLevelState;

    static void ResetStatics() { m_DLevelState.clear(); }
};

} // namespace Mirabon::Zovudedu::Scenes
