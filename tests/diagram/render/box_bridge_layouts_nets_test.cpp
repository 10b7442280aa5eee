// Every pair rule that makes a box pair kind "┢" ... "┽": its smallest
// network reduced to one record and the record's layout read back as nets
// in units, with both markers. The sizes: all 1; each part 3 wide and each
// part 3 high (a wide and a tall branch in every slot, which reaches the
// top row's extension, the stretched inserts and the taller bands); and
// random mixes of multiples of 1/8 up to 5.
#include <gtest/gtest.h>

#include "diagram/checks/rule_sweep.h"

using namespace diagramcheck;

namespace {

TEST(BoxBridgeLayoutNets, EveryTopRowRuleReadsBackAsItsSmallestNetwork) { expectEveryRuleOf({"┢", "┫", "┣"}); }

TEST(BoxBridgeLayoutNets, EverySideBySideRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰"});
}

TEST(BoxBridgeLayoutNets, EveryLadderRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼", "╅", "┽"});
}

}  // namespace
