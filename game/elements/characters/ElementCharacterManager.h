#pragma once
// The single registry of live characters, in drawing order (later ones on top): it
// steps them once per frame and draws the board characters after the construction
// graph and the HUD characters later in the same pass. Unregistering a character
// stops its behaviour.

#include "game/elements/characters/ElementCharacterBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterManager {
public:
    using CharacterPtr = std::shared_ptr<ElementCharacterBase>;

    static ElementCharacterManager& Instance();
    // For tests: the next Instance makes a new manager, and the drawing switch is on.
    static void ResetInstance();

    // Empties the list without stopping anything.
    void Init() { m_LEltCharacter.clear(); }
    // Stops every listed character's behaviour, then empties the list.
    void Reset();
    // False when the character is missing or already listed.
    bool AddCharacter(const CharacterPtr& character);
    // Stops the behaviour of a listed character and takes it out; false when it was not listed.
    bool RemoveCharacter(const CharacterPtr& character);
    void Update();
    // The board characters, unless the picking map is shown or drawing is switched off.
    void Draw();
    void DrawHUD();
    // Moves a listed character to the end of the list; false otherwise.
    bool ShowCharacterOnTop(const CharacterPtr& character);
    bool ShowCharacterOnTop(const ElementBase* element);
    std::vector<CharacterPtr> GetLHUDCharacter() const;
    std::vector<CharacterPtr> GetLNonHUDCharacter() const;

    static inline bool m_DrawEnabled = true;
    std::vector<CharacterPtr> m_LEltCharacter;

private:
    static inline std::unique_ptr<ElementCharacterManager> instance;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
