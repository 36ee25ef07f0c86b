#pragma once
// The tutorial book of a board, drawn over it. So far no tutorial opens the book,
// so there is nothing to draw.

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoBookManager {
public:
    void Draw() {}
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
