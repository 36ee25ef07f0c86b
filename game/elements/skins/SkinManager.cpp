#include "game/elements/skins/SkinManager.h"

namespace Mirabon::Zovudedu::Skins {

SkinManager& SkinManager::Instance()
{
    if (!instance) {
        // Published before the first theme is built, so that anything the theme
        // asks of the manager finds it.
        instance.reset(new SkinManager());
        instance->SetStyle("Night");
    }
    return *instance;
}

void SkinManager::ResetInstance()
{
    instance.reset();
}

SkinManager::SkinManager() = default;

void SkinManager::SetStyle(const std::string& name)
{
    if (name == style) {
        return;
    }
    style = name;
    angleSkin = std::make_shared<Nigth::SkinNightAngle>();
    if (!pointSkin) {
        pointSkin = std::make_shared<SkinPntBase>();
    }
    if (!lineSkin) {
        lineSkin = std::make_shared<SkinLineBase>();
    }
    if (!lengthSkin) {
        lengthSkin = std::make_shared<SkinLengthBase>();
    }
}

std::shared_ptr<SkinPntBase> SkinManager::GetNewSkinPnt() const
{
    return std::static_pointer_cast<SkinPntBase>(pointSkin->Clone());
}

std::shared_ptr<SkinLineBase> SkinManager::GetNewSkinLine() const
{
    return std::static_pointer_cast<SkinLineBase>(lineSkin->Clone());
}

std::shared_ptr<SkinLengthBase> SkinManager::GetNewSkinLength() const
{
    return std::static_pointer_cast<SkinLengthBase>(lengthSkin->Clone());
}

std::shared_ptr<Nigth::SkinNightAngle> SkinManager::GetNewSkinAngle() const
{
    return std::static_pointer_cast<Nigth::SkinNightAngle>(angleSkin->Clone());
}

} // namespace Mirabon::Zovudedu::Skins
