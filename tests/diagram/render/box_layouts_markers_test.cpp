// What the box pair kinds "┎" ... "┪" draw for a marker other than "∧" and
// "∨" (nothing at all, not even the leads) and for a formula with fewer
// fields than the kind reads (the leads only).
#include "tests/diagram/render/box_layouts_fixture.h"

namespace boxtest {
namespace {

using BoxMarkers = BoxLayoutTest;

struct KindFields {
    const char* kind;
    int fields;
};

constexpr KindFields Kinds[] = {
    {"┎", 5}, {"┗", 6}, {"┏", 6}, {"┘", 7}, {"┐", 3}, {"┙", 4}, {"┑", 5}, {"┛", 6},
    {"┓", 7}, {"┤", 3}, {"├", 4}, {"┥", 4}, {"┝", 4}, {"┦", 4}, {"┞", 5}, {"┧", 5},
    {"┟", 5}, {"┨", 5}, {"┠", 5}, {"┩", 5}, {"┡", 6}, {"┪", 6},
};

// i, `fields - 2` resistors and j joined by the kind character.
std::string formula(const std::string& kind, int fields)
{
    std::string f = "变阻器1○";
    for (int k = 1; k <= fields - 2; ++k)
        f += kind + "电阻" + std::to_string(k) + "∧";
    return f + kind + "变阻器2●";
}

TEST_F(BoxMarkers, AnotherMarkerDrawsNothingAndAShortFormulaOnlyTheLeads)
{
    for (const auto& [kind, fields] : Kinds) {
        // The record's size as its rule would set it matters not here; the
        // leads stand at its middle height.
        const double Wu = 4, Hu = 3;
        const std::string full = record(formula(kind, fields), Wu, Hu, "左+左");
        const std::string shortOne = record(formula(kind, fields - 1), Wu, Hu, "左+左");
        ASSERT_FALSE(draw(full + "∧", Wu, Hu).empty()) << kind;
        ASSERT_FALSE(draw(full + "∨", Wu, Hu).empty()) << kind;
        for (const char* marker : {"○", "◎", "●", "∥"})
            EXPECT_EQ(draw(full + marker, Wu, Hu), Calls{}) << kind << " " << marker;
        const Calls leads{ln(0, 84, 24, 84), ln(384, 84, 360, 84)};
        for (const char* marker : {"∧", "∨"})
            EXPECT_EQ(draw(shortOne + marker, Wu, Hu), leads) << kind << " " << marker;
    }
}

}  // namespace
}  // namespace boxtest
