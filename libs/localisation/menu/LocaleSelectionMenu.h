#pragma once
// The language picker's menu: a title, one button per locale under its container,
// each made from the button template (an object template by resource path), and a
// close button. A choice raises the menu's event and, unless told otherwise, hides it.

#include "libs/localisation/menu/ILocaleSelectionMenu.h"
#include "libs/views/View.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Label;
}

namespace HLDN::Zezireduzoziz {

class LocaleSelectionMenuButton;

class LocaleSelectionMenu : public hldn::ViewSystem::View, public ILocaleSelectionMenu {
public:
    // Removes any button left under the container.
    void Awake() override;
    // Requires the template, the title label, the container and the close button, in
    // that order; then the close button hides the menu.
    void Start() override;
    void OnDestroy() override;

    LocaleSelectedEvent& onLocaleSelected() override { return localeSelected; }
    const std::string& Title() const override { return title; }
    // Also writes it into the title label.
    void SetTitle(std::string t) override;
    bool CloseOnLocaleSelection() const { return closeOnLocaleSelection; }
    void SetCloseOnLocaleSelection(bool on) { closeOnLocaleSelection = on; }

    const std::string& LocaleSelectionButtonTemplate() const { return localeSelectionButtonTemplate; }
    void SetLocaleSelectionButtonTemplate(std::string resourcePath)
    {
        localeSelectionButtonTemplate = std::move(resourcePath);
    }
    void SetParts(std::shared_ptr<Platform::Ui::Label> titleLabel,
                  std::shared_ptr<Platform::Engine::GameObject> buttons, std::shared_ptr<Platform::Ui::Button> close);
    const std::shared_ptr<Platform::Engine::GameObject>& container() const { return containerObject; }

    // A culture that has a button already throws ArgumentException.
    void AddLocaleSelectionButton(const std::string& cultureName, const std::string& label,
                                  std::shared_ptr<Platform::Render::Texture> flag) override;
    bool ContainsLocaleSelectionButton(const std::string& cultureName) const override;
    // A culture without a button throws ArgumentException.
    void RemoveLocaleSelectionButton(const std::string& cultureName) override;
    void ClearLocaleSelectionButtons() override;
    // The buttons under the container, in child order.
    std::vector<std::shared_ptr<LocaleSelectionMenuButton>> LocaleSelectionMenuButtons() const;

    void OnLocaleSelected(const std::string& cultureName);
    void OnClose();

private:
    std::string title;
    bool closeOnLocaleSelection = true;
    std::string localeSelectionButtonTemplate;
    std::shared_ptr<Platform::Ui::Label> titleText;
    std::shared_ptr<Platform::Engine::GameObject> containerObject;
    std::shared_ptr<Platform::Ui::Button> closeButton;
    LocaleSelectedEvent localeSelected;
    Platform::Core::EventToken closeToken = 0;
};

} // namespace HLDN::Zezireduzoziz
