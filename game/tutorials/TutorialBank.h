#pragma once
// The tutorial bank's badge records, shared with the badge book and its effects.

#include <string>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutorialBank {
public:
    // One badge; shared, owned by the bank, never copied.
    class BadgeInfo {
    public:
        // Text key of the badge's name, also the badge's identity.
        std::string m_Name;
    };
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
