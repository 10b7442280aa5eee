/*
 * Tests the one-based Table container, deep copying of wire records, the mapping from kind names
 * to counter slots, and the reset of the shared program tables to their start-up values.
 */
#include <gtest/gtest.h>

#include "app/tables/kinds.h"
#include "app/tables/records.h"
#include "app/tables/workbench_tables.h"

namespace {

TEST(TableTest, IsOneBasedAndRemovingMovesLaterRecordsUp)
{
    Table<int> t{10, 20, 30};
    EXPECT_EQ(t[1], 10);
    EXPECT_EQ(t[3], 30);
    // Removing record 2 (20) moves 30 from index 3 to index 2.
    t.removeAt(2);
    EXPECT_EQ(t.size(), 2);
    EXPECT_EQ(t[2], 30);
    t.insertAt(1, 5);
    EXPECT_EQ(t[1], 5);
    EXPECT_FALSE(t.valid(0));
    EXPECT_FALSE(t.valid(4));
}

TEST(TableTest, CopyingARecordCopiesItsPoints)
{
    WireRecord a{"电源1∧", "开关1∨", {{1, 2}, {3, 4}}, 0xFF};
    WireRecord b = a;
    b.points[1].x = 99;
    b.endA = "x";
    EXPECT_EQ(a.points[1].x, 1);
    EXPECT_EQ(a.endA, "电源1∧");
}

TEST(KindsTest, CounterOrderMatchesThePressOrder)
{
    EXPECT_EQ(kindCounterIndex("电源"), 1);
    EXPECT_EQ(kindCounterIndex("变阻器"), 5);
    EXPECT_EQ(kindCounterIndex("多用表"), 11);
    EXPECT_EQ(kindCounterIndex("双掷"), 12);
    EXPECT_EQ(kindCounterIndex("接线柱"), 15);
    // A name outside the known kinds, or an empty name, gives slot 0.
    EXPECT_EQ(kindCounterIndex("单流表"), 0);
    EXPECT_EQ(kindCounterIndex(""), 0);
}

TEST(WorkbenchTablesTest, ResetGivesStartUpValues)
{
    // Changes the shared global tables first so the reset has something to undo; it also leaves
    // them at start-up values for the tests that follow.
    componentTable.append({});
    kindCounters[3] = 7;
    experimentModified = 1;
    resetProgramTables();
    EXPECT_TRUE(componentTable.empty());
    EXPECT_EQ(kindCounters.size(), 15);
    EXPECT_EQ(kindCounters[3], 0);
    EXPECT_EQ(experimentModified, 0);
}

}  // namespace
