#pragma once
// The about screen "ScAbout": credits that scroll up forever in the right half of
// the screen (stopped while a finger is held anywhere), the version, and buttons
// for the privacy page, the licence terms, the maker's site and, outside the school
// version, sharing on the social network.

#include "game/scenes/ScBase.h"
#include "game/scenes/parents/Credits.h"
#include "game/scenes/parents/ParentsLinks.h"

#include "platform/core/Rect.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
struct Scene;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class AboutMenu : public ScBase {
public:
    static constexpr const char* SceneName = "ScAbout";

    AboutMenu() : ScBase("AboutMenu") {}

    static void BuildScene(Platform::Engine::Scene& scene);
    static void BuildScene(const ParentsLinks& links);

    // Back goes to the tower that opened it (the title when none recorded itself).
    bool BackButtonReturnsWhereItBelongs() override { return true; }

    float m_ScrollSpeed = 50.0f;
    float m_CatSpacing = Credits::m_CatSpacing;
    float m_FirstNameSpacing = Credits::m_FirstNameSpacing;
    float m_NameSpacing = Credits::m_NameSpacing;
    float m_CreditsPosX = 0.0f;
    float m_CreditsWidth = 0.0f;
    float m_CreditsStartPosY = 0.0f;
    float m_CreditsScrollY = 0.0f;
    float m_CreditsCurPosY = 0.0f;
    float m_CreditsPosMax = 0.0f;
    std::shared_ptr<Platform::Render::Texture> m_Logo;
    ParentsLinks links;
    Credits credits;

protected:
    void InternalAwake() override;
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalOnGUI() override;

private:
    void DrawCredits();
    void OpenAddress(const std::string& address);
    bool Pressed(const char* objectName) const;
    Platform::Core::Rect ButtonRect(const char* objectName) const;
    bool m_ShowShare = false;
};

} // namespace Mirabon::Zovudedu::Scenes
