#pragma once
// The small buttons around the title and the world map that change the current
// profile's progress record at once (difficulty, dominant hand), and the one that
// opens the options. Each is a picture in a reference-screen rect answering a press
// and a release over it; they hide while the intro cut-scene plays and while the
// map has just finished a chapter.

#include "game/levels/progress/Difficulty.h"
#include "game/scenes/TitleButtons.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class IAppContextServiceLayer;

// Nothing of the map or its cut-scene covers the profile buttons now.
bool ProfileButtonsMayShow();

// A profile button: its picture, and its label in a line under it.
class ProfileSettingButton : public TitleButton {
public:
    void OnGUI() override;
};

class OptionsButton : public TitleButton {
public:
    void Start() override;
    // The host layer, resolved at start when none was given.
    std::shared_ptr<IAppContextServiceLayer> appContextServiceLayer;

protected:
    void Step() override;

private:
    bool m_HiddenByHost = false;
};

class DifficultyButton : public ProfileSettingButton {
public:
    static constexpr const char* ObjectName = "BtChangeDifficulty";
    using Difficulty = Core::Progression::Difficulty;

    void Start() override;
    // The current difficulty's picture and label; any other value changes nothing.
    void Refresh();
    void RefreshAndSave();
    // Nothing for the current difficulty; otherwise stored, the ting, saved, and on
    // the tower the world map opens.
    void ChangeMode(Difficulty difficulty);

    std::shared_ptr<Platform::Render::Texture> m_MeshEasy;
    std::shared_ptr<Platform::Render::Texture> m_MeshNormal;
    std::shared_ptr<Platform::Render::Texture> m_MeshHard;
    bool m_BtIsOnTower = false;

protected:
    void Step() override;
};

// One of the three choices beside the difficulty button: its release changes the
// sibling button's mode.
class DifficultyButtonItem : public TitleButton {
public:
    void Start() override;
    DifficultyButton::Difficulty m_Diff = DifficultyButton::Difficulty::Normal;

protected:
    void Step() override;
};

class DominantHandButton : public ProfileSettingButton {
public:
    void Start() override;
    // Inverts the hand, the ting, saved.
    void OnRelease();

    std::shared_ptr<Platform::Render::Texture> LeftHand;
    std::shared_ptr<Platform::Render::Texture> RightHand;

protected:
    void Step() override;
};

} // namespace Mirabon::Zovudedu::Scenes
