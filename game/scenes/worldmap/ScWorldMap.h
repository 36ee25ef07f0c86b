#pragma once
// The world map: the current book as a tower of chapter floors, each with its
// winding path of level icons, a cloud and a dark stage while it is closed, and
// spectators once it is open. The camera rests on one floor; a drag or a flick
// moves it, a tap on an open icon plays that level. Values that outlive the
// scene (where to put the camera next time, whether a chapter was just
// completed) are class-wide.

#include "game/foundation/input/DragFinger.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/worldmap/BT_Level.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class GameObject;
struct Scene;
}

namespace Platform::Render {
class Camera;
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
class ActionManager;
class ActionSerie;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
class ChapterBank;
class LevelManager;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ChapterStatus;
class LevelStatus;
}

namespace Mirabon::Zovudedu::Scenes {

class ChapterSelect;
class Cinematic_Intro;
class PartyGame;
class Cinematic_Shoot;

class ScWorldMap : public ScBase {
public:
    using LvState = BT_Level::LvState;
    static constexpr const char* SceneName = "ScWorldMap";
    static constexpr float kFloorHeight = 70.2f;
    // Seconds the map waits, covered, before it glides to a floor just unlocked.
    static constexpr float kUnlockDelay = 2.0f;

    // Class-wide, kept across scene changes.
    static inline int GoToChapter = -1;
    static inline bool JustFinishChapter = false;
    static inline int CurrentChapterNumber = -1;
    static inline bool EnableWorldMap = true;
    static inline int counter = 1;
    static inline std::shared_ptr<Actions::ActionManager> MActManager;
    static inline int m_ChapMinHack = -1;
    static inline LvState PreviousButtonState = LvState::Finished;
    // Nicknames that open the whole map, upper case; honoured in development
    // builds only.
    static inline std::array<std::string, 2> TesterNicknames{"GEOTESTER", "ZOVTESTER"};
    // The text resource of the level markers of every chapter.
    static inline std::string LevelPositionsPath = "Images/WorldMap/LevelPosition";

    static void ResetStatics();
    static ScWorldMap* Instance() { return s_Instance; }
    // The scene's camera and this controller; the floors are built at start,
    // sized from the book.
    static void BuildScene(Platform::Engine::Scene& scene);

    // The nickname, in any letter case, is a tester's, and this build honours it.
    static bool IsTesterNickname(std::string_view nickname);
    // The states shown for the last profile; a profile that takes over starts
    // from none.
    static void ForgetLevelStates() { BT_Level::m_DLevelState.clear(); }

    // What decides an icon's state when it is built.
    struct IconFacts {
        bool doneInOtherDifficulty = false;
        bool won = false;
        bool tester = false;
        int chapMinHack = -1;
        int chapterNumber = 0;
        LvState previous = LvState::Finished;
        bool locked = false;
        bool previousLevelWon = false;
    };
    static LvState IconState(const IconFacts& facts);

    ScWorldMap();
    ~ScWorldMap() override;

    // Replaces the base's frame step: the map's own back button stands for the key.
    void Update() override;

    std::vector<std::shared_ptr<BT_Level>> GetLevels(int chapter) const;
    std::vector<std::shared_ptr<BT_Level>> GetLevelsWithout(const std::vector<int>& chapters) const;
    static std::shared_ptr<Actions::ActionBase>
    ComputeLevelsFadeAction(const std::vector<std::shared_ptr<BT_Level>>& icons, bool clickable, float start, float end,
                            float time);
    void StartScrolling();
    void EndScrolling();
    void ActivateChapter(int c);
    std::shared_ptr<Core::Progression::ChapterStatus>
    GetChapterStatus(int index, const std::vector<std::shared_ptr<Core::Levels::Chapter>>& chapters);

    // True while the screen cover is on or a floor is being unlocked.
    bool IsInputBlocked() const;
    bool IsBackShown() const;
    bool IsUnlocking() const { return m_Unlocking; }
    int ChapterCount() const { return static_cast<int>(m_Chapters.size()); }
    const std::vector<std::shared_ptr<BT_Level>>& AllIcons() const { return LAllMapLevel; }
    const std::vector<bool>& ShowAficionados() const { return m_ShowAficionados; }
    ChapterSelect* chapterSelect() const { return m_ChapterSelect.get(); }
    // The spectator group "Aficionado" + k, k from 1 to the number of chapters; none outside.
    std::shared_ptr<Platform::Engine::GameObject> Aficionado(int k) const;
    // The guardian "B" + n of floor n, also while it is switched off.
    std::shared_ptr<Platform::Engine::GameObject> GuardianOfFloor(int n) const { return Guardian(n); }
    PartyGame* party() const { return m_Party.get(); }
    // The chapter whose floor waits for its party: the one after a chapter whose
    // end was reached and whose party was never finished (a party left by
    // quitting); the last chapter's when the book is done but the game is not
    // finished. None for testers and opened maps.
    std::optional<int> ChapterAwaitingParty() const;
    // Kept in the profile's store: the floor stays open after a later replay.
    static void RecordPartyDone(int k);

    Core::Levels::LevelManager* levelManager = nullptr;
    Core::Levels::ChapterBank* chapterBank = nullptr;
    std::shared_ptr<ChapterSelect> m_ChapterSelect;
    std::shared_ptr<Platform::Engine::GameObject> m_FakeScreen;
    std::shared_ptr<Platform::Engine::GameObject> m_Back;
    std::shared_ptr<Platform::Engine::GameObject> m_Maelstrom;
    std::shared_ptr<Platform::Engine::GameObject> m_Boss;
    std::shared_ptr<Platform::Engine::GameObject> TopTowerWithFlower;

protected:
    void InternalStart() override;

private:
    void BuildFloors();
    // The boss at the tower top: its body, eye and arms, each on a node of its
    // own that rests at (0, 0, 0) under its parent, where its idle moves it.
    void BuildBoss(float top);
    // Behind the tower, seen above it and beside it on wide screens: the sky and
    // four parallax layers of drifting clouds.
    void PlaceBackdrop();
    // What lives on the built map: the tower ambience and its weather, the
    // floors' tint, the hopping shapes, the storm's scrolling and glow, and the
    // score text over a level just won (given the icon states shown before).
    void PlaceDecorations();
    void PlaceScoreTexts(const std::map<std::string, LvState, std::less<>>& before);
    // The cut-scene player, its camera, its shots and its two buttons.
    void BuildCinematic();
    // The first level of the first chapter is won or done in another difficulty.
    bool FirstLevelDone() const;
    void LinkDecorations();
    static bool TapsButton(const std::shared_ptr<Platform::Engine::GameObject>& button,
                           const std::shared_ptr<Platform::Render::Camera>& camera, Platform::Core::Vector2 screen);
    void ComputeLevelsDoneInOtherDifficulty();
    void LoadLevelPositions();
    bool IsTester() const;
    void SetupMap();
    void ComputeAllLevelOfChapter(const std::shared_ptr<Core::Progression::ChapterStatus>& status, int c);
    Platform::Core::Vector2 FindLevelPosition(int c, const std::string& levelId, bool& found) const;
    Platform::Core::Vector2 ComputeLevelPosition(const Core::Progression::ChapterStatus& status, int c, int i);
    std::shared_ptr<BT_Level> CreateLevelIcon(Platform::Core::Vector2 at,
                                              const std::shared_ptr<Core::Progression::LevelStatus>& level,
                                              const std::shared_ptr<Core::Levels::Chapter>& chapter,
                                              const std::shared_ptr<Core::Progression::ChapterStatus>& chapterStatus,
                                              bool lockAll, int chapterNumber);
    void InitCloud(int c, bool showCloud);
    void ForceChapterToBlack(int c);
    void ShowForeground(int c);
    void ComputeAficionados();
    void InitLevelsFade();
    void QueueFade(const std::shared_ptr<Actions::ActionBase>& fade);
    void StepUnlockGlide();
    void BuildParty();
    void ResumeUnfinishedParty();
    void StartParty(int k);
    bool PartyBlocksInput() const;
    void StepBackButton();
    void StepPointer();
    // Touch mode's press, position and release of the pointer: those of the finger that
    // pressed. False when there is nothing to do: no finger down, or it was cancelled or lost.
    bool StepFinger(Platform::Core::Vector2& screen, bool& down, bool& up);
    void OnBack();
    std::shared_ptr<BT_Level> IconUnder(Platform::Core::Vector2 world) const;
    Platform::Core::Vector2 PointerWorld(Platform::Core::Vector2 screen) const;

    static inline ScWorldMap* s_Instance = nullptr;
    // The profile whose icon states the map showed last.
    static inline std::string s_StatesProfile;

    std::vector<std::shared_ptr<Core::Levels::Chapter>> m_Chapters;
    float m_SceneStartTime = 0.0f;
    bool m_ShowCloud = true;
    bool m_Spread = false;
    bool m_Lastlevelisfinish = true;
    std::vector<std::shared_ptr<BT_Level>> LAllMapLevel;
    std::shared_ptr<Platform::Render::Texture> m_TexTuto;
    std::shared_ptr<Actions::ActionSerie> m_ActLevels;
    std::vector<bool> m_ShowAficionados;
    std::vector<std::shared_ptr<Platform::Engine::GameObject>> Lgo;
    // Kept: a group switched off is no longer found by name.
    std::vector<std::shared_ptr<Platform::Engine::GameObject>> m_Aficionados;
    // The guardian "B" + n of floor n - 1, kept for the same reason.
    std::vector<std::shared_ptr<Platform::Engine::GameObject>> m_Guardians;
    std::shared_ptr<Platform::Engine::GameObject> Guardian(int n) const;
    bool m_Unlocking = false;
    std::shared_ptr<PartyGame> m_Party;
    std::shared_ptr<Cinematic_Intro> m_Cinematic;
    std::shared_ptr<Platform::Render::Camera> m_CinematicCamera;
    // Played after the first shot, in this order.
    std::vector<std::shared_ptr<Cinematic_Shoot>> m_LaterShots;
    std::shared_ptr<Platform::Engine::GameObject> m_Skip;
    std::shared_ptr<Platform::Engine::GameObject> m_Launch;
    std::weak_ptr<BT_Level> m_PressedIcon;
    bool m_BackPressed = false;
    Platform::Core::Vector2 m_PressScreen;
    // Fingers do not move the mouse: in touch mode the finger that pressed is the
    // pointer.
    Input::FollowedFinger m_Finger;
};

} // namespace Mirabon::Zovudedu::Scenes
