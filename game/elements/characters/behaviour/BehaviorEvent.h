#pragma once
// A named event sent to a character's behaviour, with the optional list of values
// that travels with it (only the jump to a position carries one: its target).

#include <any>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class BehaviorEvent {
public:
    enum class Name {
        OnGoIdle,
        OnFallAsleep,
        OnInteract,
        OnTouched,
        OnEyeMoveDone,
        OnBoingFinished,
        OnInteractDone,
        OnJumpToPos,
        OnStartJumpWin,
        OnJumpMoveDone,
    };
    using Params = std::vector<std::any>;

    explicit BehaviorEvent(Name name) : m_Name(name) {}
    Name GetName() const { return m_Name; }

    Name m_Name;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
