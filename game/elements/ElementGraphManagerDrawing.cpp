// The graph's drawing in the GUI pass and the switches that hide, fade, minimise
// or re-layer groups of its elements.

#include "game/elements/ElementGraphManager.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Utilities::GUIUtility;

// typeid compares the exact dynamic type, so an object of a class derived from ElementPoint is not
// plain and is drawn in the earlier pass, under the points.
bool IsPlainPointKind(const ElementBase& e)
{
    return typeid(e) == typeid(ElementPoint);
}

bool IsMarkerKind(const ElementBase& e)
{
    return typeid(e) == typeid(ElementMacaron);
}

// A completed goal counts as a goal too, so a goal point keeps its place above the ordinary points
// after it is reached.
bool IsGoalState(ElementBase::State s)
{
    using State = ElementBase::State;
    return s == State::Target || s == State::Target2 || s == State::TargetComplete;
}

// The construction that the night switches hide: everything but the points,
// the circles and the carrier lines with their pieces.
bool IsNightElement(const ElementBase& e)
{
    // dynamic_cast also matches derived classes, unlike the typeid tests above: a class derived
    // from ElementPoint stays visible at night as well.
    return dynamic_cast<const ElementCargoBase*>(&e) == nullptr && dynamic_cast<const ElementCircle*>(&e) == nullptr &&
           dynamic_cast<const ElementPoint*>(&e) == nullptr;
}

// The editor names the point or marker under the pointer.
void DrawIdNearPointer(const ElementBase& e, Utilities::FontManager* fonts)
{
    auto* mouse = Input::MouseController::Instance();
    if (mouse == nullptr || fonts == nullptr) {
        return;
    }
    Vector2 pos;
    if (const auto* pnt = dynamic_cast<const ElementPoint*>(&e)) {
        pos = pnt->m_Pos;
    } else if (const auto* mac = dynamic_cast<const ElementMacaron*>(&e)) {
        pos = mac->m_Pnt;
    } else {
        return;
    }
    // Points less than 8 units from the pointer get their name drawn, so two close neighbours can
    // both show one. The distance is taken in board units, before the position is adapted to the
    // screen.
    if (Vector2::Distance(pos, mouse->m_CurrentEvt.m_RealPos) >= 8.0f) {
        return;
    }
    const Rect where = GUIUtility::AdaptToScreenR(Rect(pos.x, pos.y, 100.0f, 40.0f), false);
    fonts->GUILabel(where, e.m_ID, Color::white(), 0, Platform::Gui::TextAnchor::MiddleCenter, false, false);
}

} // namespace

// The calls go from back to front: background veil, shapes, lengths, other elements, direction
// markers, plain points, goal points, foreground veil, click mark. Moving a step changes what
// covers what.
void ElementGraphManager::Draw()
{
    if (!blackTexture) {
        blackTexture = Platform::Render::Texture::Load("Std/Tex/Simple/Black64");
    }
    // alphaBackGround is a visibility, not an opacity: 1 skips the veil, and 0.3 lays black at
    // opacity 0.7 behind the elements drawn below.
    if (alphaBackGround < 1.0f) {
        DrawScreenWithAlpha(blackTexture, alphaBackGround);
    }
    // Leaving here also skips the foreground veil and the click mark, while the background veil is
    // already drawn.
    if (!drawElement) {
        return;
    }
    // Asked again on each pass until a skin background is available, then kept.
    if (!backgroundTexture) {
        if (auto bg = Skins::SkinManager::Instance().GetSkinBackGround()) {
            backgroundTexture = bg->GetTexBackGround();
        }
    }
    // Every GUI pass of this platform is a repaint: there is no other event to skip.
    Display::ShapeManager::Instance().Draw();
    if (elementLengthManager && elementLengthManager->m_DrawLElt) {
        elementLengthManager->Draw();
    }
    // An element's Draw may not add or remove elements, but walk a copy anyway so
    // that a draw effect doing so cannot invalidate the walk.
    const ElementList list = elements;
    // Lines, circles and the like come first, so that the points on them are not covered.
    for (const auto& e : list) {
        if (!IsPlainPointKind(*e) && !IsMarkerKind(*e)) {
            e->Draw();
        }
    }
    const bool editor = Levels::LevelController::IsInEditorMode();
    // Direction markers belong to proofs: shown in proof input, always in the editor.
    if (elementMacaronManager) {
        const auto* level = Levels::LevelController::instance;
        const bool combo = level != nullptr && level->inputMode == Levels::LevelController::InputMode::Combo;
        if (editor || (elementMacaronManager->m_DrawElt && combo)) {
            elementMacaronManager->Draw();
        }
    }
    // The graph's own font manager takes precedence over the shared one; both may be null, which
    // DrawIdNearPointer accepts.
    Utilities::FontManager* fonts = fontManager != nullptr ? fontManager : Utilities::FontManager::Instance();
    for (const auto& e : list) {
        if ((IsPlainPointKind(*e) && !IsGoalState(e->GetState())) || IsMarkerKind(*e)) {
            e->Draw();
            if (editor) {
                DrawIdNearPointer(*e, fonts);
            }
        }
    }
    // Goal points get their own last walk, so that an ordinary point close by cannot hide them.
    for (const auto& e : list) {
        if (IsPlainPointKind(*e) && IsGoalState(e->GetState())) {
            e->Draw();
        }
    }
    // This veil dims the elements as well, but not the click mark, which is drawn after it.
    DrawScreenWithAlpha(blackTexture, alphaForeground);
    if (showClickedPoint) {
        if (auto* mouse = Input::MouseController::Instance()) {
            Utilities::DrawUtility::DrawPoint(mouse->m_CurrentEvt.m_MouseStartPos, 5.0f, Color::red(),
                                              Utilities::DrawUtility::AdaptMode::No);
        }
    }
}

void ElementGraphManager::DrawScreenWithAlpha(const std::shared_ptr<Platform::Render::Texture>& texture,
                                              float visibility)
{
    // The veil takes red, green and blue from the current GUI colour and replaces the alpha alone.
    // A visibility of 0.25 gives an opacity of 0.75.
    const Color saved = GUI::color();
    Color veil = saved;
    veil.a = 1.0f - visibility;
    // A veil without opacity leaves every pixel as it is: no full-screen quad for it.
    if (!texture || veil.a <= 0.0f) {
        return;
    }
    GUI::SetColor(veil);
    GUI::DrawTexture(GUIUtility::AdaptToScreenR(Zovudedu::Display::ScreenManager::ScreenStandard(), false), texture);
    // The GUI colour is shared state, so without this step whatever is drawn next would be tinted
    // by the veil.
    GUI::SetColor(saved);
}

// Being last in the list puts an element on top within its own pass of Draw alone: a line moved
// here still lies under the points. Pass an element the graph already holds, since one that is not
// in the list is appended too.
void ElementGraphManager::DrawOnTop(const ElementPtr& elt)
{
    if (!elt) {
        return;
    }
    elements.erase(std::remove(elements.begin(), elements.end(), elt), elements.end());
    elements.push_back(elt);
}

// Lengths are held by their own manager rather than in the elements list, so both lists are
// walked. elementLengthManager must be set.
void ElementGraphManager::ShowNightElt(bool show)
{
    for (const auto& length : elementLengthManager->m_LEltLength) {
        length->m_DrawElt = show;
    }
    for (const auto& e : elements) {
        if (IsNightElement(*e)) {
            e->m_DrawElt = show;
        }
    }
}

// Works on the skins and leaves m_DrawElt alone, so fading and ShowNightElt are independent.
// Elements without a skin are passed over.
void ElementGraphManager::SetNightEltAlpha(float alpha)
{
    for (const auto& length : elementLengthManager->m_LEltLength) {
        if (length->m_SkinBase) {
            length->m_SkinBase->SetColorA(alpha);
        }
    }
    for (const auto& e : elements) {
        if (IsNightElement(*e) && e->m_SkinBase) {
            e->m_SkinBase->SetColorA(alpha);
        }
    }
}

// The classes are matched by the address of their type information, so naming a base class does
// not reach elements of derived classes. An empty list changes nothing.
void ElementGraphManager::SetLEltLayer(float layer, const std::vector<const Platform::Core::TypeInfo*>& classes)
{
    const ElementList full = GetFullElements(true);
    for (const auto& e : full) {
        if (e->m_SkinBase && std::find(classes.begin(), classes.end(), e->GetTypeInfo()) != classes.end()) {
            e->m_SkinBase->SetEltMeshLayer(layer);
        }
    }
}

void ElementGraphManager::SetAllPntMinimizedValue(bool value)
{
    for (const auto& pnt : GetLPoint()) {
        pnt->SetMinimized(value);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
