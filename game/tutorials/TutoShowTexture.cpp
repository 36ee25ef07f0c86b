/*
 * Collects texture and text entries, then plays them together as one parallel group on a private
 * action manager. The Add methods only store entries; StartAction calls PrepareAction to build the
 * group from them, so an entry added later is not seen until the next start. After that the owner
 * calls Update_LL to advance the group and OnGUI to draw it, until Update_LL returns false. Clear
 * empties both the entry lists and the manager.
 */
#include "game/tutorials/TutoShowTexture.h"

#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowText.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/actions/ActionWait.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Platform::Core::Time;

namespace {
bool SamePoint(Vector2 a, Vector2 b)
{
    // Compares squared lengths, so points less than 0.00001 units apart count as equal and
    // rounding noise does not turn a resting hand into a moving one.
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}
} // namespace

TutoShowTexture::~TutoShowTexture() = default;

Vector2 TutoShowTexture::ShowTexture::GetPosition() const
{
    const Vector2 size = SizeOf(m_Tex);
    // Half the size difference is taken off each side: a texture 100 wide in a box 60 wide at x
    // 200 starts at 200 - 20 = 180 and sticks out equally left and right.
    return {m_Where.x - (size.x - m_Where.width) / 2.0f, m_Where.y - (size.y - m_Where.height) / 2.0f};
}

Vector2 TutoShowTexture::SizeOf(const TexturePtr& texture)
{
    // A null texture measures zero by zero, so an entry without a picture can still be built.
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

std::string TutoShowTexture::MovingHandPath(HandState state)
{
    switch (state) {
    case HandState::Point:
        return "Std/Tex/Tuto/HandPoint";
    case HandState::Drag:
        return "Std/Tex/Tuto/HandDrag";
    case HandState::Click:
        return "Std/Tex/Tuto/HandClick";
    case HandState::PinchIn:
        return "Std/Tex/Tuto/PinchIn";
    case HandState::PinchOut:
        return "Std/Tex/Tuto/PinchOut";
    case HandState::TranslateStart:
        return "Std/Tex/Tuto/Translate";
    case HandState::TranslateMove:
        return "Std/Tex/Tuto/Translate2";
    }
    // Reached only by a value outside the enumerators; the pointing hand is the fallback.
    return "Std/Tex/Tuto/HandPoint";
}

std::string TutoShowTexture::FadingHandPath(HandState state)
{
    // A fading hand never shows the dragging hand: it rests before or after the drag.
    return state == HandState::Drag ? MovingHandPath(HandState::Point) : MovingHandPath(state);
}

void TutoShowTexture::AddTexture(Rect where, TexturePtr texture, float delay)
{
    ShowTexture entry;
    entry.m_Where = where;
    // Equal start and end, with both opacities left at 1, make PrepareActionTexture treat this as
    // a still entry. The movement duration also keeps its default, FOREVER.
    entry.m_StartPos = entry.m_EndPos = {where.x, where.y};
    entry.m_Tex = std::move(texture);
    entry.m_DelayBeforeAction = delay;
    m_LTexture.push_back(std::move(entry));
}

void TutoShowTexture::AddTexture(Vector2 start, Vector2 end, float moveDuration, TexturePtr texture, float delay,
                                 bool pingPong)
{
    AddTexture(start, end, moveDuration, std::move(texture), delay, 0.0f, 0.0f);
    m_LTexture.back().m_IsPingPong = pingPong;
}

void TutoShowTexture::AddTexture(Vector2 start, Vector2 end, float moveDuration, TexturePtr texture, float delay,
                                 float idle1, float idle3)
{
    ShowTexture entry;
    // The size has to be read before the texture is moved into the entry, which leaves the
    // parameter null.
    const Vector2 size = SizeOf(texture);
    entry.m_Where = Rect(start.x, start.y, size.x, size.y);
    entry.m_StartPos = start;
    entry.m_EndPos = end;
    entry.m_Tex = std::move(texture);
    entry.m_DelayBeforeAction = delay;
    entry.m_Phase1IdleDuration = idle1;
    entry.m_Phase2MvtDuration = moveDuration;
    entry.m_Phase3IdleDuration = idle3;
    m_LTexture.push_back(std::move(entry));
}

void TutoShowTexture::AddTexture(Rect where, float startAlpha, float endAlpha, float moveDuration, TexturePtr texture,
                                 float delay, bool pingPong)
{
    AddTexture(where, startAlpha, endAlpha, moveDuration, std::move(texture), delay, 0.0f, 0.0f);
    m_LTexture.back().m_IsPingPong = pingPong;
}

void TutoShowTexture::AddTexture(Rect where, float startAlpha, float endAlpha, float moveDuration, TexturePtr texture,
                                 float delay, float idle1, float idle3)
{
    AddTexture(Vector2{where.x, where.y}, Vector2{where.x, where.y}, moveDuration, std::move(texture), delay, idle1,
               idle3);
    ShowTexture& entry = m_LTexture.back();
    // The call above sized the rectangle from the texture; the caller's rectangle replaces it
    // here, while the position stays at its corner. Equal opacities would make this a still entry,
    // whose idle times are not used.
    entry.m_Where = where;
    entry.m_StartAlpha = startAlpha;
    entry.m_EndAlpha = endAlpha;
}

void TutoShowTexture::AddTextureMoveCircle(Vector2 start, Vector2 end, Vector2 centre, float radius, float angle,
                                           float startAngle, float moveDuration, TexturePtr texture, float delay,
                                           float idle1, float idle3)
{
    AddTexture(start, end, moveDuration, std::move(texture), delay, idle1, idle3);
    ShowTexture& entry = m_LTexture.back();
    entry.m_CenterPos = centre;
    entry.m_CircleRadius = radius;
    entry.m_CircleAngle = angle;
    entry.m_StartAngle = startAngle;
    // The flag belongs to the whole animation, not to the entry: one non-zero radius sends all the
    // entries through the circle branch of PrepareActionTexture.
    if (radius != 0.0f) {
        m_IsCircleMotion = true;
    }
}

void TutoShowTexture::AddText(const std::string& key, Rect rect, float rotation, Utilities::FontManager::Type skinType,
                              int skinSize, float delay, bool letterByLetter)
{
    AddText(key, rect, rotation, skinType, skinSize, Color{0.0f, 0.0f, 0.0f, 0.0f}, delay, letterByLetter);
}

void TutoShowTexture::AddText(const std::string& key, Rect rect, float rotation, Utilities::FontManager::Type skinType,
                              int skinSize, Color colour, float delay, bool letterByLetter)
{
    Text text;
    text.m_Texte = key;
    text.m_TexteRect = rect;
    // Despite its name this field holds the rotation in degrees, not an opacity; the opacity is
    // part of the colour.
    text.m_TexteAlpha = rotation;
    text.m_TextColor = colour;
    text.m_SkinType = skinType;
    text.m_SkinSize = skinSize;
    text.m_Delay = delay;
    text.m_LetterByLetter = letterByLetter;
    m_LText.push_back(std::move(text));
}

void TutoShowTexture::Clear()
{
    m_LText.clear();
    for (auto& entry : m_LTexture) {
        entry.m_Tex = nullptr;
    }
    m_LTexture.clear();
    mActionManager.Clear();
}

void TutoShowTexture::StartAction()
{
    ActionBase::StartAction();
    m_StartTime = Time::time();
    // PrepareAction is virtual, so a derived animation can supply its own preparation. It must
    // leave a group in m_ActionParallel, because that is what goes to the manager below.
    PrepareAction();
    mActionManager.Start();
    mActionManager.Add(m_ActionParallel);
}

void TutoShowTexture::PrepareAction()
{
    // The three helpers append to this group without testing it, so it has to exist before they
    // run. A new one for each start keeps actions of an earlier run out.
    m_ActionParallel = std::make_shared<Actions::ActionParallel>();
    PrepareActionTexture();
    PrepareActionText();
    PrepareActionSound();
}

void TutoShowTexture::PrepareActionTexture()
{
    for (const ShowTexture& entry : m_LTexture) {
        auto serie = std::make_shared<Actions::ActionSerie>();
        // m_WaitBeforeText is added only to a positive delay. With its default of 0.7, a delay of
        // 0.3 waits 1.0 second, while a delay of 0 starts at once.
        if (entry.m_DelayBeforeAction > 0.0f) {
            serie->AddAction(std::make_shared<Actions::ActionWait>(entry.m_DelayBeforeAction + m_WaitBeforeText));
        }
        const float move = entry.m_Phase2MvtDuration;
        const Vector2 zoom{1.0f, 1.0f};
        std::shared_ptr<Actions::ActionShowTexture> action;
        bool still = false;
        // Tested before the positions, because a full turn starts and ends at the same point and
        // would otherwise be taken for a still or fading entry.
        if (m_IsCircleMotion) {
            action = std::make_shared<Actions::ActionShowTexture>(
                entry.m_StartPos, entry.m_EndPos, entry.m_CenterPos, entry.m_CircleRadius, entry.m_CircleAngle,
                entry.m_StartAngle, zoom, entry.m_Tex, move, entry.m_IsPingPong);
        } else if (SamePoint(entry.m_StartPos, entry.m_EndPos)) {
            // With no movement, differing opacities mean a fade in place; equal ones mean a plain
            // picture drawn in its rectangle, which needs no key points.
            if (entry.m_StartAlpha != entry.m_EndAlpha) {
                action = std::make_shared<Actions::ActionShowTexture>(entry.m_StartPos, zoom, entry.m_StartAlpha,
                                                                      entry.m_EndAlpha, entry.m_Tex, move,
                                                                      entry.m_IsPingPong);
            } else {
                action = std::make_shared<Actions::ActionShowTexture>(entry.m_Where, entry.m_Tex, move, Color::white());
                still = true;
            }
        } else {
            action = std::make_shared<Actions::ActionShowTexture>(entry.m_StartPos, entry.m_EndPos, zoom, entry.m_Tex,
                                                                  move, entry.m_IsPingPong);
        }
        if (!still) {
            // Hold, move, hold: key points at the phase ends, opacity across the first and last segments.
            auto& keys = action->m_LPosTarget;
            // Key points already in the action are dropped, so the timeline below is the only one
            // it follows.
            keys.clear();
            // Running end time of the phases. Idle 0.5, move 1.0 and idle 0.25 give keys at 0,
            // 0.5, 1.5 and 1.75, and a total of 1.75. A phase of zero length adds no key, so two
            // keys never share a time.
            float t = 0.0f;
            keys.emplace_back(entry.m_StartPos, action->m_Zoom, t, 1.0f, 0.0f, false);
            if (entry.m_Phase1IdleDuration > 0.0f) {
                t += entry.m_Phase1IdleDuration;
                keys.emplace_back(entry.m_StartPos, action->m_Zoom, t, 1.0f, 0.0f, false);
            }
            if (move > 0.0f) {
                t += move;
                keys.emplace_back(entry.m_EndPos, action->m_Zoom, t, 1.0f, 0.0f, false);
            }
            if (entry.m_Phase3IdleDuration > 0.0f) {
                t += entry.m_Phase3IdleDuration;
                keys.emplace_back(entry.m_EndPos, action->m_Zoom, t, 1.0f, 0.0f, false);
            }
            // The total has to match the last key. If all three phases are zero, only the key at
            // time 0 exists and the duration is 0.
            action->m_TotalDuration = t;
            action->SetAlphaValues(entry.m_StartAlpha, entry.m_EndAlpha);
            // Drawn before its first step too: as at time 0.
            action->m_Alpha = entry.m_StartAlpha;
        }
        serie->AddAction(action);
        m_ActionParallel->AddAction(serie);
        // Ends up as the action of the last entry, so with several textures that is the one whose
        // position outside code such as TutoSteps::FingerPos follows.
        m_CurrentActionShowTexture = action;
    }
}

void TutoShowTexture::PrepareActionText()
{
    for (const Text& text : m_LText) {
        auto serie = std::make_shared<Actions::ActionSerie>();
        // Same delay rule as for textures, so a text and a texture with equal delays appear
        // together.
        if (text.m_Delay > 0.0f) {
            serie->AddAction(std::make_shared<Actions::ActionWait>(text.m_Delay + m_WaitBeforeText));
        }
        // FOREVER is 3000 seconds, far beyond the default m_TimeEnd of 5, so normally the time
        // limit in Update_LL or a call to Clear takes the text away.
        auto action =
            std::make_shared<Actions::ActionShowText>(text.m_TexteRect, text.m_SkinSize, text.m_Texte, FOREVER,
                                                      text.m_TextColor, text.m_LetterByLetter, "Slappy");
        action->m_TexteAlpha = text.m_TexteAlpha;
        serie->AddAction(action);
        m_ActionParallel->AddAction(serie);
    }
}

void TutoShowTexture::PrepareActionSound()
{
    if (!m_SoundName.empty()) {
        m_ActionParallel->AddAction(Actions::ActionPlaySound::CreatePlaySoundDefault(m_SoundName));
    }
}

bool TutoShowTexture::Update_LL()
{
    // No group means the animation was not started or has already run out, so the answer is
    // "finished".
    if (!m_ActionParallel) {
        return false;
    }
    mActionManager.Update();
    if (mActionManager.GetNbAction() > 0) {
        // The limit counts from StartAction and includes the delays: started at 10 with m_TimeEnd
        // 5, the animation is cut at the first update after 15. An animation that needs longer
        // must raise m_TimeEnd.
        if (Time::time() - m_StartTime > m_TimeEnd) {
            mActionManager.Clear();
            return false;
        }
        return true;
    }
    // The actions ended by themselves; releasing the group makes later updates return at the first
    // test.
    m_ActionParallel = nullptr;
    return false;
}

bool TutoShowTexture::OnGUI()
{
    mActionManager.OnGUI();
    return true;
}

void TutoShowTexture::EndAction()
{
    // The entries go too, so they must be added again before a restart can show them.
    // m_CurrentActionShowTexture is not reset, which leaves the last position readable.
    Clear();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
