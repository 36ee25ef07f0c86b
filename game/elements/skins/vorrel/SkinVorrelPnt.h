#pragma once
// Character points: a cartoon head with an expression by state, eyes that follow
// the finger, a happy bounce and a ghost breathing. Nine characters shared by all
// character skins; two skins made one after the other never get the same one.

#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/utilities/RealRect.h"

#include <array>
#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Skins::Vorrel {

class SkinVorrelPnt : public SkinPntBase {
public:
    using Texture = Platform::Render::Texture;
    using Rect = Platform::Core::Rect;

    class HeadTextureSet {
    public:
        // The pictures of a path given at construction, decoded on the first Load
        // (a head is decoded when it is first drawn, not when a skin is made).
        void Load();
        std::shared_ptr<Texture> m_TexHead;
        // May be missing: then no eyes are drawn.
        std::shared_ptr<Texture> m_TexEye;
        std::string m_Path;
    };

    class Personnage {
    public:
        explicit Personnage(std::string name);
        // The character's own heads and ghost, and the generic ghost.
        void LoadTexBrisa(const std::string& name);
        // The older layout, unused by the constructor.
        void LoadTex(const std::string& name);
        static std::shared_ptr<HeadTextureSet> ResourcesLoadTex(const std::string& path);
        // The same, decoded when first drawn.
        static std::shared_ptr<HeadTextureSet> DeferredTex(const std::string& path);

        std::shared_ptr<HeadTextureSet> m_HeadEffraye;
        std::shared_ptr<HeadTextureSet> m_HeadHeureux;
        std::shared_ptr<HeadTextureSet> m_HeadHypnotise;
        std::shared_ptr<HeadTextureSet> m_HeadTarget;
        std::shared_ptr<HeadTextureSet> m_HeadTarget2;
        std::string m_name;
    };

    static constexpr std::array<const char*, 9> Names{"buisson", "champignon", "chataigne", "citron", "machoire",
                                                      "oeil",    "rouge",      "scarabe",   "trou"};

    explicit SkinVorrelPnt(ElementBase* elt = nullptr);

    // Takes the other's character, expression and rect (the rect object itself).
    void Copy(const SkinBase& other) override;
    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetIsStoned(bool value) override;
    void SetState_LL(State state, bool stoned, VisualState visual) override;
    void Draw(Vector2 position, Vector2 scale) override;

    // A character other than the last one chosen by any character skin.
    void SetRandomPersonnage();
    void SetPersonnage(int index);
    // No stoned effect for this skin's element is running on the level's timeline.
    bool CanStartStonedAction() const;
    // Scale the rect about its centre.
    void PlayAnimHeureux(Rect& rect) const;
    void PlayAnimFantom(Rect& rect) const;
    // The factors of the two animations at time t (seconds, phase included).
    static Vector2 HeureuxFactor(float t);
    static Vector2 FantomFactor(float t);

    static inline std::array<std::shared_ptr<Personnage>, 9> m_APersonnage;
    static inline int m_LastRandomPersonnage = -1;
    float m_DecalTimer = 0.0f;
    std::shared_ptr<Personnage> m_CurrentPersonnage;
    std::shared_ptr<HeadTextureSet> m_CurrentHead;
    std::shared_ptr<Utilities::RealRect> m_RRect;
    // The character's index, for tests and copies.
    int m_PersonnageIndex = -1;
};

} // namespace Mirabon::Zovudedu::Skins::Vorrel
