/*
 * Loads the triangle's own pictures and the firefly's, works out the firefly's place once during
 * construction, and passes those stored values to the shared firefly drawing.
 */
#include "game/elements/characters/ElementCharacterIso.h"

#include "game/elements/characters/CharacterFirefly.h"
#include "game/elements/shapes/ElementShapeTriIso.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

ElementCharacterIso::ElementCharacterIso(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
{
    SetUpShapeCharacter("Skin/ShapesHead/inZeGame/TriangleIso/", false);
    m_TexFirefly1 = Platform::Render::Texture::Load(CharacterFirefly::Firefly1Path);
    m_TexFirefly2 = Platform::Render::Texture::Load(CharacterFirefly::Firefly2Path);
    m_TexQueue = Platform::Render::Texture::Load(CharacterFirefly::QueuePath);
    const auto owner = element.lock();
    // When the element has expired or is of another class, the firefly's rectangle and thread ends
    // keep their default values, and DrawBehind still draws with them.
    if (const auto* shape = dynamic_cast<const ElementShapeTriIso*>(owner.get())) {
        CharacterFirefly::Layout(shape->GetIsoPoint(), shape->m_RctFace, m_RFirefly, m_PntQueue1, m_PntQueue2);
    }
}

void ElementCharacterIso::DrawBehind()
{
    CharacterFirefly::Draw(m_TexFirefly1, m_TexFirefly2, m_TexQueue, m_RFirefly, m_PntQueue1, m_PntQueue2);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
