#pragma once
// The account screens' choice dialogs as the game shows them: its yes/no
// confirmation, one request at a time in the order they came, the title over
// the message in the box's upper part and each button's text under its picture. Without a cancel text
// the "no" picture is gone and the back key answers yes. A request counts as
// pending until the frame after its answer, so the key that answered it is not
// read again by the screen in that frame. While one shows, the blocker covers
// the screen's controls.

#include "accounts/screens/IUserDialogManager.h"
#include "game/scenes/UserDialog.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Component.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Demo {

class GameUserDialogManager final : public Platform::Engine::Component,
                                    public Mirabon::AccountServices::Dialogs::IUserDialogManager {
public:
    GameUserDialogManager();

    // A full-screen control, active while a request is pending.
    std::shared_ptr<Platform::Engine::GameObject> blocker;

    int RequestCount() const override { return static_cast<int>(m_Requests.size()); }
    Platform::Async::Task<bool> RequestChoice(const std::string& title, const std::string& message,
                                              const std::string& ok, const std::optional<std::string>& cancel) override;

    // The dialog shown now, if any: its rects are in screen pixels.
    const Mirabon::Zovudedu::Scenes::UserDialog* Showing() const { return m_Requests.empty() ? nullptr : &m_Dialog; }
    // The title and the message of the dialog shown now; empty when none shows.
    std::string Question() const;

    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string title;
        std::string message;
        std::string ok;
        std::optional<std::string> cancel;
        Platform::Async::CompletionSource<bool> answer;
    };
    void ShowFront();
    void RefreshBlocker();

    Mirabon::Zovudedu::Scenes::UserDialog m_Dialog;
    std::deque<Request> m_Requests;
    std::optional<bool> m_Answer;
};

} // namespace Demo
