#pragma once
// The hints of a level, played back or recorded: its mode, its player and the
// loading of the level's recorded solution.

#include "game/levels/HelpData.h"
#include "game/levels/HelpPlayer.h"
#include "game/levels/HelpRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Levels {

class HelpManager {
public:
    enum class Mode { HpPlay = 0, HpRecord = 1 };

    // The recorded solution of the level of that name: none while recording; an
    // empty record when the level has none, or (with a log line) when its record
    // does not read.
    std::shared_ptr<HelpData> LoadRecord(const std::string& levelName) const;
    // A rule the player executed, for the hints; the hints do not follow it yet.
    template <class Element>
    void NotifyRuleExecuted(const std::string& ruleName, const std::shared_ptr<Element>& element)
    {
        (void)ruleName;
        (void)element;
    }
    // A proof that turned the start elements into the result.
    void NotifyRuleExecuted(const std::string& ruleName,
                            const std::vector<std::shared_ptr<Elements::ElementBase>>& startElements,
                            const std::shared_ptr<Elements::ElementBase>& result)
    {
        (void)ruleName;
        (void)startElements;
        (void)result;
    }

    // A proof drag that turned the start elements into the produced ones: the
    // recorder takes it while recording, the player re-evaluates while playing.
    void NotifyRuleExecuted(const std::string& ruleName,
                            const std::vector<std::shared_ptr<Elements::ElementBase>>& startElements,
                            const std::vector<std::shared_ptr<Elements::ElementBase>>& produced)
    {
        if (mode == Mode::HpRecord) {
            recorder->AddNewRule(ruleName, startElements, produced);
        } else if (player) {
            player->UpdateRuleDone();
        }
    }
    // A rule that made or changed the elements from the one it worked on.
    void NotifyRuleExecuted(const std::string& ruleName, const std::shared_ptr<Elements::ElementBase>& element,
                            const std::vector<std::shared_ptr<Elements::ElementBase>>& elements)
    {
        (void)ruleName;
        (void)element;
        (void)elements;
    }

    Mode mode = Mode::HpPlay;
    std::shared_ptr<HelpRecorder> recorder = std::make_shared<HelpRecorder>();
    std::shared_ptr<HelpPlayer> player = std::make_shared<HelpPlayer>();
};

} // namespace Mirabon::Zovudedu::Core::Levels
