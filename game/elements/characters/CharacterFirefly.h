#pragma once
// The firefly on a thread that the isosceles and the right triangle wear behind
// their faces: a third of the face's size, pulled from the special corner a third
// of the way towards the face, tied to the face's centre; its two pictures
// alternate every 0.1 s.

#include "game/elements/characters/ElementCharacterBase.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters {

struct CharacterFirefly {
    using Vector2 = Platform::Core::Vector2;
    using Rect = Platform::Core::Rect;
    using TexturePtr = ElementCharacterBase::TexturePtr;

    static constexpr const char* Firefly1Path = "Skin/ShapesHead/Firefly/Luciole1";
    static constexpr const char* Firefly2Path = "Skin/ShapesHead/Firefly/Luciole2";
    static constexpr const char* QueuePath = "Skin/ShapesHead/Firefly/Queue";

    // The firefly's rectangle and its thread, from the corner and the face rectangle.
    static void Layout(Vector2 corner, Rect face, Rect& firefly, Vector2& queue1, Vector2& queue2);
    static void Draw(const TexturePtr& firefly1, const TexturePtr& firefly2, const TexturePtr& queue, Rect firefly,
                     Vector2 queue1, Vector2 queue2);
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
