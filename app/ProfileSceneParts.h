#pragma once
// What the profile developer scenes are built with: labels and push buttons on
// their canvas, the game's translation of a text key, the offline twins'
// classes, and the one-line form their log gives a list of profiles.

#include "platform/core/Color.h"
#include "profiles/profiles/IProfileManager.h"

#include <memory>
#include <string>

namespace HLDN::Backend::UserBackend {
class IGroupService;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Label;
}

namespace Demo {

// A dark centred label placed by its upper left corner in the parent.
std::shared_ptr<Platform::Ui::Label> SceneLabel(Platform::Engine::GameObject& parent, const std::string& text, float x,
                                                float y, float w, float h, int size);

// A coloured button with a white caption, drawn smaller where it is wider than the button.
std::shared_ptr<Platform::Ui::Button> PushButton(Platform::Engine::GameObject& parent, const std::string& name,
                                                 const std::string& text, float x, float y, float w, float h,
                                                 Platform::Core::Color colour);

// The offline user-backend twins' classes, seen by a teacher of two: "CM1"
// with Ann, Bob and Chloe, "CE2" with Bob and Dan; every answer after 0.2 s.
std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> SampleTeacherClasses();

// The game's text for a translation key.
std::string Tr(const std::string& key);

// Each profile as ` id "nickname" avatar-key`.
std::string DescribeProfiles(const Quillet::Profiles::ProfileList& profiles);

} // namespace Demo
