// Circuits built on the bench with parts across the posts of a rheostat,
// drawn by the real driver and read back with all five checks. The members
// of the across-post element differ in height: two resistors in parallel
// across a pair of posts stand taller than the rheostat, and two rheostats
// joined at all three posts make a three-terminal member taller than the
// parts across it. A star of three resistors from the posts to one
// junction keeps the posts' nodes busy, so that the parts across them are
// folded with the rheostat first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

// The rheostat's posts as the bench names them.
const char* const Left = "左∧";    // ○
const char* const Middle = "左∨";  // ◎
const char* const Right = "右∨";   // ●

struct AcrossBench {
    const char* kind;  // the across-post kind the circuit must fold into
    int sides;         // resistors in parallel across ○–●
    int leftToMiddle;  // across ○–◎
    int rightToMiddle; // across ●–◎
    int rheostats;     // joined at all three posts
};

class Bench {
public:
    explicit Bench(int direction)
    {
        resetProgramTables();
        sourceEmf = 3.0;
        diagramSourceDirection = direction;
        part("电源1", kind::Source);
    }
    ~Bench() { resetProgramTables(); }

    void part(const std::string& name, std::string_view k)
    {
        ComponentRecord r;
        r.name = name;
        r.label = name;
        r.kind = std::string(k);
        componentTable.append(r);
    }
    void wire(const std::string& a, const std::string& b) { wireTable.append({a, b, {{0, 0}}, 0}); }

    // A new resistor from terminal a to terminal b (its "∨" left free
    // without b); its name.
    std::string resistor(const std::string& a, const std::string& b = {})
    {
        const std::string name = "电阻" + text::fromInt(++resistors_);
        part(name, kind::Resistor);
        wire(a, name + "∧");
        if (!b.empty())
            wire(name + "∨", b);
        return name;
    }

private:
    int resistors_ = 0;
};

void build(Bench& bench, const AcrossBench& c)
{
    const std::string r = "变阻器1";
    for (int k = 1; k <= c.rheostats; ++k) {
        const std::string name = "变阻器" + text::fromInt(k);
        bench.part(name, kind::Rheostat);
        if (k > 1)
            for (const char* post : {Left, Middle, Right})
                bench.wire(r + post, name + post);
    }
    // The source across ○–●, or across ○–◎ when parts across ○–● would
    // short it.
    bench.wire("电源1∧", r + Left);
    bench.wire("电源1∨", r + (c.sides > 0 ? Middle : Right));
    for (int k = 0; k < c.sides; ++k)
        bench.resistor(r + Left, r + Right);
    for (int k = 0; k < c.leftToMiddle; ++k)
        bench.resistor(r + Left, r + Middle);
    for (int k = 0; k < c.rightToMiddle; ++k)
        bench.resistor(r + Right, r + Middle);
    // The star: the first resistor's far end is its junction.
    const std::string junction = bench.resistor(r + Left) + "∨";
    bench.resistor(r + Middle, junction);
    bench.resistor(r + Right, junction);
}

std::string tableText(const DrawnDiagram& d)
{
    std::string out;
    for (const VirtualComponent& v : d.reduction.table)
        out += "  " + v.name + " = " + v.formula + "\n";
    return out;
}

TEST(PostLayoutBench, PartsAcrossAPostPairTallerOrShorterThanTheRheostatPassAllFiveChecks)
{
    const AcrossBench cases[] = {
        {"╂", 2, 1, 1, 1}, {"╂", 1, 1, 1, 2}, {"╂", 2, 1, 1, 2}, {"╂", 1, 2, 1, 1},
        {"╀", 0, 2, 1, 1}, {"╀", 0, 1, 1, 2},
        {"╁", 2, 1, 0, 1}, {"╁", 1, 1, 0, 2},
        {"╉", 2, 0, 1, 1}, {"╉", 1, 0, 1, 2},
        {"┿", 2, 0, 0, 1}, {"┿", 1, 0, 0, 2},
        {"┾", 0, 2, 0, 1}, {"┾", 0, 1, 0, 2},
        {"╆", 0, 0, 2, 1}, {"╆", 0, 0, 1, 2},
    };
    for (const AcrossBench& c : cases)
        for (int direction : {0, 1}) {
            Bench bench(direction);
            build(bench, c);
            const DrawnDiagram d = drawBenchDiagram();
            const std::string what = std::string(c.kind) + " with " + text::fromInt(c.sides) + ", " +
                                     text::fromInt(c.leftToMiddle) + ", " + text::fromInt(c.rightToMiddle) +
                                     " across ○–●, ○–◎, ●–◎ on " + text::fromInt(c.rheostats) +
                                     " rheostats, source direction " + text::fromInt(direction) + "\n" +
                                     tableText(d);
            bool reached = false;
            for (const VirtualComponent& v : d.reduction.table)
                reached = reached || layout::formulaKind(v.formula) == c.kind;
            EXPECT_TRUE(reached) << what;
            const CheckResult r = checkDrawnDiagram(d);
            EXPECT_TRUE(r.ok()) << what << r.text();
        }
}

} // namespace
