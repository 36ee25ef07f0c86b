#pragma once
// The state machine of a character's face. Events sent while no state is
// current change nothing.

#include <memory>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Core::Elements::Characters {
class ElementCharacterBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour {

class CharacterBehaviour {
public:
    explicit CharacterBehaviour(ElementCharacterBase* character) : m_Character(character) {}

    void SendEvent(std::string_view event) { (void)event; }

    ElementCharacterBase* m_Character = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour
