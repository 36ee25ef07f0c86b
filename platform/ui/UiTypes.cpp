/*
 * Fills the type registry with the user-interface components, their base classes and the
 * properties that can be reached by name. RegisterUiTypes is the way in; its first call runs
 * RegisterAll, which registers the engine and drawing types, then the classes, then the
 * properties.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/engine/EngineTypes.h"
#include "platform/render/Font.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Platform::Ui {

namespace {

using Core::TypeRegistry;
using Engine::Component;

// Returns a value only so that it can initialise the static in RegisterUiTypes.
bool RegisterAll()
{
    // These come first because the classes below name Component as their base.
    Engine::RegisterEngineTypes();
    Render::RegisterRenderTypes();
    // One line per class, each after its base; one line per member.
    TypeRegistry::Register<RectTransform, Component>("Platform.Ui.RectTransform");
    TypeRegistry::Register<Canvas, Component>("Platform.Ui.Canvas");
    TypeRegistry::Register<CanvasGroup, Component>("Platform.Ui.CanvasGroup");
    TypeRegistry::Register<Animator, Component>("Platform.Ui.Animator");
    // Graphic, like Selectable and LayoutGroup below, is registered as abstract: it stands as the
    // base of concrete classes such as Label and Image.
    TypeRegistry::RegisterAbstract<Graphic, Component>("Platform.Ui.Graphic");
    TypeRegistry::Register<Label, Graphic>("Platform.Ui.Label");
    TypeRegistry::Register<Image, Graphic>("Platform.Ui.Image");
    TypeRegistry::RegisterAbstract<Selectable, Component>("Platform.Ui.Selectable");
    TypeRegistry::Register<Button, Selectable>("Platform.Ui.Button");
    TypeRegistry::Register<Toggle, Selectable>("Platform.Ui.Toggle");
    TypeRegistry::Register<InputField, Selectable>("Platform.Ui.InputField");
    TypeRegistry::Register<ToggleGroup, Component>("Platform.Ui.ToggleGroup");
    TypeRegistry::Register<RectMask, Component>("Platform.Ui.RectMask");
    TypeRegistry::Register<ScrollRect, Component>("Platform.Ui.ScrollRect");
    TypeRegistry::Register<Scrollbar, Component>("Platform.Ui.Scrollbar");
    TypeRegistry::RegisterAbstract<LayoutGroup, Component>("Platform.Ui.LayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup, LayoutGroup>("Platform.Ui.VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup, LayoutGroup>("Platform.Ui.GridLayoutGroup");

    // Each property pairs a getter with the class's own setter, so a write through the registry
    // runs the same code as a direct call.
    TypeRegistry::RegisterProperty<Label>("text", &Label::text, &Label::SetText);
    TypeRegistry::RegisterProperty<Label>("font", &Label::font, &Label::SetFont);
    TypeRegistry::RegisterProperty<Label>("fontSize", &Label::fontSize, &Label::SetFontSize);
    TypeRegistry::RegisterProperty<Image>("sprite", &Image::sprite, &Image::SetSprite);
    // Registered once on the base that Button, Toggle and InputField share, not on each of them.
    TypeRegistry::RegisterProperty<Selectable>("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    // Bound to SetIsOn, not to SetIsOnWithoutNotify.
    TypeRegistry::RegisterProperty<Toggle>("isOn", &Toggle::isOn, &Toggle::SetIsOn);
    TypeRegistry::RegisterProperty<InputField>("text", &InputField::text, &InputField::SetText);
    return true;
}

} // namespace

void RegisterUiTypes()
{
    // A function-local static is initialised once even when several threads arrive together; the
    // others wait until it is done. Should RegisterAll throw, the next call runs it again from the
    // start.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Platform::Ui
