#include "GameUserDialogManager.h"

#include "game/foundation/drawing/FontManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"

#include <algorithm>
#include <utility>

namespace Demo {

using Mirabon::Zovudedu::Utilities::FontManager;

GameUserDialogManager::GameUserDialogManager() : m_Dialog(FontManager::Instance()) {}

Platform::Async::Task<bool> GameUserDialogManager::RequestChoice(const std::string& title, const std::string& message,
                                                                 const std::string& ok,
                                                                 const std::optional<std::string>& cancel)
{
    m_Requests.push_back({title, message, ok, cancel, {}});
    auto task = m_Requests.back().answer.GetTask();
    if (m_Requests.size() == 1) {
        ShowFront();
    }
    RefreshBlocker();
    return task;
}

void GameUserDialogManager::ShowFront()
{
    m_Answer.reset();
    if (m_Requests.empty()) {
        return;
    }
    // The box's own label is too large for a title and a message: they are drawn here.
    m_Dialog.StartWithText("");
    if (!m_Requests.front().cancel) {
        m_Dialog.noTexture = nullptr;
        m_Dialog.noRect = {};
    }
}

std::string GameUserDialogManager::Question() const
{
    return !m_Requests.empty() ? m_Requests.front().title + " | " + m_Requests.front().message : std::string();
}

void GameUserDialogManager::RefreshBlocker()
{
    if (blocker) {
        blocker->SetActive(!m_Requests.empty());
    }
}

void GameUserDialogManager::Update()
{
    if (m_Requests.empty()) {
        return;
    }
    if (m_Answer) {
        // Answered in the previous frame: the request ends now, and the next one shows.
        auto answered = std::move(m_Requests.front());
        m_Requests.pop_front();
        answered.answer.TrySetResult(*m_Answer);
        ShowFront();
        RefreshBlocker();
        return;
    }
    m_Dialog.Update();
    if (!m_Dialog.answered) {
        return;
    }
    // Without a cancel button the only "no" left is the back key, which answers yes.
    m_Answer = m_Dialog.answeredYes || !m_Requests.front().cancel;
}

void GameUserDialogManager::OnGUI()
{
    if (m_Requests.empty() || m_Answer) {
        return;
    }
    m_Dialog.OnGUI();
    FontManager* fonts = FontManager::Instance();
    if (fonts == nullptr) {
        return;
    }
    const auto below = [](const Platform::Core::Rect& picture) {
        return Platform::Core::Rect(picture.x - picture.width, picture.y + picture.height, 3.0f * picture.width,
                                    0.6f * picture.height);
    };
    using Platform::Gui::TextAnchor;
    // Light, as the game's own questions are white: the paper is dark wood.
    const Platform::Core::Color ink{0.99f, 0.95f, 0.85f, 1.0f};
    const auto& request = m_Requests.front();
    const Platform::Core::Rect box = m_Dialog.backgroundRect;
    const float top = box.y + 0.1f * box.height;
    const float pictures = m_Dialog.yesRect.y;
    const Platform::Core::Rect title(box.x + 0.1f * box.width, top, 0.8f * box.width, 0.14f * box.height);
    const Platform::Core::Rect message(title.x, title.y + title.height, title.width,
                                       std::max(0.0f, pictures - title.y - title.height));
    fonts->GUILabel(title, request.title, ink, 1, TextAnchor::MiddleCenter, false, true);
    fonts->GUILabel(message, request.message, ink, 0, TextAnchor::UpperCenter, false, true);
    fonts->GUILabel(below(m_Dialog.yesRect), request.ok, ink, 0, TextAnchor::UpperCenter, false, true);
    if (request.cancel) {
        fonts->GUILabel(below(m_Dialog.noRect), *request.cancel, ink, 0, TextAnchor::UpperCenter, false, true);
    }
}

void GameUserDialogManager::OnDestroy()
{
    // The screen is going: whoever still waits learns that nobody answers.
    for (auto& request : m_Requests) {
        request.answer.TrySetCanceled();
    }
    m_Requests.clear();
}

} // namespace Demo
