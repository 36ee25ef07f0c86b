#include "game/construction/display/Morpher.h"

namespace Mirabon::Zovudedu::Core::Display {

void Morpher::Clean()
{
    m_MorphOrigin.clear();
    m_MorphDestination.clear();
}

void Morpher::MorphUserShape()
{
    // Nothing moves until a morph has been started.
}

} // namespace Mirabon::Zovudedu::Core::Display
