/*
 * Keeps the badge book's content: badges by category, evolution entries, and the links between the
 * two sides of a badge. Init clears the content and has CreateBadgeList walk the current book for
 * levels that are not closed; AddLevelBadge turns each such level's tutorial into badges. For the
 * current level AddCurrentLevelBadge goes the same way, but also makes buttons, pairs rectos with
 * versos and registers the buttons. AddFocusedBadge searches those buttons, so they have to exist
 * before it is called.
 */
#include "game/levels/badges/Redoriz.h"
#include "game/levels/badges/RedorizFlipButton.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/levels/badges/BadgeButton.h"
#include "game/levels/records/Book.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/BT_Level.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Render::Texture;
using Tutorials::TutorialBank;

namespace {

bool Holds(const std::vector<Redoriz::BadgePtr>& badges, const std::string& name)
{
    return std::any_of(badges.begin(), badges.end(), [&](const auto& badge) { return badge->GetName() == name; });
}

} // namespace

// --- Badge ------------------------------------------------------------------

Redoriz::Badge::Badge(BadgeInfoPtr badgeInfo) : info(std::move(badgeInfo))
{
    // The parameter has been moved into info by now, so the paths are read through the member.
    texture = Texture::Load(info->GetFullPath());
    selectedTexture = Texture::Load(info->GetFullPathSelected());
    cardTexture = Texture::Load(info->m_CardTexPath);
    badgeTexture = Texture::Load(info->m_BadgeTexPath);
}

void Redoriz::Badge::SetFlippedBadge(const std::shared_ptr<Badge>& other, bool isRecto)
{
    flippedBadge = other;
    // The side is written into the record first, so the paths asked for below are those of a
    // record already marked as verso.
    info->m_IsRecto = isRecto;
    // Power badges keep the frames they were made with.
    if (isRecto || (other && other->IsPowerCat())) {
        return;
    }
    texture = Texture::Load(info->GetFullPath());
    selectedTexture = Texture::Load(info->GetFullPathSelected());
    // The button is held weakly and may not exist; without one only the badge's own textures
    // change.
    if (const auto bt = button.lock()) {
        bt->RecomputeTextures();
    }
}

// --- EvoDisplay -------------------------------------------------------------

Redoriz::EvoDisplay::EvoDisplay(EvoInfoPtr evoInfo) : m_Info(std::move(evoInfo))
{
    m_CharTex = Texture::Load(m_Info->m_CharTexPath);
    m_ValueTex = Texture::Load(m_Info->m_ShieldValuePath);
}

std::string Redoriz::EvoDisplay::GetName() const
{
    return m_Info ? m_Info->m_Name : std::string();
}

// --- Redoriz content --------------------------------------------------------

Redoriz::Redoriz(Progression::ProgressionStatusManager* progress, Utilities::FontManager* fonts)
    : progressionStatusManager(progress), fontManager(fonts)
{
}

Redoriz::~Redoriz()
{
    // The button manager outlives a profile's book: take its badges off.
    if (const auto manager = Zovudedu::Display::Buttons::ButtonManager::Instance()) {
        for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
            for (const auto& button : buttons) {
                // Another button may be registered under the same name, so an entry is removed
                // only if it is this very object.
                if (manager->GetButton(button->name) == button) {
                    manager->RemoveButton(button);
                }
            }
        }
    }
    // A card left in the scene must not reach back to this book.
    for (const auto& flip : {m_FlipBtRectoGO, m_FlipBtVersoGO}) {
        if (const auto button = flip ? flip->GetComponent<RedorizFlipButton>() : nullptr) {
            // A flip button that already points to another book keeps that book.
            if (button->m_Redoriz == this) {
                button->m_Redoriz = nullptr;
            }
        }
    }
}

void Redoriz::Init()
{
    SetCategory(Category::Goal);
    // Emptying both lists first makes a second Init rebuild the content instead of adding to it.
    m_LEvoDisplay.clear();
    m_DBadgesPerCat.clear();
    for (const Category category :
         {Category::Evolution, Category::Triangle, Category::Quad, Category::Power, Category::Goal}) {
        // Indexing creates an empty list, so each category named here has an entry even when no
        // level gives it a badge.
        m_DBadgesPerCat[category];
    }
    CreateBadgeList();
    // If the template is not registered by now, the card name is emptied and a warning logged, but
    // the badge lists built above remain.
    if (Platform::Engine::ObjectTemplates::Exists(CardPrefabPath)) {
        m_CardPrefab = CardPrefabPath;
    } else {
        m_CardPrefab.clear();
        Platform::Core::LogWarning("error loading card prefab");
    }
}

// Makes badges but no buttons: the list AddLevelBadge returns is dropped here.
void Redoriz::CreateBadgeList()
{
    // The progression manager's own level manager comes first; the global instance is the
    // fallback.
    LevelManager* levels = progressionStatusManager != nullptr && progressionStatusManager->levelManager() != nullptr
                               ? progressionStatusManager->levelManager()
                               : LevelManager::Instance();
    if (levels == nullptr || !levels->currentBook || progressionStatusManager == nullptr ||
        !progressionStatusManager->Status()) {
        return;
    }
    ChapterBank* chapters = levels->chapterBank() ? levels->chapterBank().get() : ChapterBank::Instance();
    if (chapters == nullptr) {
        return;
    }
    const auto& states = Scenes::BT_Level::m_DLevelState;
    for (const std::string& chapterName : levels->currentBook->chapterNames) {
        const auto chapter = chapters->GetChapter(chapterName);
        if (!chapter) {
            continue;
        }
        const auto status = progressionStatusManager->Status()->GetOrCreateChapterStatus(*chapter);
        for (const auto& level : status->levels) {
            if (!level) {
                continue;
            }
            // A level without an entry in the state map counts as closed.
            const auto state = states.find(level->id);
            if (state != states.end() && state->second != Scenes::BT_Level::LvState::Closed) {
                AddLevelBadge(*level, *chapter);
            }
        }
    }
}

// Returns just the badges this call created, so that a caller makes buttons for those alone. If
// the tutorial gives A and B and A is already listed, the result is [B]; a repeated call returns
// an empty list. A new evolution entry is stored but not reported.
std::vector<Redoriz::BadgePtr> Redoriz::AddLevelBadge(const Progression::LevelStatus& levelStatus,
                                                      const Chapter& chapter)
{
    std::vector<BadgePtr> added;
    // This check has to come before the find below, whose result is dereferenced without a test.
    if (!chapter.HasLevelTutorial(levelStatus.id)) {
        return added;
    }
    const std::string& tutoName = chapter.levelTutorialMap.find(levelStatus.id)->second;
    for (const auto& info : TutorialBank::GetBadgeInfo(tutoName)) {
        auto& list = m_DBadgesPerCat[info->m_Category];
        if (Holds(list, info->m_Name)) {
            continue;
        }
        auto badge = std::make_shared<Badge>(info);
        list.push_back(badge);
        added.push_back(std::move(badge));
    }
    if (const auto evo = TutorialBank::GetEvoInfo(tutoName)) {
        const bool known = std::any_of(m_LEvoDisplay.begin(), m_LEvoDisplay.end(),
                                       [&](const EvoDisplay& entry) { return entry.GetName() == evo->m_Name; });
        if (!known) {
            m_LEvoDisplay.emplace_back(evo);
        }
    }
    return added;
}

void Redoriz::AddCurrentLevelBadge()
{
    LevelManager* levels = progressionStatusManager != nullptr && progressionStatusManager->levelManager() != nullptr
                               ? progressionStatusManager->levelManager()
                               : LevelManager::Instance();
    if (progressionStatusManager == nullptr || !progressionStatusManager->currentLevel || levels == nullptr ||
        !levels->currentChapter) {
        return;
    }
    for (const auto& badge : AddLevelBadge(*progressionStatusManager->currentLevel, *levels->currentChapter)) {
        CreateBadgeButton(badge);
    }
    // Pairing waits until the new buttons are made and goes over the older ones too: a badge added
    // now may be the verso that an earlier badge could not find.
    for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (const auto& button : buttons) {
            ComputeFlippedBadge(button->GetBadge());
        }
    }
    if (const auto manager = Zovudedu::Display::Buttons::ButtonManager::Instance()) {
        for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
            for (const auto& button : buttons) {
                manager->AddButton(button);
            }
        }
    }
    // Only a request: the list is not sorted in this method.
    m_MustSortButtons = true;
}

// Searches the buttons, not the badge lists, so a badge without a button ends in the warning. The
// first match by name wins, whatever its category.
void Redoriz::AddFocusedBadge(const BadgeInfoPtr& badgeInfo)
{
    if (!badgeInfo) {
        return;
    }
    for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (const auto& button : buttons) {
            if (button->GetBadge()->GetName() == badgeInfo->m_Name) {
                m_LFocusedBadge.push_back(button->GetBadge());
                button->RequestAppearAnim();
                return;
            }
        }
    }
    Platform::Core::LogWarning("couldnt find matching badge for " + badgeInfo->m_Name);
}

// Adds the badge to its list only; no button is made and no verso looked up here.
void Redoriz::AddUltimateBadge()
{
    const auto info = TutorialBank::GetUltimateBadgeInfo();
    if (!info || Holds(m_DBadgesPerCat[Category::Power], info->m_Name)) {
        return;
    }
    m_DBadgesPerCat[info->m_Category].push_back(std::make_shared<Badge>(info));
}

// Looks in the given category alone. An unknown category gives null and, unlike indexing the map,
// adds no empty list.
Redoriz::BadgePtr Redoriz::FindBadge(Category category, const std::string& name) const
{
    const auto list = m_DBadgesPerCat.find(category);
    if (list == m_DBadgesPerCat.end()) {
        return nullptr;
    }
    for (const auto& badge : list->second) {
        if (badge->GetName() == name) {
            return badge;
        }
    }
    return nullptr;
}

// Links a recto with its verso within one category. A badge that names no verso or is already
// linked is skipped, so it can be called repeatedly. For example, if A names B and only A is
// listed, the call warns and leaves A unlinked; once B is listed, the next call for A makes A the
// recto and B the verso.
void Redoriz::ComputeFlippedBadge(const BadgePtr& badge)
{
    if (!badge || badge->GetVersoBadgeName().empty() || badge->GetFlippedBadge()) {
        return;
    }
    const auto verso = FindBadge(badge->GetCategory(), badge->GetVersoBadgeName());
    if (!verso) {
        Platform::Core::LogWarning("couldn't find verso badge " + badge->GetVersoBadgeName() + " for " +
                                   badge->GetName());
        return;
    }
    // The badge that names the other is the recto, whatever the order of addition.
    badge->SetFlippedBadge(verso, true);
    verso->SetFlippedBadge(badge, false);
}

} // namespace Mirabon::Zovudedu::Core::Levels
