/*
 * Feeds four corner points to a cTriangluator and checks what Refresh makes of them: the triangle
 * list, the outline loops, a floor mesh on the MeshFilter and upright walls on the MeshCollider.
 * The cases cover a rectangle, a convex quad, a corner inside the other three, a repeated refresh
 * and corners that span no proper area. The expected values are exact, including index order, so a
 * change to winding or to the choice of diagonal shows up here.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "run/field/cTriangluator.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Triple = std::vector<int>;

class TriangluatorTest : public ::testing::Test {
protected:
  // Builds an area ready to inspect. The filter and collider are added before the area, and the
  // points are filled in before Refresh, which works out the results the tests read.
  cTriangluator* Area(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
    auto* object = engine::GameObject::Create("DangerArea_0");
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshCollider>();
    auto* area = object->AddComponent<cTriangluator>();
    area->m_Points = std::make_shared<cLevelTRVK::cDangerZone>();
    area->m_Points->vPos0 = p0;
    area->m_Points->vPos1 = p1;
    area->m_Points->vPos2 = p2;
    area->m_Points->vPos3 = p3;
    area->Refresh();
    return area;
  }
  // Turns the triangles into plain index lists that compare with ==. Neither triangles nor corners
  // are sorted, so their order counts.
  static std::vector<Triple> Retained(const cTriangluator& area) {
    std::vector<Triple> out;
    for (const auto& t : area.m_triangleList) out.push_back({t.vertexIndexA, t.vertexIndexB, t.vertexIndexC});
    return out;
  }
  // As a fixture member it exists before a test body creates objects, and every test gets a fresh
  // one.
  engine::Engine m_Engine;
};

TEST_F(TriangluatorTest, RectangleSplitsAlongTheDiagonalFromCorner1To3) {
  auto* area = Area({0, 0}, {10, 0}, {10, 5}, {0, 5});
  EXPECT_TRUE(area->m_bValid);
  // Both triangles hold corners 1 and 3, the ends of the shared diagonal.
  EXPECT_EQ(Retained(*area), (std::vector<Triple>{{0, 1, 3}, {1, 2, 3}}));
  EXPECT_EQ(area->m_indicies, (std::vector<int>{0, 1, 3, 1, 2, 3}));
  EXPECT_EQ(area->m_outlines, (std::vector<std::vector<int>>{{0, 1, 2, 3, 0}}));
  // The 2D y becomes z and the floor is raised by 0.05. A corner is also nudged by 0.001 along one
  // axis: corner 0 at (0, 0) moves in x, corner 3 at (0, 5) moves in z to 5.001.
  EXPECT_EQ(area->m_vVertices[0], glm::vec3(0.001f, 0.05f, 0.0f));
  EXPECT_EQ(area->m_vVertices[3], glm::vec3(0.0f, 0.05f, 5.001f));

  const auto& floor = area->GetComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->vertexCount(), 4);
  EXPECT_EQ(floor->triangles(), (std::vector<uint32_t>{0, 1, 3, 1, 2, 3}));
  ASSERT_EQ(floor->colors().size(), 4u);
  EXPECT_EQ(floor->colors()[2], area->m_Colour);

  // Four two-sided wall quads, 5 high, along the outline 0-1-2-3-0.
  const auto* walls = area->GetComponent<engine::MeshCollider>();
  ASSERT_EQ(walls->vertices().size(), 16u);
  // Four edges times two triangles, two sides and three indices make 48.
  ASSERT_EQ(walls->triangles().size(), 48u);
  const auto& v = walls->vertices();
  EXPECT_EQ(v[0], area->m_vVertices[0]);
  EXPECT_EQ(v[1], area->m_vVertices[1]);
  // A quad stores its bottom start, bottom end, top start and top end, so entry 2 stands 5 above
  // entry 0.
  EXPECT_EQ(v[2], area->m_vVertices[0] + glm::vec3(0, 5, 0));
  EXPECT_EQ(v[15], area->m_vVertices[0] + glm::vec3(0, 5, 0));  // the last quad closes the loop
  const std::vector<int> firstQuad(walls->triangles().begin(), walls->triangles().begin() + 12);
  // A triangle is followed by its own reverse: 0-2-3 then 0-3-2, 3-1-0 then 3-0-1. That makes the
  // wall solid from both sides.
  EXPECT_EQ(firstQuad, (std::vector<int>{0, 2, 3, 0, 3, 2, 3, 1, 0, 3, 0, 1}));
}

TEST_F(TriangluatorTest, ConvexQuadKeepsTheOtherDiagonal) {
  auto* area = Area({0, 0}, {10, 0}, {12, 6}, {0, 5});
  // Here corners 0 and 2 are shared, unlike the rectangle. The outline is the same either way,
  // because the diagonal lies inside it.
  EXPECT_EQ(Retained(*area), (std::vector<Triple>{{0, 1, 2}, {0, 2, 3}}));
  EXPECT_EQ(area->m_outlines, (std::vector<std::vector<int>>{{0, 1, 2, 3, 0}}));
}

TEST_F(TriangluatorTest, CornerInsideTheOthersIsLeftOffTheOutline) {
  // Corner 2 at (5, 1) lies within the triangle of the others, which at y = 1 reaches from x = 0.5
  // to 9.5.
  auto* area = Area({0, 0}, {10, 0}, {5, 1}, {5, 10});
  EXPECT_EQ(Retained(*area), (std::vector<Triple>{{0, 1, 3}}));
  EXPECT_EQ(area->m_outlines, (std::vector<std::vector<int>>{{0, 1, 3, 0}}));
  EXPECT_EQ(area->m_triangleDictionary.count(2), 0u);
  // The outline has three edges left, with four vertices each.
  EXPECT_EQ(area->GetComponent<engine::MeshCollider>()->vertices().size(), 12u);  // corner 2 gets no wall
}

TEST_F(TriangluatorTest, RefreshingAgainGivesTheSameResult) {
  auto* area = Area({0, 0}, {10, 0}, {12, 6}, {0, 5});
  const auto indices = area->m_indicies;
  const auto outlines = area->m_outlines;
  // Copies, not references, so the second Refresh cannot change what it is compared with. Lists
  // that were appended to instead of rebuilt would come out longer.
  const auto walls = area->GetComponent<engine::MeshCollider>()->vertices();
  area->Refresh();
  EXPECT_EQ(area->m_indicies, indices);
  EXPECT_EQ(area->m_outlines, outlines);
  EXPECT_EQ(area->GetComponent<engine::MeshCollider>()->vertices(), walls);
}

TEST_F(TriangluatorTest, CollinearOrCoincidentCornersAreRejectedWithALogLine) {
  LogCapture log;
  struct Case {
    glm::vec2 p[4];
  };
  const Case cases[] = {
      {{{0, 0}, {10, 0}, {20, 0}, {0, 5}}},   // three corners on one line
      {{{0, 0}, {10, 0}, {10, 0}, {0, 5}}},   // two corners in one place
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},     // a fresh, unset record
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the single error expected below comes from this area alone.
    log.clear();
    auto* area = Area(c.p[0], c.p[1], c.p[2], c.p[3]);
    EXPECT_FALSE(area->m_bValid);
    EXPECT_TRUE(area->m_indicies.empty());
    // A rejected area leaves neither a floor mesh nor wall vertices behind.
    EXPECT_FALSE(area->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_TRUE(area->GetComponent<engine::MeshCollider>()->vertices().empty());
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("collinear or coincident"), std::string::npos);
  }
}

}  // namespace
