/*
 * Places a firefly picture between a shape's corner and its face, then draws it with the thread
 * that ties it to the face. Layout works out the rectangle and both thread ends, which the caller
 * passes on to Draw.
 */
#include "game/elements/characters/CharacterFirefly.h"

#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements::Characters {

void CharacterFirefly::Layout(Vector2 corner, Rect face, Rect& firefly, Vector2& queue1, Vector2& queue2)
{
    constexpr float third = 0.33f;
    const Vector2 topLeft = corner + (Vector2{face.x, face.y} - corner) * third;
    firefly = Rect(topLeft.x, topLeft.y, face.width * third, face.height * third);
    queue1 = face.center();
    queue2 = firefly.center();
}

void CharacterFirefly::Draw(const TexturePtr& firefly1, const TexturePtr& firefly2, const TexturePtr& queue,
                            Rect firefly, Vector2 queue1, Vector2 queue2)
{
    // The thread is drawn first so that the picture covers its end; its thickness is a tenth of
    // its length.
    ElementCharacterBase::DrawLine(queue1, queue2, Vector2::Distance(queue1, queue2) / 10.0f,
                                   Platform::Core::Color::white(), queue);
    // At time 0.13 the phase is 1.3, which picks firefly2.
    const float phase = std::fmod(Platform::Core::Time::time() * 10.0f, 2.0f);
    const TexturePtr& picture = phase < 1.0f ? firefly1 : firefly2;
    if (picture) {
        Platform::Gui::GUI::DrawTexture(Utilities::GUIUtility::AdaptRealToScreen(firefly), picture);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
