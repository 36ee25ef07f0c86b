#pragma once
// The loading indicator's view: visible while at least one requester holds it.
// Code that waits on something slow shows it under its own identity and releases
// it under the same identity; the last release hides it.

#include "libs/views/View.h"

#include <vector>

namespace Mirabon::Views::Spinners {

class SpinnerView : public hldn::ViewSystem::View {
public:
    // A requester is any object, told apart by its address.
    using Source = const void*;

    // The plain change bypasses the requester list.
    using View::SetVisible;
    // true: holds the spinner for the source (once, however often it asks) and
    // shows it; false: releases the source and hides the spinner when no one holds it.
    void SetVisible(bool visible, Source source);
    const std::vector<Source>& Sources() const { return m_Sources; }

private:
    std::vector<Source> m_Sources;
};

} // namespace Mirabon::Views::Spinners
