/*
 * Shows one profile record as a row and passes the row's input on as events. SetProfile copies the
 * record and pushes it into whichever widgets are present; Start subscribes to the action buttons
 * and the toggle, and OnDestroy undoes that. Toggle changes are written back into the stored
 * record, so Profile() follows the user's choice. Until Start has run, filling the row raises no
 * selection event.
 */
#include "accounts/views/ProfileListItemView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Mirabon::AccountServices::Profiles {

void ProfileListItemView::SetProfile(const ProfileViewData& profile)
{
    // Stored before any widget changes: setting the toggle below can call listeners, and they must
    // read the new record.
    m_Profile = profile;
    if (profileAvatar) {
        profileAvatar->SetSprite(m_Profile.avatar);
    }
    if (profileName) {
        profileName->SetText(m_Profile.name);
    }
    if (groupContainer) {
        RefreshGroups();
    }
    if (gameObject()) {
        gameObject()->SetName(m_Profile.id);
    }
    SetInteractable(m_Profile.interactable);
    SetSelected(m_Profile.selected);
}

// Matches class rows to groups by index, refilling existing rows and creating missing ones. Going
// from A, B, C to D alone refills row 0 and destroys rows 2 and 1.
void ProfileListItemView::RefreshGroups()
{
    auto& container = groupContainer->transform();
    const auto& groups = m_Profile.groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::shared_ptr<GroupView> row;
        if (static_cast<int>(i) < container.childCount()) {
            row = container.GetChild(static_cast<int>(i))->gameObject()->GetComponent<GroupView>();
        }
        if (!row) {
            row = groupViewPrefab.Instantiate(container);
        }
        if (row) {
            row->SetGroupViewData(groups[i]);
        }
    }
    // Counts down so that the remaining indices stay valid even if a child leaves the container at
    // once.
    for (int i = container.childCount() - 1; i >= static_cast<int>(groups.size()); --i) {
        Platform::Engine::World::Destroy(container.GetChild(i)->gameObject());
    }
    if (auto layout = groupContainer->gameObject()->GetComponent<Platform::Ui::LayoutGroup>()) {
        layout->Rebuild();
    }
}

bool ProfileListItemView::Selected() const
{
    return selection && selection->isOn();
}

void ProfileListItemView::SetSelected(bool on)
{
    if (selection) {
        selection->SetIsOn(on);
    }
}

bool ProfileListItemView::Interactable() const
{
    // A row without a canvas group has nothing to block input, so it counts as interactable.
    return !canvasGroup || canvasGroup->interactable();
}

void ProfileListItemView::SetInteractable(bool on)
{
    if (canvasGroup) {
        canvasGroup->SetInteractable(on);
    }
}

Platform::Core::Color ProfileListItemView::BackgroundColor() const
{
    return background ? background->color() : Platform::Core::Color::clear();
}

void ProfileListItemView::SetBackgroundColor(Platform::Core::Color c)
{
    if (background) {
        background->SetColor(c);
    }
}

std::vector<std::shared_ptr<ProfileListItemActionView>> ProfileListItemView::Actions() const
{
    std::vector<std::shared_ptr<ProfileListItemActionView>> out;
    if (!actionContainer) {
        return out;
    }
    for (const Platform::Engine::Transform* child : actionContainer->transform().children()) {
        if (auto action = child->gameObject()->GetComponent<ProfileListItemActionView>()) {
            out.push_back(std::move(action));
        }
    }
    return out;
}

// Returns the first match in child order if names repeat, and null if there is none.
std::shared_ptr<ProfileListItemActionView> ProfileListItemView::GetAction(const std::string& name) const
{
    for (auto& action : Actions()) {
        if (action->Action() == name) {
            return action;
        }
    }
    return nullptr;
}

void ProfileListItemView::AddAction(const std::shared_ptr<ProfileListItemActionView>& action)
{
    if (!action) {
        return;
    }
    // The handler captures this, so its token is kept for OnDestroy. The weak pointer lets an
    // action go away earlier without the row holding it.
    const auto token = action->onProfileListItemAction.Add(
        [this](ProfileListItemActionView& a) { onProfileAction.Invoke(*this, a.Action()); });
    m_ActionTokens.emplace_back(action, token);
    if (actionContainer && action->transform().parent() != &actionContainer->transform()) {
        action->transform().SetParent(&actionContainer->transform(), false);
    }
}

void ProfileListItemView::Start()
{
    View::Start();
    // These actions already sit in the container, so AddAction only subscribes to them and moves
    // nothing.
    for (const auto& action : Actions()) {
        AddAction(action);
    }
    if (selection) {
        m_SelectionToken = selection->onValueChanged().Add([this](bool on) {
            // Written before the event, so a listener that reads Profile().selected sees the new
            // value.
            m_Profile.selected = on;
            onProfileSelectionChanged.Invoke(*this, on);
        });
    }
}

void ProfileListItemView::OnDestroy()
{
    for (const auto& [weak, token] : m_ActionTokens) {
        if (auto action = weak.lock()) {
            action->onProfileListItemAction.Remove(token);
        }
    }
    m_ActionTokens.clear();
    if (selection) {
        selection->onValueChanged().Remove(m_SelectionToken);
    }
}

} // namespace Mirabon::AccountServices::Profiles
