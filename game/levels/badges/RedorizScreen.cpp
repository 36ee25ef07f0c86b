// The badge book as a screen over the board: set-up at level load, the frame
// step and the GUI pass, opening and closing, the category pages, outside taps
// and swipes, and the goal page.

#include "game/levels/badges/Redoriz.h"

// Before any header that declares Core::Display, which these name unqualified.
#include "game/levels/badges/BadgeButton.h"
#include "game/levels/badges/ButtonComparer.h"

#include "game/construction/display/input/InputShapeManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonScreenRatio.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/badges/BT_Redoriz.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ActionBulleGoal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Levels {

using Localization::TextManager;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Gui::GUI;
using Platform::Render::Texture;
using Utilities::GUIUtility;
using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;
using Zovudedu::Display::Buttons::ButtonScreenRatio;

namespace {

// A page turns once a swipe has travelled this far, in pixels.
constexpr float kSwipeDistance = 100.0f;

// The pages follow the categories' order, the last one wrapping to the first.
Redoriz::Category NextCategory(Redoriz::Category category, int step)
{
    // Holds only while Goal is the last category and the values run from 0 without gaps; a
    // category added after Goal would never be reached.
    constexpr int kCount = static_cast<int>(Redoriz::Category::Goal) + 1;
    // Adding the count keeps the remainder from going negative when stepping back: with five
    // categories, 0 - 1 + 5 gives 4, the last page, where -1 % 5 would give -1.
    return static_cast<Redoriz::Category>((static_cast<int>(category) + step + kCount) % kCount);
}

// A missing texture measures 0 by 0, so ComputeLayout needs no null checks and the pieces placed
// around it simply close up.
Vector2 SizeOf(const Redoriz::TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

// Turns a rectangle in design units into screen pixels. Everything ComputeLayout stores has either
// passed through here or been derived in pixels, and must not pass through it again.
Rect Keep(Rect r)
{
    return GUIUtility::AdaptToScreenRKeepRatio(r);
}

// Expects screen pixels, unlike a rectangle still in design units, which has to go through Keep
// first.
void Draw(const Rect& where, const Redoriz::TexturePtr& texture)
{
    if (texture) {
        GUI::DrawTexture(where, texture);
    }
}

// Half open: a point on the right or bottom edge is outside.
bool Inside(const Rect& r, Vector2 p)
{
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

std::shared_ptr<Button> SceneButton(const char* name)
{
    auto manager = ButtonManager::Instance();
    return manager ? manager->GetButton(name) : nullptr;
}

// The hint system of the board the book is open over, when it has one.
std::shared_ptr<HelpManager> BoardHints()
{
    auto* board = LevelController::instance;
    return board != nullptr ? board->helpManager : nullptr;
}

// Does nothing when the lookup gives no button, so Open and Close need not know which buttons the
// scene has.
void SetButtonActive(const char* name, bool active)
{
    if (auto button = SceneButton(name)) {
        button->active = active;
    }
}

// The board's inputs the book switches off while it is open.
void SetBoardInput(bool on)
{
    Input::TouchPenManager::Instance().SetActive(on);
    // The shape and proof inputs exist only with a board; the pen and the zoom and move flags
    // around this block are switched with or without one.
    if (auto* board = LevelController::instance) {
        if (board->inputShapeManager) {
            board->inputShapeManager->isActive = on;
        }
        if (board->comboManager && board->comboManager->inputManager) {
            // Closed, the book gives proof taps back only when nothing else of the
            // play scene still holds them.
            board->comboManager->inputManager->blockInput = !on || ScPlayLevel::CurrentSceneHoldsProofInput();
        }
    }
    Input::MouseController::m_ZoomControl = on;
    Input::MouseController::m_MoveControl = on;
}

} // namespace

// [SECTION] Set-up at level load

void Redoriz::InitLevel()
{
    if (auto text = Platform::Engine::World::Find("RedorizGoaText")) {
        goalText = text;
        if (auto mesh = text->GetComponent<Platform::Render::TextMesh>()) {
            mesh->SetText(TextManager::Get("Redoriz.Goal"));
        }
    }
    // A scene without the book's camera (the tower's door) must not keep the last
    // scene's, which went with it.
    m_RedoRizCam = nullptr;
    if (auto camera = Platform::Engine::World::Find("CamRedoRiz")) {
        m_RedoRizCam = camera->GetComponent<Platform::Render::Camera>();
    }

    // The state is reset field by field rather than through Close, which would also switch the
    // board's buttons and inputs.
    m_IsOpened = false;
    m_SelectedBadge = nullptr;
    m_SelectedButton = nullptr;
    // A badge won in the last level and not looked at is no news here: its button
    // went with that level, and opening on it would show a page with an empty card.
    m_LFocusedBadge.clear();

    m_TexOverlay = Texture::Load("Std/Tex/Simple/Black64");
    m_TexBackground = Texture::Load("Images/Redoriz/background");
    m_TexEvoBg = Texture::Load("Images/Redoriz/evoBg");
    m_TexTriBg = Texture::Load("Images/Redoriz/triBg");
    m_TexQuadBg = Texture::Load("Images/Redoriz/quadBg");
    m_TexPowBg = Texture::Load("Images/Redoriz/powBg");
    m_TexCatGoal = Texture::Load("Images/Redoriz/Cat01");
    m_TexCatEvo = Texture::Load("Images/Redoriz/Cat02");
    m_TexCatTri = Texture::Load("Images/Redoriz/Cat03");
    m_TexCatQuad = Texture::Load("Images/Redoriz/Cat04");
    m_TexCatPow = Texture::Load("Images/Redoriz/Cat05");
    m_TexCadreM = Texture::Load("Images/Redoriz/cadreM");
    m_TexCadreG = Texture::Load("Images/Redoriz/cadreG");
    m_TexCadreD = Texture::Load("Images/Redoriz/cadreD");
    m_TexLeftArrow = Texture::Load("Images/Redoriz/LeftArrow");
    m_TexRightArrow = Texture::Load("Images/Redoriz/RightArrow");
    m_TexDottedLine = Texture::Load("Images/Redoriz/Evolution/DottedLine");
    m_TexShieldTri = Texture::Load("Images/Redoriz/Evolution/Shield_TRI");
    m_TexShieldQua = Texture::Load("Images/Redoriz/Evolution/Shield_QUA");
    m_TexArrowBt = Texture::Load("Std/Tex/TextureCleaner");
    currentCategoryMark = m_TexCatGoal;

    // Must follow the texture loads above: the rectangles take their sizes from the textures, and
    // would be empty before them.
    ComputeLayout();

    m_DBadgeBtPerCat.clear();
    for (const Category c : {Category::Triangle, Category::Quad, Category::Power}) {
        // Indexing alone creates the empty list, so each badge page has its entry even if no
        // button is ever put in it.
        m_DBadgeBtPerCat[c];
    }
    ComputeAllBadgeButton();

    // The two arrows stand at 0.355 and 0.645 of the width, each 0.145 from the middle, on either
    // side of the category label.
    categoryDownButton =
        std::make_shared<ButtonScreenRatio>("CatDown", Vector2{0.355f, 0.14f}, Vector2{80.0f, 80.0f}, m_TexArrowBt);
    categoryUpButton =
        std::make_shared<ButtonScreenRatio>("CatUp", Vector2{0.645f, 0.14f}, Vector2{80.0f, 80.0f}, m_TexArrowBt);
    // The callbacks hold a bare pointer to the book, so the book must still exist whenever one of
    // these buttons fires.
    categoryDownButton->InputUp.Add([this] { OnCategoryDown(); });
    categoryUpButton->InputUp.Add([this] { OnCategoryUp(); });
    if (auto manager = ButtonManager::Instance()) {
        manager->AddButton(categoryDownButton);
        manager->AddButton(categoryUpButton);
    }
    // The buttons are registered with the scene at once but stay off until Open, or they would
    // take taps meant for the board.
    categoryDownButton->active = false;
    categoryUpButton->active = false;

    // Fresh managers at each level: Update and OnGUI no longer run what was queued for the last
    // one. InitBubbleGoal adds its bubbles to goalActionManager, so it has to come after this.
    actionManager = std::make_shared<Actions::ActionManager>();
    goalActionManager = std::make_shared<Actions::ActionManager>();
}

// Runs once per level from InitLevel, and the drawing and tap code only read the results: after a
// change of screen size or texture the rectangles are stale until this runs again.
void Redoriz::ComputeLayout()
{
    const Vector2 background = SizeOf(m_TexBackground);
    m_RBackground = Keep({0.0f, 0.0f, background.x, background.y});
    const Vector2 evo = SizeOf(m_TexEvoBg);
    m_REvoBg = Keep({0.0f, 0.0f, evo.x, evo.y});
    const Vector2 tri = SizeOf(m_TexTriBg);
    m_RTriBg = Keep({57.0f, 81.0f, tri.x, tri.y});
    const Vector2 quad = SizeOf(m_TexQuadBg);
    m_RQuadBg = Keep({57.0f, 81.0f, quad.x, quad.y});
    const Vector2 pow = SizeOf(m_TexPowBg);
    m_RPowBg = Keep({57.0f, 81.0f, pow.x, pow.y});

    // The header is built outwards from the middle piece, centred on x = 512: a label width of 300
    // would span 362 to 662, the left end piece finishing at 362 and the right one starting at
    // 662.
    const Rect middle(512.0f - categoryLabelWidth / 2.0f, categoryLabelPosY, categoryLabelWidth, SizeOf(m_TexCadreM).y);
    const Vector2 g = SizeOf(m_TexCadreG);
    const Rect left(middle.x - g.x, categoryLabelPosY, g.x, g.y);
    const Vector2 d = SizeOf(m_TexCadreD);
    const Rect right(middle.x + categoryLabelWidth, categoryLabelPosY, d.x, d.y);
    const Vector2 la = SizeOf(m_TexLeftArrow);
    // The arrow keeps 25 units from the end piece and is centred on its height: beside a piece at
    // y = 100 and 40 high, an arrow 20 high starts at y = 110.
    const Rect leftArrow(left.x - la.x - 25.0f, left.y + left.height / 2.0f - la.y / 2.0f, la.x, la.y);
    const Vector2 ra = SizeOf(m_TexRightArrow);
    const Rect rightArrow(right.x + right.width + 25.0f, right.y + right.height / 2.0f - ra.y / 2.0f, ra.x, ra.y);
    m_RCadreM = Keep(middle);
    m_RCadreG = Keep(left);
    m_RCadreD = Keep(right);
    m_RLeftArrow = Keep(leftArrow);
    m_RRightArrow = Keep(rightArrow);
    const Vector2 mark = SizeOf(m_TexCatTri);
    m_RCatMark = Keep({512.0f - mark.x / 2.0f, 135.0f, mark.x, mark.y});
    m_RTitle = Keep({512.0f - 150.0f, 32.0f, 300.0f, 50.0f});

    // Taken from the screen itself and not through Keep, so that the dark overlay also covers what
    // the book leaves free when the screen has another shape.
    m_ROverlay = Rect(0.0f, 0.0f, static_cast<float>(Platform::Screen::Screen::width()),
                      static_cast<float>(Platform::Screen::Screen::height()));
    const Rect& page = m_RBackground;
    // The part of the page where a tap does not close the book, as fractions of the scaled
    // background. For a page of 1000 by 800 at the origin it spans x from 50 to 950 and y from 78
    // to 758.
    m_RPageTap = Rect(page.x + 0.05f * page.width, page.y + 0.075f * page.height + 0.0225f * page.height,
                      0.9f * page.width, 0.85f * page.height);
    // A second zone for the title, centred on top of the first and touching it. In the same
    // example it is 360 wide and 57.8 high, from x = 320 and y = 20.2 down to 78.
    const float titleWidth = 0.4f * m_RPageTap.width;
    const float titleHeight = 0.085f * m_RPageTap.height;
    m_RTitleTap = Rect(m_RPageTap.x + (m_RPageTap.width - titleWidth) / 2.0f, m_RPageTap.y - titleHeight, titleWidth,
                       titleHeight);
}

// [SECTION] Frame step and GUI pass

void Redoriz::Update()
{
    if (!m_IsActive) {
        return;
    }
    // Both managers advance even while the book is closed, and the goal bubbles on whatever page
    // is shown; OnGUI alone decides whether those are drawn.
    if (actionManager) {
        actionManager->Update();
    }
    if (goalActionManager) {
        goalActionManager->Update();
    }
    if (m_IsOpened) {
        // The release that opened the book may still be the pointer's current event on the first
        // update. Without this skip it could be taken for a tap outside and close the book at
        // once.
        if (openingFrame) {
            openingFrame = false;
        } else if (CheckClickOutside()) {
            Close();
            return;
        }
    }
    if (m_IsOpened && currentCategory == Category::Evolution) {
        ComputeInputEvoPage();
    }
}

void Redoriz::OnGUI()
{
    if (!m_IsActive) {
        return;
    }
    if (m_IsOpened) {
        // The GUI colour tints whatever is drawn after it, so it is put back before the page. At
        // half opacity, black over a white board leaves about 128 of 255, while the paper keeps
        // its own colour.
        const Platform::Core::Color kept = GUI::color();
        GUI::SetColor({0.0f, 0.0f, 0.0f, 0.5f});
        Draw(m_ROverlay, m_TexOverlay);
        GUI::SetColor(kept);
        Draw(m_RBackground, m_TexBackground);
        DrawCategory();
        if (currentCategory == Category::Evolution) {
            DrawEvoPage();
        }
        // The style is tested as well as the manager because its wrapping is changed below; other
        // labels share that style, so the old setting is restored right after the title.
        if (fontManager != nullptr && fontManager->currentStyle) {
            const int size = static_cast<int>(std::nearbyint(GUIUtility::GetScreenRefRatio() * 3.0f));
            // On one line, centred: a title wider than its rectangle, wrapped,
            // would run down over the page's header.
            auto& style = *fontManager->currentStyle;
            const bool wrap = style.wordWrap;
            style.wordWrap = false;
            fontManager->GUILabel(m_RTitle, TextManager::Get("Redoriz.Title"), Platform::Core::Color::white(), size,
                                  Platform::Gui::TextAnchor::MiddleCenter, false, true);
            style.wordWrap = wrap;
        }
    }
    // Drawn by hand after the page, so that what the camera sees lands on top of the paper rather
    // than under it. This runs with the book closed too: what must not show then has to be
    // inactive or disabled, as Close leaves the card and the goal text.
    if (m_RedoRizCam && !m_RedoRizCam->IsDestroyed() && Platform::Render::HasGlContext()) {
        m_RedoRizCam->Render();
    }
    if (actionManager) {
        actionManager->OnGUI();
    }
    // The goal bubbles come after the camera's picture, so they lie over the character.
    if (m_IsOpened && currentCategory == Category::Goal && goalActionManager) {
        goalActionManager->OnGUI();
    }
}

void Redoriz::DrawCategory()
{
    switch (currentCategory) {
    case Category::Evolution:
        Draw(m_REvoBg, m_TexEvoBg);
        break;
    case Category::Triangle:
        Draw(m_RTriBg, m_TexTriBg);
        break;
    case Category::Quad:
        Draw(m_RQuadBg, m_TexQuadBg);
        break;
    case Category::Power:
        Draw(m_RPowBg, m_TexPowBg);
        break;
    // The Goal page has no picture of its own: it shows the bare background with the header, the
    // character, the text and the bubbles.
    case Category::Goal:
        break;
    }
    // The header is common to all pages and comes after the page's picture, which would otherwise
    // cover it where they overlap.
    Draw(m_RCadreM, m_TexCadreM);
    Draw(m_RCadreG, m_TexCadreG);
    Draw(m_RCadreD, m_TexCadreD);
    Draw(m_RLeftArrow, m_TexLeftArrow);
    Draw(m_RRightArrow, m_TexRightArrow);
    if (fontManager != nullptr) {
        fontManager->GUILabel(m_RCadreM, Tutorials::TutorialBank::BadgeInfo::CategoryName(currentCategory),
                              categoryLabelColor, 2, Platform::Gui::TextAnchor::MiddleCenter, false, true);
    }
    Draw(m_RCatMark, currentCategoryMark);
}

// [SECTION] Opening and closing

void Redoriz::Open(const std::string& ruleName)
{
    // An empty name leaves the list unset, which means no highlight is asked for; a name such as
    // "X" becomes the list {"X"}.
    std::optional<std::vector<std::string>> list;
    if (!ruleName.empty()) {
        list = std::vector<std::string>{ruleName};
    }
    // The character is hidden first because the book may open on another page;
    // SetCrtCatDefaultBadge shows it again when the Goal page opens without a selected badge.
    if (shepherd) {
        shepherd->SetActive(false);
    }
    // Done in this overload only: a caller passing a list leaves PlayNext as it is, while Close
    // switches it on in both cases.
    SetButtonActive("PlayNext", false);
    Open(list);
}

void Redoriz::Open(const std::optional<std::vector<std::string>>& ruleNames)
{
    openingFrame = true;
    if (!m_IsBtOpenActive) {
        return;
    }
    // Read before m_IsOpened is set below, as it tells a first opening from a repeated one.
    const bool wasOpen = m_IsOpened;
    // Badges waiting to be looked at decide the page: the book opens on the first one's category,
    // with that badge selected. The first entry must not be null; the loop below skips null ones.
    if (!m_LFocusedBadge.empty()) {
        SetSelectedBadge(m_LFocusedBadge.front());
        SetCategory(m_LFocusedBadge.front()->GetCategory());
    }
    for (const auto& badge : m_LFocusedBadge) {
        if (auto button = badge ? badge->GetButton() : nullptr) {
            button->RequestAppearAnim();
        }
    }
    const auto hints = BoardHints();
    if (hints) {
        hints->SetBadgeVisible(false);
    }
    SetButtonActive("Replay", false);
    SetButtonActive("Back", false);
    if (ruleNames) {
        SetHighlightedBadge(*ruleNames);
    }
    // Rules that name no badge of the book (a drawing step, a badge not reached yet,
    // no record) open it as its button does: on the page it was left at, with that
    // page's default badge, or the Goal page's character and text.
    if (!m_SelectedBadge) {
        SetCrtCatDefaultBadge();
    }
    // Has to follow the choice of page and badge above, since it shows the buttons and card of
    // whatever category is current by now.
    UpdateDisplayedBadges();
    if (categoryDownButton) {
        categoryDownButton->active = true;
    }
    if (categoryUpButton) {
        categoryUpButton->active = true;
    }
    m_IsOpened = true;
    // Sorting waits for an opening and is done once for each time the flag is raised, so the
    // manager's list is not sorted again at every opening.
    if (m_MustSortButtons) {
        m_MustSortButtons = false;
        if (auto manager = ButtonManager::Instance()) {
            ButtonComparer::Sort(manager->buttons);
        }
    }
    if (auto help = SceneButton("HelpOpenClose")) {
        // Opened again while open, the button is already off: keep what it was
        // before the first opening, so that closing gives it back.
        if (!wasOpen) {
            m_HelpActive = help->active;
        }
        // An open hint panel is closed through its own button, as if the player had released it,
        // before that button is switched off.
        if (hints && hints->GetIsOpen()) {
            help->SimulateClickedUp();
        }
        help->active = false;
    }
    // Opened again while open, the book would otherwise register a second handler and lose the
    // token needed to remove the first.
    RemoveSwipeHandler();
    if (auto* pointer = Input::MouseController::Instance()) {
        // A handler left behind by a book that is gone does nothing.
        m_SwipeToken = pointer->AddSwipeFunc([this, alive = std::weak_ptr<int>(m_SwipeLife)] {
            if (!alive.expired()) {
                OnSwipePage();
            }
        });
        // The pointer is kept beside the token because the token means something only to the
        // pointer that gave it, and another scene may have another pointer.
        m_SwipePointer = std::static_pointer_cast<Input::MouseController>(pointer->shared_from_this());
    }
    SetBoardInput(false);
    if (auto button = redorizButton.lock()) {
        button->SetOpenTexture();
    }
}

// Undoes Open step by step, so a button or input that Open switches off needs its counterpart
// here. The current category is left alone: that is how the book opens next time on the page it
// was left at.
void Redoriz::Close()
{
    RemoveMathCard();
    if (const auto hints = BoardHints()) {
        hints->SetBadgeVisible(true);
    }
    SetButtonActive("Replay", true);
    SetButtonActive("Back", true);
    RemoveAllBadgeHighlight();
    SetActiveAllBadgeButton(false);
    if (categoryDownButton) {
        categoryDownButton->active = false;
    }
    if (categoryUpButton) {
        categoryUpButton->active = false;
    }
    m_IsOpened = false;
    // With no selection left, the next Open falls back on the default badge of its page unless a
    // focused or highlighted badge replaces it.
    m_SelectedBadge = nullptr;
    HideFlipButton();
    SetBoardInput(true);
    if (auto help = SceneButton("HelpOpenClose")) {
        // Gives back the state saved at the first opening rather than plain on, since the help
        // button may have been off before.
        help->active = m_HelpActive;
    }
    RemoveSwipeHandler();
    if (auto button = redorizButton.lock()) {
        button->SetCloseTexture();
    }
    if (m_CardGO) {
        m_CardGO->SetActive(false);
    }
    // The badges waiting to be looked at count as seen once the book closes; kept, they would
    // choose the page again at the next opening.
    m_LFocusedBadge.clear();
    if (shepherd) {
        shepherd->SetActive(false);
    }
    SetButtonActive("PlayNext", true);
    SetGoalTextShown(false);
}

void Redoriz::SetRedorizButton(const std::shared_ptr<BT_Redoriz>& button)
{
    // The book does not keep the button alive: Open and Close lock this reference and skip the
    // texture change once the button is gone.
    redorizButton = button;
    CreateBadgeCard();
}

void Redoriz::RemoveSwipeHandler()
{
    // The pointer interpreter belongs to the scene: once it is gone, so is the handler.
    if (auto pointer = m_SwipePointer.lock(); pointer && m_SwipeToken != 0) {
        pointer->m_OnSwipe.Remove(m_SwipeToken);
    }
    // A token of 0 stands for no handler, so a second call, as when Open follows Close, finds
    // nothing to remove.
    m_SwipeToken = 0;
    m_SwipePointer.reset();
}

void Redoriz::OnClickBtRedoriz()
{
    if (!m_IsBtOpenActive) {
        return;
    }
    if (m_IsOpened) {
        Close();
    } else {
        // The empty string selects the overload that also hides the character and switches
        // PlayNext off.
        Open(std::string());
    }
}

// Goes back one step at a time: with a math card shown, the first press closes the card and the
// second the book.
void Redoriz::OnBackButton()
{
    if (m_IDCardInstance) {
        RemoveMathCard();
    } else {
        Close();
    }
}

void Redoriz::SetActive(bool active)
{
    m_IsActive = active;
    // Switching off hides the buttons, but switching on shows none: the arrows come back with
    // Open, the badge buttons with Open or a change of page.
    if (!active) {
        SetActiveAllBadgeButton(false);
        if (categoryDownButton) {
            categoryDownButton->active = false;
        }
        if (categoryUpButton) {
            categoryUpButton->active = false;
        }
    }
}

// [SECTION] Categories

Redoriz::TexturePtr Redoriz::CategoryMark(Category category) const
{
    switch (category) {
    case Category::Goal:
        return m_TexCatGoal;
    case Category::Evolution:
        return m_TexCatEvo;
    case Category::Triangle:
        return m_TexCatTri;
    case Category::Quad:
        return m_TexCatQuad;
    case Category::Power:
        return m_TexCatPow;
    }
    // Reached only by a value outside the listed categories, which gets the Goal mark.
    return m_TexCatGoal;
}

// Changes the page and its mark together and nothing else. While the book is open use
// ChangeCategory, which also moves the selection, the buttons and the card; Open calls this one
// and does the rest itself.
void Redoriz::SetCategory(Category category)
{
    currentCategory = category;
    currentCategoryMark = CategoryMark(category);
}

void Redoriz::ChangeCategory(Category category)
{
    // Must come first: the two calls after it work on the current category and would otherwise
    // refresh the page being left.
    SetCategory(category);
    SetCrtCatDefaultBadge();
    UpdateDisplayedBadges();
    HideFlipButton();
}

void Redoriz::OnCategoryUp()
{
    ChangeCategory(NextCategory(currentCategory, 1));
}

void Redoriz::OnCategoryDown()
{
    ChangeCategory(NextCategory(currentCategory, -1));
}

void Redoriz::SetCrtCatDefaultBadge()
{
    // Looked up with find, not by index, so that asking about a page without badges adds no empty
    // entry to the map.
    const auto list = m_DBadgesPerCat.find(currentCategory);
    if (list == m_DBadgesPerCat.end() || list->second.empty()) {
        // The button selected on the page left loses its selected frame, or it would
        // still look selected beside the default badge when its page comes back.
        SetSelectedBadge(nullptr);
    } else {
        // The first badge of the page's list is its default.
        SetSelectedBadge(list->second.front());
    }
    // The math card belongs to the Evolution page; left open, it would stay over the next page,
    // where no press is handled to close it.
    if (currentCategory != Category::Evolution) {
        RemoveMathCard();
    }
    const bool goal = currentCategory == Category::Goal;
    if (shepherd) {
        shepherd->SetActive(goal);
    }
    SetGoalTextShown(goal);
}

void Redoriz::SetGoalTextShown(bool shown)
{
    if (!goalText) {
        return;
    }
    if (auto mesh = goalText->GetComponent<Platform::Render::TextMesh>()) {
        // Only the mesh is switched, not its object. The text is fetched anew each time it is
        // shown, instead of relying on the string InitLevel set.
        mesh->SetEnabled(shown);
        if (shown) {
            mesh->SetText(TextManager::Get("Redoriz.Goal"));
        }
    }
}

void Redoriz::UpdateDisplayedBadges()
{
    const auto list = m_DBadgesPerCat.find(currentCategory);
    const bool hasBadges = list != m_DBadgesPerCat.end() && !list->second.empty();
    if (m_CardGO) {
        // The card needs a page that has badges, and stays hidden on the Evolution and Goal pages
        // even if badges are listed under them.
        m_CardGO->SetActive(hasBadges && currentCategory != Category::Evolution && currentCategory != Category::Goal);
    }
    for (auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (auto& button : buttons) {
            if (button) {
                // Switches the other pages' buttons off in the same pass, so that two pages never
                // show or take taps together.
                button->active = category == currentCategory;
            }
        }
    }
}

// Ignores the category: passing true would show the buttons of all pages at once, which is why
// Open goes through UpdateDisplayedBadges instead.
void Redoriz::SetActiveAllBadgeButton(bool active)
{
    for (auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (auto& button : buttons) {
            if (button) {
                button->active = active;
            }
        }
    }
}

// [SECTION] Taps and swipes

bool Redoriz::CheckClickOutside()
{
    const auto* pointer = Input::MouseController::Instance();
    // Only a release the pointer is emitting counts, so a press or a move outside the page does
    // not close the book.
    if (pointer == nullptr || !pointer->m_DoEmit ||
        pointer->m_CurrentEvt.m_Type != Input::MouseController::Type::ClicUp) {
        return false;
    }
    const Vector2 at = pointer->m_CurrentEvt.m_MousePos;
    // A tap must miss both zones to close. With a page of 1000 by 800 at the origin, (30, 400)
    // closes the book, while (500, 40) hits the title zone and does not.
    return !Inside(m_RPageTap, at) && !Inside(m_RTitleTap, at);
}

void Redoriz::OnSwipePage()
{
    const auto* pointer = Input::MouseController::Instance();
    if (pointer == nullptr || pointer->m_DragDist < kSwipeDistance) {
        return;
    }
    const auto& evt = pointer->m_CurrentEvt;
    const float travel = evt.m_MousePos.x - evt.m_MouseStartPos.x;
    // The drag's length alone is not enough, the sideways travel must reach the limit too: from
    // (500, 300) to (420, 520) the finger goes over 230 pixels but only 80 to the left, and no
    // page turns.
    if (std::fabs(travel) < kSwipeDistance) {
        return;
    }
    // The swipe callback comes in every frame of a quick drag: one drag turns
    // one page.
    if (m_SwipedDrag && *m_SwipedDrag == evt.m_DragStartTime) {
        return;
    }
    // Noted only once a page does turn, so a drag still too short on one call can turn the page on
    // a later one.
    m_SwipedDrag = evt.m_DragStartTime;
    // A drag to the right goes to the previous page, one to the left to the next: from x = 500 to
    // x = 380 the travel is -120, so OnCategoryUp runs.
    if (travel > 0.0f) {
        OnCategoryDown();
    } else {
        OnCategoryUp();
    }
}

// [SECTION] Goal page

void Redoriz::SetShepherd(GameObjectPtr character)
{
    shepherd = std::move(character);
    // A null character is allowed: the Goal page then has its text alone, and GoalBubbleCentre
    // falls back on kShepherdPos.
    if (!shepherd) {
        return;
    }
    shepherd->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    shepherd->transform().SetPosition(kShepherdPos);
    // Only the first object of that name is removed, wherever it hangs below the character.
    if (auto laser = GetUltraLaser(shepherd->transform())) {
        Platform::Engine::World::Destroy(laser->gameObject());
    }
    // A layer is not inherited from the parent, so each part of the character has to be moved to
    // the book's layer for the book's camera to show it whole.
    ChangeLayerRecurs(*shepherd, Redoriz::kBookLayer);
    // Stays hidden until SetCrtCatDefaultBadge finds the Goal page current.
    shepherd->SetActive(false);
}

// Searches depth first, a child's whole branch before its next sibling. The object passed in is
// not itself tested, and null means no descendant has the name.
Platform::Engine::Transform* Redoriz::GetUltraLaser(const Platform::Engine::Transform& parent)
{
    for (Platform::Engine::Transform* child : parent.children()) {
        if (child->gameObject()->name() == "UltraLaser") {
            return child;
        }
        if (auto* found = GetUltraLaser(*child)) {
            return found;
        }
    }
    return nullptr;
}

void Redoriz::ChangeLayerRecurs(Platform::Engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (Platform::Engine::Transform* child : object.transform().children()) {
        ChangeLayerRecurs(*child->gameObject(), layer);
    }
}

Vector2 Redoriz::GoalBubbleCentre() const
{
    const Vector3 character = shepherd ? shepherd->transform().position() : kShepherdPos;
    // A scene without the book's camera uses the main one; with neither, the centre is (0, 0).
    const auto camera = m_RedoRizCam ? m_RedoRizCam : Platform::Render::Camera::main();
    if (!camera) {
        return {0.0f, 0.0f};
    }
    // The bubbles centre on a point 35 world units above the character's position.
    const Vector3 pixel = camera->WorldToScreenPoint(character + Vector3{0.0f, 35.0f, 0.0f});
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    const Rect standard = Zovudedu::Display::ScreenManager::ScreenStandard();
    // Keeps the division below from a zero size.
    if (w <= 0.0f || h <= 0.0f) {
        return {0.0f, 0.0f};
    }
    // Turns pixels counted from the bottom into standard screen units counted from the top. On a
    // 2048 by 1536 screen with a standard of 1024 by 768, the pixel (1024, 1152) becomes (512,
    // 192).
    return {pixel.x / w * standard.width, (h - pixel.y) / h * standard.height};
}

// The centre is read once and handed to each bubble, so the character and the book's camera should
// be in place before this call; moving them later does not move the bubbles.
void Redoriz::InitBubbleGoal()
{
    using Actions::ActionBulleGoal;
    ActionBulleGoal::m_LGoalBubbleRedoriz.clear();
    // The bubble count is shared with the rest of the game: it starts from 0 for the book's
    // bubbles and is put back at the end, so whatever they add to it does not reach the board's
    // count.
    const int kept = ActionBulleGoal::m_NbrBubble;
    ActionBulleGoal::m_NbrBubble = 0;
    auto* board = LevelController::instance;
    if (board != nullptr && board->comboManager && board->comboManager->goalManager && goalActionManager) {
        const Vector2 centre = GoalBubbleCentre();
        // Grouped in one parallel action so that the bubbles run side by side, not one after the
        // other.
        auto bubbles = std::make_shared<Actions::ActionParallel>();
        for (const auto& goal : board->comboManager->goalManager->comboGoals) {
            // Goals without a descriptor have no type or number to show and get no bubble.
            if (goal && goal->descriptor) {
                auto bubble = std::make_shared<ActionBulleGoal>(goal->descriptor->type, goal->descriptor->m_Nb, centre,
                                                                ActionBulleGoal::BubbleState::InGame);
                bubble->m_Goal = goal;
                bubbles->AddAction(bubble);
            }
        }
        goalActionManager->Add(bubbles);
    }
    ActionBulleGoal::m_NbrBubble = kept;
}

} // namespace Mirabon::Zovudedu::Core::Levels
