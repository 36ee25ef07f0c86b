#pragma once
// For tests of the status icons: a synchroniser on the real base whose next
// attempt ends in the state it is told (Faulted through a real synchronisation
// failure), a status view with one picture per state, and list rows with one.

#include "accounts/views/ProfileViewTemplates.h"
#include "accounts/views/SynchronizationStatusView.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "profiles/profiles/Profile.h"
#include "profiles/sync/SynchronizerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Testing {

class Told final : public Quillet::Synchronization::SynchronizerBaseOf<std::shared_ptr<Quillet::Profiles::IProfile>> {
public:
    explicit Told(std::shared_ptr<Quillet::Profiles::IProfile> profile) : SynchronizerBaseOf(std::move(profile), {}, {})
    {
    }
    std::string ToString() const override { return "Told"; }

    // Runs one attempt that ends in the state.
    void Become(Quillet::Synchronization::SynchronizationState state)
    {
        m_Next = state;
        Synchronize(State(), Platform::Async::CancellationToken::None()).Forget();
    }

protected:
    Platform::Async::Task<Quillet::Synchronization::SynchronizationState>
    SynchronizeState(Quillet::Synchronization::SynchronizationState state, int,
                     Platform::Async::CancellationToken) override
    {
        if (m_Next == Quillet::Synchronization::SynchronizationState::Faulted) {
            throw Quillet::Synchronization::SynchronizationException(state);
        }
        co_return m_Next;
    }

private:
    Quillet::Synchronization::SynchronizationState m_Next =
        Quillet::Synchronization::SynchronizationState::Synchronized;
};

inline std::shared_ptr<Platform::Render::Texture> StateIcon(Quillet::Synchronization::SynchronizationState state)
{
    auto t = Platform::Render::Texture::Create(4, 4);
    t->SetName("state" + std::to_string(static_cast<int>(state)));
    return t;
}

// A 32 x 32 icon under the parent, with an entry for each of the four states.
inline std::shared_ptr<SynchronizationStatusView> MakeStatusView(Platform::Engine::Transform& parent)
{
    using Quillet::Synchronization::SynchronizationState;
    auto go = Templates::Panel("Status", parent, 0, 0, 32, 32);
    auto view = go->AddComponent<SynchronizationStatusView>();
    view->image = go->AddComponent<Platform::Ui::Image>();
    for (auto s : {SynchronizationState::Faulted, SynchronizationState::None, SynchronizationState::NonSynchronized,
                   SynchronizationState::Synchronized}) {
        view->stateIcons.push_back({s, StateIcon(s)});
    }
    return view;
}

// List rows with the given actions and a status icon among their objects.
inline ViewTemplate<ProfileListItemView> RowWithIcon(std::vector<std::string> actions)
{
    auto plain = Templates::ListItem(std::move(actions), false);
    ViewTemplate<ProfileListItemView> t = plain;
    t.make = [plain](Platform::Engine::Transform& parent) {
        auto row = plain.Instantiate(parent);
        auto holder = Templates::Panel("Badge", row->gameObject()->transform(), 200, 4, 32, 32);
        MakeStatusView(holder->transform());
        return row;
    };
    return t;
}

inline std::string Shown(const SynchronizationStatusView& view)
{
    return view.image && view.image->sprite() ? view.image->sprite()->name() : "";
}

} // namespace Mirabon::AccountServices::Profiles::Testing
