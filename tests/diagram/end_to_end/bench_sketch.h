#pragma once
// Building a workbench the way a user builds it: components placed with the
// placing code (names, numbers, defaults, motor and bell records), wires
// stored as the wire tool stores them (from one terminal's centre to
// another's, never a terminal to itself, never two wires between the same
// two terminals). A circuit is first sketched as nodes holding terminals;
// `wireUp` then joins each node's terminals with wires, in an order chosen
// by the random source (a chain, a star or a binding post).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"

namespace circuitgen {

// The random source of the generator. Only the engine's raw output is used
// (no standard distribution), so a seed gives the same circuit with every
// standard library.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    // 0 .. n - 1.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& items) { return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))]; }
    template <class T>
    void shuffle(std::vector<T>& items)
    {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(below(i + 1))]);
    }

private:
    std::mt19937 engine_;
};

// Everything placing and wiring fill, and the diagram's source direction.
struct Bench {
    ComponentTable components;
    WireTable wires;
    MotorTable motors;
    BellTable bells;
    Table<int> counters;
    int multimeterIndex = 0;
    double sourceEmf = 0.0;
    double sourceInternalResistance = 0.0;
    int sourceSubtype = 0;
    int sourceFlipped = 0;
    int sourceDirection = 0;  // diagramSourceDirection
    friend bool operator==(const Bench&, const Bench&) = default;
};

// The program-wide tables as a bench, and back.
Bench captureBench();
void installBench(const Bench& bench);

// Where a terminal of a placed component lies on the workbench: the centre
// that the wire tool uses, found with the workbench's own terminal hit test.
// False when the component's kind has no such terminal.
bool terminalCentre(const ComponentRecord& component, std::string_view suffix, WirePoint& centre);

// A circuit under construction on the program-wide tables (emptied by the
// constructor).
class Sketch {
public:
    explicit Sketch(Rng& rng);

    // Places a component of the kind (a placing kind) on the next free spot
    // of the bench and names its label after it; returns the name.
    std::string place(std::string_view kind);
    // The record of a placed component.
    ComponentRecord& record(const std::string& name);

    int node();
    void join(int node, const std::string& terminal);
    // name∧ to a and name∨ to b.
    void between(const std::string& name, int a, int b);
    const std::vector<std::string>& terminalsOf(int node) const { return nodes_[static_cast<std::size_t>(node)]; }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }

    // The rheostat's slider as the user may wire it: "左∨" or "右∧".
    std::string slider(const std::string& rheostat);

    // Stores the wires of every node. Call once, after the last join.
    void wireUp();

    Rng& rng() { return rng_; }

private:
    void wire(const std::string& a, const std::string& b);

    Rng& rng_;
    std::vector<std::vector<std::string>> nodes_;
    int placed_ = 0;
};

}  // namespace circuitgen
