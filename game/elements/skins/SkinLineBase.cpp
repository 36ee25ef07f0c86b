#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins {

std::shared_ptr<SkinEltBase> SkinLineBase::Clone() const
{
    auto skin = std::make_shared<SkinLineBase>(element);
    skin->CopyLine(*this);
    return skin;
}

void SkinLineBase::CopyLine(const SkinLineBase& other)
{
    color = other.color;
    element = other.element;
    m_Material = other.m_Material;
    m_Width = other.m_Width;
    m_PatchLength = other.m_PatchLength;
    m_PercentVisible = other.m_PercentVisible;
    m_InvertThreshold = other.m_InvertThreshold;
}

bool SkinLineBase::UpdateNeedRecomputeLPnt()
{
    if (m_WidthHasChanged || m_ForceRecomputeMesh) {
        m_WidthHasChanged = false;
        m_ForceRecomputeMesh = false;
        return true;
    }
    return false;
}

int SkinLineBase::GetNbAtlasLine() const
{
    switch (m_State) {
    case State::Starter:
    case State::TargetComplete:
    case State::Constructed:
        return 56;
    case State::Target:
    case State::Contextible:
        return 48;
    default:
        return 1;
    }
}

float SkinLineBase::GetAtlasSpeed() const
{
    switch (m_State) {
    case State::Starter:
    case State::TargetComplete:
    case State::Constructed:
        return 30.0f;
    case State::Target:
    case State::Contextible:
        return 25.0f;
    default:
        return 1.0f;
    }
}

} // namespace Mirabon::Zovudedu::Skins
