/*
 * Gives line and circle skins their coins, ribbon rebuild answers, atlas figures and branch
 * materials. Draw generates the coins of a target once, and each coin then steps its own spin and
 * draws itself in its own Draw. Width changes only raise flags, which UpdateNeedRecomputeLPnt
 * hands over once and clears. Coin positions and sizes are in board units, with the zoom factor
 * applied when a coin is drawn or a width is followed.
 */
#include "game/elements/skins/SkinLineBase.h"

#include "game/elements/kinds/ElementLineBase.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Skins {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using Utilities::GUIUtility;

// --- Coin ---

SkinLineBase::Coin::Coin(Vector2 p, bool forceAnimation)
    : m_Rct(Rect(p.x - 16.0f, p.y - 16.0f, 32.0f, 32.0f)), m_ForceAnim(forceAnimation)
{
    // One sheet serves all coins. While it is missing, each new coin tries the load again.
    if (!m_TexSheet) {
        m_TexSheet = Platform::Render::Texture::Load(SheetPath);
    }
    m_StartTime = Platform::Core::Time::time();
    m_Index = 0;
    SetIndex(m_Index);
}

// Reads m_Index, so callers set that first. Frame 5 on a 2760 texel sheet starts at 115 * 5 /
// 2760, or 5/24.
void SkinLineBase::Coin::SetIndex(int)
{
    // Without the sheet the crop is taken on a sheet of the expected size.
    const float sheetWidth = m_TexSheet && m_TexSheet->width() > 0 ? static_cast<float>(m_TexSheet->width())
                                                                   : m_Size.x * static_cast<float>(m_NbrFrame);
    m_RctCrop =
        Rect(m_Size.x * static_cast<float>(m_Index) / sheetWidth, 0.0f, 1.0f / static_cast<float>(m_NbrFrame), 1.0f);
}

void SkinLineBase::Coin::Update()
{
    const float elapsed = Platform::Core::Time::time() - m_StartTime;
    const int frame = static_cast<int>(std::floor(elapsed / m_Duration));
    // The second modulo keeps the index within 0 to 23 when the clock is behind the start time:
    // frame -1 becomes 23.
    m_Index = ((frame % m_NbrFrame) + m_NbrFrame) % m_NbrFrame;
    SetIndex(m_Index);
    if (m_Index == m_NbrFrame - 1) {
        m_Animate = false;
        m_Index = 0;
        SetIndex(m_Index);
    }
}

// Moves the centre and keeps the current size, whatever the zoom has made it.
void SkinLineBase::Coin::SetPos(Vector2 p)
{
    const Rect r = m_Rct.OriginRect();
    m_Rct.SetOriginRect(Rect(p.x - r.width / 2.0f, p.y - r.height / 2.0f, r.width, r.height));
}

void SkinLineBase::Coin::SetScreenPos(Vector2 pixelPoint)
{
    SetPos(GUIUtility::AdaptScreenToIpad(pixelPoint, false));
}

void SkinLineBase::Coin::Draw()
{
    if (m_Animate || m_ForceAnim) {
        Update();
    }
    if (!m_Animate && Platform::Core::Random::Range(0, 1000) == 999) {
        m_Animate = true;
        m_Index = 0;
        m_StartTime = Platform::Core::Time::time();
    }
    // At zoom 2 the side is 16 board units, at zoom 0.5 it is 64. The centre is read before the
    // rectangle is replaced, since GetPos derives it from that rectangle.
    const float side = 32.0f / GUIUtility::zoomFactor;
    const Vector2 c = GetPos();
    m_Rct.SetOriginRect(Rect(c.x - side / 2.0f, c.y - side / 2.0f, side, side));
    if (m_TexSheet) {
        Platform::Gui::GUI::DrawTextureWithTexCoords(m_Rct.ScreenRect(), m_TexSheet, m_RctCrop);
    }
}

// --- SkinLineBase ---

std::shared_ptr<SkinEltBase> SkinLineBase::Clone() const
{
    return CloneLine<SkinLineBase>();
}

void SkinLineBase::CopyLine(const SkinLineBase& other)
{
    color = other.color;
    element = other.element;
    m_Material = other.m_Material;
    // Assigned directly rather than through SetWidth, so copying raises no rebuild flag.
    m_Width = other.m_Width;
    m_PatchLength = other.m_PatchLength;
    m_PercentVisible = other.m_PercentVisible;
    m_InvertThreshold = other.m_InvertThreshold;
}

bool SkinLineBase::UpdateNeedRecomputeLPnt()
{
    // Both flags fall together, so a width change and a forced rebuild cost one rebuild.
    // m_ShapeHasChanged is not consulted here.
    if (m_WidthHasChanged || m_ForceRecomputeMesh) {
        m_WidthHasChanged = false;
        m_ForceRecomputeMesh = false;
        return true;
    }
    return false;
}

int SkinLineBase::GetNbAtlasLine() const
{
    switch (m_State) {
    case State::Starter:
    case State::TargetComplete:
    case State::Constructed:
        return 56;
    case State::Target:
    case State::Contextible:
        return 48;
    // Target2 has no label and ends here.
    default:
        return 1;
    }
}

float SkinLineBase::GetAtlasSpeed() const
{
    switch (m_State) {
    case State::Starter:
    case State::TargetComplete:
    case State::Constructed:
        return 30.0f;
    case State::Target:
    case State::Contextible:
        return 25.0f;
    default:
        return 1.0f;
    }
}

void SkinLineBase::LoadBranchMaterials(std::shared_ptr<Material>& morte, std::shared_ptr<Material>& vivante,
                                       std::shared_ptr<Material>& vivanteFeuilles, std::shared_ptr<Material>& snake)
{
    using Platform::Render::Material;
    // Only the first material is tested, so the four are looked up together, and again at the next
    // call if it was not found.
    if (!morte) {
        morte = Material::Find("Skin/Vorrel/EltLine/MatBrancheMorte");
        vivanteFeuilles = Material::Find("Skin/Vorrel/EltLine/MatBrancheVivanteFeuilles");
        vivante = vivanteFeuilles;
        snake = Material::Find("Skin/Vorrel/EltLine/MatSnake");
    }
    if (!morte || !vivante || !vivanteFeuilles || !snake) {
        Platform::Core::Log("Erreur de lecture des Material MatVorrel");
    }
    // Set at every call, because the materials are shared by the class while the patch length
    // belongs to each skin.
    m_PatchLength = QuarterTextureWidth(morte);
}

void SkinLineBase::FollowZoom(float widthBase)
{
    // Zoom below 1 counts as 1: a base of 10 gives 5 at zoom 2 but stays 10 at zoom 0.5.
    const float w = widthBase / std::max(GUIUtility::zoomFactor, 1.0f);
    if (w != m_Width) {
        m_Width = w;
        m_WidthHasChanged = true;
    }
}

void SkinLineBase::Draw()
{
    // A list that is present but empty, from a short line or after all coins are collected, also
    // stops generation.
    if (element != nullptr && element->IsTarget() && !m_LCoin) {
        GenerateLcoin();
    }
}

void SkinLineBase::GenerateLcoin()
{
    Platform::Core::Log("GenerateLcoin");
    if (!m_LCoin) {
        m_LCoin.emplace();
    }
    m_LCoin->clear();
    if (const auto* line = dynamic_cast<const Core::Elements::ElementLineBase*>(element)) {
        const Vector2 delta = line->m_P2 - line->m_P1;
        const float d = delta.magnitude();
        // Avoids dividing by a length near zero.
        const Vector2 u = d <= 0.00001f ? Vector2::zero() : delta / d;
        // Counted at a pitch of 50, laid out at a pitch of 64 about the middle.
        const int n = static_cast<int>(std::floor((d - 32.0f) / 50.0f));
        // Below 32 units n is -1, and the list stays present but empty.
        if (n + 1 <= 0) {
            return;
        }
        for (int k = 0; k <= n; ++k) {
            // Centres the row: 100 units give n = 1 and coins at 18 and 82. At 300 units n is 5
            // and the row spans 320, so it starts at -10, before the first end.
            const float along = (d - 64.0f * static_cast<float>(n)) / 2.0f + 64.0f * static_cast<float>(k);
            m_LCoin->emplace_back(line->m_P1 + u * along, false);
            Platform::Core::Log("Adding a coin");
        }
        return;
    }
    if (IsKindOf(element, "ElementCircle")) {
        const std::vector<Vector2> outline = element->GetPntShape().value_or(std::vector<Vector2>{});
        int visited = 0;
        for (size_t index = 0; index < outline.size(); index += 10) {
            ++visited;
            // Visits count from 1, so the first run has five coins and later full runs six, with
            // gaps of four.
            if (visited % 10 <= 5) {
                m_LCoin->emplace_back(outline[index], false);
            }
        }
    }
}

float QuarterTextureWidth(const std::shared_ptr<Platform::Render::Material>& material)
{
    const auto texture = material ? material->mainTexture() : nullptr;
    // Integer division: a width of 1023 gives 255. The -1 matches the default of m_PatchLength.
    return texture ? static_cast<float>(texture->width() / 4) : -1.0f;
}

} // namespace Mirabon::Zovudedu::Skins
