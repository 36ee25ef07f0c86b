/*
 * Turns three constant tables into what callers ask for: badge records, shape-evolution records
 * and new tutorial objects, all found by name with a linear scan. The badge and evolution tables
 * are expanded into heap records, with text keys and texture paths composed from short row fields,
 * and then kept in class-wide vectors. The badge and evolution lookups call the matching Init
 * function first, so no caller has to order its calls. Row order is part of the behaviour, since
 * several lookups stop at the first match. GetTuto keeps nothing and builds anew at each call.
 */
#include "game/tutorials/TutorialBank.h"

#include "game/tutorials/TutoCbAngle.h"
#include "game/tutorials/TutoCreatePoint.h"
#include "game/tutorials/TutoDbleClickOnParallelogram.h"
#include "game/tutorials/TutoDbleClickOnTriEquil.h"
#include "game/tutorials/TutoDbleClickOnTriangle.h"
#include "game/tutorials/TutoRlCircle.h"
#include "game/tutorials/TutoRlLineHalf.h"
#include "game/tutorials/TutoSegmentLine.h"
#include "game/tutorials/TutoTriangleLine.h"
#include "game/tutorials/TutoCbAngleAltInt.h"
#include "game/tutorials/TutoCbAngleOpposite.h"
#include "game/tutorials/TutoCbAngleToEquil.h"
#include "game/tutorials/TutoCbCircleToLength.h"
#include "game/tutorials/TutoCbCircleToSnake.h"
#include "game/tutorials/TutoCbSnake.h"
#include "game/tutorials/TutoCbSnakeToEquil.h"
#include "game/tutorials/TutoInverseAltInt.h"
#include "game/tutorials/TutoParalleleFusion.h"
#include "game/tutorials/TutoCreateParallelogram.h"
#include "game/tutorials/TutoCreateTrapeze.h"
#include "game/tutorials/TutoCreateTriangleIso.h"
#include "game/tutorials/TutoDrawQuad.h"
#include "game/tutorials/TutoDrawTriangle.h"
#include "game/tutorials/TutoFindIt.h"
#include "game/tutorials/TutoMaximizePt.h"
#include "game/tutorials/TutoPinch.h"
#include "game/tutorials/TutoTranslate.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"

#include <array>
#include <cstdio>

namespace Mirabon::Zovudedu::Core::Tutorials {

namespace {

using Category = TutorialBank::Category;
using Platform::Core::Vector2;

// One row of the badge table; the texts derive from the code.
struct BadgeRow {
    // Stem of the text keys: "Iso_Length" becomes "Redoriz.Iso_Length_Name" and
    // "Redoriz.Iso_Length_Description". It must stay unique in the table, because the name key
    // identifies the badge.
    const char* code;
    Category category;
    // When true, the verso name is composed as "Reciprocal_" plus the code, without a lookup. A
    // row with exactly that code must therefore exist, as Reciprocal_Square does for Square.
    bool hasReciprocal;
    Vector2 pos;
    // Bare texture name, appended to the category's Cards/ folder. It may differ from the badge
    // name below: Trapez uses "QUAD_trapez" here and "trapez" there.
    const char* card;
    const char* badge;
    // Not unique: TutoCbAngleToEquil stands in both Iso_Angle and Equil_Angle, and finishing that
    // lookup yields both badges.
    const char* tuto;
    // Rule names may repeat as well. Reciprocal_EltShapeTriIso is in two rows, and a rule lookup
    // gives the earlier one, so moving rows can change which badge a rule finds.
    const char* rule1;
    // Compared on equal terms with rule1, which lets one badge stand for two rules, as Square does
    // for Square_Angle and Square_Length.
    const char* rule2;
};

// Triangles, then quads, then powers; the ultimate badge follows.
const std::array<BadgeRow, 28> BadgeRows{{
    {"TriBase_Points",
     Category::Triangle,
     false,
     {132.0f, 392.0f},
     "TRI_scalen",
     "TRI_scalen",
     "TutoDrawTriangle",
     "TriBase_Points",
     ""},
    {"Iso_Length",
     Category::Triangle,
     true,
     {248.0f, 272.0f},
     "TRI_iso_longueur",
     "TRI_iso_longueur",
     "TutoCreateTriangleIso",
     "Iso_Length",
     ""},
    {"Reciprocal_Iso_Length",
     Category::Triangle,
     false,
     {302.0f, 272.0f},
     "TRI_iso_longueur_RECIP",
     "TRI_iso_longueur_RECIP",
     "TutoDbleClickOnTriangle",
     "Reciprocal_EltShapeTriIso",
     ""},
    {"Iso_Angle",
     Category::Triangle,
     true,
     {248.0f, 371.0f},
     "TRI_iso_angle",
     "TRI_iso_angle",
     "TutoCbAngleToEquil",
     "Iso_Angle",
     ""},
    {"Reciprocal_Iso_Angle",
     Category::Triangle,
     false,
     {303.0f, 371.0f},
     "TRI_iso_angle_RECIP",
     "TRI_iso_angle_RECIP",
     "TutoDbleClickOnTriEquil",
     "Reciprocal_EltShapeTriIso",
     ""},
    {"Equil_Length",
     Category::Triangle,
     true,
     {449.0f, 272.0f},
     "TRI_equi_longueur",
     "TRI_equi_longueur",
     "TutoCreateEquil",
     "Equil_Length",
     ""},
    {"Reciprocal_Equil_Length",
     Category::Triangle,
     false,
     {502.0f, 272.0f},
     "TRI_equi_longueur_RECIP",
     "TRI_equi_longueur_RECIP",
     "TutoDbleClickOnTriangle",
     "Reciprocal_EltShapeTriEquil",
     ""},
    {"Equil_Angle",
     Category::Triangle,
     true,
     {449.0f, 371.0f},
     "TRI_equi_angle",
     "TRI_equi_angle",
     "TutoCbAngleToEquil",
     "Equil_Angle",
     ""},
    {"Reciprocal_Equil_Angle",
     Category::Triangle,
     false,
     {502.0f, 371.0f},
     "TRI_equi_angle_RECIP",
     "TRI_equi_angle_RECIP",
     "TutoDbleClickOnTriEquil",
     "Reciprocal_EltShapeTriEquil",
     ""},
    {"TriRect_Angle",
     Category::Triangle,
     true,
     {235.0f, 535.0f},
     "TRI_rect",
     "TRI_rect",
     "TutoTriRect",
     "TriRect_Angle",
     ""},
    {"Reciprocal_TriRect_Angle",
     Category::Triangle,
     false,
     {291.0f, 535.0f},
     "TRI_rect_RECIP",
     "TRI_rect_RECIP",
     "TutoTriRect",
     "Reciprocal_EltShapeTriRect",
     ""},
    {"QuadBase_Points",
     Category::Quad,
     false,
     {280.0f, 140.0f},
     "QUAD_quelco",
     "QUA_quelcon",
     "TutoDrawQuad",
     "QuadBase_Points",
     ""},
    {"Trapez",
     Category::Quad,
     true,
     {255.0f, 258.0f},
     "QUAD_trapez",
     "trapez",
     "TutoCreateTrapeze",
     "Trapez_Macaron",
     ""},
    {"Reciprocal_Trapez",
     Category::Quad,
     false,
     {307.0f, 258.0f},
     "QUAD_trapez_RECIP",
     "trapez_RECIP",
     "TutoCreateTrapeze",
     "Reciprocal_EltShapeQuadDiamond",
     ""},
    {"Parallelogramme",
     Category::Quad,
     true,
     {255.0f, 383.0f},
     "QUAD_parallello",
     "Parralello",
     "TutoCreateParallelogram",
     "Parallelogramme_Macaron",
     ""},
    {"Reciprocal_Parallelogramme",
     Category::Quad,
     false,
     {307.0f, 383.0f},
     "QUAD_parallello_RECIP",
     "Parralello_RECIP",
     "TutoDbleClickOnParallelogram",
     "Reciprocal_EltShapeQuadParallelogram",
     ""},
    {"Rectangle_Angle",
     Category::Quad,
     true,
     {158.0f, 515.0f},
     "QUAD_rect",
     "Rectangl",
     "TutoPopupRect",
     "Rectangle_Angle",
     ""},
    {"Reciprocal_Rectangle_Angle",
     Category::Quad,
     false,
     {212.0f, 515.0f},
     "QUAD_rect_RECIP",
     "Rectangl_RECIP",
     "TutoDbleClickOnRectangle",
     "Reciprocal_EltShapeQuadRect",
     ""},
    {"Diam_Length",
     Category::Quad,
     true,
     {350.0f, 515.0f},
     "QUAD_losange",
     "Lozange",
     "TutoPopupLosange",
     "Diam_Length",
     ""},
    {"Reciprocal_Diam_Length",
     Category::Quad,
     false,
     {405.0f, 515.0f},
     "QUAD_losange_RECIP",
     "Lozange_RECIP",
     "TutoDbleClickOnLozenge",
     "Reciprocal_EltShapeQuadDiamond",
     ""},
    {"Square",
     Category::Quad,
     true,
     {256.0f, 635.0f},
     "QUAD_carre_long",
     "Carre",
     "TutoPopupSquare",
     "Square_Angle",
     "Square_Length"},
    {"Reciprocal_Square",
     Category::Quad,
     false,
     {304.0f, 635.0f},
     "QUAD_carre_long_RECIP",
     "Carre_RECIP",
     "TutoPopupSquare",
     "Reciprocal_EltShapeQuadSquare",
     ""},
    {"CircleSnake",
     Category::Power,
     false,
     {165.0f, 245.0f},
     "Pow_CIRCLE",
     "Circle",
     "TutoCbCircleToLength",
     "CircleSnake",
     ""},
    {"AngleOppose",
     Category::Power,
     false,
     {312.0f, 245.0f},
     "Pow_OPPOSITE",
     "Opposite",
     "TutoCbAngleOpposite",
     "AngleOppose",
     ""},
    {"AngleOppose90",
     Category::Power,
     false,
     {459.0f, 245.0f},
     "Pow_RIGHTangles",
     "Right",
     "TutoPopupOppositeAngle90",
     "AngleOppose90",
     ""},
    {"AngleAlterneInterne",
     Category::Power,
     false,
     {165.0f, 411.0f},
     "Pow_CORRESPONDING",
     "Corresp",
     "TutoCbAngleAltInt",
     "AngleAlterneInterne",
     ""},
    {"Reciprocal_AngleAlterneInterne",
     Category::Power,
     false,
     {312.0f, 411.0f},
     "Pow_CORRESPONDINGrecip",
     "Corresp_RECIP",
     "TutoInverseAltInt",
     "Reciprocal_AngleAlterneInterne",
     ""},
    {"FusionMacaron",
     Category::Power,
     false,
     {459.0f, 411.0f},
     "Pow_PARALLEL",
     "Parallel",
     "TutoParalleleFusion",
     "FusionMacaron",
     ""},
}};

// One row of the evolution table.
struct EvoRow {
    // Copied unchanged as the whole key, unlike the badge code, which gets a prefix and a suffix.
    const char* name;
    const char* family;
    // Joined to the family to name the textures, so it follows the image files and not the row
    // order: Rhombus has 5 and comes before Rectangulum with 4.
    int index;
    // Selects the shield picture through its three-digit form; the number itself is not kept in
    // the record.
    int value;
    Vector2 center;
    Vector2 shieldOff;
    Vector2 lineOff;
    bool nameOnRight;
    const char* mathName;
    int equalSide;
    int angleRight;
    int parraSide;
    int equalAngle;
    const char* tuto;
};

// The count must equal the number of rows. A larger count would compile and leave trailing rows
// with null strings, which the builder would then turn into std::string, and that is undefined
// behaviour. Each tutorial stands in one row here, so a lookup by tutorial has one possible
// answer.
const std::array<EvoRow, 10> EvoRows{{
    {"Redoriz.Triangulum",
     "TRI",
     1,
     3,
     {290, 207},
     {12, -60},
     {4, 18},
     true,
     "Shape.Tri",
     0,
     0,
     0,
     0,
     "TutoDrawTriangle"},
    {"Redoriz.Isosceles",
     "TRI",
     2,
     30,
     {371, 299},
     {25, -58},
     {4, 18},
     true,
     "Shape.TriIso",
     2,
     0,
     0,
     2,
     "TutoCreateTriangleIso"},
    {"Redoriz.Aequilaterus",
     "TRI",
     3,
     100,
     {382, 433},
     {24, -55},
     {4, 18},
     true,
     "Shape.TriEquil",
     3,
     0,
     0,
     3,
     "TutoCreateEquil"},
    {"Redoriz.TriRectus",
     "TRI",
     4,
     100,
     {207, 430},
     {10, -64},
     {-136, 8},
     false,
     "Shape.TriRct",
     0,
     1,
     0,
     0,
     "TutoTriRect"},
    {"Redoriz.Quadrilaterum",
     "QUA",
     1,
     4,
     {730, 210},
     {20, -75},
     {4, 18},
     true,
     "Shape.Quad",
     0,
     0,
     0,
     0,
     "TutoDrawQuad"},
    {"Redoriz.Trapezium",
     "QUA",
     2,
     40,
     {732, 315},
     {23, -65},
     {4, 18},
     true,
     "Shape.Trap",
     0,
     0,
     1,
     0,
     "TutoCreateTrapeze"},
    {"Redoriz.Parallelogrammum",
     "QUA",
     3,
     100,
     {731, 428},
     {15, -70},
     {4, 18},
     true,
     "Shape.Parra",
     0,
     0,
     2,
     0,
     "TutoCreateParallelogram"},
    {"Redoriz.Rhombus",
     "QUA",
     5,
     300,
     {585, 535},
     {34, -68},
     {-185, 75},
     false,
     "Shape.Loz",
     4,
     0,
     2,
     0,
     "TutoPopupLosange"},
    {"Redoriz.Rectangulum",
     "QUA",
     4,
     400,
     {888, 538},
     {20, -68},
     {-185, 75},
     false,
     "Shape.Rect",
     0,
     4,
     2,
     4,
     "TutoPopupRect"},
    {"Redoriz.Quadratum",
     "QUA",
     6,
     800,
     {735, 653},
     {40, -43},
     {-195, 45},
     false,
     "Shape.Sqr",
     4,
     4,
     2,
     4,
     "TutoPopupSquare"},
}};

// Folder with its closing slash, ready for "Cards/" or "Badges/" to be appended. Every category
// other than Triangle and Quad gets the Powers folder.
const char* CategoryFolder(Category category)
{
    switch (category) {
    case Category::Triangle:
        return "Images/Redoriz/Triangles/";
    case Category::Quad:
        return "Images/Redoriz/Quads/";
    default:
        return "Images/Redoriz/Powers/";
    }
}

// Unlike CategoryFolder, this gives an unfinished file name: GetFullPath and GetFullPathSelected
// add the ending, as in "Images/Redoriz/Quads/QUAD" plus "_NORMAL".
const char* CategoryTexPath(Category category)
{
    switch (category) {
    case Category::Triangle:
        return "Images/Redoriz/Triangles/TRI";
    case Category::Quad:
        return "Images/Redoriz/Quads/QUAD";
    default:
        return "Images/Redoriz/Powers/POW";
    }
}

// Pads with zeros to at least three digits: 3 gives "003", 40 gives "040" and 800 stays "800". A
// longer number is not cut, so 1000 would give "1000". The 16 bytes hold any 32-bit int, which
// needs at most 11 characters and the terminator.
std::string ThreeDigits(int value)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%03d", value);
    return text.data();
}

} // namespace

// Composed at each call and not stored, because m_IsRecto can be changed after the table is built
// and the path has to follow it.
std::string TutorialBank::BadgeInfo::GetFullPath() const
{
    return m_TexPath + (m_IsRecto ? "_NORMAL" : "_RECIP");
}

std::string TutorialBank::BadgeInfo::GetFullPathSelected() const
{
    return m_TexPath + (m_IsRecto ? "_select_NORMAL" : "_select_RECIP");
}

void TutorialBank::InitBadgesInfoIfNecessary()
{
    // A filled list is the only sign that the table is built. Without this return a second call
    // would append every badge again and replace the ultimate badge's record, while callers might
    // still hold the first one.
    if (!m_LBadgeInfo.empty()) {
        return;
    }
    for (const BadgeRow& row : BadgeRows) {
        auto info = std::make_shared<BadgeInfo>();
        const std::string code = row.code;
        info->m_Name = "Redoriz." + code + "_Name";
        info->m_Category = row.category;
        info->m_Description = "Redoriz." + code + "_Description";
        // The link goes one way: the row with the flag names its partner, and the partner's own
        // m_VersoName is left at its empty default here.
        if (row.hasReciprocal) {
            info->m_VersoName = "Redoriz.Reciprocal_" + code + "_Name";
        }
        info->m_Pos = row.pos;
        const std::string folder = CategoryFolder(row.category);
        // For Square this gives "Images/Redoriz/Quads/Cards/QUAD_carre_long", and the next line
        // gives "Images/Redoriz/Quads/Badges/Carre".
        info->m_CardTexPath = folder + "Cards/" + row.card;
        info->m_BadgeTexPath = folder + "Badges/" + row.badge;
        info->m_TexPath = CategoryTexPath(row.category);
        info->m_Tuto1 = row.tuto;
        info->m_Rule1 = row.rule1;
        info->m_Rule2 = row.rule2;
        m_LBadgeInfo.push_back(std::move(info));
    }
    // The ultimate badge is written out by hand because its paths don't follow the category
    // folders. It gets no tutorial and no rule, so the lookups by those names can't return it; it
    // is reached through GetUltimateBadgeInfo or as the last entry of the list.
    auto ultimate = std::make_shared<BadgeInfo>();
    ultimate->m_Name = "Redoriz.UltimateBadge_Name";
    ultimate->m_Category = Category::Power;
    ultimate->m_Description = "Redoriz.UltimateBadge_Description";
    ultimate->m_Pos = {312.0f, 568.0f};
    ultimate->m_CardTexPath = "Images/CARDZ";
    ultimate->m_BadgeTexPath = "Images/Redoriz/SUPERpiece";
    ultimate->m_TexPath = CategoryTexPath(Category::Power);
    ultimate->m_IsUltimate = true;
    // Copied before the move below, which leaves the local pointer null. The static member and the
    // list then share one record, so a change through either is seen through both.
    m_UltimateBadgeInfo = ultimate;
    m_LBadgeInfo.push_back(std::move(ultimate));
}

void TutorialBank::InitEvoInfoIfNecessary()
{
    // Same built-once test as for the badges, on the evolution list alone: the two tables are
    // built independently, each when it is first needed.
    if (!m_LEvoInfo.empty()) {
        return;
    }
    for (const EvoRow& row : EvoRows) {
        auto info = std::make_shared<EvoInfo>();
        // Family and index make the stem shared by the character and the symbol textures: "QUA"
        // and 6 give "POLY_QUA6".
        const std::string stem = std::string("POLY_") + row.family + std::to_string(row.index);
        info->m_Name = row.name;
        info->m_FamillyStr = row.family;
        info->m_CharTexPath = "Images/Redoriz/Evolution/Chars/" + stem;
        info->m_SymboleTexPath = "Images/Redoriz/Evolution/Shapes/" + stem;
        // The shield picture goes by value and not by stem, so shapes of equal value share it: the
        // three rows worth 100 all use "POLY_100".
        info->m_ShieldValuePath = "Images/Redoriz/Evolution/Values/POLY_" + ThreeDigits(row.value);
        info->m_CenterPos = row.center;
        info->m_ShieldOffPos = row.shieldOff;
        info->m_LineOffPos = row.lineOff;
        info->m_IsNameOnRight = row.nameOnRight;
        info->m_MathName = row.mathName;
        info->m_NbrEqualSide = row.equalSide;
        info->m_NbrAngleRight = row.angleRight;
        info->m_NbrParraSide = row.parraSide;
        info->m_NbrEqualAngle = row.equalAngle;
        info->m_Tuto = row.tuto;
        m_LEvoInfo.push_back(std::move(info));
    }
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when one is added. The empty text after it covers a value cast from outside the enumeration.
const char* TutorialBank::BadgeInfo::CategoryName(Category category)
{
    switch (category) {
    case Category::Evolution:
        return "Evolution";
    case Category::Triangle:
        return "Triangle";
    case Category::Quad:
        return "Quad";
    case Category::Power:
        return "Power";
    case Category::Goal:
        return "Goal";
    }
    return "";
}

std::vector<TutorialBank::BadgeInfoPtr> TutorialBank::GetBadgeInfo(const std::string& tutoName)
{
    // Built even when the name turns out to be empty, so after any call the badge list is filled.
    InitBadgesInfoIfNecessary();
    std::vector<BadgeInfoPtr> found;
    // No tutorial has no badges, though many rows leave their second tutorial empty.
    if (tutoName.empty()) {
        return found;
    }
    for (const auto& info : m_LBadgeInfo) {
        // One test with "or" adds a badge once even if both of its tutorial fields hold the name.
        // The loop doesn't stop at a match, since a tutorial can award several badges.
        if (info->m_Tuto1 == tutoName || info->m_Tuto2 == tutoName) {
            found.push_back(info);
        }
    }
    return found;
}

std::string TutorialBank::GetBadgeTexPath(const std::string& tutoName)
{
    const auto badges = GetBadgeInfo(tutoName);
    if (badges.empty()) {
        Platform::Core::Log("Tuto has no Badge: " + tutoName);
        return {};
    }
    // Only the first badge in table order counts. For TutoPopupSquare that is Square and not its
    // reciprocal, so the frame follows the side Square is on at the time of the call.
    return badges.front()->GetFullPath();
}

TutorialBank::BadgeInfoPtr TutorialBank::GetUltimateBadgeInfo()
{
    // The pointer is null until the table is built, so the build has to come before the read.
    InitBadgesInfoIfNecessary();
    return m_UltimateBadgeInfo;
}

TutorialBank::EvoInfoPtr TutorialBank::GetEvoInfo(const std::string& tutoName)
{
    InitEvoInfoIfNecessary();
    for (const auto& info : m_LEvoInfo) {
        if (info->m_Tuto == tutoName) {
            return info;
        }
    }
    // Having no entry is an ordinary answer, given without a log line: TutoPinch, for one, is in
    // no evolution row. Callers must test for null.
    return nullptr;
}

TutorialBank::BadgeInfoPtr TutorialBank::GetBadgeFromRuleName(const std::string& ruleName)
{
    // Refused before the scan: an empty name would otherwise equal any rule field left empty, and
    // the ultimate badge has two of those.
    if (ruleName.empty()) {
        return nullptr;
    }
    // Built here too: otherwise a rule met before any other lookup finds no badge.
    InitBadgesInfoIfNecessary();
    for (const auto& info : m_LBadgeInfo) {
        if (info->m_Rule1 == ruleName || info->m_Rule2 == ruleName) {
            return info;
        }
    }
    return nullptr;
}

namespace {

// Gives every tutorial class the same plain function signature, so that their addresses fit in one
// table. Tuto needs a default constructor and must derive publicly from TutoControl for the
// returned pointer to convert.
template <class Tuto>
std::shared_ptr<TutoControl> Make()
{
    return std::make_shared<Tuto>();
}

// Pairs a name with a function and not with an object, so nothing is constructed until its name is
// asked for. A new tutorial needs its header included, a row and a higher array count; a count
// raised without a row would leave a null name for GetTuto to compare with.
struct TutoRow {
    const char* name;
    std::shared_ptr<TutoControl> (*make)();
};

// Compared in this order; the first equal name is made.
const std::array<TutoRow, 34> TutoRows{{
    {"TutoMaximizePt", Make<TutoMaximizePt>},
    {"TutoSegmentLine", Make<TutoSegmentLine>},
    {"TutoTriangleLine", Make<TutoTriangleLine>},
    {"TutoCreatePoint", Make<TutoCreatePoint>},
    {"TutoRlLineHalf", Make<TutoRlLineHalf>},
    {"TutoRlCircle", Make<TutoRlCircle>},
    {"TutoCbSnake", Make<TutoCbSnake>},
    {"TutoCbCircleToSnake", Make<TutoCbCircleToSnake>},
    {"TutoCbSnakeToEquil", Make<TutoCbSnakeToEquil>},
    {"TutoCbAngle", Make<TutoCbAngle>},
    {"TutoCbAngleToEquil", Make<TutoCbAngleToEquil>},
    {"TutoCbAngleOpposite", Make<TutoCbAngleOpposite>},
    {"TutoDrawTriangle", Make<TutoDrawTriangle>},
    {"TutoDrawQuad", Make<TutoDrawQuad>},
    {"TutoCreateTriangleIso", Make<TutoCreateTriangleIso>},
    {"TutoCbCircleToLength", Make<TutoCbCircleToLength>},
    {"TutoCbAngleAltInt", Make<TutoCbAngleAltInt>},
    {"TutoDbleClickOnTriangle", Make<TutoDbleClickOnTriangle>},
    {"TutoDbleClickOnTriEquil", Make<TutoDbleClickOnTriEquil>},
    {"TutoCreateParallelogram", Make<TutoCreateParallelogram>},
    {"TutoCreateTrapeze", Make<TutoCreateTrapeze>},
    {"TutoDbleClickOnParallelogram", Make<TutoDbleClickOnParallelogram>},
    {"TutoInverseAltInt", Make<TutoInverseAltInt>},
    {"TutoParalleleFusion", Make<TutoParalleleFusion>},
    {"TutoDbleClickOnLozenge", Make<TutoDbleClickOnLozenge>},
    {"TutoPopupLosange", Make<TutoPopupLosange>},
    {"TutoPopupRect", Make<TutoPopupRect>},
    {"TutoPopupSquare", Make<TutoPopupSquare>},
    {"TutoPopupOppositeAngle90", Make<TutoPopupOppositeAngle90>},
    {"TutoDbleClickOnRectangle", Make<TutoDbleClickOnRectangle>},
    {"TutoCreateEquil", Make<TutoCreateEquil>},
    {"TutoTriRect", Make<TutoTriRect>},
    {"TutoPinch", Make<TutoPinch>},
    {"TutoTranslate", Make<TutoTranslate>},
}};

} // namespace

std::shared_ptr<TutoControl> TutorialBank::GetTuto(const std::string& name) const
{
    for (const TutoRow& row : TutoRows) {
        // The whole name must match, including case.
        if (name == row.name) {
            return row.make();
        }
    }
    Platform::Core::LogWarning("Tuto (" + name + ") not found");
    // Callers can use the result without a null test, but an unknown name shows only in the log:
    // the object returned is a working tutorial of another kind.
    return std::make_shared<TutoFindIt>();
}

// Empties both lists, which is what makes the next lookup build them again. Records still held
// elsewhere stay alive through their shared pointers but are no longer the bank's: the rebuilt
// table has new ones, with m_IsRecto back at true. The pointer is cleared too, or it would keep
// naming a record outside the new list.
void TutorialBank::ResetStatics()
{
    m_UltimateBadgeInfo = nullptr;
    m_LBadgeInfo.clear();
    m_LEvoInfo.clear();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Tutorials::TutorialBank", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Tutorials::TutorialBank::ResetStatics(); });
} // namespace
