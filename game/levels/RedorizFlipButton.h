#pragma once
// A flip button of the badge card: a press released over it turns the card.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Core::Levels {

class Redoriz;

class RedorizFlipButton : public Platform::Engine::Component {
public:
    // Takes the current board's book when it has none.
    void Start() override;
    // A press released over its collider.
    void OnMouseUpAsButton();

    Redoriz* m_Redoriz = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Levels
