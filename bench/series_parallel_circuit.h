#pragma once
// Random series-parallel circuits on the workbench tables, the same for the
// same seed on every machine: the source "电源1" feeding a network of
// two-terminal parts, each split of the network in series or in parallel,
// wired node by node in a shuffled order. Optionally a few parts hang by one
// end (floating parts of the diagram).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tables/kinds.h"
#include "app/tables/workbench_tables.h"

namespace bench_circuits {

class SeriesParallelBuilder {
public:
    explicit SeriesParallelBuilder(std::uint32_t seed) : random_(seed) {}

    // Replaces the workbench tables with a circuit of `parts` parts
    // (`parts` >= 1) of which `hanging` hang by one end.
    void build(int parts, int hanging = 0)
    {
        resetProgramTables();
        sourceEmf = 6.0;
        ComponentRecord source;
        source.kind = std::string(kind::Source);
        source.name = "电源1";
        source.label = "电源1";
        componentTable.append(source);
        nodes_.assign(2, {});
        nodes_[0].push_back("电源1∧");
        nodes_[1].push_back("电源1∨");
        network(parts, 0, 1);
        const int joined = static_cast<int>(nodes_.size());
        for (int i = 0; i < hanging; ++i) {
            const int node = below(joined);  // never the free end of another hanging part
            nodes_.emplace_back();
            part(node, static_cast<int>(nodes_.size()) - 1);
        }
        for (std::vector<std::string>& node : nodes_) {
            shuffle(node);
            for (std::size_t k = 1; k < node.size(); ++k)
                wire(node[k - 1], node[k]);
        }
        shuffle(wires_);
        for (WireRecord& w : wires_)
            wireTable.append(std::move(w));
        wires_.clear();
    }

private:
    // A number in [0, n), from the generator's raw output so that every
    // standard library gives the same circuits.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    template <class T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t k = items.size(); k > 1; --k)
            std::swap(items[k - 1], items[static_cast<std::size_t>(below(static_cast<int>(k)))]);
    }

    void network(int parts, int a, int b)
    {
        if (parts == 1) {
            part(a, b);
            return;
        }
        const int first = 1 + below(parts - 1);
        if (below(2) == 0) {
            nodes_.emplace_back();
            const int middle = static_cast<int>(nodes_.size()) - 1;
            network(first, a, middle);
            network(parts - first, middle, b);
        } else {
            network(first, a, b);
            network(parts - first, a, b);
        }
    }

    void part(int a, int b)
    {
        struct Kind {
            std::string_view kind;
            std::string_view prefix;  // names are the prefix and a running number
        };
        static constexpr Kind kinds[] = {{kind::Resistor, "电阻"}, {kind::Lamp, "电灯"},
                                         {kind::Switch, "开关"},   {kind::Bell, "电铃"},
                                         {kind::Motor, "电动机"},  {kind::Ammeter, "电流表"}};
        const int pick = below(6);
        ComponentRecord c;
        c.kind = std::string(kinds[pick].kind);
        c.name = std::string(kinds[pick].prefix) + std::to_string(++counters_[pick]);
        c.label = c.name;
        c.state = c.kind == kind::Switch ? Closed : 0;
        c.resistance = 10.0;
        componentTable.append(c);
        if (c.kind == kind::Motor)
            motorTable.append(MotorRecord{c.name});
        if (c.kind == kind::Bell)
            bellTable.append(BellRecord{c.name, 0});
        if (below(2) == 0)
            std::swap(a, b);
        nodes_[static_cast<std::size_t>(a)].push_back(c.name + "∧");
        nodes_[static_cast<std::size_t>(b)].push_back(c.name + "∨");
    }

    void wire(const std::string& a, const std::string& b)
    {
        WireRecord w;
        w.endA = below(2) == 0 ? a : b;
        w.endB = w.endA == a ? b : a;
        w.points.append(WirePoint{0, 0});
        wires_.push_back(std::move(w));
    }

    std::mt19937 random_;
    int counters_[6] = {};
    std::vector<std::vector<std::string>> nodes_;
    std::vector<WireRecord> wires_;
};

}  // namespace bench_circuits
