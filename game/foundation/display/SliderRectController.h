#pragma once
// A deck of equal items laid side by side in a screen rect, dragged sideways by
// the pointer; released, it glides on at the measured speed, slowing by one
// screen width per second per second, and never leaves its limits. The owner
// draws the items where the layout callback puts them.

#include "game/foundation/display/SliderController.h"
#include "game/foundation/utilities/GUIRect.h"
#include "platform/core/Event.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <functional>
#include <memory>

namespace Platform::Render {
class RenderTexture;
class Texture;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Rect;
using Platform::Core::Vector2;

class SliderRectController {
public:
    // Layout: the deck origin and the slide rect (standard units).
    using Func = std::function<void(Vector2, Rect)>;
    using FuncD = std::function<void()>;

    explicit SliderRectController(const std::shared_ptr<Input::MouseController>& mouse);
    ~SliderRectController();
    SliderRectController(const SliderRectController&) = delete;
    SliderRectController& operator=(const SliderRectController&) = delete;

    bool drawBox = false;
    bool showRect = false;
    Platform::Core::Event<> drawCallback;
    Platform::Core::Event<Vector2, Rect> computePositionCallback;
    // None once the interpreter's object is gone.
    std::weak_ptr<Input::MouseController> mouse;
    SliderController sliderController;
    bool active = false;
    float slideDeckAnchor = 0.0f;
    float speed = 0.0f;
    float speedSign = 1.0f;
    bool isSliding = false;
    Vector2 slidePosition;
    float minPos = 0.0f;
    float maxPos = 0.0f;
    Utilities::GUIRect slideRect;
    int objectCount = 0;
    Vector2 objectSize;
    Vector2 spacingSize;
    Vector2 totalSize;
    std::shared_ptr<Platform::Render::RenderTexture> renderTexture;
    std::shared_ptr<Platform::Render::Texture> textureCleaner;
    Rect insideRect;
    Vector2 screenSize;

    void Init(const Utilities::GUIRect& rect, int count, Vector2 itemSize, Vector2 gapSize);
    void Init(Vector2 position, Vector2 size, int count, Vector2 itemSize, Vector2 gapSize);
    void Init(Rect standardRect, int count, Vector2 itemSize, Vector2 gapSize);

    bool CheckSlidePosLimits();
    void InitSlidePosXOffset();
    // Index 0 is the last position of the deck's range, the last index its start.
    void SetSlidePosFromIndex(int index);
    void SetSlidePos(Vector2 position) { slidePosition = position; }
    Vector2 GetSlidePos() const { return slidePosition; }
    void CheckScreenSize();

    void Update();
    void Draw();

private:
    void MakeRenderTexture();
    void ComputeInsideRect();
    void HandlePointer(Input::MouseController& mc);
    void StopGlide();
};

} // namespace Mirabon::Zovudedu::Display
