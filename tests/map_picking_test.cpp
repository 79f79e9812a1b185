#include <gtest/gtest.h>

#include <cmath>

#include "map/map_functions.h"
#include "interface/map_picking.h"

namespace tf::ui {
namespace {

TEST(MapPicking, EveryHexCentrePicksItsOwnCell) {
    for (int cell = 0; cell < 576; ++cell) {
        const Vec3 p = MapFunctions::GetHexPosVec(cell);
        EXPECT_EQ(CellAtGround(p.x, p.z), cell);
        // Well inside the tile, towards each corner.
        EXPECT_EQ(CellAtGround(p.x + 0.7f, p.z), cell);
        EXPECT_EQ(CellAtGround(p.x - 0.4f, p.z + 0.6f), cell);
        EXPECT_EQ(CellAtGround(p.x + 0.4f, p.z - 0.6f), cell);
    }
}

TEST(MapPicking, PointsBetweenTwoHexesGoToTheNearer) {
    // Cell 0 at (0, 0); cell 1 (odd column) at (1.5, -0.85); cell 32 straight south at (0, -1.7).
    EXPECT_EQ(CellAtGround(0.70f, -0.40f), 0);
    EXPECT_EQ(CellAtGround(0.80f, -0.45f), 1);
    EXPECT_EQ(CellAtGround(0.0f, -0.84f), 0);
    EXPECT_EQ(CellAtGround(0.0f, -0.86f), 32);
}

TEST(MapPicking, GroundOffTheMapPicksNothing) {
    const float points[][2] = {
        {-1.2f, 0.0f},   // west of cell 0
        {0.0f, 0.9f},    // north of cell 0
        {47.6f, -10.0f}, // east of the last column
        {20.0f, -31.0f}, // south of the last row
        {500.0f, 500.0f},
        {-1e9f, 3e9f},
    };
    for (auto& p : points) EXPECT_EQ(CellAtGround(p[0], p[1]), -1) << p[0] << ", " << p[1];
    EXPECT_EQ(CellAtGround(std::nanf(""), 0), -1);
}

}  // namespace
}  // namespace tf::ui
