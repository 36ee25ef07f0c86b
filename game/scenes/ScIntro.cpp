#include "game/scenes/ScIntro.h"

#include "platform/os/Browser.h"

namespace Mirabon::Zovudedu::Scenes {

void ScIntro::OpenUrl(const std::string& _url, const std::string& /*_title*/, bool /*_forceNewPage*/)
{
    if (DisableGUI) {
        return;
    }
    Platform::Os::Browser::OpenUrl(_url);
}

} // namespace Mirabon::Zovudedu::Scenes
