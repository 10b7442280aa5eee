// Every pair rule that makes a staircase, top-strip or raised-member kind,
// its smallest network reduced to one record and the record's layout read
// back as nets in units: both markers; sizes all 1, each part 3 wide, each
// part 3 high (which reach every gap wire and column of these kinds) and
// random mixes of multiples of 1/8 up to 5.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diagram/checks/rule_sweep.h"
#include "diagram/checks/unit_check.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

TEST(CyrillicLayoutNets, EveryStaircaseRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"ё", "ж", "з", "и", "й", "к", "л"});
}

TEST(CyrillicLayoutNets, EveryTopStripRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"м", "н", "о", "р", "с", "у", "х", "ш"});
}

TEST(CyrillicLayoutNets, EveryRaisedMemberRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"п", "т", "ф", "ц", "ч", "щ", "ъ", "ы"});
}

}  // namespace
