#pragma once
// A button that owns a list of child buttons laid out in a row or a column next
// to it; a click opens or closes the list, and opening a menu closes the open
// sibling menus of its parent menu. The menu steps, draws and hit-tests its
// children itself, only while open; long lists are shown a page at a time.
//
// Children are held by the menu (shared); each child's Root is a reference that
// reads none once the menu is gone. Every walk over the children runs over a
// copy of the list, so a callback that removes or destroys children mid-walk
// cannot pull an element from under it; children it removed are skipped.
//
// The constructor adds the given children through this class's AddButton: a
// subclass that overrides AddButton and needs it for those children adds them
// after construction.

#include "game/foundation/buttons/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons {

class ButtonMenu : public Button {
public:
    using ButtonPtr = std::shared_ptr<Button>;
    enum class ORIENTATION { HORI = 0, VERTI = 1 };

    ButtonMenu(std::string name, Vector2 position, Vector2 size, const std::vector<ButtonPtr>& children = {});

    std::vector<ButtonPtr> m_LButton;
    // The shown page of a list longer than m_MaxElement: m_BtUp, the first
    // m_MaxElement children, m_BtDown.
    std::vector<ButtonPtr> m_LShortButton;
    bool m_IsOpen = false;
    ORIENTATION m_Orientation = ORIENTATION::HORI;
    bool m_ForcePos = true;
    Vector2 m_InterBt{0.0f, 0.0f};
    int m_MaxElement = 500;
    ButtonPtr m_BtUp;
    ButtonPtr m_BtDown;
    int m_Index = 0;
    bool m_DrawBox = true;
    Rect m_RctBox{0.0f, 0.0f, 0.0f, 0.0f};

    void ClickBtMenu();
    bool GetIsOpen() const { return m_IsOpen; }

    // Ignores none, a child already listed, and the menu itself or a menu above
    // it (a loop would recurse without end). A child registered with the button
    // manager leaves it at once, without being destroyed.
    virtual void AddButton(const ButtonPtr& child);
    // The shown page is not rebuilt: it keeps the removed child until the next
    // AddButton or paging.
    virtual void RemoveButton(const ButtonPtr& child);
    virtual void ComputeBtPos();

    bool ContainsButton(const Button* button) const;
    bool ContainsButton(const ButtonPtr& button) const { return ContainsButton(button.get()); }
    ButtonPtr GetButton(const std::string& childName) const;
    ButtonPtr FindButton(const std::string& childName) const { return GetButton(childName); }
    // Depth first, in list order, through children that are menus.
    ButtonPtr FindButtonRecursive(const std::string& childName) const;
    void DecalList(int step);
    void DestroyButtonList();

    ORIENTATION Orientation() const { return m_Orientation; }
    void SetOrientation(ORIENTATION value);
    Vector2 InterBt() const { return m_InterBt; }
    void SetInterBt(Vector2 value);

    void SetLayer(const std::string& value) override;
    void DestroyBt() override;
    bool Pok(Vector2 point) override;
    void Draw() override;
    void OnVisibleStateChange() override;
    void PSSChanged() override;

protected:
    // The menu's own click handler on InputUp.
    BtHandlerKey ClickKey() const;
    bool IsPaged() const { return static_cast<long long>(m_LButton.size()) > m_MaxElement; }
    void Init();
    void UpdateOnMenu();
    // The shown children and their box, when open.
    void DrawShownChildren();
    void LayOut(const std::vector<ButtonPtr>& list);
    void RebuildPage();

private:
    template <typename F>
    void ForEachListed(const std::vector<ButtonPtr>& list, F&& visit);

    // Bumped by every change of either list, so walks re-check membership only then.
    unsigned m_ListVersion = 0;
};

} // namespace Mirabon::Zovudedu::Display::Buttons
