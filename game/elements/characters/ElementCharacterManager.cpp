#include "game/elements/characters/ElementCharacterManager.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements::Characters {

ElementCharacterManager& ElementCharacterManager::Instance()
{
    if (!instance) {
        instance = std::make_unique<ElementCharacterManager>();
    }
    return *instance;
}

void ElementCharacterManager::ResetInstance()
{
    instance.reset();
}

bool ElementCharacterManager::AddCharacter(const std::shared_ptr<ElementCharacterBase>& character)
{
    if (!character || std::find(m_LEltCharacter.begin(), m_LEltCharacter.end(), character) != m_LEltCharacter.end()) {
        return false;
    }
    m_LEltCharacter.push_back(character);
    return true;
}

bool ElementCharacterManager::RemoveCharacter(const std::shared_ptr<ElementCharacterBase>& character)
{
    const auto it = std::find(m_LEltCharacter.begin(), m_LEltCharacter.end(), character);
    if (!character || it == m_LEltCharacter.end()) {
        return false;
    }
    m_LEltCharacter.erase(it);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
