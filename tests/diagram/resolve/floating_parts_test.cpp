#include <gtest/gtest.h>

#include "diagram/resolve/floating_parts.h"

namespace {

FloatingPart part(std::string terminal, double width = 1.0, double height = 1.0)
{
    return {std::move(terminal), width, height};
}

TEST(ReverseFloatingParts, ThePartPrunedLastComesFirstAsAnOwnCopy)
{
    FloatingPartList recorded{part("电阻1∧", 1.0, 1.0), part("电灯2∨", 2.5, 1.25),
                              part("拟组件4∧", 3.0, 2.0)};
    FloatingPartList ordered;
    reverseFloatingParts(recorded, ordered);
    EXPECT_EQ(ordered, (FloatingPartList{part("拟组件4∧", 3.0, 2.0), part("电灯2∨", 2.5, 1.25),
                                         part("电阻1∧", 1.0, 1.0)}));
    recorded[3].terminal = "改了";
    EXPECT_EQ(ordered[1].terminal, "拟组件4∧");

    FloatingPartList none, out;
    reverseFloatingParts(none, out);
    EXPECT_TRUE(out.empty());
}

// Source, switch and lamp 1 in one loop; resistor 1 hangs by its ∧ terminal
// on the node of lamp 1's ∧ terminal, lamp 2 by its ∨ terminal on the same
// node, and bell 1 by its ∧ terminal on resistor 1's free end.
const NodeList preparedLoop{
    "电源1∧|开关1∧|",
    "开关1∨|电灯1∧|电阻1∧|电灯2∨|",
    "电阻1∨|电铃1∧|",
    "电灯1∨|电源1∨|",
};

TEST(LocateFloatingParts, RealPartsAttachToThePreparedNodeTheyHangOn)
{
    // Pruned first: bell 1 (outer), then resistor 1, then lamp 2.
    FloatingPartList recorded{part("电铃1∧"), part("电阻1∧"), part("电灯2∨")};
    FloatingPartList ordered;
    reverseFloatingParts(recorded, ordered);
    TextList attach;
    locateFloatingParts(ordered, preparedLoop, VirtualComponentTable{}, attach);
    // Lamp 2 and resistor 1 hang on one node and share its text; the bell
    // hangs on resistor 1, which is drawn as floating part 2.
    EXPECT_EQ(attach, (TextList{"开关1∨|电灯1∧|电阻1∧|电灯2∨|", "开关1∨|电灯1∧|电阻1∧|电灯2∨|",
                                "电阻1∨|电铃1∧|"}));
}

TEST(LocateFloatingParts, VirtualPartsAttachWhereTheirResolvedTerminalIs)
{
    // Lamps 3 and 4 in series (拟组件2) hang by the group's ∨ end, which is
    // lamp 4's ∨ terminal; a "/" pair of rheostats hangs by its ∨ end.
    NodeList prepared{
        "电源1∧|电灯1∧|",
        "电灯1∨|电源1∨|电灯4∨|",
        "电灯3∨|电灯4∧|",
        "电阻5∧|变阻器1●|变阻器2●|",
    };
    VirtualComponentTable table{
        {"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"},
        {"拟组件2", "电灯3∧-电灯4∧", 0.0, 2.0, 1.0, "-"},
        {"拟组件3", "变阻器1○/变阻器2○", 0.0, 2.75, 2.375, "左"},
    };
    FloatingPartList ordered{part("拟组件2∨", 2.0), part("拟组件3∨", 2.75, 2.375)};
    TextList attach;
    locateFloatingParts(ordered, prepared, table, attach);
    EXPECT_EQ(attach, (TextList{"电灯1∨|电源1∨|电灯4∨|", "电阻5∧|变阻器1●|变阻器2●|"}));
}

TEST(LocateFloatingParts, NothingFoundOrNothingResolvedGivesAnEmptyEntryInItsPlace)
{
    VirtualComponentTable table{
        {"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"},
        {"拟组件2", "电灯3∧&电灯4∧&", 0.0, 1.0, 2.0, "&"},
    };
    // The first floating part resolves to nothing (a stub group has no ∨
    // end), the second to a terminal that no prepared node holds, the third
    // to a real one.
    FloatingPartList ordered{part("拟组件2∨"), part("电阻9∧"), part("电铃1∧")};
    TextList attach;
    locateFloatingParts(ordered, preparedLoop, table, attach);
    EXPECT_EQ(attach, (TextList{"", "", "电阻1∨|电铃1∧|"}));
}

TEST(LocateFloatingParts, MembershipIsByWholeTerminalNames)
{
    // "双掷开关1∨" contains "开关1∨" but is another terminal.
    NodeList prepared{"电源1∧|双掷开关1∨|", "双掷开关1○|开关1∨|电灯1∧|"};
    FloatingPartList ordered{part("开关1∨"), part("开关1∧")};
    TextList attach;
    locateFloatingParts(ordered, prepared, VirtualComponentTable{}, attach);
    EXPECT_EQ(attach, (TextList{"双掷开关1○|开关1∨|电灯1∧|", ""}));
}

TEST(LocateFloatingParts, NoPartsNoEntries)
{
    TextList attach;
    locateFloatingParts(FloatingPartList{}, preparedLoop, VirtualComponentTable{}, attach);
    EXPECT_TRUE(attach.empty());
}

TEST(IsSourceTerminalAlone, OnlyANodeOfOneSourceTerminalCounts)
{
    struct Case {
        NodeList nodes;
        int expected;
    } cases[] = {
        {{"拟电源1∧|", "拟电源1∨|"}, 1},
        {{"拟电源1∧|拟组件5∧|", "拟电源1∨|"}, 1},
        {{"拟电源1∧|拟组件5∧|", "拟电源1∨|拟组件5∨|"}, 0},
        {{"拟电源1∧|拟电源1∨|"}, 0},
        {{"拟电源1∧"}, 0},
        {{"拟电源1∧||"}, 0},
        {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSourceTerminalAlone(c.nodes), c.expected) << (c.nodes.empty() ? "" : c.nodes[1]);
}

}  // namespace
