/*
 * Chooses the material, width and patch length of a line from its state. LoadTex finds the base
 * materials and, if the material manager is not yet set up, fills it with the animated entries for
 * the starter, constructed and context states. SetSkinInfoFromState then picks either one of those
 * shared entries or a base material. Draw lets the base class draw first and updates the width
 * afterwards.
 */
#include "game/elements/skins/night/SkinNightLine.h"

#include "game/foundation/drawing/GameShaders.h"
#include "game/foundation/drawing/MaterialManager.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

using Platform::Render::Material;
using Utilities::MaterialManager;

// Gives -1 when the material or its main texture is missing, so callers can get a negative patch
// length.
float TextureWidth(const std::shared_ptr<Material>& material)
{
    const auto texture = material ? material->mainTexture() : nullptr;
    return texture ? static_cast<float>(texture->width()) : -1.0f;
}

SkinNightLine::SkinNightLine(ElementBase* elt) : SkinLineBase(elt)
{
    m_WidthBase = 5.0f;
    LoadTex();
    m_Width = 7.0f;
    m_Material = m_MatBrancheMorte;
}

SkinNightLine::SkinNightLine(ElementBase* elt, ForCopy) : SkinLineBase(elt)
{
    m_WidthBase = 5.0f;
    // Loaded, LoadTex would only set the patch length, which the copy replaces,
    // as it does the width and the material.
    if (!m_MatBrancheMorte || !m_MatBrancheVivante || !m_MatBrancheVivanteFeuilles || !m_MatSnake ||
        !MaterialManager::Instance().m_IsInit) {
        LoadTex();
    }
}

std::shared_ptr<SkinEltBase> SkinNightLine::Clone() const
{
    // The ForCopy constructor does not set m_Width or m_Material, so CopyLine has to follow it
    // before the skin is used.
    auto skin = std::make_shared<SkinNightLine>(element, ForCopy{});
    skin->CopyLine(*this);
    return skin;
}

void SkinNightLine::LoadTex()
{
    Utilities::GameShaders::RegisterAll();
    // m_MatBrancheMorte stands for the whole set: once it is held, none of the materials below is
    // looked up again.
    if (!m_MatBrancheMorte) {
        m_MatBrancheMorte = Material::Find("Skin/Vorrel/EltLine/MatBrancheMorte");
        m_MatBrancheVivanteFeuilles = Material::Find("Skin/Vorrel/EltLine/MatBrancheVivanteFeuilles");
        // Both pointers share one material, so a change made through either shows in both.
        m_MatBrancheVivante = m_MatBrancheVivanteFeuilles;
        m_MatSnake = Material::Find("Skin/Vorrel/EltLine/MatSnake");
        m_MatContextible = Material::Find("Skin/Vorrel/EltLine/MatContextible");
    }
    // Has to come after the lookups, because the manager's entries are copies of the materials
    // found there.
    if (!MaterialManager::Instance().m_IsInit) {
        InitMaterialMgr();
    }
    if (!m_MatBrancheMorte || !m_MatBrancheVivante || !m_MatBrancheVivanteFeuilles || !m_MatSnake) {
        Platform::Core::Log("Erreur de lecture des Material MatVorrel");
    }
    m_PatchLength = QuarterTextureWidth(m_MatBrancheMorte);
}

void SkinNightLine::InitMaterialMgr()
{
    MaterialManager& manager = MaterialManager::Instance();
    // Each entry gets its own instance, so setting its colour or stepping its atlas row does not
    // alter the base material or another entry. A missing material is passed on as null.
    const auto copy = [](const std::shared_ptr<Material>& m) { return m ? m->Instantiate() : nullptr; };
    const auto make = [](std::shared_ptr<Material> m, float speed, int rows, Platform::Core::Color colour) {
        auto line = std::make_shared<MaterialManager::MatLine>(std::move(m));
        line->atlasSpeed = speed;
        line->nbAtlasLine = rows;
        line->SetColor(colour);
        // The atlas row is right from the first frame, before the board steps it.
        line->Update();
        return line;
    };
    manager.m_MatStarter = make(copy(m_MatBrancheVivanteFeuilles), 30.0f, 56, {1.0f, 1.0f, 1.0f, 0.25f});
    manager.m_Constructed = make(copy(m_MatBrancheVivanteFeuilles), 30.0f, 56, {1.0f, 1.0f, 1.0f, 0.25f});
    manager.m_Contextible = make(copy(m_MatContextible), 25.0f, 48, {1.0f, 1.0f, 1.0f, 1.0f});
    manager.m_IsInit = true;
}

void SkinNightLine::SetSkinInfoFromState(State state)
{
    // Kept before the reset to 5 below, so that the last line of the method can compare the
    // widths.
    const float oldWidth = m_WidthBase;
    m_State = state;
    m_WidthBase = 5.0f;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    const MaterialManager& manager = MaterialManager::Instance();
    const auto shared = [](const std::shared_ptr<MaterialManager::MatLine>& line) {
        return line ? line->material : nullptr;
    };
    // There is no default case: a value outside the enumerators would keep the previous material
    // and patch length but still get width 5 and a white tint.
    switch (state) {
    case State::Starter:
        m_Material = shared(manager.m_MatStarter);
        m_PatchLength = QuarterTextureWidth(m_MatBrancheMorte);
        // Matches the alpha of 0.25 given to the manager's starter entry.
        color.a = 0.25f;
        break;
    case State::Target:
    case State::Target2:
        m_Material = m_MatBrancheMorte;
        m_WidthBase = 10.0f;
        m_PatchLength = QuarterTextureWidth(m_MatBrancheMorte);
        break;
    case State::TargetComplete:
        m_Material = m_MatBrancheVivanteFeuilles;
        m_PatchLength = QuarterTextureWidth(m_MatBrancheMorte);
        break;
    case State::Constructed:
        m_Material = shared(manager.m_Constructed);
        m_PatchLength = QuarterTextureWidth(m_MatBrancheMorte);
        break;
    case State::Contextible:
        m_Material = shared(manager.m_Contextible);
        // The context state takes the full width of its own texture, where the other states go
        // through QuarterTextureWidth with m_MatBrancheMorte.
        m_PatchLength = TextureWidth(m_MatContextible);
        break;
    }
    // Starter to Target goes from 5 to 10 and raises the flag; Target to Target2 stays at 10 and
    // clears it.
    m_WidthHasChanged = oldWidth != m_WidthBase;
}

void SkinNightLine::Draw()
{
    SkinLineBase::Draw();
    UpdateWidth();
}

} // namespace Mirabon::Zovudedu::Skins::Nigth
