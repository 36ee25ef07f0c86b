#pragma once
// The rows, tabs and class rows the profile screens are built with: plain
// coloured rectangles with labels, in reference-screen pixels.

#include "accounts/views/GroupView.h"
#include "accounts/views/ProfileListItemView.h"
#include "accounts/views/ViewTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Toggle;
}

namespace Mirabon::AccountServices::Profiles::Templates {

inline constexpr float kRowHeight = 64.0f;
inline constexpr float kClassRowHeight = 20.0f;

// An object with a rect transform under the parent, placed by its upper left
// corner below the parent's upper left corner (y grows downwards).
std::shared_ptr<Platform::Engine::GameObject> Panel(const std::string& name, Platform::Engine::Transform& parent,
                                                    float x, float y, float width, float height);

// A class row: a label on a light band.
ViewTemplate<GroupView> ClassRow();
// A list row: background, avatar, name, class rows, and the actions named (each
// a square button), with a selection toggle when asked.
ViewTemplate<ProfileListItemView> ListItem(std::vector<std::string> actions, bool withSelection);
// A tab: a toggle with a label inside, off.
ViewTemplate<Platform::Ui::Toggle> Tab();

} // namespace Mirabon::AccountServices::Profiles::Templates
