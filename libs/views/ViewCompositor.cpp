/*
 * Carries the visibility of the host view over to the listed views each time the host animates.
 * SetVisibleAnimation walks both lists in one step, and Apply picks the new visibility from the
 * entry's mode, its list and the direction.
 */
#include "libs/views/ViewCompositor.h"

#include "libs/views/MissingReference.h"
#include "libs/views/View.h"

namespace hldn::ViewSystem {

using Platform::Engine::Routine;

Routine ViewCompositor::SetVisibleAnimation(bool visible)
{
    if (m_Initialized) {
        for (size_t i = 0; i < includes.size(); ++i) {
            Apply(includes[i], visible, true);
        }
        for (size_t i = 0; i < excludes.size(); ++i) {
            Apply(excludes[i], visible, false);
        }
    }
    co_return;
}

void ViewCompositor::Apply(ViewComposite& entry, bool showing, bool include) const
{
    if (!entry.view) {
        LogMissingReference(*this, "ViewCompositor", include ? "view of an include" : "view of an exclude");
        return;
    }
    if (entry.mode == ViewComposite::Mode::ForceState) {
        entry.view->SetVisible(include ? showing : !showing);
    } else if (showing) {
        entry.refresh = true;
        // Read before SetVisible overwrites it: an include at false is shown now and returns to
        // false on the hide.
        entry.remembered = entry.view->Visible();
        entry.view->SetVisible(include);
    } else if (entry.refresh) {
        entry.refresh = false;
        entry.view->SetVisible(entry.remembered);
    }
}

} // namespace hldn::ViewSystem
