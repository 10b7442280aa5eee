#pragma once
// A seeded generator of school circuits on the workbench tables. Each seed
// chooses a shape (seed modulo the number of shapes, so a run of seeds
// covers every shape evenly) and everything else: parts, their order and
// orientation, switch and slider states, the source's sub-type and flip,
// the diagram's source direction and how each node is wired. The same seed
// always gives the same tables.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "diagram/end_to_end/bench_sketch.h"

namespace circuitgen {

enum class Shape {
    SeriesParallel,     // lamps, resistors, meters, switches ... in series and parallel
    Bridge,             // a bridge whose arms may be series-parallel blocks
    VariableResistor,   // a rheostat on two of its posts in a series-parallel circuit
    PotentialDivider,   // a rheostat across the source, a load from the slider
    DoubleThrowChoice,  // the common post on one side, a load on each contact
    TwoWaySwitching,    // two double-throw switches, a lamp switched from both ends
    FloatingParts,      // parts hanging from one node of a working circuit
    JoinedPosts,        // two three-terminal parts joined post to post pairwise
    PostStubs,          // a rheostat with parts hanging from some of its posts
    AcrossPosts,        // a rheostat with resistors across its posts
    PostToPost,         // two three-terminal parts joined by one post
    RandomThreeTerminal,  // 2 to 5 three-terminal parts wired post to post and through loads
};
inline constexpr int ShapeCount = 12;

std::string_view shapeName(Shape shape);
Shape shapeOfSeed(std::uint32_t seed);

struct GeneratedCircuit {
    std::uint32_t seed = 0;
    Shape shape = Shape::SeriesParallel;
    std::string variant;  // which form of the shape, in a few words
    // The parts that make the shape what it is ("rheostat", "load", ...),
    // for tests that check the tables hold the intended circuit.
    std::map<std::string, std::string> roles;
    Bench bench;
};

// Builds the circuit of the seed in the program-wide tables (emptied first)
// and returns it; the tables keep it.
GeneratedCircuit generateCircuit(std::uint32_t seed);

// "seed 17 PotentialDivider (load ◎–●, voltmeter across)": what a failure
// prints so that the circuit can be replayed.
std::string describe(const GeneratedCircuit& circuit);

}  // namespace circuitgen
