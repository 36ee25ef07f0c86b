#pragma once
// The proof context of the board: the selected shape, circle, carrier line or
// pair of carrier lines, the sub-elements of it that a proof tap may take (its
// selectable elements, in state Contextible while selected) and its highlight.
// Selecting, replacing and cancelling a context empty the tapped sequence and
// stop the previous context's selection feedback.

#include "game/elements/ElementBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Actions {
class ActionContext;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Level;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionShape;
class ComboInputCircleSnake;

class ComboContextManager {
public:
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using ElementList = std::vector<ElementPtr>;

    void Init(const Levels::Level& level) { (void)level; }
    void Update() {}

    void InitNewContext(const ElementList& context);
    void CancelCurrentContext();
    // Recomputes the selectable elements from the context; element states and
    // the forced set are left alone. A context selected with a forced set keeps
    // it, less what the context no longer offers.
    void RefreshFiltre();
    ElementList FindPreselectedElt() const;
    // Every context element is exactly of the class (true for no context).
    template <class T>
    bool ContextSameType() const;
    bool ContextFitWithCombo(const ComboDefinitionShape& definition) const;
    // Exactly one circle is selected: the circle gesture's precondition.
    bool ContextFitWithCombo(const ComboInputCircleSnake& gesture) const;
    bool EltArePresentInContext(bool listIsTheSame, const ElementList& elements) const;
    // Cancels the context when one of its elements left the graph.
    void RefreshContext();

    ElementList currentContextElements;
    ElementList forcedFilteredElements;
    ElementList filteredElements;
    std::shared_ptr<Actions::ActionContext> actionContext;
    bool contextDefine = false;

private:
    static void SetDrawLength(bool value);

    // The forced set the current context was selected with.
    ElementList m_ContextForced;
};

template <class T>
bool ComboContextManager::ContextSameType() const
{
    for (const auto& e : currentContextElements) {
        if (!e || !e->template IsExactly<T>()) {
            return false;
        }
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Proofs
