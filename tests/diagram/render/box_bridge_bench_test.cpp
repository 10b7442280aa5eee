// Two rheostats joined post to post, with a resistor across the two
// joints, as placed and wired on the bench, drawn by the real driver and
// read back by the five checks. The generated school circuits seldom reach
// these kinds, so the bench is built here: one wiring folds into the
// side-by-side kind "┴", the other into the ladder kind "┹".
#include <gtest/gtest.h>

#include <string>

#include "app/tables/kinds.h"
#include "diagram/checks/bench_fixture.h"

using namespace diagramcheck;

namespace {

class BoxBridgeBench : public BenchFixture {
protected:
    // The source and a lamp in series with the pair: "+" to the lamp, the
    // lamp to rheostat 1's left post, rheostat 2's right post back to "−".
    // `ladder` joins 1's slider to 2's left post and 1's right post to 2's
    // slider; otherwise 1's right post meets 2's left post and the two
    // sliders meet. The resistor lies across the two joints.
    void build(bool ladder, int slider1, int slider2)
    {
        sourceEmf = 3.0;
        part("电源1", kind::Source);
        part("电灯1", kind::Lamp);
        part("变阻器1", kind::Rheostat, slider1);
        part("变阻器2", kind::Rheostat, slider2);
        part("电阻1", kind::Resistor);
        wire("电源1∧", "电灯1∧");
        wire("电灯1∨", "变阻器1左∧");
        wire("变阻器2右∨", "电源1∨");
        const std::string first = ladder ? "变阻器1左∨" : "变阻器1右∨";
        const std::string second = ladder ? "变阻器1右∨" : "变阻器1左∨";
        wire(first, "变阻器2左∧");
        wire("变阻器2左∧", "电阻1∧");
        wire(second, "变阻器2右∧");
        wire("变阻器2右∧", "电阻1∨");
    }
};

TEST_F(BoxBridgeBench, RheostatsJoinedPostToPostDrawAsOnePairAndPassAllFiveChecks)
{
    for (bool ladder : {false, true})
        for (int slider : {0, 50, 100})
            for (int direction : {0, 1, 2}) {
                SCOPED_TRACE(std::string(ladder ? "ladder" : "side by side") + ", slider " + std::to_string(slider) +
                             ", direction " + std::to_string(direction));
                resetProgramTables();
                build(ladder, slider, 100 - slider);
                diagramSourceDirection = direction;
                expectDrawnAs(ladder ? "┹" : "┴");
            }
}

}  // namespace
