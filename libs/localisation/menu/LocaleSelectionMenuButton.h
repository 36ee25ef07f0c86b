#pragma once
// One locale's button in the language picker, and the picker's launcher: a flag and a
// label on a pressable button; pressing it raises its event with its culture name.

#include "libs/localisation/menu/ILocaleSelectionMenu.h"
#include "libs/views/View.h"

#include <memory>
#include <string>

namespace Platform::Ui {
class Button;
class Image;
class Label;
}

namespace HLDN::Zezireduzoziz {

class LocaleSelectionMenuButton : public hldn::ViewSystem::View, public ILocaleSelectionMenuButton {
public:
    // Requires the button, image and label; then shows the label and the flag and
    // listens to the button.
    void Start() override;
    void OnDestroy() override;

    LocaleSelectedEvent& onLocaleSelected() override { return localeSelected; }
    const std::string& CultureName() const override { return cultureName; }
    void SetCultureName(std::string name) override { cultureName = std::move(name); }
    const std::shared_ptr<Platform::Render::Texture>& Flag() const override { return flag; }
    // Also sets it on the image.
    void SetFlag(std::shared_ptr<Platform::Render::Texture> f) override;
    const std::string& Label() const override { return label; }
    // Also writes it into the text.
    void SetLabel(std::string l) override;

    void SetParts(std::shared_ptr<Platform::Ui::Button> b, std::shared_ptr<Platform::Ui::Image> i,
                  std::shared_ptr<Platform::Ui::Label> t);
    const std::shared_ptr<Platform::Ui::Button>& button() const { return buttonPart; }
    const std::shared_ptr<Platform::Ui::Image>& image() const { return imagePart; }
    const std::shared_ptr<Platform::Ui::Label>& text() const { return textPart; }

    void OnClick();

private:
    std::string cultureName;
    std::string label;
    std::shared_ptr<Platform::Render::Texture> flag;
    std::shared_ptr<Platform::Ui::Button> buttonPart;
    std::shared_ptr<Platform::Ui::Image> imagePart;
    std::shared_ptr<Platform::Ui::Label> textPart;
    LocaleSelectedEvent localeSelected;
    Platform::Core::EventToken clickToken = 0;
};

} // namespace HLDN::Zezireduzoziz
