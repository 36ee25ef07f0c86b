#pragma once
// A goal bubble: a speech bubble beside the level's character with one icon of
// its goal kind per item still to make. Play-screen bubbles first show large in
// the middle of the screen (Intro), then glide to a half circle above the
// character (InGame); each counted item takes an icon away and the last one pops
// the bubble, after which the others close up. The badge book keeps its own
// bubbles around its own character. Positions are reference-screen units.

#include "game/foundation/actions/ActionBase.h"
#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionBulleGoal : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionBulleGoal"; }

    using ComboType = Core::Proofs::ComboGoalManager::ComboType;
    using Rect = Platform::Core::Rect;
    using Vector2 = Platform::Core::Vector2;
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;
    using ComboGoal = Core::Proofs::ComboGoalManager::ComboGoal;

    enum class BubbleState { InGame = 0, Intro = 1 };

    // A play-screen bubble; its character centre follows the player's handedness.
    ActionBulleGoal(ComboType type, int count, BubbleState state);
    // A badge-book bubble around the given character centre.
    ActionBulleGoal(ComboType type, int count, Vector2 centre, BubbleState state);
    ~ActionBulleGoal() override;

    // The lists hold the bubbles that are alive; a bubble leaves them when it ends.
    static inline std::vector<ActionBulleGoal*> m_LGoalBubble;
    static inline std::vector<ActionBulleGoal*> m_LGoalBubbleRedoriz;
    static inline int m_NbrBubble = 0;

    static std::shared_ptr<ActionBulleGoal> GetActGoalFromType(ComboType type);
    static std::shared_ptr<ActionBulleGoal> GetActRedorizGoalFromType(ComboType type);
    // The bubble that shows the goal; a bubble made for a kind alone stands for
    // every goal of its kind.
    static std::shared_ptr<ActionBulleGoal> GetActGoal(const ComboGoal& goal);
    static std::shared_ptr<ActionBulleGoal> GetActRedorizGoal(const ComboGoal& goal);
    // Items icons less on the play bubble and the badge-book bubble of the goal, so
    // that two goals of one kind (other groups or counts) each count down their own.
    static void DecreaseGoal(const ComboGoal& goal, int items = 1);
    // One icon less on the play bubble and the badge-book bubble of the kind. A run
    // goal (equal lengths, equal angles) is met at once and takes all its items:
    // the bubble of the kind that holds exactly that many goes first.
    static void DecreaseGoalType(ComboType type, int items = 1);
    // Every bubble placed after the index moves one place down.
    static void RefreshIndex(int index);
    // Every bubble glides to its place in the current layout.
    static void RefreshBubbles();
    static void ResetStatics();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    // Items icons less (refresh false), or the icons laid out again for the count.
    void ComputeActionDecrease(bool refresh, int items = 1);
    void ChangeState(BubbleState state);
    // The bubble's centre in board units, where the goal bolt aims.
    Vector2 GetRealBubbleCenter() const;
    // The pop: the bubble shrinks away and the others close up.
    void StopBubble();
    // Starts the glide to the bubble's place for its index and the current count.
    void RecomputePosRct();

    // Layout rules, in reference-screen units of a standard screen of w × h.
    static float BubbleScale(int nbrBubble);
    static float LayoutScale(BubbleState state, int nbrBubble);
    // Zero when the intro table has no such place.
    static Vector2 IntroCenter(int index, int nbrBubble, float w, float h);
    // Where the bubbles gather beside the guide on a standard screen of w × h.
    static Vector2 GatherPoint(bool rightHanded, bool wide, float w, float h);
    // In play: bubble `index` of `nbrBubble` on the half circle round the
    // gathering point, for a bubble texture that wide.
    static Vector2 PlayCenter(Vector2 gather, int index, int nbrBubble, float textureWidth, bool rightHanded);

    // Fields, in declaration order.
    float m_Angle = 0.0f;
    float m_AnglePic = 0.0f;
    TexturePtr m_BubbleTex;
    ComboType comboType = ComboType::Tri;
    Vector2 m_CenterPerso{0.0f, 0.0f};
    int m_Count = 0;
    bool m_DoAction = true;
    bool m_DrawBubblePic = true;
    float m_GlobalScale = 1.0f;
    float m_GoalDst = 1.0f;
    float m_GoalScale = 1.0f;
    float m_GoalStep = 0.0f;
    int m_Index = 0;
    bool m_IsDroitier = true;
    Vector2 m_NextPos{0.0f, 0.0f};
    float m_NextScale = 1.0f;
    TexturePtr m_PicBubbleTex;
    Vector2 m_PosPrec{0.0f, 0.0f};
    Rect m_RctBubble;
    Rect m_RctPicBubble;
    float m_Scale = 1.0f;
    float m_ScalePrec = 1.0f;
    float m_StartTime = 0.0f;
    BubbleState m_State = BubbleState::Intro;
    Vector2 m_TexPosCenter{0.0f, 0.0f};
    Vector2 m_TexSize{0.0f, 0.0f};
    TexturePtr m_TexType;
    float m_TimeStamp = 0.0f;
    // The goal shown; none for a bubble made for a kind alone.
    std::weak_ptr<const ComboGoal> m_Goal;

private:
    void ComputeCenterPerso();
    Vector2 PlaceOf(int index) const;
    void ComputeGoalLayout(int count);
    void Breathe();
    void PointerStep();
    std::shared_ptr<ActionBulleGoal> Self();
};

} // namespace Mirabon::Zovudedu::Actions
