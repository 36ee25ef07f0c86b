#pragma once
// The hint recorder of the developers' recording mode: the steps of a solution
// as the player executes them, in memory.

#include "game/levels/hints/HelpRule.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class HelpRecorder {
public:
    using ElementList = std::vector<std::shared_ptr<Elements::ElementBase>>;

    // No steps; the known elements are the board's (without the carriers' pieces).
    void Init();
    // A step with its products, which become known elements. Without products
    // passed in, the products are the board's elements at a place no known
    // element takes; a step that produced nothing is not recorded.
    void AddNewRule(const std::string& ruleName, const ElementList& startElements, const ElementList& produced = {});

    std::vector<std::shared_ptr<HelpRule>> rules;
    ElementList currentElements;
};

} // namespace Mirabon::Zovudedu::Core::Levels
