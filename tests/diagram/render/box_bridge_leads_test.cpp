// Every box pair kind "┢" ... "┽" with a marker other than "∧" and "∨", or
// with fewer fields than it reads, draws its two outer leads and nothing
// more.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using BoxBridgeLeads = CyrillicLayoutTest;

TEST_F(BoxBridgeLeads, AnotherMarkerOrTooFewFieldsDrawsTheLeadsOnly)
{
    const std::vector<std::pair<std::string, int>> kinds = {
        {"┢", 6}, {"┫", 6}, {"┣", 7}, {"┴", 3}, {"┬", 4}, {"┵", 4}, {"┭", 5}, {"┶", 5},
        {"┮", 5}, {"┷", 5}, {"┯", 6}, {"┸", 6}, {"┰", 7}, {"┹", 3}, {"┱", 4}, {"┺", 4},
        {"┲", 5}, {"┻", 5}, {"┳", 5}, {"╄", 5}, {"┼", 6}, {"╅", 6}, {"┽", 7}};
    const double Wu = 7.5, Hu = 5;
    for (const auto& [kind, fields] : kinds) {
        SCOPED_TRACE(kind);
        std::string formula = "变阻器1○";
        for (int f = 2; f < fields; ++f)
            formula += kind + "电阻" + std::to_string(f) + "∧";
        const std::string k = record(formula + kind + "变阻器2●", Wu, Hu, "左+左");
        // The whole record draws more than its leads with "∧".
        ASSERT_GT(draw(k + "∧", Wu, Hu).size(), 2u);
        for (const char* marker : {"○", "◎", "●"})
            EXPECT_EQ(draw(k + marker, Wu, Hu), leads(Wu, Hu)) << marker;
        const std::string shortened = record(formula, Wu, Hu, "左+左");
        EXPECT_EQ(draw(shortened + "∧", Wu, Hu), leads(Wu, Hu));
        EXPECT_EQ(draw(shortened + "∨", Wu, Hu), leads(Wu, Hu));
    }
}

}  // namespace
}  // namespace cyrillictest
