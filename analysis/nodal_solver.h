#pragma once
// Nodal analysis of a linear direct-current network: resistors, ideal
// conductors, ideal current meters and sources with or without internal
// resistance. Conductors and ideal meters join their nodes before the solve;
// the currents they carry are found afterwards from the balance of the other
// currents at their nodes.
//
// Two grades of zero ohms: a conductor is exactly 0 ohm, an ideal meter is
// taken in the limit of a resistance smaller than any resistor and larger
// than a conductor. Where zero-ohm branches form loops, current therefore
// takes the conductors first (a meter bridged by a conductor carries
// nothing), the meters share what is left as equal resistances would, and
// conductors in a loop of conductors share equally among themselves.
#include <vector>

struct Branch {
    int a = 0;                // node at the branch's first end (0-based)
    int b = 0;                // node at its second end
    double resistance = 0.0;  // > 0 a resistor, 0 an ideal conductor or meter
    bool idealMeter = false;  // with resistance 0: an ideal meter, not a conductor
};

struct SourceBranch {
    int positive = 0;
    int negative = 0;
    double emf = 0.0;
    double resistance = 0.0;  // 0: an ideal source
};

struct NetworkSolution {
    bool solved = false;             // false: the network has no unique solution
    std::vector<double> voltage;     // per node; 0 where no source drives the node
    std::vector<double> current;     // per branch, from a to b
    std::vector<char> unbounded;     // per branch: it carries a shorted ideal source's current
    std::vector<double> sourceCurrent;   // per source, out of its positive node
    std::vector<char> sourceShorted;     // per source: its two nodes are joined by ideal conductors
    std::vector<int> part;           // per node: its part of the network, -1 where no source drives it
    std::vector<int> superNode;      // per node: one node of the set that zero-ohm branches join
    // Per node: the voltage that vanishes with the ideal meters' resistance,
    // in units of that resistance (the potential of the node's conductor-joined
    // set over the meters as unit resistances). Only differences between nodes
    // of one super-node mean something: they tell which way a blocking diode
    // bridged by ideal meters is biased.
    std::vector<double> meterPotential;
};

// Solves the network of `nodeCount` nodes. The result's vectors are resized
// and overwritten; reusing one NetworkSolution across calls keeps their
// storage. A shorted ideal source drives nothing: its current is unbounded
// and only the ideal conductors of its short carry it.
void solveNetwork(int nodeCount, const std::vector<Branch>& branches,
                  const std::vector<SourceBranch>& sources, NetworkSolution& out);
