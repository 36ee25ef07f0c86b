/*
 * Keeps one ordered list of shared characters, which stepping, drawing and the filtered getters
 * walk from front to back, so the order in the list decides both who is stepped first and who
 * covers whom. AddCharacter keeps null and repeated entries out, which lets the loops use each
 * entry unchecked. The instance and the drawing switch are static, so the sign-up at the end hands
 * both to the test reset.
 */
#include "game/elements/characters/ElementCharacterManager.h"

#include "game/elements/ElementBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"

#include "platform/core/StateReset.h"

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
    // Destroying the manager gives up its shares of the characters without calling Stop, unlike
    // Reset. A reference taken from Instance earlier is dangling from here on.
    instance.reset();
    // The switch is static and outlives the instance, so it has to be set back separately.
    m_DrawEnabled = true;
}

void ElementCharacterManager::Reset()
{
    // The loop runs on a copy, so a behaviour that changes the registry while it stops cannot
    // invalidate the iteration.
    const auto listed = m_LEltCharacter;
    for (const auto& character : listed) {
        character->GetBehavior()->Stop();
    }
    m_LEltCharacter.clear();
}

bool ElementCharacterManager::AddCharacter(const CharacterPtr& character)
{
    if (!character || std::find(m_LEltCharacter.begin(), m_LEltCharacter.end(), character) != m_LEltCharacter.end()) {
        return false;
    }
    m_LEltCharacter.push_back(character);
    return true;
}

bool ElementCharacterManager::RemoveCharacter(const CharacterPtr& character)
{
    const auto it = std::find(m_LEltCharacter.begin(), m_LEltCharacter.end(), character);
    if (!character || it == m_LEltCharacter.end()) {
        return false;
    }
    // Taken out before the stop, so whatever Stop runs already finds the character unlisted.
    m_LEltCharacter.erase(it);
    character->GetBehavior()->Stop();
    return true;
}

void ElementCharacterManager::Update()
{
    // A step may change the list; each character is held while it steps.
    for (std::size_t i = 0; i < m_LEltCharacter.size(); ++i) {
        // The size is read again at each turn, so a character added during a step is stepped in
        // the same call.
        const CharacterPtr character = m_LEltCharacter[i];
        character->Update();
    }
}

void ElementCharacterManager::Draw()
{
    if (!m_DrawEnabled || ElementCollisionColorManager::m_PrintCollisionMode) {
        return;
    }
    for (const auto& character : m_LEltCharacter) {
        if (!character->IsHUD()) {
            character->Draw();
        }
    }
}

void ElementCharacterManager::DrawHUD()
{
    for (const auto& character : m_LEltCharacter) {
        if (character->IsHUD()) {
            character->Draw();
        }
    }
}

bool ElementCharacterManager::ShowCharacterOnTop(const CharacterPtr& character)
{
    const auto it = std::find(m_LEltCharacter.begin(), m_LEltCharacter.end(), character);
    if (!character || it == m_LEltCharacter.end()) {
        return false;
    }
    m_LEltCharacter.erase(it);
    // Also makes the character the last one stepped. Board and HUD characters share the list but
    // are drawn by separate calls, so the move changes the drawing order only within its own kind.
    m_LEltCharacter.push_back(character);
    return true;
}

bool ElementCharacterManager::ShowCharacterOnTop(const ElementBase* element)
{
    return element != nullptr && ShowCharacterOnTop(element->GetCharacter());
}

std::vector<ElementCharacterManager::CharacterPtr> ElementCharacterManager::GetLHUDCharacter() const
{
    std::vector<CharacterPtr> list;
    std::copy_if(m_LEltCharacter.begin(), m_LEltCharacter.end(), std::back_inserter(list),
                 [](const CharacterPtr& c) { return c->IsHUD(); });
    return list;
}

std::vector<ElementCharacterManager::CharacterPtr> ElementCharacterManager::GetLNonHUDCharacter() const
{
    std::vector<CharacterPtr> list;
    std::copy_if(m_LEltCharacter.begin(), m_LEltCharacter.end(), std::back_inserter(list),
                 [](const CharacterPtr& c) { return !c->IsHUD(); });
    return list;
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterManager::ResetInstance(); });
} // namespace
