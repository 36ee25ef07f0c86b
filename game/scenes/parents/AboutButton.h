#pragma once
// The title's about button: the parents' corner behind the age gate, or the host's
// own parent area. Under a host with its own parent gate it shows the selected
// profile's nickname ("Parents Zone" when that is blank).

#include "game/scenes/TitleButtons.h"

#include <memory>

namespace Mirabon::Zovudedu::Scenes {

class IAppContextServiceLayer;

class AboutButton : public TitleButton {
public:
    static constexpr const char* DefaultText = "Parents Zone";

    void Start() override;
    std::shared_ptr<IAppContextServiceLayer> appContextServiceLayer;
};

} // namespace Mirabon::Zovudedu::Scenes
