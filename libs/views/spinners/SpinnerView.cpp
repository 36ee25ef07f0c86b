/*
 * Keeps a list of distinct holders and drives the base view from it: a hold shows the view, and a
 * release that leaves the list empty hides it.
 */
#include "libs/views/spinners/SpinnerView.h"

#include <algorithm>

namespace Mirabon::Views::Spinners {

void SpinnerView::SetVisible(bool visible, Source source)
{
    const auto at = std::find(m_Sources.begin(), m_Sources.end(), source);
    if (visible) {
        if (at == m_Sources.end()) {
            m_Sources.push_back(source);
        }
        // Runs for a repeated hold too, which shows the view again after a plain hide.
        View::SetVisible(true);
        return;
    }
    if (at != m_Sources.end()) {
        m_Sources.erase(at);
    }
    if (m_Sources.empty()) {
        View::SetVisible(false);
    }
}

} // namespace Mirabon::Views::Spinners
