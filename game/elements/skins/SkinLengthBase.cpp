/*
 * Clones by constructing a new skin, since CopyLine leaves m_DoDecreaseOpacity to the constructor.
 */
#include "game/elements/skins/SkinLengthBase.h"

namespace Mirabon::Zovudedu::Skins {

std::shared_ptr<SkinEltBase> SkinLengthBase::Clone() const
{
    auto skin = std::make_shared<SkinLengthBase>(element);
    skin->CopyLine(*this);
    return skin;
}

} // namespace Mirabon::Zovudedu::Skins
