#pragma once
// Finds the length ribbon, angle marker, shape or direction marker under a finger
// by colour: an off-screen picture of the board holds each of them flat in its
// picking colour on black. The picture is rebuilt only once the change requests
// have settled for a whole frame and the board stands still, because a rebuild
// renders and reads back the picture.
//
// Positions given to GetMouseCollisionColor are device pixels of the screen that
// the picture covers; the board zoom does not enter, since the picture is drawn
// through the same cameras as the screen.

#include "game/elements/picking/ColorIdRegister.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Material;
class RenderTexture;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;
class ElementGraphManager;

class ElementCollisionColorManager {
public:
    using Color = Platform::Core::Color;
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<ElementBase>;
    using ElementList = std::vector<ElementPtr>;

    // Which kinds a pass paints.
    enum class Kind { Length, Angle, Shape, Macaron };

    explicit ElementCollisionColorManager(ElementGraphManager& graph);
    ElementCollisionColorManager(const ElementCollisionColorManager&) = delete;
    ElementCollisionColorManager& operator=(const ElementCollisionColorManager&) = delete;

    void Init();
    // Once per frame: counts zoom and pan changes as change requests.
    void Update();
    // Once per frame after every frame update: decides when to rebuild.
    void LateUpdate();
    // In the GUI pass: rebuilds when due, and shows the picture in inspection mode.
    void Draw();
    void ComputeCollisionTexture();
    void DrawMeshOnCollisionMap(const std::shared_ptr<Platform::Render::RenderTexture>& target,
                                const std::vector<Kind>& atype);
    void DrawGUIEltOnCollisionMap(const std::shared_ptr<Platform::Render::RenderTexture>& target,
                                  const std::vector<Kind>& atype);
    static Platform::Engine::GameObject* GetEndOfBranch(Platform::Engine::GameObject* node);

    Color GenerateColorFromID(const ElementBase& elt);
    // The graph's insertion: the element's colour to its id. An entry that held
    // the element under its previous id goes first (a renumbered element).
    void RegisterElt(const ElementBase& elt, std::string_view previousId);
    // The graph's removal: the entry that names the element goes.
    void DropElt(const ElementBase& elt);
    // For the graph's reset.
    void ClearRegister();
    Color GetMouseCollisionColor(Vector2 position);
    // A colour that is neither registered nor near an element's colour of the
    // list is remembered as a miss until the picture is rebuilt, the register
    // changes or another list is given. One with a channel that is no number
    // finds none and is not remembered.
    ElementPtr GetEltFromHashColor(Color color, const ElementList& LElt);
    bool CompareColorsWithTolerance(Color color1, Color color2) const;
    bool CompareFloatColorsWithTolerance(float a, float b) const;
    void SetDrawLength(bool value) { m_DrawLengthTmp = value; }

    // The picture's pixel of a device position, top row 0 of the screen; clamped
    // to the picture.
    void PixelOf(Vector2 position, int& column, int& row) const;
    // How many tolerant scans GetEltFromHashColor has made (for tests).
    int ScanCount() const { return m_ScanCount; }
    std::size_t RegisterSize() const { return m_DEltIDCol.size(); }

    // For tests: forget the shared picture and the class-wide switches.
    static void ResetStatics();

    struct ColorLess {
        bool operator()(const Color& x, const Color& y) const
        {
            return std::tie(x.r, x.g, x.b, x.a) < std::tie(y.r, y.g, y.b, y.a);
        }
    };
    // Fields, in declaration order.
    static inline bool m_PrintCollisionMode = false;
    static inline bool m_ComputeMapCollision = true;
    static inline std::shared_ptr<Platform::Render::RenderTexture> m_RendTex;
    int m_ComputeCollision = 0;
    std::shared_ptr<Platform::Render::Texture> m_TexCollision;
    ElementGraphManager* elementGraphManager = nullptr;
    // Looked up on every insertion and every pick.
    ColorIdRegister m_DEltIDCol;
    float m_LastZoom = 1.0f;
    Vector2 m_LastPos{0.0f, 0.0f};
    std::shared_ptr<Platform::Render::Texture> m_TexToBlit;
    std::shared_ptr<Platform::Render::Material> m_Material;
    float m_RendSizeFactor = 2.0f;
    Color m_ColClicked{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_DrawLength = false;
    bool m_DrawLengthTmp = false;
    bool m_GoComputeMap = false;
    bool m_ZoomMove = false;
    int m_LastComputeCount = 0;
    float colorComparisonTolerance = 0.0045f;

private:
    static bool IsOfKind(const ElementBase& elt, const std::vector<Kind>& kinds);
    void ForgetMisses();
    int m_ScanCount = 0;
    std::set<Color, ColorLess> m_Misses;
    const ElementPtr* m_MissList = nullptr;
    std::size_t m_MissListSize = 0;
};

} // namespace Mirabon::Zovudedu::Core::Elements
