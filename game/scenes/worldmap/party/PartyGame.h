#pragma once
// The throwing game that unlocks a floor: started by the map when it glides up
// after a chapter's end, it darkens the stage, raises the pillars, brings out
// the characters and the eyes, and counts the goal points down on its gauge.
// At the end the pillars sink, the stage colours come back, the floor's guardian
// and shepherd appear and its icons pop in. The boss party, after the book's
// last chapter, marks the game finished and leaves the map.

#include "game/scenes/worldmap/party/PartyActors.h"

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class MeshRenderer;
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
class ActionManager;
class ActionSerie;
}

namespace Mirabon::Zovudedu::Scenes {

class ScWorldMap;

class Gauge : public Platform::Engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Decrement(float amount);
    void SetPoints(float points);
    void RefreshBar();

    float m_JaugePointMax = 200.0f;
    float m_ActualPointValue = 0.0f;
    Platform::Core::Color m_Color = Platform::Core::Color::white();
    std::shared_ptr<Platform::Engine::GameObject> m_Controller;
    std::shared_ptr<Platform::Engine::GameObject> m_Eclaboussure;
    std::shared_ptr<Platform::Engine::GameObject> m_TopJauge;
    std::shared_ptr<Platform::Engine::GameObject> m_CorJaugeJauge;
    std::shared_ptr<Platform::Engine::GameObject> m_DownJaugeJauge;
    std::shared_ptr<Actions::ActionManager> mActManager;
    std::shared_ptr<Actions::ActionSerie> m_ActS;
};

class ColumnController : public Platform::Engine::Component {
public:
    static constexpr float kLeftDown = -3.0f;
    static constexpr float kLeftUp = 17.0f;
    static constexpr float kRightDown = 0.0f;
    static constexpr float kRightUp = 15.0f;

    void Awake() override;
    void Update() override;
    void StartAppears();
    void StartDisappears();
    void ShowPillars(bool shown);

    std::shared_ptr<Platform::Engine::GameObject> m_PillierGauche;
    std::shared_ptr<Platform::Engine::GameObject> m_PillierCentre;
    std::shared_ptr<Platform::Engine::GameObject> m_PillierDroite;
    bool m_RockReady = false;
    bool m_RockHide = true;
    std::shared_ptr<Actions::ActionManager> mActManager;

private:
    void Move(float leftFrom, float leftTo, float leftTime, float rightFrom, float rightTo, float rightTime,
              std::function<void()> done);
};

class PartyGameTuto : public Platform::Engine::Component {
public:
    void Start() override;
    std::shared_ptr<Actions::ActionBase> ComputeTuto();
    void Stop();
    bool HandShown() const;

    std::shared_ptr<Platform::Engine::GameObject> m_Hand;
    std::shared_ptr<Platform::Render::Texture> m_TexPoint;
    std::shared_ptr<Platform::Render::Texture> m_TexClick;
    std::shared_ptr<Platform::Render::Texture> m_TexDrag;
    Platform::Core::Vector3 m_StartScale;
    Platform::Core::Vector3 m_StartPos;
    std::shared_ptr<Actions::ActionBase> m_Act;

private:
    void SetTexture(const std::shared_ptr<Platform::Render::Texture>& texture);
    bool m_Started = false;
    std::shared_ptr<int> m_Token;
};

class PartyGame : public Platform::Engine::Component {
public:
    static constexpr std::array<int, 7> kGoalPoints{7, 9, 9, 11, 11, 14, 20};
    static constexpr float kDurationTuto = 3.0f;
    static inline PartyGame* Instance = nullptr;
    static inline bool isRunning = false;
    static void ResetStatics()
    {
        Instance = nullptr;
        isRunning = false;
    }

    ~PartyGame() override;
    void Start() override;
    void Update() override;

    // Party k unlocks the chapter of 0-based index k; the boss party is the
    // book's last chapter's.
    void StartGame(int k);
    void EndGame();
    int RemaningPotatoes() const;

    bool IsStarted() const { return m_Timestart != 0.0f; }
    bool IsBossParty() const { return m_ChapterToActive == m_BossParty; }
    int PartyNumber() const { return m_ChapterToActive; }
    static int GoalPointsFor(int k);
    // The held character, or none.
    std::shared_ptr<BoucingPotatoes> SelectedBP() const { return m_SelectedBP.lock(); }
    void SetSelectedBP(const std::shared_ptr<BoucingPotatoes>& bp) { m_SelectedBP = bp; }
    const std::vector<std::shared_ptr<PotatoesSpawner>>& PotatoesSpawners() const { return m_LPatatoesSpawner; }
    const std::vector<std::shared_ptr<MonsterSpawner>>& EyeSpawners() const { return m_LEyeSpawner; }
    bool TutoPlaying() const { return m_PlayTuto; }
    bool Closing() const { return m_Closing; }

    // Set in the scene.
    std::shared_ptr<Platform::Engine::GameObject> m_EyeSlot;
    std::function<std::shared_ptr<MonsterSpawner>()> m_EyePrefab;
    std::function<std::shared_ptr<PotatoesSpawner>()> m_PotaSpawnerPrefab;
    std::shared_ptr<Platform::Engine::GameObject> TXT_YourTurn;
    std::shared_ptr<Gauge> gauge;
    std::shared_ptr<Platform::Engine::GameObject> m_Laser;
    std::shared_ptr<ColumnController> m_Pillier;
    ScWorldMap* m_WorldMap = nullptr;
    std::shared_ptr<Platform::Engine::GameObject> m_GlowPartyGame;
    std::vector<std::shared_ptr<Platform::Engine::GameObject>> m_Toile;
    std::shared_ptr<Platform::Engine::GameObject> m_Particle;
    std::shared_ptr<Platform::Engine::GameObject> m_BossCollider;
    std::shared_ptr<PartyGameTuto> m_Tuto;
    // The party number of the boss fight: the book's last chapter.
    int m_BossParty = 7;
    // Whether the end video follows the boss party.
    std::function<bool()> m_VideoEnabled;
    // Marks the game finished and saves; how the boss party's end reaches the profile.
    std::function<void()> m_MarkGameFinished;
    // Sets the last chapter played and saves.
    std::function<void(int)> m_SaveLastChapter;
    // Loads a scene with a fade.
    std::function<void(const std::string&)> m_LoadScene;
    // Moves the stage (platforms, pillars, gauge, hand) onto a floor.
    std::function<void(int)> m_PlaceStage;
    // For the boss fight on that floor: brings the boss and its hit zone into the floor's view.
    std::function<void(int)> m_PlaceBoss;

    int m_ChapterToActive = 0;
    float m_Timestart = 0.0f;
    float m_StartDuration = 3.0f;
    float m_Duration = 0.0f;
    std::vector<int> m_LGoalPoint;
    int m_GoalPoint = 0;
    bool m_AfficionadosAppeared = false;
    bool m_Uno = false;
    bool m_CurrentAficionnadosLastState = false;
    float m_StartTimeTuto = 0.0f;
    float m_DurationTuto = kDurationTuto;
    bool m_PlayTuto = false;
    std::shared_ptr<Actions::ActionManager> mActManager;

private:
    void AficionadosAppears();
    void UpdateTuto();
    void RestoreStage();
    void Fade(const std::shared_ptr<Platform::Engine::GameObject>& object, const std::string& param,
              Platform::Core::Color from, Platform::Core::Color to, float seconds);
    std::shared_ptr<Platform::Engine::GameObject> Stage(const char* layer, int n) const;

    std::vector<std::shared_ptr<PotatoesSpawner>> m_LPatatoesSpawner;
    std::vector<std::shared_ptr<MonsterSpawner>> m_LEyeSpawner;
    std::weak_ptr<BoucingPotatoes> m_SelectedBP;
    std::shared_ptr<Platform::Engine::GameObject> m_StageBack;
    Platform::Core::Color OriginalColorOfBG{0.5f, 0.5f, 0.5f, 0.5f};
    std::shared_ptr<Platform::Engine::GameObject> m_PrevStageBack;
    std::shared_ptr<Platform::Engine::GameObject> m_PrevStageFore;
    std::shared_ptr<Platform::Engine::GameObject> m_ActualStageBack;
    std::shared_ptr<Platform::Engine::GameObject> m_ActualStageFore;
    Platform::Core::Color m_OriginalColorOfPreviousChapter{0.5f, 0.5f, 0.5f, 0.5f};
    bool m_Closing = false;
};

} // namespace Mirabon::Zovudedu::Scenes
