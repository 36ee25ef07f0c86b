#pragma once
// The badge book of one profile: the badges and shape-evolution entries the
// child has reached, rebuilt from the saved progress and the world map's level
// states every time it is initialised (it stores nothing), and the screen laid
// over the board that shows them page by page, with the badge buttons, the
// two-sided badge card and the evolution page's math card.

#include "game/tutorials/TutorialBank.h"

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
class Transform;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Platform::Render {
class Camera;
class Renderer;
class TextMesh;
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
class ButtonScreenRatio;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Core::Progression {
class LevelStatus;
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Core::Levels {

class BadgeButton;
class BT_Redoriz;
class Chapter;

class Redoriz {
public:
    using Category = Tutorials::TutorialBank::Category;
    using BadgeInfoPtr = Tutorials::TutorialBank::BadgeInfoPtr;
    using EvoInfoPtr = Tutorials::TutorialBank::EvoInfoPtr;
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;
    using GameObjectPtr = std::shared_ptr<Platform::Engine::GameObject>;
    using BadgeButtonPtr = std::shared_ptr<BadgeButton>;

    // One badge present in the book; owned by its category list.
    class Badge {
    public:
        // Loads the four textures of the record.
        explicit Badge(BadgeInfoPtr badgeInfo);

        const BadgeInfoPtr& GetInfo() const { return info; }
        const std::string& GetName() const { return info->m_Name; }
        const std::string& GetDescription() const { return info->m_Description; }
        Category GetCategory() const { return info->m_Category; }
        Platform::Core::Vector2 GetPos() const { return info->m_Pos; }
        bool IsRecto() const { return info->m_IsRecto; }
        bool IsPowerCat() const { return info->m_Category == Category::Power; }
        bool IsUltimateBadge() const { return info->m_IsUltimate; }
        const std::string& GetVersoBadgeName() const { return info->m_VersoName; }
        const TexturePtr& GetTexture() const { return texture; }
        const TexturePtr& GetSelTexture() const { return selectedTexture; }
        const TexturePtr& GetCardTexture() const { return cardTexture; }
        const TexturePtr& GetBadgeTexture() const { return badgeTexture; }
        std::shared_ptr<Badge> GetFlippedBadge() const { return flippedBadge.lock(); }
        BadgeButtonPtr GetButton() const { return button.lock(); }
        void SetButton(const BadgeButtonPtr& bt) { button = bt; }
        // Pairs with the other side; a verso that is no Power badge takes the
        // "_RECIP" frames (and its button with it).
        void SetFlippedBadge(const std::shared_ptr<Badge>& other, bool isRecto);

        BadgeInfoPtr info;
        TexturePtr texture;
        TexturePtr selectedTexture;
        TexturePtr cardTexture;
        TexturePtr badgeTexture;
        // Weak: both sides of a pair point at each other.
        std::weak_ptr<Badge> flippedBadge;
        // Weak: the button holds its badge.
        std::weak_ptr<BadgeButton> button;
    };
    using BadgePtr = std::shared_ptr<Badge>;

    // One entry of the evolution page.
    class EvoDisplay {
    public:
        EvoDisplay() = default;
        explicit EvoDisplay(EvoInfoPtr evoInfo);

        const EvoInfoPtr& GetInfo() const { return m_Info; }
        std::string GetName() const;
        const TexturePtr& GetCharTex() const { return m_CharTex; }
        const TexturePtr& GetValueTex() const { return m_ValueTex; }

        EvoInfoPtr m_Info;
        TexturePtr m_CharTex;
        TexturePtr m_ValueTex;
    };

    static constexpr const char* CardPrefabPath = "Prefabs/Redoriz/BadgeCard";
    // The local position of the card flip buttons when hidden.
    static constexpr Platform::Core::Vector3 m_FlipBtHiddenPos{0.0f, -1.0f, 212.0f};

    Redoriz(Progression::ProgressionStatusManager* progress, Utilities::FontManager* fonts);
    ~Redoriz();
    Redoriz(const Redoriz&) = delete;
    Redoriz& operator=(const Redoriz&) = delete;

    // --- content ----------------------------------------------------------
    // Rebuilds the badges and evolution entries from the progress.
    void Init();
    void CreateBadgeList();
    std::vector<BadgePtr> AddLevelBadge(const Progression::LevelStatus& levelStatus, const Chapter& chapter);
    // The current level's badges during play, with their buttons.
    void AddCurrentLevelBadge();
    void AddFocusedBadge(const BadgeInfoPtr& badgeInfo);
    void AddUltimateBadge();
    BadgePtr FindBadge(Category category, const std::string& name) const;
    void ComputeFlippedBadge(const BadgePtr& badge);

    // --- screen -----------------------------------------------------------
    // Set-up at every level load, then once per frame and once per GUI pass.
    void InitLevel();
    void Update();
    void OnGUI();

    void Open(const std::string& ruleName);
    // Opens on the badges of the rules, or as the player left it without a list.
    void Open(const std::optional<std::vector<std::string>>& ruleNames);
    void Close();
    void OnClickBtRedoriz();
    void OnBackButton();
    bool IsOpened() const { return m_IsOpened; }
    void SetActive(bool active);
    bool IsActive() const { return m_IsActive; }
    bool IsBtOpenActive() const { return m_IsBtOpenActive; }
    void SetBtOpenActive(bool active) { m_IsBtOpenActive = active; }
    void SetCategory(Category category);
    void OnCategoryDown();
    void OnCategoryUp();
    void OnSwipePage();
    void SetCrtCatDefaultBadge();
    void UpdateDisplayedBadges();
    void SetActiveAllBadgeButton(bool active);
    bool CheckClickOutside();
    void SetShepherd(GameObjectPtr character);
    void InitBubbleGoal();
    // The book button found the book: keep it and build the badge card.
    void SetRedorizButton(const std::shared_ptr<BT_Redoriz>& button);
    void DrawCategory();

    // --- badge buttons and card -------------------------------------------
    BadgeButtonPtr CreateBadgeButton(const BadgePtr& badge);
    void ComputeAllBadgeButton();
    // Builds the card object from its template; nothing when it is missing.
    void CreateBadgeCard();
    void SetSelectedBadge(const BadgePtr& badge);
    void SetSelectedButton(const BadgeButtonPtr& button, bool animate);
    void FlipBadge();
    // The release handler of every badge button.
    void OnBadgeButtonUp(const BadgeButtonPtr& button);
    void SetHighlightedBadge(const std::vector<std::string>& ruleNames);
    void RemoveAllBadgeHighlight();
    void HideFlipButton();

    // --- evolution page ---------------------------------------------------
    void DrawEvoPage();
    void ComputeInputEvoPage();
    const TexturePtr& GetEvoShieldTex(const std::string& family) const;

    // --- content fields ---------------------------------------------------
    std::map<Category, std::vector<BadgePtr>> m_DBadgesPerCat;
    std::vector<EvoDisplay> m_LEvoDisplay;
    std::map<Category, std::vector<BadgeButtonPtr>> m_DBadgeBtPerCat;
    // Won in the current level since the book was last closed.
    std::vector<BadgePtr> m_LFocusedBadge;
    Progression::ProgressionStatusManager* progressionStatusManager = nullptr;
    Utilities::FontManager* fontManager = nullptr;
    // The card template's resource path; empty when it was missing at Init.
    std::string m_CardPrefab;

    // --- screen fields ----------------------------------------------------
    Category currentCategory = Category::Goal;
    TexturePtr currentCategoryMark;
    bool m_IsOpened = false;
    bool m_IsActive = true;
    bool m_IsBtOpenActive = true;
    bool openingFrame = false;
    bool m_MustSortButtons = false;
    bool m_HelpActive = false;
    std::shared_ptr<Actions::ActionManager> actionManager;
    std::shared_ptr<Actions::ActionManager> goalActionManager;
    std::weak_ptr<BT_Redoriz> redorizButton;
    GameObjectPtr shepherd;
    GameObjectPtr goalText;
    std::shared_ptr<Platform::Render::Camera> m_RedoRizCam;
    Platform::Core::Color evoTriColor{0.2f, 0.34f, 0.0f, 1.0f};
    Platform::Core::Color evoQuadColor{0.39f, 0.0f, 0.14f, 1.0f};
    Platform::Core::Color categoryLabelColor{0.91f, 0.76f, 0.54f, 1.0f};
    float categoryLabelPosY = 90.0f;
    float categoryLabelWidth = 220.0f;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonScreenRatio> categoryDownButton;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonScreenRatio> categoryUpButton;

    // Textures loaded at set-up.
    TexturePtr m_TexOverlay;
    TexturePtr m_TexBackground;
    TexturePtr m_TexEvoBg;
    TexturePtr m_TexTriBg;
    TexturePtr m_TexQuadBg;
    TexturePtr m_TexPowBg;
    TexturePtr m_TexCatGoal;
    TexturePtr m_TexCatEvo;
    TexturePtr m_TexCatTri;
    TexturePtr m_TexCatQuad;
    TexturePtr m_TexCatPow;
    TexturePtr m_TexCadreM;
    TexturePtr m_TexCadreG;
    TexturePtr m_TexCadreD;
    TexturePtr m_TexLeftArrow;
    TexturePtr m_TexRightArrow;
    TexturePtr m_TexDottedLine;
    TexturePtr m_TexShieldTri;
    TexturePtr m_TexShieldQua;
    TexturePtr m_TexArrowBt;

    // Layout, in pixels.
    Platform::Core::Rect m_ROverlay;
    Platform::Core::Rect m_RBackground;
    Platform::Core::Rect m_REvoBg;
    Platform::Core::Rect m_RTriBg;
    Platform::Core::Rect m_RQuadBg;
    Platform::Core::Rect m_RPowBg;
    Platform::Core::Rect m_RCadreM;
    Platform::Core::Rect m_RCadreG;
    Platform::Core::Rect m_RCadreD;
    Platform::Core::Rect m_RLeftArrow;
    Platform::Core::Rect m_RRightArrow;
    Platform::Core::Rect m_RCatMark;
    Platform::Core::Rect m_RTitle;
    Platform::Core::Rect m_RPageTap;
    Platform::Core::Rect m_RTitleTap;

    // --- card and selection -----------------------------------------------
    GameObjectPtr m_CardGO;
    GameObjectPtr m_FlipBtRectoGO;
    GameObjectPtr m_FlipBtVersoGO;
    std::shared_ptr<Platform::Render::TextMesh> m_RectoDescText;
    std::shared_ptr<Platform::Render::TextMesh> m_VersoDescText;
    std::shared_ptr<Platform::Render::TextMesh> m_RectoNameText;
    std::shared_ptr<Platform::Render::TextMesh> m_VersoNameText;
    std::shared_ptr<Platform::Render::Renderer> m_RectoPicRenderer;
    std::shared_ptr<Platform::Render::Renderer> m_VersoPicRenderer;
    BadgePtr m_SelectedBadge;
    BadgeButtonPtr m_SelectedButton;

    // --- evolution page ---------------------------------------------------
    // The math card shown, or none.
    GameObjectPtr m_IDCardInstance;

    // --- screen: layout, page turns, the goal page and the math card ---------
    // The book camera's layer: the cards and the Goal page's character.
    static constexpr int kBookLayer = 15;
    // Where the Goal page's character stands, in the book camera's world.
    static constexpr Platform::Core::Vector3 kShepherdPos{-60.0f, -64.0f, 0.0f};
    // The reference-unit rectangles of one Evolution entry's parts.
    struct EvoLayout {
        Platform::Core::Rect line;
        Platform::Core::Rect character;
        Platform::Core::Rect shield;
        Platform::Core::Rect value;
        Platform::Core::Rect name;
        Platform::Core::Rect family;
    };
    EvoLayout GetEvoLayout(const EvoDisplay& entry) const;
    void ComputeLayout();
    TexturePtr CategoryMark(Category category) const;
    // A page change of the arrows or a swipe: the category, its default badge,
    // the badges shown and the flip buttons hidden.
    void ChangeCategory(Category category);
    void SetGoalTextShown(bool shown);
    void RemoveSwipeHandler();
    void ShowMathCard(const Tutorials::TutorialBank::EvoInfo& info);
    void RemoveMathCard();
    // Where the Goal page's bubbles gather, in standard-screen units.
    Platform::Core::Vector2 GoalBubbleCentre() const;
    // The first descendant named "UltraLaser", each child tested before its own children.
    static Platform::Engine::Transform* GetUltraLaser(const Platform::Engine::Transform& parent);
    static void ChangeLayerRecurs(Platform::Engine::GameObject& object, int layer);

    Platform::Core::EventToken m_SwipeToken = 0;
    std::weak_ptr<Input::MouseController> m_SwipePointer;
    // The start time of the drag that last turned a page.
    std::optional<float> m_SwipedDrag;
    // Lives as long as the book: the swipe handler holds it weakly.
    std::shared_ptr<int> m_SwipeLife = std::make_shared<int>(0);

private:
    // Shared with the badge buttons' handlers, which may outlive the book.
    std::shared_ptr<Redoriz* const> m_Self = std::make_shared<Redoriz* const>(this);
};

} // namespace Mirabon::Zovudedu::Core::Levels
