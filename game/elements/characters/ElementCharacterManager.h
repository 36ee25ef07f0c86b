#pragma once
// The single registry of live characters, in drawing order.

#include "game/elements/characters/ElementCharacterBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterManager {
public:
    static ElementCharacterManager& Instance();
    // For tests: the next Instance makes a new manager.
    static void ResetInstance();

    // False when the character is already held.
    bool AddCharacter(const std::shared_ptr<ElementCharacterBase>& character);
    // False when the character was not held.
    bool RemoveCharacter(const std::shared_ptr<ElementCharacterBase>& character);
    void Reset() { m_LEltCharacter.clear(); }

    static inline bool m_DrawEnabled = true;
    std::vector<std::shared_ptr<ElementCharacterBase>> m_LEltCharacter;

private:
    static inline std::unique_ptr<ElementCharacterManager> instance;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
