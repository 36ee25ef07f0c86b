#pragma once
// The base of the tutorial hand and objective animations: texture and text
// entries turned into keyframed texture and text actions on a private timeline,
// stepped and drawn by the tutorial that owns the animation. Positions are
// reference-screen units, durations seconds of engine time.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/FontManager.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionParallel;
class ActionShowTexture;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Core::Vector2;

class TutoShowTexture : public Actions::ActionBase {
public:
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

    enum class HandState {
        Point = 0,
        Drag = 1,
        Click = 2,
        PinchIn = 3,
        PinchOut = 4,
        TranslateStart = 5,
        TranslateMove = 6
    };

    static constexpr float FOREVER = 3000.0f;

    class ShowTexture {
    public:
        Rect m_Where;
        TexturePtr m_Tex;
        float m_DelayBeforeAction = 0.0f;
        Vector2 m_Zoom{1.0f, 1.0f};
        Vector2 m_StartPos{0.0f, 0.0f};
        Vector2 m_EndPos{0.0f, 0.0f};
        Vector2 m_CenterPos{0.0f, 0.0f};
        float m_StartAlpha = 1.0f;
        float m_EndAlpha = 1.0f;
        float m_Phase1IdleDuration = 0.0f;
        float m_Phase2MvtDuration = FOREVER;
        float m_Phase3IdleDuration = 0.0f;
        bool m_IsPingPong = false;
        float m_CircleRadius = 0.0f;
        float m_CircleAngle = 3.1415927f;
        float m_StartAngle = 0.0f;

        // The top-left corner of the texture centred in m_Where.
        Vector2 GetPosition() const;
    };

    class Text {
    public:
        std::string m_Texte;
        // x and y are the centre of the box.
        Rect m_TexteRect{0.0f, 0.0f, 600.0f, 200.0f};
        // Degrees about the box's top-left corner.
        float m_TexteAlpha = -3.0f;
        // All zero: the current drawing colour.
        Color m_TextColor{0.0f, 0.0f, 0.0f, 0.0f};
        Utilities::FontManager::Type m_SkinType = Utilities::FontManager::Type::Tuto;
        int m_SkinSize = 3;
        float m_Delay = 0.0f;
        bool m_LetterByLetter = true;
    };

    TutoShowTexture() = default;
    ~TutoShowTexture() override;

    // The hand picture of a state, for a moving hand or for a fading one.
    static std::string MovingHandPath(HandState state);
    static std::string FadingHandPath(HandState state);

    // A still entry drawn in the rectangle.
    void AddTexture(Rect where, TexturePtr texture, float delay);
    void AddTexture(Vector2 start, Vector2 end, float moveDuration, TexturePtr texture, float delay, bool pingPong);
    void AddTexture(Vector2 start, Vector2 end, float moveDuration, TexturePtr texture, float delay, float idle1,
                    float idle3);
    // At the rectangle's corner, changing opacity.
    void AddTexture(Rect where, float startAlpha, float endAlpha, float moveDuration, TexturePtr texture, float delay,
                    bool pingPong);
    void AddTexture(Rect where, float startAlpha, float endAlpha, float moveDuration, TexturePtr texture, float delay,
                    float idle1, float idle3);
    void AddTextureMoveCircle(Vector2 start, Vector2 end, Vector2 centre, float radius, float angle, float startAngle,
                              float moveDuration, TexturePtr texture, float delay, float idle1, float idle3);
    void AddText(const std::string& key, Rect rect, float rotation, Utilities::FontManager::Type skinType, int skinSize,
                 float delay, bool letterByLetter);
    void AddText(const std::string& key, Rect rect, float rotation, Utilities::FontManager::Type skinType, int skinSize,
                 Color colour, float delay, bool letterByLetter);

    // Drops every entry and ends what the private timeline runs.
    void Clear();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    virtual void PrepareAction();

    Vector2 m_TutoHandOffset{-37.0f, -35.0f};
    std::shared_ptr<Actions::ActionParallel> m_ActionParallel;
    Actions::ActionManager mActionManager;
    float m_StartTime = 0.0f;
    float m_TimeEnd = 5.0f;
    float m_WaitBeforeText = 0.7f;
    std::vector<Text> m_LText;
    std::vector<ShowTexture> m_LTexture;
    std::string m_SoundName;
    bool m_IsCircleMotion = false;
    std::shared_ptr<Actions::ActionShowTexture> m_CurrentActionShowTexture;

protected:
    static Vector2 SizeOf(const TexturePtr& texture);
    // Restarts the private timeline with a new group of the current entries.
    void StartBase() { TutoShowTexture::StartAction(); }

private:
    void PrepareActionTexture();
    void PrepareActionText();
    void PrepareActionSound();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
