/*
 * Turns a button into a menu whose own click opens or closes a list of child buttons, and whose
 * own update and draw carry on to those children while it is open. Adopting a child takes it off
 * the manager's list, so the menu steps, draws and hit-tests it instead. The full list is the
 * source for layout and for the page, a shorter list framed by two paging buttons. Changes to
 * either list raise a shared version number, which lets a running pass notice that a child may
 * have gone.
 */
#include "game/foundation/buttons/ButtonMenu.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "platform/gui/GUI.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Display::Buttons {

namespace {

// Its address, not its value, tells this handler apart; together with the menu's pointer it forms
// the handler key.
constexpr char kClickBtMenuOp = 0;

// Yields null for a null pointer as well as for a plain button, so callers can pass Root()
// unchecked.
ButtonMenu* AsMenu(Button* button)
{
    return dynamic_cast<ButtonMenu*>(button);
}

// A null button would match a null entry, so callers rule out null first.
bool Listed(const std::vector<ButtonMenu::ButtonPtr>& list, const Button* button)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b.get() == button; });
}

} // namespace

ButtonMenu::ButtonMenu(std::string name_, Vector2 position, Vector2 size, const std::vector<ButtonPtr>& children)
    : Button(std::move(name_), position, size)
{
    // Both handlers run on the menu's own events, which die with it.
    InputUp.Add(ClickKey(), [this] { ClickBtMenu(); });
    onUpdate.Add([this] { UpdateOnMenu(); });
    // The paging buttons first, so that a page built for the given children has them.
    Init();
    for (const ButtonPtr& child : children) {
        ButtonMenu::AddButton(child);
    }
}

BtHandlerKey ButtonMenu::ClickKey() const
{
    return {this, &kClickBtMenuOp};
}

// Visits a copy of the list, which fixes the order and keeps the children alive. The list argument
// must be the live member, since it is searched again once the version has changed. With A, B, C,
// if visiting A removes B, then B is skipped and C still gets its turn; a child added meanwhile is
// not visited. The menu itself must outlive the pass.
template <typename F>
void ButtonMenu::ForEachListed(const std::vector<ButtonPtr>& list, F&& visit)
{
    const std::vector<ButtonPtr> snapshot = list;
    const unsigned version = m_ListVersion;
    for (const ButtonPtr& child : snapshot) {
        if (!child || (m_ListVersion != version && !Listed(list, child.get()))) {
            continue;
        }
        visit(*child);
    }
}

void ButtonMenu::Init()
{
    // The paging buttons are shared and may outlive the menu, so their handlers hold a weak self
    // reference rather than a bare pointer and do nothing once it is gone.
    const std::weak_ptr<Button*> menu = SelfRef();
    const auto pager = [menu](int step) {
        return [menu, step] {
            if (const auto self = menu.lock(); self && *self) {
                static_cast<ButtonMenu*>(*self)->DecalList(step);
            }
        };
    };
    m_BtUp = std::make_shared<Button>("<< ...");
    m_BtDown = std::make_shared<Button>("... >>");
    for (const auto& [bt, step] : {std::pair{m_BtUp, -1}, std::pair{m_BtDown, 1}}) {
        bt->releaseTime = 0.15f;
        bt->inputInterval = 0.15f;
        bt->InputUp.Add(pager(step));
        bt->Input.Add(pager(step));
    }
}

void ButtonMenu::ClickBtMenu()
{
    // A child's callback may release the last outside reference to this menu; this one keeps it
    // alive until the method returns.
    const auto keep = weak_from_this().lock();
    m_IsOpen = !m_IsOpen;
    m_Index = 0;
    ForEachListed(m_LButton, [&](Button& child) {
        // Set before the callback, because a child menu reads it there: an open submenu that finds
        // itself hidden closes too, and so on down the tree.
        child.visible = m_IsOpen;
        child.OnVisibleStateChange();
        child.m_State = m_IsOpen ? State::Normal : State::Greyed;
        child.OnGreyedStateChange();
    });
    if (!m_IsOpen) {
        return;
    }
    // At most one submenu is meant to stay open beside its siblings, so opening this one closes
    // the others. Their calls return at the check above and go no further. The copy of the list
    // allows for callbacks that change it.
    if (ButtonMenu* parent = AsMenu(Root())) {
        const std::vector<ButtonPtr> siblings = parent->m_LButton;
        for (const ButtonPtr& sibling : siblings) {
            ButtonMenu* other = AsMenu(sibling.get());
            if (other && other != this && other->m_IsOpen) {
                other->ClickBtMenu();
            }
        }
    }
}

bool ButtonMenu::ContainsButton(const Button* button) const
{
    return button && Listed(m_LButton, button);
}

void ButtonMenu::AddButton(const ButtonPtr& child)
{
    if (!child || ContainsButton(child)) {
        return;
    }
    // Refuses the menu itself and its ancestors. If A holds B, adding A to B climbs from B to A
    // and stops; such a cycle would make the recursive search and layout endless.
    for (const Button* up = this; up; up = up->Root()) {
        if (up == child.get()) {
            return;
        }
    }
    m_LButton.push_back(child);
    ++m_ListVersion;
    child->SetRoot(this);
    // The menu now steps and draws the child; left on the manager's list it would get both twice.
    if (const auto manager = ButtonManager::Instance()) {
        std::erase(manager->buttons, child);
    }
    ComputeBtPos();
    // Comes after the full layout, because the page gives its children other slots, the first
    // being taken by a paging button.
    if (IsPaged()) {
        RebuildPage();
    }
}

void ButtonMenu::RemoveButton(const ButtonPtr& child)
{
    if (!ContainsButton(child)) {
        return;
    }
    child->SetRoot(nullptr);
    std::erase(m_LButton, child);
    ++m_ListVersion;
    ComputeBtPos();
}

void ButtonMenu::ComputeBtPos()
{
    LayOut(m_LButton);
}

void ButtonMenu::LayOut(const std::vector<ButtonPtr>& list)
{
    if (!m_ForcePos || (m_Orientation != ORIENTATION::HORI && m_Orientation != ORIENTATION::VERTI)) {
        return;
    }
    const bool hori = m_Orientation == ORIENTATION::HORI;
    // Index loop over the live list: a child's relayout never changes this list,
    // and the local reference keeps the child alive through it.
    for (size_t i = 0; i < list.size(); ++i) {
        const ButtonPtr child = list[i];
        if (!child) {
            continue;
        }
        // A submenu runs across its parent's direction: vertical under a horizontal menu,
        // horizontal under a vertical one.
        if (ButtonMenu* sub = AsMenu(child.get())) {
            sub->m_InterBt = m_InterBt;
            sub->ComputeBtPos();
            sub->m_Orientation = hori ? ORIENTATION::VERTI : ORIENTATION::HORI;
            sub->ComputeBtPos();
        }
        const Vector2 size = Size();
        const Vector2 inset = PixelInset();
        // Slot 0 is the menu itself, so children start at 1. For a horizontal menu 100 wide with a
        // gap of 10 and no inset, the first two children get x insets of 110 and 220.
        const float step = static_cast<float>(i + 1);
        child->SetSize(size);
        child->SetPosition(Position());
        child->SetPixelInset(hori ? Vector2{inset.x + (size.x + m_InterBt.x) * step, inset.y}
                                  : Vector2{inset.x, inset.y + (size.y + m_InterBt.y) * step});
    }
}

void ButtonMenu::RebuildPage()
{
    m_LShortButton.clear();
    m_LShortButton.push_back(m_BtUp);
    // A negative maximum counts as 0; cast directly to an unsigned type it would become huge. With
    // 5 children and a maximum of 3, the page has 3 children plus the two paging buttons.
    const size_t shown = std::min(m_LButton.size(), static_cast<size_t>(std::max(m_MaxElement, 0)));
    m_LShortButton.insert(m_LShortButton.end(), m_LButton.begin(), m_LButton.begin() + static_cast<long>(shown));
    m_LShortButton.push_back(m_BtDown);
    ++m_ListVersion;
    LayOut(m_LShortButton);
}

ButtonMenu::ButtonPtr ButtonMenu::GetButton(const std::string& childName) const
{
    for (const ButtonPtr& child : m_LButton) {
        if (child && child->name == childName) {
            return child;
        }
    }
    return nullptr;
}

// Searches depth first, so a match inside an earlier submenu wins over a later direct child.
ButtonMenu::ButtonPtr ButtonMenu::FindButtonRecursive(const std::string& childName) const
{
    for (const ButtonPtr& child : m_LButton) {
        if (!child) {
            continue;
        }
        if (child->name == childName) {
            return child;
        }
        if (const ButtonMenu* sub = AsMenu(child.get())) {
            if (ButtonPtr found = sub->FindButtonRecursive(childName)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Only the sign of step counts, one place per call. With A, B, C, D and a maximum of 3, step 1
// gives B, C, D, A and index 1; another does nothing, as 1 is not below 4 - 3. Step -1 brings A
// back to the front.
void ButtonMenu::DecalList(int step)
{
    const auto keep = weak_from_this().lock();
    std::vector<ButtonPtr> children = m_LButton;
    const long long count = static_cast<long long>(children.size());
    if (step < 0 && m_Index > 0 && !children.empty()) {
        std::rotate(children.rbegin(), children.rbegin() + 1, children.rend());
        --m_Index;
    } else if (step >= 1 && m_Index < count - m_MaxElement && !children.empty()) {
        std::rotate(children.begin(), children.begin() + 1, children.end());
        ++m_Index;
    }
    // Emptied first because AddButton ignores a child already listed; adding each again redoes the
    // layout and the page.
    m_LButton.clear();
    ++m_ListVersion;
    for (const ButtonPtr& child : children) {
        AddButton(child);
    }
}

void ButtonMenu::DestroyButtonList()
{
    const auto keep = weak_from_this().lock();
    // A child menu's DestroyBt takes itself off this list while the walk runs.
    const std::vector<ButtonPtr> children = m_LButton;
    for (const ButtonPtr& child : children) {
        if (child) {
            child->DestroyBt();
        }
    }
    // Drops the children that did not take themselves off, and the new version makes a running
    // pass skip them.
    m_LButton.clear();
    ++m_ListVersion;
}

void ButtonMenu::SetOrientation(ORIENTATION value)
{
    m_Orientation = value;
    ComputeBtPos();
}

void ButtonMenu::SetInterBt(Vector2 value)
{
    m_InterBt = value;
    ComputeBtPos();
}

void ButtonMenu::SetLayer(const std::string& value)
{
    Button::SetLayer(value);
    ForEachListed(m_LButton, [&](Button& child) { child.SetLayer(value); });
}

void ButtonMenu::DestroyBt()
{
    const auto keep = weak_from_this().lock();
    if (ButtonMenu* parent = AsMenu(Root())) {
        for (const ButtonPtr& self : parent->m_LButton) {
            if (self.get() == this) {
                const ButtonPtr me = self; // the parent's entry may be the last owner
                parent->RemoveButton(me);
                // The removal has invalidated the loop's iterators, so the walk must end here.
                break;
            }
        }
    }
    DestroyButtonList();
}

bool ButtonMenu::Pok(Vector2 point)
{
    if (Button::Pok(point)) {
        return true;
    }
    if (!m_IsOpen) {
        return false;
    }
    // The size is read afresh each round and the child is held by a strong copy, so a list that
    // changes during a test does not upset the loop.
    for (size_t i = 0; i < m_LButton.size(); ++i) {
        const ButtonPtr child = m_LButton[i];
        if (child && child->Pok(point)) {
            return true;
        }
    }
    return false;
}

void ButtonMenu::UpdateOnMenu()
{
    if (!m_IsOpen) {
        return;
    }
    const auto keep = weak_from_this().lock();
    // Both choices are members of one type, so the expression refers to the live list and makes no
    // copy, as the membership check needs.
    ForEachListed(IsPaged() ? m_LShortButton : m_LButton, [](Button& child) { child.Update(); });
}

void ButtonMenu::Draw()
{
    Button::Draw();
    DrawShownChildren();
}

void ButtonMenu::DrawShownChildren()
{
    if (!m_IsOpen) {
        return;
    }
    const auto keep = weak_from_this().lock();
    const bool paged = IsPaged();
    const std::vector<ButtonPtr>& shown = paged ? m_LShortButton : m_LButton;
    // The box spans the shown children: on a page, between the two paging buttons.
    const size_t first = paged ? 1 : 0;
    const bool boxed = paged ? shown.size() > 2 : !shown.empty();
    if (boxed && m_ForcePos && m_DrawBox) {
        const ButtonPtr a = shown[first];
        // On a page of 5 entries, first is 1 and this is index 3, the last child before the
        // closing paging button. The size check above rules out a page without children.
        const ButtonPtr b = shown[shown.size() - 1 - first];
        if (a && b) {
            m_RctBox = Utilities::GeometryUtility::Union(a->GetScreenRect(), b->GetScreenRect());
            Platform::Gui::GUI::Box(m_RctBox, "");
        }
    }
    // Drawn after the box so that the children lie on top of it.
    ForEachListed(shown, [](Button& child) { child.Draw(); });
}

void ButtonMenu::OnVisibleStateChange()
{
    // ClickBtMenu toggles, so without the open check hiding a closed menu would open it.
    if (!visible && m_IsOpen) {
        ClickBtMenu();
    }
}

void ButtonMenu::PSSChanged()
{
    // Children take their size, position and inset from the menu, so they must be laid out again
    // when these change.
    ComputeBtPos();
}

} // namespace Mirabon::Zovudedu::Display::Buttons
