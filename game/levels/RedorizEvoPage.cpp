/*
 * Chooses a shield texture by family name: exactly "TRI" gives m_TexShieldTri, and every other
 * name gives m_TexShieldQua.
 */
#include "game/levels/Redoriz.h"

namespace Mirabon::Zovudedu::Core::Levels {

void Redoriz::DrawEvoPage() {}

void Redoriz::ComputeInputEvoPage() {}

const Redoriz::TexturePtr& Redoriz::GetEvoShieldTex(const std::string& family) const
{
    return family == "TRI" ? m_TexShieldTri : m_TexShieldQua;
}

} // namespace Mirabon::Zovudedu::Core::Levels
