#include "game/scenes/ScBase.h"

#include "game/elements/skins/SkinManager.h"
#include "game/foundation/logging/LogManager.h"

#include "platform/engine/GameObject.h"

namespace Mirabon::Zovudedu::Scenes {

ScBase::ScBase(std::string_view className)
    : logger(Logging::LogManager::getLogger(className, Logging::LogLevel::Error))
{
    m_ScBaseInst = this;
}

ScBase::~ScBase()
{
    if (m_ScBaseInst == this) {
        m_ScBaseInst = nullptr;
    }
}

void ScBase::CheckGodRaysFx()
{
    const bool show = !Skins::SkinManager::Instance().IsRastellStyle();
    for (const auto& fx : {m_GodRaysFx1.lock(), m_GodRaysFx2.lock()}) {
        if (fx && !fx->IsDestroyed()) {
            fx->SetActive(show);
        }
    }
}

} // namespace Mirabon::Zovudedu::Scenes
