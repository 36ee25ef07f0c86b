#pragma once
// One named action button of a list row. Its button accepts input exactly while
// the action view is enabled.

#include "libs/views/View.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}
namespace Platform::Ui {
class Button;
class Image;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileListItemActionView : public hldn::ViewSystem::View {
public:
    std::string action;
    std::shared_ptr<Platform::Ui::Button> button;
    std::shared_ptr<Platform::Ui::Image> icon;

    Platform::Core::Event<ProfileListItemActionView&> onProfileListItemAction;

    const std::string& Action() const { return action; }
    void SetAction(std::string name) { action = std::move(name); }
    std::shared_ptr<Platform::Render::Texture> Icon() const;
    void SetIcon(std::shared_ptr<Platform::Render::Texture> picture);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Core::EventToken m_ClickToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles
