#pragma once
// The tutorial bank: the factory of tutorials by class name, and two class-wide
// tables, the badges a tutorial awards (with the rules a badge stands for) and
// the shape-evolution entry it unlocks. Both tables are built on first use and
// never change size afterwards; their records are shared with the badge book,
// which writes which side of a card a badge is.

#include "platform/core/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoControl;

class TutorialBank {
public:
    // A new tutorial of that class name; for any other name a warning and a
    // plain find-it tutorial, so that it is never none.
    std::shared_ptr<TutoControl> GetTuto(const std::string& name) const;

    // One badge; shared, owned by the bank, never copied.
    class BadgeInfo {
    public:
        enum class Category { Evolution = 0, Triangle = 1, Quad = 2, Power = 3, Goal = 4 };
        // The enumerator's own name, as button names and the book's page label use it.
        static const char* CategoryName(Category category);

        // Text key of the badge's name, also the badge's identity.
        std::string m_Name = "New Power";
        Category m_Category = Category::Power;
        std::string m_Description = "Please add badge info in TutoBk...";
        // Which side of a card the badge is; the badge book writes it when it pairs.
        bool m_IsRecto = true;
        // m_Name of the badge on the other side; empty for a single badge.
        std::string m_VersoName;
        // Where its button stands on its page, reference-screen units.
        Platform::Core::Vector2 m_Pos{0.0f, 0.0f};
        std::string m_CardTexPath = "Images/Redoriz/Triangles/Cards/TRI_scalen";
        std::string m_BadgeTexPath = "Images/Redoriz/Triangles/Badges/TRI_scalen";
        // Stem of the frame textures.
        std::string m_TexPath = "Images/Redoriz/Triangles/TRI";
        std::string m_Tuto1;
        std::string m_Tuto2;
        std::string m_Rule1;
        std::string m_Rule2;
        bool m_IsUltimate = false;

        // The frame: m_TexPath + "_NORMAL" for a recto, + "_RECIP" otherwise.
        std::string GetFullPath() const;
        std::string GetFullPathSelected() const;
        void SetTexPath(std::string path) { m_TexPath = std::move(path); }
    };
    using Category = BadgeInfo::Category;

    // One shape of the evolution page.
    class EvoInfo {
    public:
        std::string m_Name;
        // "TRI" for triangles, "QUA" for quadrilaterals.
        std::string m_FamillyStr;
        std::string m_CharTexPath;
        std::string m_SymboleTexPath;
        std::string m_ShieldValuePath;
        Platform::Core::Vector2 m_CenterPos{0.0f, 0.0f};
        Platform::Core::Vector2 m_ShieldOffPos{0.0f, 0.0f};
        Platform::Core::Vector2 m_LineOffPos{4.0f, 18.0f};
        bool m_IsNameOnRight = true;
        std::string m_MathName;
        std::int32_t m_NbrEqualSide = 0;
        std::int32_t m_NbrAngleRight = 0;
        std::int32_t m_NbrParraSide = 0;
        std::int32_t m_NbrEqualAngle = 0;
        std::string m_Tuto;
    };

    using BadgeInfoPtr = std::shared_ptr<BadgeInfo>;
    using EvoInfoPtr = std::shared_ptr<EvoInfo>;

    // Every badge awarded by the tutorial, in table order, each once.
    static std::vector<BadgeInfoPtr> GetBadgeInfo(const std::string& tutoName);
    // The frame of the tutorial's first badge; empty (with a log line) when none.
    static std::string GetBadgeTexPath(const std::string& tutoName);
    static BadgeInfoPtr GetUltimateBadgeInfo();
    // The first evolution row of the tutorial, or none.
    static EvoInfoPtr GetEvoInfo(const std::string& tutoName);
    // The first badge standing for the rule, or none.
    static BadgeInfoPtr GetBadgeFromRuleName(const std::string& ruleName);
    static void InitBadgesInfoIfNecessary();

    // Tests start from unbuilt tables.
    static void ResetStatics();

    static inline BadgeInfoPtr m_UltimateBadgeInfo;
    static inline std::vector<BadgeInfoPtr> m_LBadgeInfo;
    static inline std::vector<EvoInfoPtr> m_LEvoInfo;

private:
    static void InitEvoInfoIfNecessary();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
