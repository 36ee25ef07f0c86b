#pragma once
// The title scene's controller: its URL opener and the switch with which the
// family shell silences the title while its own screens cover it.

#include "game/scenes/ScBase.h"

#include <string>

namespace Mirabon::Zovudedu::Scenes {

class ScIntro : public ScBase {
public:
    ScIntro() : ScBase("ScIntro") {}

    static inline bool DisableGUI = false;

    // Opens the address in the system browser unless the title is silenced; the
    // title and the new-page flag are not used.
    static void OpenUrl(const std::string& _url, const std::string& _title, bool _forceNewPage);
};

} // namespace Mirabon::Zovudedu::Scenes
