#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>().get(); }

} // namespace Platform::Ui
