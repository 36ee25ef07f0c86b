#pragma once
// The hint recorder of the developers' recording mode: the steps of a solution
// as the player executes them, in memory.

#include "game/levels/HelpRule.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class HelpRecorder {
public:
    using ElementList = std::vector<std::shared_ptr<Elements::ElementBase>>;

    // A step with its products, which become known elements; a step that
    // produced nothing is not recorded.
    void AddNewRule(const std::string& ruleName, const ElementList& startElements, const ElementList& produced)
    {
        if (produced.empty()) {
            return;
        }
        auto rule = std::make_shared<HelpRule>();
        rule->name = ruleName;
        rule->elements = produced;
        rule->startElements = startElements;
        rules.push_back(rule);
        currentElements.insert(currentElements.end(), produced.begin(), produced.end());
    }

    std::vector<std::shared_ptr<HelpRule>> rules;
    ElementList currentElements;
};

} // namespace Mirabon::Zovudedu::Core::Levels
