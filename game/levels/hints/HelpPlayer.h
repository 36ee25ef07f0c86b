#pragma once
// The hint player of a level: it follows the player through the level's recorded
// solution. After each reported rule and each element the graph accepts it marks
// the steps whose products are on the board, and it names the next step to take
// and the rules the solution uses.

#include "game/levels/hints/HelpRule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {

class HelpPlayer {
public:
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using ElementList = std::vector<ElementPtr>;
    using RulePtr = std::shared_ptr<HelpRule>;

    static constexpr std::string_view EmptyHelpRecord = "Empty Help Record";
    static constexpr std::string_view LevelDone = "Level Done";
    static constexpr std::string_view HelpRecordProblem = "Help Record Problem";

    // The solution's steps, null entries dropped; every step pending. Without a
    // list nothing changes.
    void Init(const std::vector<RulePtr>* steps);
    // Marks done, in order, every pending step whose products are on the board,
    // then the steps nothing needs. Nothing while a tutorial that cannot be
    // interrupted runs. A done step stays done, also after an undo.
    void UpdateRuleDone();
    // The name of the first pending step whose start elements are all on the
    // board, handed out in next; otherwise "Empty Help Record" (no steps),
    // "Level Done" (every step done) or "Help Record Problem".
    std::string GetNextRule(RulePtr& next);
    std::string GetNextRuleName();
    // Every step's rule name once, in order of first occurrence.
    std::vector<std::string> GetLRuleUsedToResolveLevel() const;
    // A proof of that rule produced these elements: the first pending step of
    // that name whose products are all at their places is done.
    void ValidateRule(const std::string& rule, const ElementList& elements);
    // Are the step's products on the current board?
    static bool HpRuleDone(const HelpRule& rule);
    // A pending step that produced one element which no open goal, no goal
    // element of the board and no other pending step needs is done.
    void ComputeRuleIsUseLess();
    // Developers' aid: logs the next rule and puts its products on the board.
    void ApplyNextRule();

    std::vector<RulePtr> rules;
    std::vector<bool> doneRules;

private:
    static bool HpRuleDone(const HelpRule& rule, const ElementList& board);
    void ComputeRuleIsUseLess(const ElementList& onBoard);
};

} // namespace Mirabon::Zovudedu::Core::Levels
