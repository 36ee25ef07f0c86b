/*
 * Stores a culture name, label and flag, shows the last two on its widgets, and turns a press into
 * an event carrying the culture name. Values may be set before or after the widgets exist: the
 * setters always store, and Start writes what was stored earlier. SetParts must run before Start.
 */
#include "libs/localisation/menu/LocaleSelectionMenuButton.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace HLDN::Zezireduzoziz {

void LocaleSelectionMenuButton::Start()
{
    View::Start();
    // One message covers all three parts, so it may also mean a missing image or label.
    if (!buttonPart || !imagePart || !textPart) {
        throw MissingReferenceException("button field is not defined");
    }
    std::weak_ptr<Component> weak = weak_from_this();
    clickToken = buttonPart->onClick().Add([weak] {
        if (auto self = std::static_pointer_cast<LocaleSelectionMenuButton>(weak.lock())) {
            self->OnClick();
        }
    });
    textPart->SetText(label);
    imagePart->SetSprite(flag);
}

void LocaleSelectionMenuButton::OnDestroy()
{
    if (buttonPart && clickToken != 0) {
        buttonPart->onClick().Remove(clickToken);
        clickToken = 0;
    }
}

void LocaleSelectionMenuButton::SetFlag(std::shared_ptr<Platform::Render::Texture> f)
{
    flag = std::move(f);
    if (imagePart) {
        imagePart->SetSprite(flag);
    }
}

void LocaleSelectionMenuButton::SetLabel(std::string l)
{
    label = std::move(l);
    if (textPart) {
        textPart->SetText(label);
    }
}

void LocaleSelectionMenuButton::SetParts(std::shared_ptr<Platform::Ui::Button> b,
                                         std::shared_ptr<Platform::Ui::Image> i, std::shared_ptr<Platform::Ui::Label> t)
{
    // Only stores the parts; the click subscription and the first display wait for Start.
    buttonPart = std::move(b);
    imagePart = std::move(i);
    textPart = std::move(t);
}

void LocaleSelectionMenuButton::OnClick()
{
    // The name is read at press time, so a later SetCultureName takes effect without subscribing
    // again.
    localeSelected.Invoke(cultureName);
}

} // namespace HLDN::Zezireduzoziz
