#pragma once
// The cartoon face an element wears: the element it belongs to and its goal-bar
// form.

#include "platform/core/Rect.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterBase {
public:
    explicit ElementCharacterBase(std::weak_ptr<ElementBase> elt) : element(std::move(elt)) {}
    virtual ~ElementCharacterBase() = default;

    // Lays the character out for the goal bar inside the screen rectangle.
    void InitHUD(Platform::Core::Rect rect);

    bool IsHUD() const { return m_IsHUD; }
    std::shared_ptr<ElementBase> GetEltBase() const { return element.lock(); }

    // The element owns its character; the character only refers to it.
    std::weak_ptr<ElementBase> element;
    bool m_IsHUD = false;
    bool m_IsInitialized = false;
    Platform::Core::Rect m_RectHUD;
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
