#pragma once
// The cartoon face an element wears: the element it belongs to and its goal-bar
// form.

#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterBase {
public:
    explicit ElementCharacterBase(std::weak_ptr<ElementBase> elt)
        : element(std::move(elt)), m_Behaviour(std::make_shared<Behaviour::CharacterBehaviour>(this))
    {
    }
    virtual ~ElementCharacterBase() = default;

    // Lays the character out on the board about the centre; size is half the
    // side of its body square.
    virtual void Init(Platform::Core::Vector2 centre, float size);
    // Lays the character out for the goal bar inside the screen rectangle.
    void InitHUD(Platform::Core::Rect rect);

    bool IsHUD() const { return m_IsHUD; }
    // The screen point about which the whole character scales: the centre of its
    // body.
    Platform::Core::Vector2 GetBodyPivot() const;
    std::shared_ptr<ElementBase> GetEltBase() const { return element.lock(); }

    // The element owns its character; the character only refers to it.
    std::weak_ptr<ElementBase> element;
    std::shared_ptr<Behaviour::CharacterBehaviour> m_Behaviour;
    // The resource folder of the character's pictures; each kind sets its own.
    std::string m_AssetPath = "Skin/ShapesHead/inZeGame/";
    Platform::Core::Vector2 m_Center;
    float m_Size = 0.0f;
    float m_EyeWidth = 10.0f;
    bool m_IsHUD = false;
    bool m_IsInitialized = false;
    Platform::Core::Rect m_RectHUD;
    // Where the body is drawn, in board units (reference-screen units in the goal bar).
    Platform::Core::Rect m_RBody;
    // Scale of the whole character about the body pivot.
    Platform::Core::Vector2 m_GlobalScale{1.0f, 1.0f};
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
