#pragma once
// The level's main action timeline, where the behaviours wait; none without a level.

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

Actions::ActionManager* MainTimeline();

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
