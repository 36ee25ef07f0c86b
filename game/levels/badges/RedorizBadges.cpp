/*
 * Creates the book's badge buttons and the two-sided card, and keeps the selected badge, the
 * selected button and the card showing the same thing. A press arrives in OnBadgeButtonUp, which
 * either turns the card over through FlipBadge or switches to the tapped badge; both paths end in
 * SetSelectedButton, where the card's picture and texts are written. SetSelectedButton reads
 * m_SelectedBadge, so callers set the badge first. The badge lists must be filled before
 * ComputeAllBadgeButton runs, and m_CardPrefab must be set before CreateBadgeCard. Presses and
 * flips are dropped while actionManager still holds actions.
 */
#include "game/levels/badges/Redoriz.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/text/TextMeshLocalizer.h"
#include "game/levels/badges/BadgeButton.h"
#include "game/levels/badges/RedorizFlipButton.h"
#include "game/proofs/effects/badges/ActionFlipRedorizCard.h"
#include "game/proofs/effects/badges/ActionRedorizFlipButton.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;

namespace {

// The child at a "/"-separated path under the object, or none.
Transform* ChildAt(const std::shared_ptr<GameObject>& root, const std::string& path)
{
    // For "CardRecto/FlipButton" the first pass looks up "CardRecto" and moves from to 10, just
    // past the slash; the second finds no slash, looks up the rest and stops. A part that is not
    // found makes at null, which ends the walk and is returned.
    Transform* at = &root->transform();
    std::size_t from = 0;
    while (at != nullptr) {
        const std::size_t slash = path.find('/', from);
        at = at->Find(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) {
            break;
        }
        from = slash + 1;
    }
    return at;
}

template <class T>
std::shared_ptr<T> ComponentAt(const std::shared_ptr<GameObject>& root, const std::string& path)
{
    Transform* at = ChildAt(root, path);
    return at != nullptr ? at->gameObject()->GetComponent<T>() : nullptr;
}

// A missing manager counts as idle, so badges can still be selected without one.
bool TimelineBusy(const std::shared_ptr<Actions::ActionManager>& timeline)
{
    return timeline && timeline->GetNbAction() > 0;
}

// Through the text's line breaker when it has one, so that a long name or
// description keeps within the card.
void SetCardText(const std::shared_ptr<Platform::Render::TextMesh>& text, const std::string& value)
{
    auto* object = text->gameObject();
    if (const auto breaker = object != nullptr ? object->GetComponent<Localization::TextMeshLocalizer>() : nullptr) {
        breaker->SetText(value);
    } else {
        text->SetText(value);
    }
}

} // namespace

Redoriz::BadgeButtonPtr Redoriz::CreateBadgeButton(const BadgePtr& badge)
{
    auto& list = m_DBadgeBtPerCat[badge->GetCategory()];
    // The number is the list's size before the button is added, so the first Triangle button is
    // "BadgeBtTriangle0" and the second "BadgeBtTriangle1". Names stay distinct as long as buttons
    // are only appended.
    const std::string name = std::string("BadgeBt") +
                             Tutorials::TutorialBank::BadgeInfo::CategoryName(badge->GetCategory()) +
                             std::to_string(list.size());
    auto button = std::make_shared<BadgeButton>(name, badge);
    button->active = false;
    badge->SetButton(button);
    // The handler is stored in the button itself, so a strong pointer here would make the button
    // keep itself alive. The book is reached through a weak pointer to m_Self, which ends with the
    // book, so a press that comes later does nothing.
    const std::weak_ptr<BadgeButton> weak = button;
    const std::weak_ptr<Redoriz* const> self = m_Self;
    button->InputUp.Add([self, weak] {
        const auto owner = self.lock();
        const auto pressed = weak.lock();
        if (owner && *owner != nullptr && pressed) {
            (*owner)->OnBadgeButtonUp(pressed);
        }
    });
    list.push_back(button);
    return button;
}

// Appends to the button lists without clearing them, so they must be empty beforehand or each
// badge gets a second button.
void Redoriz::ComputeAllBadgeButton()
{
    for (const auto& [category, badges] : m_DBadgesPerCat) {
        for (const auto& badge : badges) {
            CreateBadgeButton(badge);
        }
    }
    // Pairing waits for a second pass because it can change a verso's button as well as its badge,
    // so both sides need their buttons by then.
    for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (const auto& button : buttons) {
            ComputeFlippedBadge(button->GetBadge());
        }
    }
    const auto manager = Zovudedu::Display::Buttons::ButtonManager::Instance();
    for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (const auto& button : buttons) {
            button->UpdateInputRect();
            // Buttons are registered by name; one whose name the manager already holds is not
            // added again.
            if (manager && !manager->ButtonExists(button->name)) {
                manager->AddButton(button);
            }
        }
    }
    m_MustSortButtons = true;
}

void Redoriz::CreateBadgeCard()
{
    // The old card goes and every pointer into it is cleared before the early returns below, so a
    // missing template leaves null pointers rather than parts of a destroyed card.
    if (m_CardGO) {
        Platform::Engine::World::Destroy(m_CardGO.get());
    }
    m_CardGO = nullptr;
    m_FlipBtRectoGO = nullptr;
    m_FlipBtVersoGO = nullptr;
    m_RectoDescText = m_VersoDescText = m_RectoNameText = m_VersoNameText = nullptr;
    m_RectoPicRenderer = m_VersoPicRenderer = nullptr;
    if (m_CardPrefab.empty()) {
        return;
    }
    m_CardGO = Platform::Engine::ObjectTemplates::Instantiate(m_CardPrefab);
    if (!m_CardGO) {
        return;
    }
    for (const auto& [path, slot] :
         {std::pair{"CardRecto/FlipButton", &m_FlipBtRectoGO}, std::pair{"CardVerso/FlipButton", &m_FlipBtVersoGO}}) {
        // A card without this child keeps a null slot, which HideFlipButton and OnBadgeButtonUp
        // both test for.
        Transform* at = ChildAt(m_CardGO, path);
        if (at == nullptr) {
            Platform::Core::LogWarning(std::string("couldn't find ") + path);
            continue;
        }
        *slot = at->gameObject()->shared_from_this();
        if (const auto flip = (*slot)->GetComponent<RedorizFlipButton>()) {
            flip->m_Redoriz = this;
        }
    }
    m_RectoDescText = ComponentAt<Platform::Render::TextMesh>(m_CardGO, "CardRecto/CardContent");
    m_VersoDescText = ComponentAt<Platform::Render::TextMesh>(m_CardGO, "CardVerso/CardContent");
    m_RectoNameText = ComponentAt<Platform::Render::TextMesh>(m_CardGO, "CardRecto/CardName");
    m_VersoNameText = ComponentAt<Platform::Render::TextMesh>(m_CardGO, "CardVerso/CardName");
    m_RectoPicRenderer = ComponentAt<Platform::Render::Renderer>(m_CardGO, "CardRecto/CardPic");
    m_VersoPicRenderer = ComponentAt<Platform::Render::Renderer>(m_CardGO, "CardVerso/CardPic");
    // The card starts hidden. Selecting a badge fills and turns it but does not activate it.
    m_CardGO->SetActive(false);
}

// Null clears the selection: the old button is deselected and the card keeps its last contents,
// since SetSelectedButton stops before the card when there is no badge.
void Redoriz::SetSelectedBadge(const BadgePtr& badge)
{
    m_SelectedBadge = badge;
    SetSelectedButton(badge ? badge->GetButton() : nullptr, false);
}

void Redoriz::SetSelectedButton(const BadgeButtonPtr& button, bool animate)
{
    // The card is rewritten only when the button changes. Null equals null here too, so a badge
    // without a button leaves the card as it was if no button was selected.
    if (button == m_SelectedButton) {
        return;
    }
    if (m_SelectedButton) {
        m_SelectedButton->SetSelected(false);
    }
    m_SelectedButton = button;
    if (m_SelectedButton) {
        m_SelectedButton->SetSelected(true);
    }
    if (!m_SelectedBadge) {
        return;
    }

    // The card face of the selected badge.
    const bool recto = m_SelectedBadge->IsRecto();
    // Only the face about to be seen is written, so during a turn the other face still shows the
    // previous badge. The recto rests at 0 degrees and the verso at 180.
    const float restingAngle = recto ? 0.0f : 180.0f;
    const auto& picture = recto ? m_RectoPicRenderer : m_VersoPicRenderer;
    const auto& nameText = recto ? m_RectoNameText : m_VersoNameText;
    const auto& descText = recto ? m_RectoDescText : m_VersoDescText;
    if (picture) {
        picture->SetEnabled(true);
        const auto& card = m_SelectedBadge->GetCardTexture();
        const float w = card ? static_cast<float>(card->width()) : 0.0f;
        const float h = card ? static_cast<float>(card->height()) : 0.0f;
        // A 250 by 400 texture gives a scale of 25, 1, 40. Without a texture the scale is zero in
        // width and height, so no stale picture remains visible.
        picture->transform().SetLocalScale({w / 10.0f, 1.0f, h / 10.0f});
        picture->material()->SetMainTexture(card);
    }
    if (nameText) {
        SetCardText(nameText, Localization::TextManager::Get(m_SelectedBadge->GetName()));
    }
    if (descText) {
        SetCardText(descText, Localization::TextManager::Get(m_SelectedBadge->GetDescription()));
    }
    if (!m_CardGO) {
        return;
    }
    // An animated change leaves the turn to the queued action; otherwise the card takes its
    // resting angle at once.
    if (animate) {
        if (actionManager) {
            actionManager->Add(std::make_shared<Actions::ActionFlipRedorizCard>(m_CardGO, recto));
        }
    } else {
        m_CardGO->transform().SetLocalEulerAngles({90.0f, 0.0f, restingAngle});
    }
}

void Redoriz::FlipBadge()
{
    if (TimelineBusy(actionManager) || !m_SelectedBadge) {
        return;
    }
    const auto partner = m_SelectedBadge->GetFlippedBadge();
    if (!partner) {
        return;
    }
    // The partner becomes the selected badge first, so that SetSelectedButton fills the partner's
    // face before the card turns to it.
    m_SelectedBadge = partner;
    SetSelectedButton(partner->GetButton(), true);
}

void Redoriz::OnBadgeButtonUp(const BadgeButtonPtr& button)
{
    if (TimelineBusy(actionManager) || !button) {
        return;
    }
    const BadgePtr tapped = button->GetBadge();
    if (tapped == m_SelectedBadge) {
        return;
    }
    const BadgePtr previous = m_SelectedBadge;
    m_SelectedBadge = tapped;

    // The flip buttons move in when the tapped badge has a second side, and out when a paired
    // badge is left for a single one. Between two single badges they stay put, with no sound.
    bool slideIn = false;
    if (const auto partner = tapped->GetFlippedBadge()) {
        if (previous && partner == previous) {
            // The other side of the card shown: turn the card over.
            m_SelectedBadge = previous;
            // FlipBadge starts from the selected badge and moves to its partner, so the previous
            // badge is put back first. With A shown and its partner B tapped, the selection goes
            // A, B, A and then B again through the flip.
            FlipBadge();
            return;
        }
        slideIn = true;
    } else if (!previous || !previous->GetFlippedBadge()) {
        SetSelectedButton(button, false);
        return;
    }

    Audio::AudioManager::PlayClip2D("Sounds/Redoriz/brrrlll", 0.4f);
    // A flip button the card lacks does not move.
    for (const auto& flip : {m_FlipBtRectoGO, m_FlipBtVersoGO}) {
        if (actionManager && flip) {
            actionManager->Add(std::make_shared<Actions::ActionRedorizFlipButton>(flip, slideIn));
        }
    }
    // The card itself changes without a turn here; only the flip buttons are animated, and further
    // presses are ignored until those actions are done.
    SetSelectedButton(button, false);
}

void Redoriz::SetHighlightedBadge(const std::vector<std::string>& ruleNames)
{
    // A single rule highlights its first matching badge and stops. With several rules every match
    // is highlighted, but only the first, in the order of the rules and then of the categories, is
    // selected and has its page opened.
    const bool firstOnly = ruleNames.size() == 1;
    bool found = false;
    for (const std::string& rule : ruleNames) {
        for (const auto& [category, badges] : m_DBadgesPerCat) {
            for (const auto& badge : badges) {
                const auto& info = badge->GetInfo();
                // An empty rule is passed over, or it would match badges whose own rule field is
                // empty.
                if (rule.empty() || (info->m_Rule1 != rule && info->m_Rule2 != rule)) {
                    continue;
                }
                const auto button = badge->GetButton();
                if (button) {
                    button->SetHighlighted(true);
                }
                if (!found) {
                    found = true;
                    m_SelectedBadge = badge;
                    SetCategory(category);
                    SetSelectedButton(button, false);
                }
                if (firstOnly) {
                    return;
                }
            }
        }
    }
}

// Only the highlight is cleared; the selected badge and button stay as they are.
void Redoriz::RemoveAllBadgeHighlight()
{
    for (const auto& [category, buttons] : m_DBadgeBtPerCat) {
        for (const auto& button : buttons) {
            button->SetHighlighted(false);
        }
    }
}

void Redoriz::HideFlipButton()
{
    for (const auto& flip : {m_FlipBtRectoGO, m_FlipBtVersoGO}) {
        if (flip) {
            // Places the buttons directly, without an action, so they are hidden at once and the
            // timeline stays free for presses.
            flip->transform().SetLocalPosition(m_FlipBtHiddenPos);
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
