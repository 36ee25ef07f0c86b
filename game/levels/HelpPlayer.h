#pragma once
// The hint player of a level: the construction graph has it re-evaluate after
// each insertion.

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {

class HelpPlayer {
public:
    // Marks as done the hint rules whose test now passes; with no rules loaded
    // there is nothing to mark.
    void UpdateRuleDone() { ++m_NbRuleUpdate; }
    // Marks as done the first open hint rule of that name on those elements;
    // with no rules loaded there is none.
    void ValidateRule(const std::string& rule, const std::vector<std::shared_ptr<Elements::ElementBase>>& elements)
    {
        (void)rule;
        (void)elements;
    }

    // How many times the rules were re-evaluated.
    int m_NbRuleUpdate = 0;
};

} // namespace Mirabon::Zovudedu::Core::Levels
