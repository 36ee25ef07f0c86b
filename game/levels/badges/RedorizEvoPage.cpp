// The badge book's Evolution page: each shape met so far as its character with
// its value shield, dotted line, name and family, and the math card a tap on a
// character opens.

#include "game/levels/badges/Redoriz.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/DragFinger.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/badges/BT_Redoriz.h"
#include "game/levels/badges/MathCard.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Levels {

using Localization::TextManager;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Utilities::GUIUtility;

namespace {

// A picture that is not loaded counts as 0 by 0: GetEvoLayout can still place everything around
// it, and its own rectangle comes out empty.
Vector2 SizeOf(const Redoriz::TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

// Takes a rectangle in the book's design units and scales it here, so callers pass GetEvoLayout's
// rectangles unscaled; one already adapted to the screen would be scaled twice.
void Draw(const Rect& where, const Redoriz::TexturePtr& texture)
{
    if (texture) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenRKeepRatio(where), texture);
    }
}

// Rounds to a whole font size, halves going to the even number in the default rounding mode: at a
// ratio of 0.78125, size 16 gives 12.5 and so 12.
int RatioSize(float size)
{
    return static_cast<int>(std::nearbyint(GUIUtility::GetScreenRefRatio() * size));
}

} // namespace

// Any family but "TRI" gets the quadrilateral shield. DrawEvoPage picks the family label's colour
// by the same test, so a new family needs both changed.
const Redoriz::TexturePtr& Redoriz::GetEvoShieldTex(const std::string& family) const
{
    return family == "TRI" ? m_TexShieldTri : m_TexShieldQua;
}

// Positions are chained: the shield is placed from the character's centre, the line from the
// shield. With a centre of (250, 400), a shield offset of (30, -60) and a line offset of (4, 110),
// the shield's corner is (280, 340) and the line's (284, 450). Drawing and tap testing both use
// this result, so they cannot drift apart.
Redoriz::EvoLayout Redoriz::GetEvoLayout(const EvoDisplay& entry) const
{
    EvoLayout layout;
    if (!entry.m_Info) {
        return layout;
    }
    const auto& info = *entry.m_Info;
    const Vector2 c = info.m_CenterPos;
    const Vector2 s = c + info.m_ShieldOffPos;
    const Vector2 l = s + info.m_LineOffPos;
    const Vector2 character = SizeOf(entry.m_CharTex);
    const Vector2 shield = SizeOf(GetEvoShieldTex(info.m_FamillyStr));
    const Vector2 value = SizeOf(entry.m_ValueTex);
    const Vector2 line = SizeOf(m_TexDottedLine);
    layout.line = Rect(l.x, l.y, line.x, line.y);
    // The character is centred on its point, while the shield and the line hang from their top
    // left corners.
    layout.character = Rect(c.x - character.x / 2.0f, c.y - character.y / 2.0f, character.x, character.y);
    layout.shield = Rect(s.x, s.y, shield.x, shield.y);
    // The value is centred on a point inside the shield given as fractions of its size: a 100 by
    // 100 shield at (280, 340) puts it at (323, 377).
    const Vector2 valueCentre{s.x + 0.43f * shield.x, s.y + 0.37f * shield.y};
    layout.value = Rect(valueCentre.x - value.x / 2.0f, valueCentre.y - value.y / 2.0f, value.x, value.y);
    // The texts move right by the triangle shield's width, whatever the family.
    const float x = l.x + (info.m_IsNameOnRight ? 0.8f * SizeOf(m_TexShieldTri).x : 0.0f);
    layout.name = Rect(x, l.y + 2.0f * line.y, 2.0f * line.x, 30.0f);
    // This box ends exactly at the line's top, and the label is anchored to its lower left, so the
    // family sits on the line; the name starts two line heights below that top.
    layout.family = Rect(x, l.y - 30.0f, 2.0f * line.x, 30.0f);
    return layout;
}

void Redoriz::DrawEvoPage()
{
    for (const auto& entry : m_LEvoDisplay) {
        if (!entry.m_Info) {
            continue;
        }
        const auto& info = *entry.m_Info;
        const EvoLayout layout = GetEvoLayout(entry);
        // Later pictures cover earlier ones: the shield must come after the character and the
        // value after the shield, or the number would be hidden.
        Draw(layout.line, m_TexDottedLine);
        Draw(layout.character, entry.m_CharTex);
        Draw(layout.shield, GetEvoShieldTex(info.m_FamillyStr));
        Draw(layout.value, entry.m_ValueTex);
        if (fontManager == nullptr) {
            continue;
        }
        fontManager->GUILabel(GUIUtility::AdaptToScreenRKeepRatio(layout.name), TextManager::Get(info.m_Name),
                              Platform::Core::Color::black(), RatioSize(16.0f), Platform::Gui::TextAnchor::UpperLeft,
                              false, false);
        const std::string family = TextManager::Get("Redoriz.Familly") + " : " + TextManager::Get(info.m_FamillyStr);
        fontManager->GUILabel(GUIUtility::AdaptToScreenRKeepRatio(layout.family), family,
                              info.m_FamillyStr == "TRI" ? evoTriColor : evoQuadColor, RatioSize(12.0f),
                              Platform::Gui::TextAnchor::LowerLeft, false, false);
    }
}

void Redoriz::ComputeInputEvoPage()
{
    using In = Platform::Input::Input;
    // In touch mode the press is the first finger going down, where it went down:
    // fingers do not press or move the mouse.
    bool down = In::GetMouseButtonDown(0);
    Vector2 at = In::mousePosition();
    if (Input::MouseFinger::m_IsMultiTouch) {
        const int id = Input::DragFinger::Down();
        const auto finger = id >= 0 ? Input::DragFinger::Find(id) : std::nullopt;
        down = finger.has_value();
        if (finger) {
            at = finger->position;
        }
    }
    if (!down) {
        return;
    }
    // Any press closes a shown card and does nothing else.
    if (m_IDCardInstance) {
        RemoveMathCard();
        return;
    }
    // The first character under the press opens its card and ends the search, so one press never
    // opens two.
    for (const auto& entry : m_LEvoDisplay) {
        if (!entry.m_Info) {
            continue;
        }
        const Rect r = GUIUtility::AdaptToScreenRKeepRatio(GetEvoLayout(entry).character);
        // The left and top edges belong to the character, the right and bottom ones do not; an
        // empty rectangle, from a missing picture, can never be hit.
        if (at.x >= r.x && at.x < r.x + r.width && at.y >= r.y && at.y < r.y + r.height) {
            ShowMathCard(*entry.m_Info);
            return;
        }
    }
}

// Overwrites m_IDCardInstance without destroying what it held, so call it only while no card is
// shown, as ComputeInputEvoPage does.
void Redoriz::ShowMathCard(const Tutorials::TutorialBank::EvoInfo& info)
{
    // With no book button there is no path, which ends in the same warning as a path without a
    // template.
    const std::string path = BT_Redoriz::Instance != nullptr ? BT_Redoriz::Instance->m_IDCardPrefab : std::string();
    if (path.empty() || !Platform::Engine::ObjectTemplates::Exists(path)) {
        Platform::Core::LogWarning("no math card template");
        return;
    }
    m_IDCardInstance = Platform::Engine::ObjectTemplates::Instantiate(path);
    if (!m_IDCardInstance) {
        return;
    }
    m_IDCardInstance->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    if (auto card = m_IDCardInstance->GetComponent<MathCard>()) {
        card->SetInfo(info);
    }
}

// Does nothing when no card is shown, so Close and SetCrtCatDefaultBadge call it without checking.
// The field is cleared along with the object, or the next press would be spent on closing a card
// already gone.
void Redoriz::RemoveMathCard()
{
    if (m_IDCardInstance) {
        Platform::Engine::World::Destroy(m_IDCardInstance.get());
        m_IDCardInstance = nullptr;
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
