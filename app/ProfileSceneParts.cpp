/*
 * Builds a stubbed class roster for one teacher, plus small canvas widgets, and turns profile
 * lists into log text. On the roster side, SampleTeacherClasses is the way in: it joins the back
 * end from SampleBackend with a stub authenticator and a delayed network in one group service.
 * Teachers, students and groups refer to each other only by id strings, so those ids must agree.
 * On the widget side, PushButton places a SceneLabel inside its own panel and then overrides its
 * look.
 */
#include "ProfileSceneParts.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "game/foundation/text/TextManager.h"
#include "libs/userbackend/stubs/BackendStubs.h"
#include "libs/userbackend/stubs/ServiceStubs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Demo {

using Mirabon::AccountServices::Profiles::Templates::Panel;
namespace UBT = HLDN::Backend::UserBackend::Testing;

namespace {

// The twins' back end, the caller first: the teacher of "CM1" and "CE2".
class TeacherFirstBackend final : public UBT::BackendStub {
public:
    std::shared_ptr<UBT::IBackendUserStub> caller;
    std::vector<std::shared_ptr<UBT::IBackendUserStub>> Users() override
    {
        // The insert works on a local copy, so repeated calls don't pile up callers. The caller
        // must be set beforehand, or the list starts with a null entry.
        auto users = BackendStub::Users();
        users.insert(users.begin(), caller);
        return users;
    }
};

std::shared_ptr<TeacherFirstBackend> SampleBackend()
{
    namespace UB = HLDN::Backend::UserBackend;
    auto backend = std::make_shared<TeacherFirstBackend>();
    auto teacher = std::make_shared<UB::UserTeacherInfo>();
    teacher->id = "t1";
    teacher->first_name = "Ines";
    teacher->last_name = "Roy";
    auto teacherStub = std::make_shared<UBT::BackendTeacherStub>(teacher);
    // The same stub object serves as caller and as listed teacher, so both views of "t1" share one
    // record.
    backend->caller = teacherStub;
    backend->SetTeachers({teacherStub});
    std::vector<std::shared_ptr<UBT::BackendStudentStub>> students;
    for (const auto& [id, name] : {std::pair{"st1", "Ann"}, {"st2", "Bob"}, {"st3", "Chloe"}, {"st4", "Dan"}}) {
        students.push_back(std::make_shared<UBT::BackendStudentStub>(std::make_shared<UB::UserStudentInfo>(id, name)));
    }
    backend->SetStudents(students);
    // Group members are ids from the lists above. "st2" is in both groups, which gives a student
    // with two classes.
    backend->SetGroups({std::make_shared<UBT::BackendGroupStub>("g1", "CM1", "K7", std::vector<std::string>{"t1"},
                                                                std::vector<std::string>{"st1", "st2", "st3"}),
                        std::make_shared<UBT::BackendGroupStub>("g2", "CE2", "Q3", std::vector<std::string>{"t1"},
                                                                std::vector<std::string>{"st2", "st4"})});
    return backend;
}

} // namespace

std::shared_ptr<HLDN::Backend::UserBackend::IGroupService> SampleTeacherClasses()
{
    auto network = std::make_shared<UBT::NetworkStub>();
    network->delay = 0.2;
    return std::make_shared<HLDN::Backend::UserBackend::GroupServiceStub>(
        SampleBackend(), std::make_shared<UBT::AuthenticatorStub>(), network);
}

std::shared_ptr<Platform::Ui::Label> SceneLabel(Platform::Engine::GameObject& parent, const std::string& text, float x,
                                                float y, float w, float h, int size)
{
    auto label = Panel("Label", parent.transform(), x, y, w, h)->AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor({0.12f, 0.12f, 0.16f, 1.0f});
    label->SetAlignment(Platform::Render::TextAnchor::MiddleCenter);
    // The label must not catch pointer hits, since PushButton lays it over the button's image.
    label->SetRaycastTarget(false);
    return label;
}

std::shared_ptr<Platform::Ui::Button> PushButton(Platform::Engine::GameObject& parent, const std::string& name,
                                                 const std::string& text, float x, float y, float w, float h,
                                                 Platform::Core::Color colour)
{
    auto go = Panel(name, parent.transform(), x, y, w, h);
    go->AddComponent<Platform::Ui::Image>()->SetColor(colour);
    // The caption is inset by 4 on each side: a button 200 wide gets a caption 192 wide.
    const auto caption = SceneLabel(*go, text, 4, 0, w - 8, h, 20);
    // SceneLabel has already set a dark colour, so the white has to come after it.
    caption->SetColor(Platform::Core::Color::white());
    caption->SetBestFit(true);
    return go->AddComponent<Platform::Ui::Button>();
}

std::string Tr(const std::string& key)
{
    return Mirabon::Zovudedu::Localization::TextManager::GetParametrisedWord(key);
}

std::string DescribeProfiles(const Quillet::Profiles::ProfileList& profiles)
{
    std::string text;
    for (const auto& profile : profiles) {
        // Every entry begins with a space, so a non-empty result does too, as in ` s1 "Ann"
        // Avatar01`. An empty list gives an empty string. The pointers in the list must not be
        // null.
        text += " " + profile->Id() + " \"" + profile->Nickname() + "\" " +
                Mirabon::AccountServices::Profiles::ProfileExtensions::GetAvatar(*profile);
        const std::string culture = Mirabon::AccountServices::Profiles::ProfileExtensions::GetCultureName(*profile);
        // The culture part is left out entirely for a profile without one.
        if (!culture.empty()) {
            text += " culture " + culture;
        }
    }
    return text;
}

} // namespace Demo
