#pragma once
// Stacks the children from the top down inside the padding, the spacing between
// them; each keeps its height and, while the group controls the width, spans the
// width inside the padding.

#include "platform/ui/LayoutGroup.h"

namespace Platform::Ui {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float s) { m_Spacing = s; }
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool on) { m_ChildControlWidth = on; }

    void Rebuild() override;

private:
    float m_Spacing = 0.0f;
    bool m_ChildControlWidth = true;
};

} // namespace Platform::Ui
