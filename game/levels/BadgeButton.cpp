/*
 * Ties a badge and a selected flag to a Button and leaves the fixed step to the base class.
 */
#include "game/levels/BadgeButton.h"

namespace Mirabon::Zovudedu::Core::Levels {

BadgeButton::BadgeButton(std::string name, Redoriz::BadgePtr badge)
    : Button(std::move(name)), m_Badge(std::move(badge))
{
}

void BadgeButton::UpdateInputRect() {}

// Stores the flag only; no texture is recomputed here.
void BadgeButton::SetSelected(bool selected) { m_IsSelected = selected; }

void BadgeButton::RecomputeTextures() {}

void BadgeButton::FixedUpdate() { Button::FixedUpdate(); }

void BadgeButton::Draw() {}

} // namespace Mirabon::Zovudedu::Core::Levels
