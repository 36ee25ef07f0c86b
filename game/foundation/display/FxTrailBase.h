#pragma once
// The ribbon mesh shared by the two trail components: a strip of the given half
// width along a polyline, its texture running along the length (repeating every
// patch length when one is given). The two kinds differ only in where the
// ribbon's edges are placed.

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Mesh;
}

namespace Mirabon::Zovudedu::Display {

using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

class FxTrailBase : public Platform::Engine::Component {
public:
    struct TrailSection {
        float m_Coord = 0.0f;
        Color m_Col = Color::white();
        Vector3 p0;
        Vector3 p1;
    };

    std::vector<Vector2> m_LPnt;
    std::vector<Vector2> m_LOrtho;
    std::vector<TrailSection> ASection;
    std::shared_ptr<Platform::Render::Mesh> m_TheMesh;
    std::vector<Vector3> m_Vertices;
    std::vector<Color> m_Colors;
    std::vector<Vector2> m_UV;
    std::vector<int> m_Triangles;
    float m_Width = 10.0f;
    float m_PatchLength = -1.0f;
    Color m_Color = Color::white();
    float UV0 = 0.0f;
    float UVEnd = 1.0f;

    void SetLPnt(const std::vector<Vector2>& points) { m_LPnt = points; }
    void CreateRibbonMesh();

    static std::vector<Vector2> ComputeSimpleOrtho(const std::vector<Vector2>& points);
    static Vector2 ComputeSimpleOrtho(const std::vector<Vector2>& points, int index);
    static Vector2 ComputeOrthoNormalized(Vector2 direction);
    std::vector<TrailSection> CreateRibbonSection_LL(const std::vector<Vector2>& points,
                                                     const std::vector<Vector2>& normals, float width,
                                                     float patchLength, Color colour) const;
    void CreateRibbonMeshFromLSection(const std::vector<TrailSection>& sections);

    // Takes the mesh of the object's mesh filter and builds the authored points.
    void Awake() override;

protected:
    // Where an edge point of the polyline's space lies in the mesh's space.
    virtual Vector3 EdgePosition(Vector2 edge) const = 0;

private:
    void FindMesh();
};

} // namespace Mirabon::Zovudedu::Display
