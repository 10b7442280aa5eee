// The five checks on a small bench circuit drawn by the real driver: a
// source with a switch, an ammeter, two lamps in parallel in series with a
// third, and a resistor hanging from one node. The drawing passes; each
// fault put into its calls is caught by the check it concerns.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "app/tables/kinds.h"
#include "diagram/checks/bench_fixture.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

class BenchCheckTest : public BenchFixture {
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        sourceEmf = 3.0;
        part("电源1", kind::Source);
        part("开关1", kind::Switch, Closed);
        part("电流表1", kind::DualAmmeter);
        part("电灯1", kind::Lamp);
        part("电灯2", kind::Lamp);
        part("电灯3", kind::Lamp);
        part("电阻1", kind::Resistor);
        wire("电源1∧", "开关1∧");
        wire("开关1∨", "电流表1∧");
        wire("电流表1∨", "电灯1∧");
        wire("电灯1∧", "电灯2∧");
        wire("电灯1∨", "电灯2∨");
        wire("电灯2∨", "电灯3∧");
        wire("电灯3∨", "电源1∨");
        wire("电灯3∧", "电阻1∧");  // hangs with its other end free
    }

    int handleOf(const DrawnDiagram& d, SymbolSlot slot)
    {
        for (const auto& [handle, s] : d.slots)
            if (s == slot)
                return handle;
        return 0;
    }
    // The index of the first call that matches.
    static std::size_t find(const DrawnDiagram& d, const std::string& pattern)
    {
        const std::regex re(pattern);
        for (std::size_t i = 0; i < d.calls.size(); ++i)
            if (std::regex_search(d.calls[i], re))
                return i;
        ADD_FAILURE() << "no call matches " << pattern;
        return 0;
    }
    static bool has(const CheckResult& r, const std::string& text)
    {
        return r.text().find(text) != std::string::npos;
    }
};

TEST_F(BenchCheckTest, TheDrawingOfTheRealDriverPassesAllFiveChecks)
{
    for (int direction : {0, 1}) {
        diagramSourceDirection = direction;
        const DrawnDiagram d = drawBenchDiagram();
        ASSERT_EQ(d.result, 0);
        ASSERT_EQ(d.floatingList.size(), 1);
        const CheckResult r = checkDrawnDiagram(d);
        EXPECT_TRUE(r.ok()) << "direction " << direction << "\n" << r.text();
    }
}

TEST_F(BenchCheckTest, EachFaultInTheDrawingIsCaughtByItsCheck)
{
    const DrawnDiagram good = drawBenchDiagram();
    ASSERT_TRUE(checkDrawnDiagram(good).ok());
    auto with = [&](auto change) {
        DrawnDiagram d = good;
        change(d);
        return checkDrawnDiagram(d);
    };

    // A wire left out: the right-hand wire from the circuit down to the
    // source row.
    CheckResult r = with([](DrawnDiagram& d) { d.calls.erase(d.calls.begin() + find(d, "^line 366,86 366,190$")); });
    EXPECT_TRUE(has(r, "(2) nets differ: the drawing joins {电源1∨} {电灯3∨}; the circuit joins {电源1∨, 电灯3∨} "
                       "(read either way round, shown one way: 电灯3 at (318, 86))"))
        << r.text();
    EXPECT_TRUE(has(r, "(3) loose wire end at (367, 86) on net {电灯3∨}")) << r.text();

    // The ammeter's picture with its + on the other side.
    r = with([&](DrawnDiagram& d) {
        std::string& c = d.calls[find(d, "^picture " + std::to_string(handleOf(d, SymbolSlot::ammeterSymbolLeft)))];
        c = std::regex_replace(c, std::regex("^picture \\d+"),
                               "picture " + std::to_string(handleOf(d, SymbolSlot::ammeterSymbolRight)));
    });
    EXPECT_TRUE(has(r, "(2) nets differ: the drawing joins {开关1∨, 电流表1∨} {电流表1∧, 电灯1∧, 电灯2∧}; the circuit "
                       "joins {开关1∨, 电流表1∧} {电流表1∨, 电灯1∧, 电灯2∧}"))
        << r.text();

    // A lamp drawn a second time, further down.
    r = with([](DrawnDiagram& d) {
        d.calls.push_back("text 301,321 \"电灯3\"");
        d.calls.push_back("picture 9038 at 301,334 34x24 transparent FFFFFF");
    });
    EXPECT_TRUE(has(r, "(1) 电灯3 is drawn 2 times: {电灯3 at (318, 86), 电灯3 at (318, 346)}")) << r.text();

    // A bus drawn on past the top lamp, ending in nothing.
    r = with([](DrawnDiagram& d) { d.calls.push_back("line 150,58 150,40"); });
    // It also makes three wire ends meet at the corner.
    EXPECT_EQ(r.text(), "(3) loose wire end at (150, 40) on net {电流表1∨, 电灯1∧, 电灯2∧}\n"
                        "(3) no dot where 3 wire ends meet at (150, 58)\n");

    // The floating part's number left out, and drawn on the wrong lamp end.
    const std::size_t stub = find(good, "^line 234,58 234,48$");
    r = with([&](DrawnDiagram& d) { d.calls.erase(d.calls.begin() + stub, d.calls.begin() + stub + 3); });
    EXPECT_TRUE(has(r, "(4) the number of floating part 1 (电阻1∧) is drawn 0 times on the circuit")) << r.text();
    r = with([&](DrawnDiagram& d) { d.calls[stub] = "line 160,58 160,48"; });
    EXPECT_TRUE(has(r, "(4) the number of floating part 1 (电阻1∧) is at (160, 58) on net {电流表1∨, 电灯1∧, 电灯2∧} "
                       "but the part hangs from {电灯1∨, 电灯2∨, 电灯3∧, 电阻1∧}"))
        << r.text();

    // The floating resistor's picture moved onto the source, and a wire
    // across a lamp.
    r = with([](DrawnDiagram& d) {
        d.calls[find(d, "^text 71,230")] = "text 80,167 \"电阻1\"";
        d.calls[find(d, "^picture 9040 at 71,243")] = "picture 9040 at 80,180 34x24 transparent FFFFFF";
    });
    EXPECT_TRUE(has(r, "(5) symbols overlap: 开关1 and 电阻1")) << r.text();
    r = with([](DrawnDiagram& d) { d.calls.push_back("line 318,70 318,100"); });
    EXPECT_TRUE(has(r, "(5) the wire (318, 70)-(318, 100) runs through 电灯3")) << r.text();
}

TEST_F(BenchCheckTest, ACrossingWithoutItsDotDoesNotJoin)
{
    // Three lamps straight across the source: the middle lamp's leads run
    // in line with the circuit's leads, across both buses.
    resetProgramTables();
    sourceEmf = 3.0;
    part("电源1", kind::Source);
    for (const char* lamp : {"电灯1", "电灯2", "电灯3"}) {
        part(lamp, kind::Lamp);
        wire("电源1∧", std::string(lamp) + "∧");
        wire("电源1∨", std::string(lamp) + "∨");
    }
    const DrawnDiagram good = drawBenchDiagram();
    ASSERT_TRUE(checkDrawnDiagram(good).ok()) << checkDrawnDiagram(good).text();
    DrawnDiagram d = good;
    std::erase_if(d.calls, [](const std::string& c) {
        const std::smatch m;
        return std::regex_match(c, std::regex("^line (\\d+),(\\d+) \\1,\\2$"));  // the dots
    });
    const CheckResult r = checkDrawnDiagram(d);
    EXPECT_TRUE(has(r, "(2) nets differ")) << r.text();
    EXPECT_TRUE(has(r, "{电源1∧, 电灯2∧}")) << r.text();
}

TEST_F(BenchCheckTest, TheFarEndOfAFloatingPartIsOpenByNatureAndNoOtherEnd)
{
    // Two more resistors beside the hanging one: the three hang in
    // parallel from one node, and their far ends meet each other and
    // nothing else.
    for (const char* r : {"电阻2", "电阻3"}) {
        part(r, kind::Resistor);
        wire("电灯3∧", std::string(r) + "∧");
        wire("电阻1∨", std::string(r) + "∨");
    }
    const DrawnDiagram good = drawBenchDiagram();
    ASSERT_EQ(good.floatingList.size(), 1);
    const CheckResult passed = checkDrawnDiagram(good);
    EXPECT_TRUE(passed.ok()) << passed.text();

    // A wire drawn from the pair's left bus into nothing is still loose.
    DrawnDiagram d = good;
    const std::string bus = d.calls[find(d, "^line 64,\\d+ 64,\\d+$")];
    const int top = std::stoi(bus.substr(bus.find(',') + 1));
    d.calls.push_back("line 64," + std::to_string(top) + " 64," + std::to_string(top - 12));
    const CheckResult r = checkDrawnDiagram(d);
    EXPECT_TRUE(has(r, "(3) loose wire end at (64, " + std::to_string(top - 12) + ")")) << r.text();
}

TEST_F(BenchCheckTest, TheFreeLeadOfARheostatJoinedByItsOwnBarIsOpenAndNoOtherEnd)
{
    // A lamp across the source with a rheostat's slider and far end across
    // the lamp; from its near end hangs a second rheostat with all three of
    // its posts wired together. The reduction makes the second one the far
    // member of a stub, drawn with the picture whose bar joins both ends:
    // one lead meets the stub, the other ends at the box edge in nothing.
    resetProgramTables();
    sourceEmf = 3.0;
    part("电源1", kind::Source);
    part("电灯1", kind::Lamp);
    part("变阻器1", kind::Rheostat, 50);
    part("变阻器2", kind::Rheostat, 50);
    wire("电源1∧", "电灯1∧");
    wire("电源1∨", "电灯1∨");
    wire("变阻器1右∧", "电灯1∧");
    wire("变阻器1右∨", "电灯1∨");
    wire("变阻器1左∧", "变阻器2左∧");
    wire("变阻器2左∧", "变阻器2右∧");
    wire("变阻器2右∧", "变阻器2右∨");

    const DrawnDiagram good = drawBenchDiagram();
    ASSERT_EQ(good.result, 0);
    const CheckResult passed = checkDrawnDiagram(good);
    EXPECT_TRUE(passed.ok()) << passed.text();

    // A picture's lead ends are 15 either side of its centre.
    auto centreOf = [&](SymbolSlot slot) {
        static const std::regex at("at (\\d+),(\\d+) ");
        std::smatch m;
        const std::string& call = good.calls[find(good, "^picture " + std::to_string(handleOf(good, slot)) + " at ")];
        EXPECT_TRUE(std::regex_search(call, m, at)) << call;
        return std::pair{std::stoi(m[1]) + 17, std::stoi(m[2]) + 12};
    };
    const auto [cx, cy] = centreOf(SymbolSlot::rheostatSymbol3);
    const auto [lampX, lampY] = centreOf(SymbolSlot::lampSymbol);
    // The free lead runs right, to the edge of the stub's box; the left lead
    // comes down from the first rheostat's near end.
    const std::string lead = good.calls[find(good, "^line " + std::to_string(cx + 15) + "," + std::to_string(cy) + " ")];
    const int end = std::stoi(lead.substr(lead.rfind(' ') + 1));
    ASSERT_GT(end, cx + 15) << lead;
    const std::size_t joint = find(good, "^line (\\d+),\\d+ \\1," + std::to_string(cy) + "$");
    const auto xy = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    const auto point = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };

    const struct {
        const char* what;
        std::function<void(DrawnDiagram&)> change;
        std::string finding;
    } faults[] = {
        {"the free lead's end turning up into nothing",
         [&](DrawnDiagram& d) { d.calls.push_back("line " + xy(end, cy) + " " + xy(end, cy - 12)); },
         "(3) loose wire end at " + point(end, cy - 12)},
        {"a wire off the lamp's lead into nothing",
         [&](DrawnDiagram& d) { d.calls.push_back("line " + xy(lampX - 40, lampY) + " " + xy(lampX - 40, lampY + 20)); },
         "(3) loose wire end at " + point(lampX - 40, lampY + 20)},
        // With the joint gone both leads are dead: the nets tell.
        {"the wire from the first rheostat down to the joined one left out",
         [&](DrawnDiagram& d) { d.calls.erase(d.calls.begin() + joint); }, "(2) nets differ"},
    };
    for (const auto& fault : faults) {
        DrawnDiagram d = good;
        fault.change(d);
        const CheckResult r = checkDrawnDiagram(d);
        EXPECT_TRUE(has(r, fault.finding)) << fault.what << "\n" << r.text();
    }
}

TEST_F(BenchCheckTest, KindsWithoutALayoutAreReportedApartAndNotChecked)
{
    // A record whose formula holds no kind character has no layout: nested
    // in a series, it holds the drawing back under a kind of its own and the
    // drawing does not pass.
    resetProgramTables();
    part("电灯1", kind::Lamp);
    part("电灯2", kind::Lamp);
    part("电灯3", kind::Lamp);
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
    table.append({"拟组件2", "电灯1∧电灯2∧", 0.0, 1.0, 1.0, ""});
    table.append({"拟组件3", "拟组件2∧-电灯3∧", 0.0, 2.0, 1.0, "-"});
    EXPECT_EQ(kindsWithoutLayout(table, {"拟组件3∧"}), std::vector<std::string>{"(no kind character)"});
    EXPECT_EQ(kindsWithoutLayout(table, {"电灯3∧"}), std::vector<std::string>{});

    const NodeList nets{"拟组件3∧|电灯1∧|", "电灯1∨|电灯2∧|", "电灯2∨|电灯3∧|", "电灯3∨|拟组件3∨|"};
    ElementBox box;
    box.element = "拟组件3∧";
    box.width = 192;
    const CheckResult r = drawAndCheckElement(table, box, nets);
    EXPECT_TRUE(r.skipped()) << r.text();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.skippedKinds, std::vector<std::string>{"(no kind character)"});
}

}  // namespace
