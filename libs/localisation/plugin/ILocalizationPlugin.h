#pragma once
// An asset-kind plug-in of the localisation library: it puts into a container what
// its kind needs (its type manager; for texts also the text parser).

namespace Platform::Di {
class DiContainer;
}

namespace HLDN::Zezireduzoziz::Plugin {

class ILocalizationPlugin {
public:
    virtual ~ILocalizationPlugin() = default;
    virtual void Install(Platform::Di::DiContainer& container) = 0;
};

} // namespace HLDN::Zezireduzoziz::Plugin
