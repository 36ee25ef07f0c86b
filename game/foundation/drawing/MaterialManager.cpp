/*
 * Drives three shared line materials from one per-frame call, UpdateMat, which passes over empty
 * slots. A line's atlas row is worked out afresh from the clock, its speed and its row count, so
 * nothing accumulates between calls and a skipped frame only makes the row jump.
 */
#include "game/foundation/drawing/MaterialManager.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"

#include <cmath>

namespace Mirabon::Zovudedu::Utilities {

MaterialManager& MaterialManager::Instance()
{
    static MaterialManager manager;
    return manager;
}

void MaterialManager::UpdateMat()
{
    for (auto* line : {&m_MatStarter, &m_Constructed, &m_Contextible}) {
        if (*line) {
            (*line)->Update();
        }
    }
}

MaterialManager::MatLine::MatLine(std::shared_ptr<Platform::Render::Material> m) : material(std::move(m))
{
    if (material) {
        // The shared line starts in its resting state: the line shader reads
        // 100 with an inverted threshold as the whole ribbon shown.
        material->SetFloat("_PourcentHidden", 100.0f);
        material->SetFloat("_InvertThreshold", -1.0f);
    }
}

void MaterialManager::MatLine::SetColor(Platform::Core::Color colour)
{
    if (material) {
        material->SetColor("_Color", colour);
        material->SetColor("_EmisColor", colour);
    }
}

void MaterialManager::MatLine::Update()
{
    float row = 0.0f;
    // The row bounces between 0 and the last one. With 56 rows m is 55 and a full cycle is 110
    // steps: r = 55 gives row 55, r = 80 gives row 30. A single row is left out because the cycle
    // would be 0 and fmod would return NaN.
    if (nbAtlasLine != 1) {
        const float m = static_cast<float>(nbAtlasLine - 1);
        const float t = Platform::Core::Time::time() * atlasSpeed;
        float r = std::fmod(t, 2.0f * m);
        // fmod keeps the sign of its first argument, so a negative speed needs shifting back into
        // the cycle.
        if (r < 0.0f) {
            r += 2.0f * m;
        }
        row = std::floor(m - std::fabs(r - m) + 0.5f);
    }
    atlasLineOffset = row;
    if (material) {
        material->SetFloat("_UVDivider", static_cast<float>(nbAtlasLine));
        material->SetFloat("_UVOffset", row);
    }
}

} // namespace Mirabon::Zovudedu::Utilities
