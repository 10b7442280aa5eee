// Every pair rule that makes a box pair kind "┎" ... "┪", its smallest
// network reduced to one record and the record's layout read back as nets
// in units: both markers; sizes all 1, each part 3 wide (the fillers and the
// side columns wider than their members), each part 3 high (every case of
// the bus rule, a tall cell in every row) and random mixes of multiples of
// 1/8 up to 5.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diagram/checks/rule_sweep.h"
#include "diagram/checks/unit_check.h"

using namespace diagramcheck;

namespace {

TEST(BoxLayoutNets, EveryRuleOfTheKindsWithBothThirdLeadsOnTheLeftBusReadsBackAsItsNetwork)
{
    expectEveryRuleOf({"┎", "┗", "┏", "┘"});
}

TEST(BoxLayoutNets, EveryRuleOfTheKindsBetweenTwoRailsReadsBackAsItsNetwork)
{
    expectEveryRuleOf({"┐", "┙", "┑", "┛", "┓"});
}

TEST(BoxLayoutNets, EveryRuleOfTheKindsWithJsThirdLeadRisingToTheTopRowReadsBackAsItsNetwork)
{
    expectEveryRuleOf({"┤", "├", "┥", "┝", "┞", "┧", "┨", "┡"});
}

TEST(BoxLayoutNets, EveryRuleOfTheKindsWithJFedFromTheMiddleRowReadsBackAsItsNetwork)
{
    expectEveryRuleOf({"┦", "┟", "┠", "┩", "┪"});
}

}  // namespace
