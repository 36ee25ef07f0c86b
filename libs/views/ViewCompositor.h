#pragma once
// Shows and hides other views together with the view it sits on. An include
// follows the host's visibility and an exclude does the opposite; an entry in
// RespectState is changed only while the host is shown and gets back, when the
// host hides, the visibility it had before.

#include "libs/views/ViewHandler.h"

#include <memory>
#include <vector>

namespace hldn::ViewSystem {

class View;

class ViewCompositor : public ViewHandler {
public:
    struct ViewComposite {
        enum class Mode { RespectState = 0, ForceState = 1 };
        std::shared_ptr<View> view;
        Mode mode = Mode::RespectState;
        // Run-time state: whether the compositor changed the view, and its visibility before.
        bool refresh = false;
        bool remembered = false;
    };

    std::weak_ptr<ViewCompositor> source; // kept for the scene data; no behaviour reads it
    std::vector<ViewComposite> includes;
    std::vector<ViewComposite> excludes;

    void Start() override { m_Initialized = true; }
    // One step that changes the entries, then finished; nothing before the first frame.
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;

private:
    void Apply(ViewComposite& entry, bool showing, bool include) const;

    bool m_Initialized = false;
};

} // namespace hldn::ViewSystem
