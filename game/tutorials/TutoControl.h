#pragma once
// The base of a running tutorial: whether the player may interrupt it (while
// not, no goal counts) and its success test.

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoControl {
public:
    virtual ~TutoControl() = default;

    // The tutorial's success test, run after a counted goal.
    virtual void TestBravo() {}

    bool m_CanBeInterrupted = true;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
