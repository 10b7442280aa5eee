// Compares the solver with an independent one: random networks of resistive
// components, meters, switches, rheostats and a source are written as a SPICE
// netlist, solved by ngspice's DC operating point, and every component's
// current and voltage is checked to 1e-9 relative.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <unistd.h>

#include "analysis/analyze.h"
#include "bench_fixture.h"

namespace {

// One resistive or ideal element of the reference netlist.
struct SpiceElement {
    // Index handed back to at() when results are compared; both coil parts of a rheostat carry the
    // same index.
    int component;   // 1-based index in componentTable
    // Only role 0 elements have their current compared, so a rheostat's current is checked once,
    // from its left coil part.
    int role;        // rheostat: 0 left coil part, 1 right coil part
    int a, b;        // node numbers
    // The sign picks both the netlist line and the expected current. A positive value is written
    // as a resistor. Zero is written as a 0 V source whose branch current ngspice reports. A
    // negative value is left out of the netlist and is expected to carry no current.
    double r;        // > 0 resistor, 0 ideal conductor (a 0 V source), < 0 open
};

// Builds a random network node by node, recording the terminals on each node and one element per
// resistive part. It then wires the terminals, solves with the program, and checks the result
// against ngspice.
class NgspiceTest : public BenchTest {
protected:
    std::mt19937 rng{12345};
    // The index of a node is its SPICE node number; each entry lists the terminal names that
    // wireNodes chains together.
    std::vector<std::vector<std::string>> nodeTerminals;
    std::vector<SpiceElement> elements;
    // Union-find over nodes joined by zero-ohm links. takeZero refuses a link whose ends are
    // already in one set, which keeps these links free of loops.
    std::vector<int> zeroParent;  // conductors must not form loops (no unique split)
    // Pole nodes: node 1 is written as SPICE ground "0", so every voltage is measured from the
    // negative pole.
    int sourceP = 0, sourceN = 1;
    double emf = 0.0, internal = 0.0;
    // Numbers component names within a case so that every name is unique; the random test resets
    // it for each case.
    int counter = 0;

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Follows parent links to the set's representative, with no path compression.
    int zeroRoot(int x)
    {
        while (zeroParent[static_cast<std::size_t>(x)] != x)
            x = zeroParent[static_cast<std::size_t>(x)];
        return x;
    }
    // Whether an ideal conductor between a and b may be added (and records it).
    bool takeZero(int a, int b)
    {
        // Merges by pointing the first root at the second. For example, takeZero(2, 3) succeeds,
        // and a later takeZero(3, 2) returns false.
        int ra = zeroRoot(a), rb = zeroRoot(b);
        if (ra == rb)
            return false;
        zeroParent[static_cast<std::size_t>(ra)] = rb;
        return true;
    }
    // Grows both node tables together, so a returned index is valid in zeroParent at once.
    int newNode()
    {
        nodeTerminals.emplace_back();
        zeroParent.push_back(static_cast<int>(zeroParent.size()));
        return static_cast<int>(nodeTerminals.size()) - 1;
    }
    void attach(int node, const std::string& terminal) { nodeTerminals[static_cast<std::size_t>(node)].push_back(terminal); }

    // Creates all frame nodes before anything else, so that nodes 0 and 1 exist when the poles are
    // attached. The EMF is read back from sourceEmf after place().
    void addSource(int nodes)
    {
        for (int i = 0; i < nodes; ++i)
            newNode();
        place(kind::Source, "电源1", uniform(1.0, 12.0));
        emf = sourceEmf;
        // Half the time the source is ideal. Its poles then become a zero-ohm link, because the
        // netlist writes it as a bare voltage source, and no conductor may later close a loop
        // through it.
        internal = pick(2) ? 0.0 : uniform(0.1, 5.0);
        sourceInternalResistance = internal;
        attach(sourceP, "电源1∧");
        attach(sourceN, "电源1∨");
        if (internal == 0.0)
            takeZero(sourceP, sourceN);
    }

    // One random two-terminal or three-terminal component between a and b.
    void addComponent(int a, int b, bool mustConduct)
    {
        std::string n = std::to_string(++counter);
        // When mustConduct is set, only choices 0 to 5 are drawn: resistor, lamp, ammeter,
        // rheostat and resistor box. Each of these gives elements with r >= 0, so a frame edge
        // always conducts.
        int choice = pick(mustConduct ? 6 : 10);
        // Places a two-terminal component with "∧" on a and "∨" on b, records one element, and
        // returns the index so ratings can be set.
        auto two = [&](std::string_view k, const std::string& name, double value, double r) {
            int i = place(k, name, value);
            attach(a, name + "∧");
            attach(b, name + "∨");
            elements.push_back({i, 0, a, b, r});
            return i;
        };
        switch (choice) {
        case 0: case 1: {
            // The resistance is log-uniform from 1 to 10^4 ohm; for example, a draw of 2.5 gives
            // about 316 ohm.
            double r = std::pow(10.0, uniform(0.0, 4.0));
            two(kind::Resistor, "电阻" + n, r, r);
            break;
        }
        case 2: {
            double r = std::pow(10.0, uniform(0.0, 2.0));
            int i = two(kind::Lamp, "电灯" + n, r, r);
            // The rating is set far above anything a source of at most 12 V can reach.
            at(i).ratedVoltage = 1e9;
            break;
        }
        case 3: {  // an ammeter: ideal when the conductor is allowed
            // An ideal ammeter is used only when the coin says so and its zero-ohm link closes no
            // loop. Otherwise a 0.5 ohm ammeter is used.
            if (pick(2) && takeZero(a, b)) {
                int i = two(kind::DualAmmeter, "理想电流表" + n, 0.0, 0.0);
                at(i).ratedCurrent = 1e9;
            } else {
                int i = two(kind::Ammeter, "电流表" + n, 0.5, 0.5);
                at(i).ratedCurrent = 1e9;
            }
            break;
        }
        case 4: {  // a rheostat: coil a - b, slider bar on a third node
            // One time in three the slider sits on a fresh node; otherwise it sits on any existing
            // node, which may be a or b.
            int s = pick(3) == 0 ? newNode() : pick(static_cast<int>(nodeTerminals.size()));
            // One time in four the setting is an extreme (0 or 100); otherwise it is 1 to 99. An
            // extreme makes one coil part zero-ohm, so it needs takeZero. The setting falls back
            // to 50 when the slider sits on an end or the link would close a loop.
            int percent = pick(4) == 0 ? 100 * pick(2) : 1 + pick(99);
            if (s == a || s == b || (percent == 0 && !takeZero(a, s)) || (percent == 100 && !takeZero(s, b)))
                percent = 50;
            double total = uniform(10.0, 200.0);
            std::string name = "变阻器" + n;
            int i = place(kind::Rheostat, name, total);
            at(i).state = percent;
            attach(a, name + "左∧");
            attach(b, name + "右∨");
            // When the slider is on a or b, the coil's middle is a fresh node carrying only the
            // two coil parts, so a and b see the whole coil in series.
            if (s != a && s != b)
                attach(s, name + (pick(2) ? "左∨" : "右∧"));
            else
                s = newNode(), attach(s, name + "左∨");  // slider bar left free
            // Example: a total of 100 ohm at 30 percent gives 30 ohm from a to s and 70 ohm from s
            // to b.
            elements.push_back({i, 0, a, s, total * percent / 100.0});
            elements.push_back({i, 1, s, b, total * (100 - percent) / 100.0});
            break;
        }
        case 5: {
            // This draw can come close to 0 ohm, but r stays >= 0, so the box always conducts.
            double r = uniform(0.0, 9999.9);
            two(kind::ResistorBox, "电阻箱" + n, r, r);
            break;
        }
        case 6: {  // a switch, closed where a conductor is allowed
            // A switch is closed only when its zero-ohm link is allowed; an open switch gets r =
            // -1 and is left out of the netlist.
            bool closed = pick(2) && takeZero(a, b);
            int i = two(kind::Switch, "开关" + n, -1.0, closed ? 0.0 : -1.0);
            at(i).state = closed ? Closed : Open;
            break;
        }
        case 7: {
            // An ideal voltmeter is an open element, but its voltage is still compared across a
            // and b.
            int i = two(kind::Voltmeter, "理想电压表" + n, 0.0, -1.0);
            at(i).ratedVoltage = 1e9;
            break;
        }
        case 8: {
            // Resistance is log-uniform from 10^3 to 10^6 ohm.
            double r = std::pow(10.0, uniform(3.0, 6.0));
            int i = two(kind::DualVoltmeter, "电压表" + n, r, r);
            at(i).ratedVoltage = 1e9;
            break;
        }
        default: {
            double r = uniform(5.0, 50.0);
            int i = two(kind::Motor, "电动机" + n, r, r);
            at(i).ratedVoltage = 1e9;
            break;
        }
        }
    }

    // Wires every node's terminals in a chain.
    void wireNodes()
    {
        // Chains terminals t0-t1, t1-t2 and so on: k terminals take k-1 wires, and a node with a
        // single terminal gets none.
        for (const auto& terminals : nodeTerminals)
            for (std::size_t i = 1; i < terminals.size(); ++i)
                wire(terminals[i - 1], terminals[i]);
    }

    // Parts of the network joined by conducting elements and the source.
    std::vector<int> part;
    int root(int x)
    {
        while (part[static_cast<std::size_t>(x)] != x)
            x = part[static_cast<std::size_t>(x)];
        return x;
    }
    void findParts()
    {
        part.resize(nodeTerminals.size());
        std::iota(part.begin(), part.end(), 0);
        for (const SpiceElement& el : elements)
            if (el.r >= 0.0)
                part[static_cast<std::size_t>(root(el.a))] = root(el.b);
        // The source joins its poles whatever its internal resistance, since a resistor sits
        // between them when it is not ideal.
        part[static_cast<std::size_t>(root(sourceP))] = root(sourceN);
    }
    // A node is driven when it shares a part with the grounded pole. Undriven nodes are left out
    // of the netlist and are expected to sit at 0 V and carry no current.
    bool drivenNode(int k) { return root(k) == root(sourceN); }

    // Runs ngspice; returns the vectors it printed by name.
    std::map<std::string, double> runNgspice()
    {
        // mkdtemp replaces the X's in this buffer in place, so dir then holds the real folder
        // name.
        char dir[] = "/tmp/zk_ngspice_XXXXXX";
        if (!mkdtemp(dir))
            ADD_FAILURE() << "no temporary folder";
        std::string netlist = std::string(dir) + "/net.cir", output = std::string(dir) + "/out.txt";
        {
            std::ofstream f(netlist);
            f.precision(17);
            f << "zk\n";
            // Node 1 becomes ground "0" and every other node k becomes "n<k>", so the positive
            // pole (node 0) is "n0".
            auto node = [](int k) { return k == 1 ? std::string("0") : "n" + std::to_string(k); };
            if (internal == 0.0) {
                f << "vsrc " << node(sourceP) << " " << node(sourceN) << " dc " << emf << "\n";
            } else {
                // A non-ideal source is written as the EMF from an inner node "nsi" to the
                // negative pole, with the internal resistance from "nsi" to the positive pole.
                f << "vsrc nsi " << node(sourceN) << " dc " << emf << "\n";
                f << "rsrc nsi " << node(sourceP) << " " << internal << "\n";
            }
            // Only the part of the network that the source drives: every
            // other node sits at 0 V, and SPICE wants a path to ground.
            for (std::size_t e = 0; e < elements.size(); ++e) {
                const SpiceElement& el = elements[e];
                // Checking only end a is enough, because any element written here has r >= 0 and
                // so puts both of its ends in one part.
                if (!drivenNode(el.a))
                    continue;
                if (el.r > 0.0)
                    f << "r" << e << " " << node(el.a) << " " << node(el.b) << " " << el.r << "\n";
                else if (el.r == 0.0)
                    f << "v" << e << " " << node(el.a) << " " << node(el.b) << " dc 0\n";
            }
            // op solves the DC operating point, numdgt=17 prints full precision, and print all
            // emits "name = value" lines for node voltages and branch currents.
            f << ".control\nop\nset numdgt=17\nprint all\n.endc\n.end\n";
        }
        std::string command = "ngspice -b " + netlist + " > " + output + " 2> /dev/null";
        std::system(command.c_str());  // batch runs end with status 1 also when they succeed
        std::map<std::string, double> values;
        std::ifstream in(output);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string name, eq;
            double value;
            // Only lines of three words with "=" in the middle are kept; headers and notes fail
            // the read or the test.
            if (words >> name >> eq >> value && eq == "=")
                values[name] = value;
        }
        EXPECT_FALSE(values.empty()) << "ngspice printed nothing";
        std::remove(netlist.c_str());
        std::remove(output.c_str());
        rmdir(dir);
        return values;
    }

    // Checks every component against the reference solution.
    void compare(const std::map<std::string, double>& ref)
    {
        // Ground reads 0, and so does any node ngspice did not print, which is any undriven node.
        auto v = [&](int k) {
            if (k == 1)
                return 0.0;
            auto it = ref.find("n" + std::to_string(k));
            return it == ref.end() ? 0.0 : it->second;
        };
        auto across = [&](int a, int b) {
            return drivenNode(a) && drivenNode(b) ? v(a) - v(b) : 0.0;
        };
        // The tolerance is 1e-9 relative plus an absolute floor that covers values near zero.
        auto near = [](double got, double expected, double floor) {
            return std::fabs(got - expected) <= 1e-9 * std::fabs(expected) + floor;
        };
        int checked = 0;
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const SpiceElement& el = elements[e];
            const ComponentRecord& c = at(el.component);
            // An undriven or open element carries 0. A resistor carries the current from Ohm's
            // law: for example, 5 V against 3 V across 100 ohm gives 0.02 A. A zero-ohm element
            // carries the branch current of its 0 V source.
            double current = !drivenNode(el.a) || el.r < 0.0 ? 0.0
                             : el.r > 0.0 ? (v(el.a) - v(el.b)) / el.r
                                          : ref.at("v" + std::to_string(e) + "#branch");
            if (el.role == 0) {
                // A resistor's floor is 1e-12 V over its resistance; for example, 1e4 ohm gives
                // 1e-16 A.
                double floor = el.r > 0.0 ? 1e-12 / el.r : 1e-11;
                EXPECT_TRUE(near(c.measuredCurrent, current, floor))
                    << c.name << " current " << c.measuredCurrent << " ngspice " << current;
                ++checked;
            }
            // A rheostat has two elements but a single voltage reading, so no element's voltage is
            // compared for it.
            if (c.kind != kind::Rheostat) {
                EXPECT_TRUE(near(c.measuredVoltage, across(el.a, el.b), 1e-12))
                    << c.name << " voltage " << c.measuredVoltage << " ngspice " << across(el.a, el.b);
            }
        }
        const ComponentRecord& source = at(1);
        // ngspice reports an ideal source's current flowing into its positive pole, so the
        // delivered current is its negative. Otherwise the current is the internal drop over the
        // internal resistance: for example, EMF 6, terminal voltage 5 and 0.5 ohm give 2 A.
        double delivered = internal == 0.0 ? -ref.at("vsrc#branch")
                                           : (emf - (v(sourceP) - v(sourceN))) / internal;
        EXPECT_TRUE(near(source.measuredCurrent, delivered, 1e-11))
            << "source " << source.measuredCurrent << " ngspice " << delivered;
        EXPECT_TRUE(near(source.measuredVoltage, v(sourceP) - v(sourceN), 1e-12));
        // Fails if no element had its current compared.
        EXPECT_GT(checked, 0);
    }

    void solveAndCompare()
    {
        // Terminals are wired before the program solves, and parts are found before the netlist is
        // written, since runNgspice and compare both use drivenNode.
        wireNodes();
        findParts();
        analyzeCircuit();
        // The assertion returns from this method, so ngspice is not run on a network the program
        // calls unsolvable.
        ASSERT_NE(hintText, MessageUnsolvable);
        compare(runNgspice());
    }
};

bool haveNgspice()
{
    // command -v exits with 0 only when ngspice is on the path.
    return std::system("command -v ngspice > /dev/null 2>&1") == 0;
}

TEST_F(NgspiceTest, RandomNetworksMatchTheReferenceSolver)
{
    if (!haveNgspice())
        GTEST_SKIP() << "ngspice is not installed";
    for (int size : {8, 20, 60, 150, 300}) {
        for (int seed = 0; seed < 2; ++seed) {
            SCOPED_TRACE("size " + std::to_string(size) + " seed " + std::to_string(seed));
            resetProgramTables();
            nodeTerminals.clear(), elements.clear(), zeroParent.clear(), counter = 0;
            // Reseeding from size and seed lets each case be rerun on its own.
            rng.seed(static_cast<unsigned>(1000 * size + seed));
            // The network gets one node per three components, and never fewer than 3.
            int nodes = std::max(3, size / 3);
            addSource(nodes);
            // A connected frame first, then meshes between random nodes.
            for (int k = 2; k < nodes; ++k)
                addComponent(k, pick(k), true);
            for (int e = nodes; e < size; ++e) {
                int a = pick(nodes), b = pick(nodes);
                // When both ends coincide, one time in five the element gets a fresh node hanging
                // by this element alone; otherwise it goes to the next node.
                if (a == b)
                    b = pick(5) == 0 ? newNode() : (a + 1) % nodes;  // now and then a dangling end
                addComponent(a, b, false);
            }
            solveAndCompare();
        }
    }
}

TEST_F(NgspiceTest, GridMeshMatchesTheReferenceSolver)
{
    if (!haveNgspice())
        GTEST_SKIP() << "ngspice is not installed";
    // addSource makes 146 nodes: the two poles and 144 grid nodes. grid(x, y) = 2 + 12y + x, so
    // grid(11, 11) = 145 is the last node.
    const int side = 12;
    addSource(side * side + 2);
    // Source poles at two corners of a grid of resistors, lamps and meters.
    auto grid = [&](int x, int y) { return 2 + y * side + x; };
    addComponent(sourceP, grid(0, 0), true);
    addComponent(grid(side - 1, side - 1), sourceN, true);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (x + 1 < side)
                addComponent(grid(x, y), grid(x + 1, y), y % 3 == 0);
            if (y + 1 < side)
                addComponent(grid(x, y), grid(x, y + 1), x % 3 == 0);
        }
    solveAndCompare();
}

}  // namespace
