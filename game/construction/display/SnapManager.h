#pragma once
// Answers which element or point lies near a board position: its target filter,
// which the element model's searches take, and the element search by position
// and class name.

#include "platform/core/Vector2.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementGraphManager;
}

namespace Mirabon::Zovudedu::Core::Display {

class SnapManager {
public:
    // Which elements a search keeps: all, none in a target state, or only those.
    enum class AcceptSnap { All = 0, NoTarget = 1, OnlyTarget = 2 };

    static bool Accepts(AcceptSnap mode, bool isTarget)
    {
        return mode == AcceptSnap::All || (mode == AcceptSnap::NoTarget ? !isTarget : isTarget);
    }

    // Every element and length of the graph whose simple class name is in the
    // names (all for none), that passes the filter and whose snap point lies
    // within the distance, then the pieces each carrier reports for the request.
    static std::vector<std::shared_ptr<Elements::ElementBase>>
    GetSnapElements(const Elements::ElementGraphManager& graph, Platform::Core::Vector2 pos,
                    float distance = std::numeric_limits<float>::infinity(), AcceptSnap mode = AcceptSnap::All,
                    const std::vector<std::string>& names = {});
};

} // namespace Mirabon::Zovudedu::Core::Display
