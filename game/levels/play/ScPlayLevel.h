#pragma once
// The controller of the scene "ScPlayLevel", where one level is played: it builds
// the board of the current level with its HUD and popups, fades the goal in,
// reports the start, drives the board each frame, handles the win (stars, coins,
// unlocking, saving at once) and shows the victory screen with its ways out.

#include "game/scenes/ScBase.h"

#include "platform/core/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {
class AudioClip;
}

namespace Platform::Engine {
struct Scene;
class Transform;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::AccountServices::Storage {
class IDataStorageManager;
}

namespace Mirabon::Zovudedu::Scenes {
class IAppContextServiceLayer;
class Popup;
}

namespace Mirabon::Zovudedu::Core::Progression {
class LevelStatus;
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Actions {
class ActionEndLevel;
}

namespace Mirabon::Zovudedu::Core::Tutorials {
class TutorialManager;
}

namespace Mirabon::Zovudedu::Core::Levels {

class Level;
class LevelController;
class Redoriz;

class ScPlayLevel : public Scenes::ScBase {
public:
    static constexpr const char* SceneName = "ScPlayLevel";

    struct LevelResult {
        // Slot 0: won; slot 1: within nbMovesMin2 moves; slot 2: within nbMovesMin1.
        std::vector<bool> stars;
    };
    struct LevelProgress {
        int currentLevelIndex = -1;
        int levelsCompletedCount = 0;
        // A fraction from 0 to 1.
        float gameCompletionPercentage = 0.0f;
    };
    enum class WantedDifficulty { Same = 0, Easier = 1, Harder = 2 };

    ScPlayLevel();
    ~ScPlayLevel() override;

    // The scene's objects: the main camera, the screen, pointer and button
    // services, the two popups and this controller.
    static void BuildScene(Platform::Engine::Scene& scene);
    // What the level map does before it opens the play scene, for the starts that
    // have no map: the first level of the current book not yet won (else its first
    // level) becomes the current level, with its chapter. False when the book has
    // no level.
    static bool OpenFirstLevelNotWon(Progression::ProgressionStatusManager& progress);

    // The board's meshes and proof effects hang under the shapes root, which
    // outlives scenes: they go with the scene.
    void OnDestroy() override;
    void OnLevelComplete() override;
    void OnButtonBackClicked(bool playSound) override;

    void SaveProgress();
    static void SaveChapterProgress();
    LevelProgress CalculateLevelProgress() const;
    int UpdateLevelsCompleteCount() const;
    int GetLevelIndexInCurrentDifficulty(const std::string& levelId) const;
    void CreateCharacterWinAnim();
    // Where the i-th (from 1) of n characters lands after a win, on a reference
    // screen of width w and height h.
    static Platform::Core::Vector2 CharacterWinTarget(int i, int n, float w, float h, bool rightHanded);

    int getNumberOfLevel() const;
    int getNumberOfChapter() const;
    bool LevelHasTutorial() const;
    bool UseSimplifiedMenuWin() const;
    // The layer of the objects on the board's background: the guide and the side
    // pictures.
    static constexpr int kForegroundLayer = 14;
    // The guide's centre lies this fraction of the screen in from its corner's
    // two edges.
    static constexpr float kGuideInset = 0.2f;
    void InitShepherd(int chapterNumber);
    static void MirrorDepth(Platform::Engine::Transform& parent);
    // Writes the world map's level states for the current book from the progress
    // and rebuilds the profile's badge book from them.
    void FillLevelStatesAndInitBook();
    void CreateReplayLevelButton();
    void GoalIntro();
    // Proof levels: the goals, with the shapes already on the board added, shown
    // as bubbles in the middle of the screen, then beside the character, where
    // the board's shapes are counted into them.
    void InitBubbleGoal();
    void OnOpenPopup();
    void OnClosePopup();
    // The leave or the restart question is asked.
    bool AnyPopupOpen() const;
    // Something of the scene still keeps proof taps off: the goal bubbles, a
    // question, a demonstration that blocks the board, the win, or the open hints
    // or badge book. Whichever of them lets go gives the taps back only when
    // nothing is left holding them.
    bool ProofInputHeld() const;
    // The same for the current scene; false outside the play scene.
    static bool CurrentSceneHoldsProofInput();
    // The pop-in of a popup's object: hidden, then grown from nothing to its
    // scale over 0.55 s on the board's main timeline, shown as it starts.
    static void ComputePopupScale(Platform::Engine::GameObject* popup);

    void DrawMenuWin();
    void DrawMenuWinSlot(int slot, bool earned, const std::string& label);
    // "1 move", otherwise "{n} moves".
    static std::string MovesLabel(int moves);
    void CheckForEndChapterFX();
    void CreateNextLevelButtons();
    void OnButtonPlayNextClicked(WantedDifficulty wanted);
    void PlayNextLevel();
    void OnButtonReplayClicked();

    // The injected manager, else the current profile's.
    Progression::ProgressionStatusManager* ProgressionStatusManager();
    // The saved player's hand; right without a saved player.
    bool IsRightHanded();

    // --- scene and injected fields ---------------------------------------------
    std::shared_ptr<Scenes::Popup> restartPopup;
    std::shared_ptr<Scenes::Popup> backPopup;
    AccountServices::Storage::IDataStorageManager* dataStorageManager = nullptr;
    std::shared_ptr<Scenes::IAppContextServiceLayer> appContextServiceLayer;
    // How long the buttons stay hidden while the host has not answered a rating request.
    float rateAppTimeout = 30.0f;
    Progression::ProgressionStatusManager* progressionStatusManager = nullptr;

    // --- set at scene start ----------------------------------------------------
    std::unique_ptr<LevelController> levelController;
    // No tutorial is started yet: it stays without a current one.
    std::shared_ptr<Tutorials::TutorialManager> tutorialManager;
    std::shared_ptr<Progression::LevelStatus> levelStatus;
    std::string chosenLevelId;
    std::shared_ptr<Level> chosenLevel;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> replayLevelButton;
    std::weak_ptr<Platform::Engine::GameObject> ultraLaser;
    // The badge-book button object, where won badges fly in.
    std::weak_ptr<Platform::Engine::GameObject> redorizButton;
    // The board's badge book.
    std::shared_ptr<Redoriz> redoriz;
    std::string levelNumber;
    std::string chapterNumber;
    bool isLevelComplete = false;
    // Won here for the first time: only that win ends the chapter on the map, a
    // replay of its last level would otherwise unlock the next floor again.
    bool firstWin = false;
    LevelResult levelResult;
    int lastLevelsCompleteCount = 0;
    static inline int levelNameSize = 1;

    // --- victory screen ----------------------------------------------------------
    float waitForEndOfLevel = 1.2f;
    float waitForEndOfLevelButtons = 2.9f;
    int starCount = 3;
    float startMenuWinTime = 0.0f;
    std::vector<Platform::Core::Rect> winSlotRects;
    std::vector<Platform::Core::Rect> winStarRects;
    std::vector<Platform::Core::Rect> winLabelRects;
    std::vector<bool> hasStarSoundPlayed;
    std::shared_ptr<Platform::Render::Texture> winSlotTexture;
    std::shared_ptr<Platform::Render::Texture> winStarTexture;
    std::shared_ptr<Platform::Render::Texture> playHarderButtonTexture;
    std::shared_ptr<Platform::Audio::AudioClip> starSound;
    std::shared_ptr<Actions::ActionEndLevel> endLevelAction;

protected:
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalFixedUpdate() override;
    void InternalOnGUI() override;
    bool HandleOnScBackButton() override;

private:
    // A scene the game does not have yet opens the play scene on the first level
    // not yet won.
    void LeaveTo(const std::string& scene);
    // Hides the buttons, asks the host for a rating and shows them again once it
    // answers or the wait ends.
    void RequestRating();
    void OpenPopupIfNoneOpen(const std::shared_ptr<Scenes::Popup>& popup);
    void ComputeMenuWinLayout();
    // The goal bubbles' introduction keeps proof taps off until it is done.
    bool m_BubblesBlockProofs = false;
    // False once the scene is gone: a late answer of the host changes nothing.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    void DrawLevelName();
};

} // namespace Mirabon::Zovudedu::Core::Levels
