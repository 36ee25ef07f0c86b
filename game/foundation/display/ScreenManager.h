#pragma once
// Detects the device's aspect ratio and chooses the standard screen: 1024 units
// wide, 768, 640 or 576 high for the known ratios, 1024·H/W otherwise.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

#include <vector>

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Rect;
using Platform::Core::Vector2;

class ScreenManager : public Platform::Engine::Component {
public:
    enum class RATIO { W4H3 = 0, W16H9 = 1, W16H10 = 2, Unknown = 3 };

    static inline ScreenManager* m_Inst = nullptr;
    static inline RATIO m_Ratio = RATIO::W4H3;
    static inline const Rect m_ScreenRct_4I3{0.0f, 0.0f, 1024.0f, 768.0f};
    static inline const Rect m_ScreenRct_16I9{0.0f, 0.0f, 1024.0f, 576.0f};
    static inline const Rect m_ScreenRct_16I10{0.0f, 0.0f, 1024.0f, 640.0f};
    static inline Rect m_ScreenReal;
    static inline Rect m_ScreenDevice;
    static inline std::vector<RATIO> m_LRatio;
    static inline std::vector<Rect> m_LScreen;

    static Rect ScreenStandard() { return GetScreenStandard(); }
    static Rect GetScreenStandard();
    static Rect ScreenDevice() { return GetScreenDevice(); }
    static Rect GetScreenDevice();
    static Rect ScreenReal() { return GetScreenReal(); }
    static Rect GetScreenReal();
    static RATIO DetectScreenRatio();
    static void DetectResolution();

    Vector2 PixelToPctgScreen(Vector2 pos) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Back to the state before any screen manager was created.
    static void ResetStatics();
};

} // namespace Mirabon::Zovudedu::Display
