/*
 * Turns a group number into a palette entry, and that entry into hue offsets, a material or a
 * plain colour. Init fills two static tables that the lookups share, and it has to run first:
 * before it, offsets come back as zeros and materials as null. The group functions only convert
 * the number and pass it on to the lookups by enum.
 */
#include "game/foundation/drawing/ColorManager.h"

#include "platform/render/Material.h"

namespace Mirabon::Zovudedu::Utilities {

using E = ColorManager::ColorEnumHSV;

void ColorManager::Init()
{
    // Constructed once, so m_Inst keeps the same address however often Init runs.
    static ColorManager instance;
    m_Inst = &instance;
    m_KEnum_VHSV = {
        {E::beige, {0, 0, 0}},     {E::rouge, {-25, 42, 9}},     {E::orange, {-111, 36, -5}},
        {E::sable, {15, 70, -25}}, {E::vin, {105, 41, -16}},     {E::jaune, {-158, 70, 2}},
        {E::bleu, {150, 30, 0}},   {E::vert, {44, 44, -30}},     {E::turquoise, {-15, -44, -8}},
        {E::gris, {-66, 93, -19}}, {E::Undefined, {0, 0, -100}},
    };
    m_DMaterialByValuesHSV.clear();
    for (int i = 0; i < static_cast<int>(E::NbColors); ++i) {
        // A colour added before NbColors needs a row in the table above, otherwise at() throws
        // here.
        const HSV& hsv = m_KEnum_VHSV.at(static_cast<E>(i));
        m_DMaterialByValuesHSV[static_cast<E>(i)] = HSV::CreateHSVMaterial(hsv.h, hsv.s, hsv.v);
    }
    // Undefined lies past NbColors, so the loop doesn't reach it. Its material is built from
    // beige's offsets, while its table row keeps a value of -100.
    const HSV& beige = m_KEnum_VHSV.at(E::beige);
    m_DMaterialByValuesHSV[E::Undefined] = HSV::CreateHSVMaterial(beige.h, beige.s, beige.v);
}

HSV ColorManager::GetColorHSV(ColorEnumHSV colour)
{
    auto it = m_KEnum_VHSV.find(colour);
    return it != m_KEnum_VHSV.end() ? it->second : HSV(0, 0, 0);
}

std::shared_ptr<Platform::Render::Material> ColorManager::GetMaterial(ColorEnumHSV colour)
{
    auto it = m_DMaterialByValuesHSV.find(colour);
    if (it != m_DMaterialByValuesHSV.end()) {
        return it->second;
    }
    // Keys without a material, such as NbColors or a negative remainder, share beige's.
    auto beige = m_DMaterialByValuesHSV.find(E::beige);
    return beige != m_DMaterialByValuesHSV.end() ? beige->second : nullptr;
}

// Groups repeat every ten: 23 gives 3 (sable) and 10 gives 0 (beige). -1 is singled out because
// its remainder would be -1, which names no entry; -3 stays -3 and gets the lookups' fallbacks.
ColorManager::ColorEnumHSV ColorManager::GetColorEnumFromGroup(int group)
{
    // The remainder keeps the sign of the group, as the palette lookup expects.
    return group == -1 ? E::beige : static_cast<E>(group % 10);
}

HSV ColorManager::GetHSVFromGroup(int group)
{
    return GetColorHSV(GetColorEnumFromGroup(group));
}

std::shared_ptr<Platform::Render::Material> ColorManager::GetMaterialFromGroup(int group)
{
    return GetMaterial(GetColorEnumFromGroup(group));
}

Platform::Core::Color ColorManager::GetColorFromGroup(int group)
{
    return GetHSVFromGroup(group).ComputeRGB(0.8f);
}

} // namespace Mirabon::Zovudedu::Utilities
