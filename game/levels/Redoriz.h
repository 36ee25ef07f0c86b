#pragma once
// The badge book: where its cards' flip buttons rest when hidden.

#include "platform/core/Vector3.h"

namespace Mirabon::Zovudedu::Core::Levels {

class Redoriz {
public:
    // The local position of the card flip buttons when hidden.
    static constexpr Platform::Core::Vector3 m_FlipBtHiddenPos{0.0f, -1.0f, 212.0f};
};

} // namespace Mirabon::Zovudedu::Core::Levels
