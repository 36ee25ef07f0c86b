#pragma once
// The hint player of a level: the construction graph has it re-evaluate after
// each insertion.

namespace Mirabon::Zovudedu::Core::Levels {

class HelpPlayer {
public:
    // Marks as done the hint rules whose test now passes; with no rules loaded
    // there is nothing to mark.
    void UpdateRuleDone() { ++m_NbRuleUpdate; }

    // How many times the rules were re-evaluated.
    int m_NbRuleUpdate = 0;
};

} // namespace Mirabon::Zovudedu::Core::Levels
