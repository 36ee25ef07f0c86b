#pragma once
// Replays a recorded solution as hints. So far only the re-evaluation that the
// construction graph asks for after each insertion; the hint rules come with the
// hints.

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
