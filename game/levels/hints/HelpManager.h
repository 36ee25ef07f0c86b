#pragma once
// The hints of a board. Every construction tool and proof reports the rules it
// executes here: in play the hint player follows the level's recorded solution,
// in the developers' recording mode the recorder collects a new one. The manager
// also owns the hint button of the play screen, the open state of the hint popup
// and the row of badge views. One belongs to each board.

#include "game/levels/badges/BadgeView.h"
#include "game/levels/hints/HelpData.h"
#include "game/levels/hints/HelpPlayer.h"
#include "game/levels/hints/HelpRecorder.h"
#include "game/tutorials/TutorialBank.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Scenes {
class HelpPopup;
}

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Levels {

class LevelController;

class HelpManager {
public:
    enum class HelpManagerMode { HpPlay = 0, HpRecord = 1 };
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using ElementList = std::vector<ElementPtr>;
    using BadgeInfoPtr = std::shared_ptr<Tutorials::TutorialBank::BadgeInfo>;

    static constexpr const char* ButtonName = "HelpOpenClose";
    static constexpr const char* ModeButtonName = "HelpMode";
    static constexpr const char* ButtonPicture = "Images/solution";
    static constexpr const char* BadgeTemplate = BadgeView::PrefabPath;
    static constexpr int maxBadges = 20;

    explicit HelpManager(Progression::ProgressionStatusManager* progress = nullptr, LevelController* board = nullptr,
                         HelpManagerMode m = HelpManagerMode::HpPlay);
    ~HelpManager();
    HelpManager(const HelpManager&) = delete;
    HelpManager& operator=(const HelpManager&) = delete;

    // At every level load: the badge row's direction, the recorder afresh, the
    // level's record in the player, and the hint button.
    void Init();
    // The hint buttons' switch, which outlives scenes.
    static void SetActive(bool value);
    static bool GetActive() { return active; }
    bool GetIsOpen() const { return isOpen; }
    // The hint popup opens (proof input blocked) or closes (proof input given
    // back unless the play scene still holds it).
    void Open();
    void Close();
    // The badge book opens on the badge of the next step, or on those of every
    // rule of the solution.
    void OnGetNextRule();
    void OnGetLRuleUsed();
    void SetBadgeVisible(bool visible);
    void Update() {}

    // The recorded solution of the level of that name: none while recording; an
    // empty record when the level has none, or (with a log line) when its record
    // does not read.
    std::shared_ptr<HelpData> LoadRecord(const std::string& levelName) const;

    // The rule reports of the tools and proofs, to the current board's hint
    // manager; without a board or a hint manager, and during a tutorial that
    // cannot be interrupted, a report is dropped. Where no products are passed
    // the recorder finds them on the board.
    static void NotifyRuleExecuted(const std::string& rule, const ElementList& start, const ElementList& produced);
    static void NotifyRuleExecuted(const std::string& rule, const ElementList& start);
    static void NotifyRuleExecuted(const std::string& rule, const ElementPtr& start, const ElementList& produced);
    static void NotifyRuleExecuted(const std::string& rule, const ElementPtr& start);
    static void NotifyRuleExecuted(const std::string& rule, const ElementPtr& start, const ElementPtr& produced);
    static void NotifyRuleExecuted(const std::string& rule, const ElementList& start, const ElementPtr& produced);

    // A badge view for that badge joins the row and flies in from the book.
    void AddNewBade(const BadgeInfoPtr& badge);

    // The play scene runs a tutorial that cannot be interrupted.
    static bool TutoActive();
    // The play scene's running tutorial tests its goal.
    static void PatchTestTutoDone();
    // The badge of a reported rule, outside a tutorial that cannot be interrupted.
    static BadgeInfoPtr ComputeRuleUsed(const std::string& rule);
    // The current board's hint manager, or none.
    static HelpManager* Current();
    // For tests: the switch on, no template, start or book objects.
    static void ResetStatics();

    // --- fields ------------------------------------------------------------------
    std::weak_ptr<Scenes::HelpPopup> helpPopup;
    std::shared_ptr<HelpRecorder> recorder = std::make_shared<HelpRecorder>();
    std::shared_ptr<HelpPlayer> player = std::make_shared<HelpPlayer>();
    Progression::ProgressionStatusManager* progressionStatusManager = nullptr;
    LevelController* levelController = nullptr;
    HelpManagerMode mode = HelpManagerMode::HpPlay;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtHpOpCl;
    // The developers' mode button "HelpMode"; made once, in a developer run only.
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtHpMode;
    bool isOpen = false;
    float badgeZ = 0.0f;
    std::vector<std::shared_ptr<BadgeView>> badges;
    float badgeIncrement = 1.0f;

    static inline std::weak_ptr<Platform::Engine::GameObject> badgeStart;
    static inline std::weak_ptr<Platform::Engine::GameObject> book;
    static inline bool active = true;

private:
    static void Report(const std::string& rule, const ElementList& start, const ElementList& produced);
    void SetProofInputBlocked(bool blocked) const;
    void CreateButton();
    void CreateModeButton();
    // The tutorial bank's badge of a rule, or none.
    static BadgeInfoPtr FindBadge(const std::string& rule);
    // The board's badge book on the badge of the one rule, or of every rule.
    void OpenBook(const std::vector<std::string>& rules, bool single) const;
};

} // namespace Mirabon::Zovudedu::Core::Levels
