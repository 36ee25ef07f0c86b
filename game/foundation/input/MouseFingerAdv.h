#pragma once
// The master finger that the pointer interpreter follows, the pointer position, a
// short position history, the optional restriction of new touches to event
// rectangles and a one-finger slide reading.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/input/Touch.h"

#include <vector>

namespace Mirabon::Zovudedu::Input {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Input::TouchPhase;

struct TouchPosInfo {
    Vector2 m_Pos;
    TouchPhase m_TouchPhase = TouchPhase::Began;
};

class MouseFingerAdv {
public:
    static inline int m_MasterFinger = -1;
    static inline bool m_EventRectForced = false;
    static inline std::vector<Rect> m_LEventRect;
    static inline float SlideValue = 0.0f;
    static inline Vector2 SlideStart{0.0f, 0.0f};
    static inline Vector2 SlideEnd{0.0f, 0.0f};
    static inline int m_SlideID = -1;
    static inline int m_NbTouchPos = 200;
    static inline std::vector<TouchPosInfo> m_LTouchPosInfo;

    static constexpr int kMaxTouchPos = 100;

    // The pointer in device pixels; (-1, -1) when the master finger is gone.
    static Vector2 InputPos();
    static bool InputButtonDown();
    static bool InputButtonDown(const Rect& rect);
    static bool InputButtonUp();
    static bool InputButtonUp(const Rect& rect);
    static bool InputButton();
    static bool InputButton(const Rect& rect);
    static bool CheckStillTouching(int fingerId);
    // Standard-screen rects, grown by 20 units and taken to device pixels.
    static void SetLEventRect(const std::vector<Rect>& rects);
    // Where the pointer is as fractions of the screen, from the top left.
    static Vector2 GetTouchPosRatio();
    static int UpdateToucheSlide();
    // Vertical movement of the slide finger since the last frame, y down.
    static float getSlideValue();
    static void StoreTouchPos(Vector2 point, TouchPhase phase);
    static void GUIDrawDebug() {}

    static void ResetStatics();
};

} // namespace Mirabon::Zovudedu::Input
