/*
 * Adds a firefly to the right triangle's face by handing the work to CharacterFirefly: the
 * constructor has it fill in the layout once, and DrawBehind passes that stored layout back for
 * each drawing.
 */
#include "game/elements/characters/ElementCharacterTriRect.h"

#include "game/elements/characters/CharacterFirefly.h"
#include "game/elements/shapes/ElementShapeTriRect.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

ElementCharacterTriRect::ElementCharacterTriRect(std::weak_ptr<ElementBase> elt) : ElementCharacterBase(std::move(elt))
{
    SetUpShapeCharacter("Skin/ShapesHead/inZeGame/TriangleRectangle/", false);
    m_TexFirefly1 = Platform::Render::Texture::Load(CharacterFirefly::Firefly1Path);
    m_TexFirefly2 = Platform::Render::Texture::Load(CharacterFirefly::Firefly2Path);
    m_TexQueue = Platform::Render::Texture::Load(CharacterFirefly::QueuePath);
    const auto owner = element.lock();
    // The last three arguments receive the layout. If the owner is gone or is another shape, they
    // keep their defaults, while DrawBehind still passes them on.
    if (const auto* shape = dynamic_cast<const ElementShapeTriRect*>(owner.get())) {
        CharacterFirefly::Layout(shape->GetPntRect(), shape->m_RctFace, m_RFirefly, m_PntQueue1, m_PntQueue2);
    }
}

void ElementCharacterTriRect::DrawBehind()
{
    CharacterFirefly::Draw(m_TexFirefly1, m_TexFirefly2, m_TexQueue, m_RFirefly, m_PntQueue1, m_PntQueue2);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
