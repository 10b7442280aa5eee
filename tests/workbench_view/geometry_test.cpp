// The shared geometry agrees with the placing code of the workbench
// editing: a new component's picture corner is the press point minus the
// kind's offset, and a new multimeter's probes rest where the drawing puts
// them.
#include "app/tables/kinds.h"
#include "view_fixture.h"
#include "workbench_edit/placing.h"
#include "workbench_view/workbench_geometry.h"

namespace {

class GeometryTest : public ViewTest {};

TEST_F(GeometryTest, PlacementOffsetsMatchThePlacingOfEveryKind)
{
    for (std::string_view k : KindCounterOrder) {
        int dx = 0, dy = 0;
        ASSERT_TRUE(placementOffsetOf(k, dx, dy)) << k;
        ComponentRecord c = makeComponentRecord(k, 1, 500, 400);
        EXPECT_EQ(c.x, 500 - dx) << k;
        EXPECT_EQ(c.y, 400 - dy) << k;
    }
    int dx = 0, dy = 0;
    EXPECT_FALSE(placementOffsetOf(kind::Ammeter, dx, dy));  // never placed, only converted
    EXPECT_FALSE(placementOffsetOf("导线", dx, dy));
}

TEST_F(GeometryTest, ANewMultimetersProbesRestAtTheirSpots)
{
    ComponentRecord m = makeComponentRecord(kind::Multimeter, 1, 300, 200);
    EXPECT_EQ(m.probe1X, m.x + Probe1RestDx);
    EXPECT_EQ(m.probe1Y, m.y + Probe1RestDy);
    EXPECT_EQ(m.probe2X, m.x + Probe2RestDx);
    EXPECT_EQ(m.probe2Y, m.y + Probe2RestDy);
}

TEST_F(GeometryTest, SourcesOutsideTheirSubTypesAndUnknownKindsHaveNoBox)
{
    PictureBox box;
    EXPECT_FALSE(pictureBoxOf(kind::Source, 8, box));
    EXPECT_FALSE(pictureBoxOf(kind::Source, -1, box));
    EXPECT_FALSE(pictureBoxOf("导线", 0, box));
    ASSERT_TRUE(pictureBoxOf(kind::Source, StorageCells2, box));
    EXPECT_EQ(box.width, 194);
    EXPECT_EQ(box.firstRow, 20);
    EXPECT_TRUE(terminalSpots(kind::Source, StorageCells1, 2).empty());
    EXPECT_TRUE(terminalSpots(kind::Diode, 0, -1).empty());
    EXPECT_EQ(terminalSpots(kind::Source, DryCells3, 7)[1].suffix, "∧");  // any non-zero flips dry cells
}

}  // namespace
