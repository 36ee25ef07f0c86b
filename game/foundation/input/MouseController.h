#pragma once
// The pointer interpreter: turns the mouse, the fingers and a few keys into one
// current pointer event per frame, which consumers poll, and owns the board's zoom
// and pan. Positions are device pixels, origin top left, y down; board positions
// go through the board zoom.

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Input {

using Platform::Core::Vector2;

class MouseMultiTouch;

class MouseController : public Platform::Engine::Component {
public:
    // Consumers compare these numbers: keep the order.
    enum class Type { ClicDown, ClicUp, LongHold, LongClic, DragStart, DragMove, DragEnd, SpecialMove };
    enum class State { Waiting, AfterClic, AfterFirstUp, Draging, DuringLongClic, SpecialMove };
    enum class SwipeType { None, Horizontal, Vertical, Diagonal };
    enum class SwipeDirection { None, Up, Down, Right, Left, UpLeft, UpRight, DownLeft, DownRight };

    static std::string_view TypeName(Type t);
    static std::string_view StateName(State s);

    // The pointer event record; tutorials build their own to simulate input.
    struct Evt {
        State m_State = State::Waiting;
        Type m_Type = Type::ClicDown;
        Vector2 m_MousePos;
        Vector2 m_MouseStartPos;
        Vector2 m_RealPos;
        Vector2 m_StartRealPos;
        float m_Time = 0.0f;
        float m_RecordTime = 0.0f;
        float m_DragStartTime = 0.0f;
        float m_DragEndTime = 0.0f;
        int m_FingerID = 0;
        bool m_IsCancelled = false;

        Evt Clone() const { return *this; }
        // Only a finished drag has a duration; -1 otherwise.
        float GetDragTime() const;
        std::string ToString() const;
    };

    using SwipeFunc = std::function<void()>;

    MouseController();
    ~MouseController() override;

    std::shared_ptr<MouseMultiTouch> mouseMultiTouch;
    Platform::Core::Event<> m_OnSwipe;
    // Set by the scene; the interpreter does not draw them.
    std::shared_ptr<Platform::Render::Texture> m_TouchPosTex;

    static MouseController* Instance() { return s_Instance; }
    static inline bool m_ConserveGUIRatio = true;
    // Where the zoom's broken assumptions are reported, once per key: the debug
    // tools, hooked in by the composition root when the game starts. Unhooked,
    // they go unreported.
    static inline std::function<void(const std::string& key, const std::string& message)> m_ReportOnce;

    Evt m_CurrentEvt;
    std::optional<Evt> m_LastEvent;
    bool m_DoEmit = false;

    float m_DelayBefore2Clic = 0.3f;
    float m_ThresholdDistDoubleClic = 30.0f;
    float m_DelayBeforeLongHold = 0.2f;
    float m_ThresholdMovement = 10.0f;

    static inline float m_SwipeMaxDuration = 0.2f;
    static inline float m_SwipeMaxDuration_Soft = 1.0f;
    static inline SwipeType m_SwipeType = SwipeType::None;
    static inline SwipeDirection m_SwipeDirection = SwipeDirection::None;
    static inline float SwipeDist = 150.0f;
    std::shared_ptr<Platform::Render::Texture> m_DbRectTxt;

    float m_ZoomMax = 5.0f;
    float m_ZoomMin = 0.2f;
    float m_ZoomStart = 0.0f;
    static inline float m_ZoomFactorInitial = 0.0f;
    static inline Vector2 m_ZoomPosInitial{0.0f, 0.0f};
    static inline bool m_ZoomControl = false;
    static inline bool m_MoveControl = false;
    static inline bool m_ZoomPosChanged = false;
    static inline bool m_ZoomFactorChanged = false;
    float m_WheelSensitivity = 0.2f;

    std::vector<Vector2> m_LAcc;
    Vector2 m_Acceleration;
    float m_AccAverage = 0.0f;
    int m_AccFrameCount = 0;
    bool m_IsDragPause = false;
    int m_DragPauseFrameCount = 0;

    static inline int m_SpecialMoveMouseInput = 2;
    static inline int m_SpecialMoveNbrTouch = 2;

    Vector2 m_ScreenLastPosClicDown;
    float m_LastCliclDownTimer = 0.0f;
    bool m_IsADoubleClic = false;
    float m_DragDist = 0.0f;
    bool m_CancelCurrentDrag = false;

    // --- polled queries ---
    bool IsADoubleClic() const { return m_IsADoubleClic; }
    bool IsDragPause() const { return m_IsDragPause; }
    float GetAccAverage() const { return m_AccAverage; }
    // Ends a running drag with DragEnd in the next frame; anything else is left alone.
    void CancelDrag();

    Platform::Core::EventToken AddSwipeFunc(SwipeFunc f) { return m_OnSwipe.Add(std::move(f)); }
    void ClearSwipeFunc() { m_OnSwipe.Clear(); }

    static bool ZoomFactorHasChanged() { return m_ZoomFactorChanged; }
    static bool ZoomPosHasChanged() { return m_ZoomPosChanged; }

    float GetRealMagnitude() const;
    float GetScreenMagnitude() const;
    float GetStandardMagnitude() const;
    float GetRealXMagnitude() const;
    float GetScreenXMagnitude() const;
    float GetStandardXMagnitude() const;
    float GetRealYMagnitude() const;
    float GetScreenYMagnitude() const;
    float GetStandardYMagnitude() const;

    // Classifies the gesture into m_SwipeType and m_SwipeDirection; true when it is
    // short and quick enough to be a swipe.
    static bool HasSwipeTiming(const Evt& e);

    // Debug overlay of the GUI pass: the current event, the drag, the zoom centre
    // and the tracked fingers.
    void Draw() const;

    void RegisterTouch(const Evt&, const Evt&) {}
    void ZoomEnd() {}

    // Engine callbacks.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Back to the state before any interpreter existed (class-wide fields included).
    static void ResetStatics();

private:
    void RefreshPointer();
    Vector2 PointerPos() const;
    bool HasMovedEnough() const;
    bool IsADoubleClic_LL(const Evt& e) const;
    static bool IsMoveControlKeyPressed();
    bool SpecialMoveHolds() const;
    void SetSpecialMovePos();
    bool WaitSpecialMove();
    void ZoomStart();

    void HandleWaiting();
    void HandleAfterClic();
    void HandleDraging();
    void HandleSpecialMove();

    void UpdateZoom();
    void Translate();
    float Zoom();
    float PinchZoom(bool& ok) const;
    void LimitZoomPos(float factor) const;
    void LimitZoomPos() const;

    static inline MouseController* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Input
