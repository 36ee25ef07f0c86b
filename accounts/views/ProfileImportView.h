#pragma once
// The import panel: the students of the teacher's classes by class, either with an
// import action on each row or with ticks and one import button, a waiting view
// while the classes are fetched, and the account site's address as a link.

#include "accounts/views/ClickDebouncer.h"
#include "accounts/views/ProfileImportSettings.h"
#include "accounts/views/ProfileMultiList.h"
#include "libs/views/View.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices {
class BackendSettings;
}
namespace Platform::Ui {
class Button;
class Label;
}

namespace Mirabon::AccountServices::Profiles {

struct ProfileImportViewSettings {
    ViewTemplate<ProfileListItemView> importSingleItemPrefab;   // rows with an action named "import"
    ViewTemplate<ProfileListItemView> importMultipleItemPrefab; // rows with a selection toggle
};

class ProfileImportView : public hldn::ViewSystem::View, public Platform::Di::IInjectable {
public:
    enum class State { Ready = 0, Waiting = 1 };

    std::shared_ptr<BackendSettings> backendSettings;
    std::shared_ptr<ProfileImportSettings> settings;
    ProfileImportViewSettings viewSettings;
    std::shared_ptr<ProfileMultiList> profileList;
    std::shared_ptr<Platform::Ui::Button> importMultiple;
    std::shared_ptr<hldn::ViewSystem::View> waiting;
    std::shared_ptr<Platform::Ui::Button> link;
    std::shared_ptr<Platform::Ui::Label> linkDisplay;
    State state = State::Ready;

    // The records to import.
    Platform::Core::Event<const std::vector<ProfileViewData>&> onProfileImport;

    State ViewState() const { return state; }
    void SetViewState(State s);
    std::vector<std::shared_ptr<ProfileListItemView>> ProfileItems() const;
    void Populate(const std::vector<ProfileViewData>& records);
    void Clear();
    // The account site's address: "https://" in front unless it is there.
    static std::string SiteAddress(const std::string& host, const std::string& importPath);

    // The container's import settings take the place of the view's when it offers them.
    void InjectFrom(Platform::Di::DiContainer& container) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ImportSelected();
    void OpenLink();

    ClickDebouncer m_ImportClicks{0.2f};
    ClickDebouncer m_LinkClicks{0.1f};
    Platform::Core::EventToken m_ActionToken = 0;
    Platform::Core::EventToken m_ImportToken = 0;
    Platform::Core::EventToken m_LinkToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles
