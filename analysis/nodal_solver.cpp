/*
 * Solves a direct-current network of resistors, zero-ohm branches and sources with or without
 * internal resistance. Zero-ohm branches merge nodes into super-nodes. Resistors and taking-part
 * sources then group the super-nodes into parts, and each part holding a source gets a reference
 * node, plus a fixed node when the source is ideal. The remaining super-nodes become the unknowns
 * of a sparse nodal system solved by LDLT. From the voltages come the currents of resistors and
 * sources, and what each node then receives is handed to distributeZeroOhmCurrents, which splits
 * it over ideal meters and conductors through EqualShares. Any failure leaves the outputs sized
 * but sets solved to false.
 */
#include "analysis/nodal_solver.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cmath>
#include <numeric>

namespace {

// Union–find over the elements 0 to n−1; reset must come before any use and again whenever n
// changes.
struct DisjointSets {
    std::vector<int> parent;
    void reset(int n)
    {
        parent.resize(static_cast<std::size_t>(n));
        std::iota(parent.begin(), parent.end(), 0);
    }
    int find(int x)
    {
        // Path halving: each visited element is pointed at its grandparent, which shortens later
        // searches without recursion.
        while (parent[static_cast<std::size_t>(x)] != x) {
            int& p = parent[static_cast<std::size_t>(x)];
            p = parent[static_cast<std::size_t>(p)];
            x = p;
        }
        return x;
    }
    void join(int x, int y)
    {
        x = find(x);
        y = find(y);
        // The first argument's root becomes the root, so which node stands for a group depends on
        // the order of the joins.
        if (x != y)
            parent[static_cast<std::size_t>(y)] = x;
    }
};

using SparseMatrix = Eigen::SparseMatrix<double>;
using Triplets = std::vector<Eigen::Triplet<double>>;

template <class T>
T& at(std::vector<T>& v, int i)
{
    return v[static_cast<std::size_t>(i)];
}

template <class T>
const T& at(const std::vector<T>& v, int i)
{
    return v[static_cast<std::size_t>(i)];
}

// Spreads currents injected at the vertices of a graph over its edges as
// equal resistances would: one vertex of each connected group is grounded
// and the graph's Laplacian is factored once for any number of injections.
class EqualShares {
public:
    struct Edge {
        int u, v;
    };

    // `edges` join vertices 0 .. vertexCount - 1; none is a loop on one vertex.
    bool factor(int vertexCount, const std::vector<Edge>& edges)
    {
        // row_ gives each vertex its row in the reduced Laplacian; −1 means the vertex is grounded
        // or touched by no edge.
        row_.assign(static_cast<std::size_t>(vertexCount), -1);
        rows_ = 0;
        // With no edges there are no rows, and potentials later returns all zeros.
        if (edges.empty())
            return true;
        groups_.reset(vertexCount);
        std::vector<char> used(static_cast<std::size_t>(vertexCount), 0);
        for (const Edge& e : edges) {
            groups_.join(e.u, e.v);
            at(used, e.u) = at(used, e.v) = 1;
        }
        std::vector<char> grounded(static_cast<std::size_t>(vertexCount), 0);
        // The lowest used vertex of each group is grounded and every other used vertex gets the
        // next row. Example: edges 0–1 and 1–2 ground vertex 0 and give vertices 1 and 2 rows 0
        // and 1.
        for (int v = 0; v < vertexCount; ++v) {
            if (!at(used, v))
                continue;
            char& g = at(grounded, groups_.find(v));
            if (!g)
                g = 1;
            else
                at(row_, v) = rows_++;
        }
        if (rows_ == 0)
            return true;
        Triplets triplets;
        triplets.reserve(4 * edges.size());
        // Each edge is a unit conductance. setFromTriplets sums duplicate entries, so parallel
        // edges between one pair add up like conductances in parallel.
        for (const Edge& e : edges) {
            int ru = at(row_, e.u), rv = at(row_, e.v);
            if (ru >= 0)
                triplets.emplace_back(ru, ru, 1.0);
            if (rv >= 0)
                triplets.emplace_back(rv, rv, 1.0);
            if (ru >= 0 && rv >= 0) {
                triplets.emplace_back(ru, rv, -1.0);
                triplets.emplace_back(rv, ru, -1.0);
            }
        }
        SparseMatrix laplacian(rows_, rows_);
        laplacian.setFromTriplets(triplets.begin(), triplets.end());
        // Grounding one vertex per connected group makes the reduced Laplacian invertible. It is
        // factored once here and reused by every call to potentials.
        solver_.compute(laplacian);
        return solver_.info() == Eigen::Success;
    }

    // Potentials of the vertices for `injected` current into each vertex
    // (each group's injections sum to zero); grounded and unused vertices 0.
    void potentials(const std::vector<double>& injected, std::vector<double>& potential)
    {
        potential.assign(row_.size(), 0.0);
        if (rows_ == 0)
            return;
        // The grounded vertex's injection is dropped; it follows from each group's injections
        // summing to zero. Example for the path 0–1–2: +1 at 2 and −1 at 0 give the matrix
        // [[2,−1],[−1,1]] and the right side [0,1], so the potentials are 1 and 2 and each edge
        // carries 1.
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(rows_);
        for (std::size_t v = 0; v < row_.size(); ++v)
            if (row_[v] >= 0)
                rhs[row_[v]] = injected[v];
        Eigen::VectorXd x = solver_.solve(rhs);
        for (std::size_t v = 0; v < row_.size(); ++v)
            if (row_[v] >= 0)
                potential[v] = x[row_[v]];
    }

private:
    std::vector<int> row_;
    int rows_ = 0;
    DisjointSets groups_;
    Eigen::SimplicialLDLT<SparseMatrix> solver_;
};

// The currents of the zero-ohm branches, from what the rest of the network
// delivers to each node (`inflow`) and, for a shorted ideal source, which
// branches its unbounded current runs through. The two grades are taken in
// their limit, one after the other: the ideal meters first share the current
// between the sets of nodes that conductors join, as equal resistances; the
// conductors then carry, inside each such set, what the resistors, sources
// and meters deliver, again as equal resistances where they form loops.
bool distributeZeroOhmCurrents(int nodeCount, const std::vector<Branch>& branches,
                               const std::vector<SourceBranch>& sources, const std::vector<double>& inflow,
                               NetworkSolution& out)
{
    const int nb = static_cast<int>(branches.size());
    auto isConductor = [](const Branch& br) { return br.resistance == 0.0 && !br.idealMeter; };
    auto isMeter = [](const Branch& br) { return br.resistance == 0.0 && br.idealMeter; };

    DisjointSets conducted;
    conducted.reset(nodeCount);
    bool anyMeter = false, anyConductor = false;
    for (const Branch& br : branches) {
        // A branch from a node to itself carries nothing and is left out of both grades.
        if (isConductor(br) && br.a != br.b) {
            conducted.join(br.a, br.b);
            anyConductor = true;
        }
        anyMeter = anyMeter || (isMeter(br) && br.a != br.b);
    }
    // When no zero-ohm branch joins two distinct nodes, there is nothing to distribute.
    if (!anyMeter && !anyConductor)
        return true;

    // A shorted ideal source's current enters at its positive node and
    // leaves at its negative one; one unit of it shows where it runs.
    std::vector<double> shortInflow(static_cast<std::size_t>(nodeCount), 0.0);
    bool anyShort = false;
    for (int s = 0; s < static_cast<int>(sources.size()); ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        // Only a shorted source without resistance has an unbounded current. A shorted source with
        // resistance already delivers a finite current through inflow.
        if (!at(out.sourceShorted, s) || src.resistance != 0.0)
            continue;
        at(shortInflow, src.positive) += 1.0;
        at(shortInflow, src.negative) -= 1.0;
        anyShort = true;
    }
    auto markUnbounded = [&](int k, double shortCurrent) {
        // Any share above 1e-9 of the unit marks the branch; the threshold keeps rounding noise
        // from marking branches that the short does not use.
        if (std::fabs(shortCurrent) > 1e-9)
            at(out.unbounded, k) = 1;
    };

    EqualShares shares;
    std::vector<EqualShares::Edge> edges;
    std::vector<double> potential, shortPotential;
    // delivered starts from what resistors and sources bring and is then adjusted by each meter's
    // current, so the conductor stage sees what reaches each node after the meters.
    std::vector<double> delivered = inflow, shortDelivered = shortInflow;

    // Ideal meters between the conductor-joined sets.
    if (anyMeter) {
        for (const Branch& br : branches) {
            // Meters work on the conductor-joined sets, each standing as its root, so only roots
            // are vertices of this solve.
            int u = conducted.find(br.a), v = conducted.find(br.b);
            if (isMeter(br) && u != v)
                edges.push_back({u, v});
        }
        if (!shares.factor(nodeCount, edges))
            return false;
        std::vector<double> setInflow(static_cast<std::size_t>(nodeCount), 0.0);
        std::vector<double> setShortInflow(static_cast<std::size_t>(nodeCount), 0.0);
        // Each set's inflow is the sum over its nodes; for the meters only these totals matter.
        for (int v = 0; v < nodeCount; ++v) {
            at(setInflow, conducted.find(v)) += at(inflow, v);
            at(setShortInflow, conducted.find(v)) += at(shortInflow, v);
        }
        shares.potentials(setInflow, potential);
        if (anyShort)
            shares.potentials(setShortInflow, shortPotential);
        for (int v = 0; v < nodeCount; ++v)
            at(out.meterPotential, v) = at(potential, conducted.find(v));
        for (int k = 0; k < nb; ++k) {
            const Branch& br = branches[static_cast<std::size_t>(k)];
            int u = conducted.find(br.a), v = conducted.find(br.b);
            if (!isMeter(br) || u == v)
                continue;  // a meter bridged by conductors carries nothing
            // With unit conductance, the potential drop between the two sets is the meter's
            // current, positive from a to b.
            double i = at(potential, u) - at(potential, v);
            at(out.current, k) = i;
            // The meter's current leaves its a node and arrives at its b node, which changes what
            // the conductors must carry inside each set.
            at(delivered, br.a) -= i;
            at(delivered, br.b) += i;
            if (anyShort) {
                double unit = at(shortPotential, u) - at(shortPotential, v);
                markUnbounded(k, unit);
                at(shortDelivered, br.a) -= unit;
                at(shortDelivered, br.b) += unit;
            }
        }
    }

    // Conductors inside each set, carrying what arrives at their nodes.
    if (anyConductor) {
        edges.clear();
        // This time the vertices are the real nodes, and the conductors of one set form one group;
        // the factorisation replaces the meter one.
        for (const Branch& br : branches)
            if (isConductor(br) && br.a != br.b)
                edges.push_back({br.a, br.b});
        if (!shares.factor(nodeCount, edges))
            return false;
        shares.potentials(delivered, potential);
        if (anyShort)
            shares.potentials(shortDelivered, shortPotential);
        for (int k = 0; k < nb; ++k) {
            const Branch& br = branches[static_cast<std::size_t>(k)];
            if (!isConductor(br) || br.a == br.b)
                continue;
            at(out.current, k) = at(potential, br.a) - at(potential, br.b);
            if (anyShort)
                markUnbounded(k, at(shortPotential, br.a) - at(shortPotential, br.b));
        }
    }
    return true;
}

}  // namespace

void solveNetwork(int nodeCount, const std::vector<Branch>& branches,
                  const std::vector<SourceBranch>& sources, NetworkSolution& out)
{
    const int nb = static_cast<int>(branches.size());
    const int ns = static_cast<int>(sources.size());
    // Every output is reset and sized first, so an early return with solved set to false still
    // leaves vectors of the right lengths.
    out.solved = true;
    out.voltage.assign(static_cast<std::size_t>(nodeCount), 0.0);
    out.current.assign(static_cast<std::size_t>(nb), 0.0);
    out.unbounded.assign(static_cast<std::size_t>(nb), 0);
    out.sourceCurrent.assign(static_cast<std::size_t>(ns), 0.0);
    out.sourceShorted.assign(static_cast<std::size_t>(ns), 0);
    out.part.assign(static_cast<std::size_t>(nodeCount), -1);
    out.meterPotential.assign(static_cast<std::size_t>(nodeCount), 0.0);

    // Ideal conductors join nodes into super-nodes.
    DisjointSets joined;
    joined.reset(nodeCount);
    // Every zero-ohm branch, meter or conductor, merges its two nodes; the nodal system sees only
    // the merged super-nodes.
    for (const Branch& br : branches)
        if (br.resistance == 0.0)
            joined.join(br.a, br.b);
    out.superNode.resize(static_cast<std::size_t>(nodeCount));
    for (int v = 0; v < nodeCount; ++v)
        at(out.superNode, v) = joined.find(v);
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        // A source whose two ends fall into one super-node is shorted by zero-ohm branches.
        at(out.sourceShorted, s) = joined.find(src.positive) == joined.find(src.negative);
    }
    auto active = [&](int s) {  // a source that takes part in the nodal equations
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        // A shorted ideal source is left out because the equations give its current no finite
        // value; distributeZeroOhmCurrents traces it instead. A shorted source with resistance
        // stays active.
        return !(at(out.sourceShorted, s) && src.resistance == 0.0);
    };

    // Parts of the network held together by resistors and sources.
    DisjointSets parts;
    parts.reset(nodeCount);
    // Zero-ohm branches were merged already, so only resistors join super-nodes into parts here.
    for (const Branch& br : branches)
        if (br.resistance > 0.0)
            parts.join(joined.find(br.a), joined.find(br.b));
    for (int s = 0; s < ns; ++s)
        if (active(s))
            parts.join(joined.find(sources[static_cast<std::size_t>(s)].positive),
                       joined.find(sources[static_cast<std::size_t>(s)].negative));

    // Per part: its reference node and, with an ideal source, its fixed node.
    std::vector<int> reference(static_cast<std::size_t>(nodeCount), -1);
    std::vector<int> fixedNode(static_cast<std::size_t>(nodeCount), -1);
    std::vector<double> fixedVoltage(static_cast<std::size_t>(nodeCount), 0.0);
    // An ideal source fixes its positive super-node at emf above its negative one, which becomes
    // the reference. In a part with only resistive sources, the first source's negative node
    // becomes the reference, and a later ideal source in that part replaces it.
    for (int s = 0; s < ns; ++s) {
        if (!active(s))
            continue;
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        int part = parts.find(joined.find(src.negative));
        if (src.resistance == 0.0) {
            if (at(fixedNode, part) >= 0) {  // two ideal sources in one part
                out.solved = false;
                return;
            }
            at(reference, part) = joined.find(src.negative);
            at(fixedNode, part) = joined.find(src.positive);
            at(fixedVoltage, part) = src.emf;
        } else if (at(reference, part) < 0) {
            at(reference, part) = joined.find(src.negative);
        }
    }

    // Unknowns: the super-nodes of driven parts other than reference and fixed nodes.
    std::vector<int> unknown(static_cast<std::size_t>(nodeCount), -1);
    int unknowns = 0;
    for (int v = 0; v < nodeCount; ++v) {
        if (joined.find(v) != v)
            continue;
        int part = parts.find(v);
        // A part without any source has no reference and gets no unknowns; its nodes stay at 0 V
        // with part −1.
        if (at(reference, part) < 0 || v == at(reference, part) || v == at(fixedNode, part))
            continue;
        at(unknown, v) = unknowns++;
    }
    auto known = [&](int v, double& value) {  // value of a super-node that is not an unknown
        int part = parts.find(v);
        // A known super-node is either the fixed node, at its source's emf, or the reference, at
        // 0.
        value = v == at(fixedNode, part) ? at(fixedVoltage, part) : 0.0;
    };

    Triplets triplets;
    triplets.reserve(static_cast<std::size_t>(4 * nb + 4 * ns));
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
    // stamp adds conductance g between super-nodes u and v, and a neighbour that is not an unknown
    // moves to the right side. Example: 2 Ω from an unknown to a fixed node at 6 V adds 0.5 to the
    // diagonal and 3 to the right side.
    auto stamp = [&](int u, int v, double g) {
        int iu = at(unknown, u), iv = at(unknown, v);
        double value = 0.0;
        if (iu >= 0) {
            triplets.emplace_back(iu, iu, g);
            if (iv >= 0)
                triplets.emplace_back(iu, iv, -g);
            else
                known(v, value), rhs[iu] += g * value;
        }
        if (iv >= 0) {
            triplets.emplace_back(iv, iv, g);
            if (iu >= 0)
                triplets.emplace_back(iv, iu, -g);
            else
                known(u, value), rhs[iv] += g * value;
        }
    };
    for (const Branch& br : branches) {
        if (br.resistance <= 0.0)
            continue;
        int u = joined.find(br.a), v = joined.find(br.b);
        // A resistor inside one super-node is bridged by zero-ohm branches; it adds nothing, and
        // its current later comes out as 0.
        if (u != v)
            stamp(u, v, 1.0 / br.resistance);
    }
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        if (src.resistance <= 0.0 || !active(s))
            continue;
        int p = joined.find(src.positive), n = joined.find(src.negative);
        // A shorted source with resistance adds nothing to the equations; its current is computed
        // below from the emf alone.
        if (p == n)
            continue;
        // A source with resistance is stamped in its Norton form: conductance g plus a current
        // emf·g into its positive super-node. Example: 6 V behind 2 Ω injects 3 A.
        double g = 1.0 / src.resistance;
        stamp(p, n, g);
        if (at(unknown, p) >= 0)
            rhs[at(unknown, p)] += src.emf * g;
        if (at(unknown, n) >= 0)
            rhs[at(unknown, n)] -= src.emf * g;
    }

    Eigen::VectorXd x;
    if (unknowns > 0) {
        SparseMatrix matrix(unknowns, unknowns);
        matrix.setFromTriplets(triplets.begin(), triplets.end());
        // The matrix is symmetric, so LDLT is used. A failure to factor, or a non-finite solution,
        // marks the network unsolved.
        Eigen::SimplicialLDLT<SparseMatrix> solver(matrix);
        if (solver.info() != Eigen::Success) {
            out.solved = false;
            return;
        }
        x = solver.solve(rhs);
        if (solver.info() != Eigen::Success || !x.allFinite()) {
            out.solved = false;
            return;
        }
    }

    // Each node takes its super-node's value: an unknown's solution, or the known value of a
    // reference or fixed node.
    for (int v = 0; v < nodeCount; ++v) {
        int root = joined.find(v);
        int part = parts.find(root);
        if (at(reference, part) < 0)
            continue;
        at(out.part, v) = part;
        int i = at(unknown, root);
        double value = 0.0;
        if (i >= 0)
            value = x[i];
        else
            known(root, value);
        at(out.voltage, v) = value;
    }

    for (double v : out.voltage)
        if (!std::isfinite(v)) {  // an infinite or undefined value of a source
            out.solved = false;
            return;
        }

    // Currents of resistors and sources, and what each node receives from them.
    std::vector<double> inflow(static_cast<std::size_t>(nodeCount), 0.0);
    // inflow is what branches deliver to each node: a resistor's current from a to b leaves a and
    // enters b.
    for (int k = 0; k < nb; ++k) {
        const Branch& br = branches[static_cast<std::size_t>(k)];
        if (br.resistance <= 0.0)
            continue;
        double i = (at(out.voltage, br.a) - at(out.voltage, br.b)) / br.resistance;
        at(out.current, k) = i;
        at(inflow, br.a) -= i;
        at(inflow, br.b) += i;
    }
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        if (src.resistance > 0.0)
            at(out.sourceCurrent, s) =
                (src.emf - (at(out.voltage, src.positive) - at(out.voltage, src.negative))) / src.resistance;
    }
    // An ideal source delivers what leaves its positive super-node.
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        if (src.resistance > 0.0 || !active(s))
            continue;
        int p = joined.find(src.positive);
        // Summing −inflow over the positive super-node gives what the resistors carry away from
        // it. Resistive sources ending there are corrected for below, because their currents are
        // not in inflow yet.
        double leaving = 0.0;
        for (int v = 0; v < nodeCount; ++v)
            if (joined.find(v) == p)
                leaving -= at(inflow, v);
        for (int t = 0; t < ns; ++t) {
            const SourceBranch& other = sources[static_cast<std::size_t>(t)];
            // Other ideal sources are skipped: an ideal source fixes its whole part, so no second
            // one can share this super-node, and a shorted one has no finite current.
            if (t == s || other.resistance <= 0.0)
                continue;
            if (joined.find(other.positive) == p)
                leaving -= at(out.sourceCurrent, t);
            if (joined.find(other.negative) == p)
                leaving += at(out.sourceCurrent, t);
        }
        at(out.sourceCurrent, s) = leaving;
    }
    // Adding every source's current makes inflow the full delivery per node. A shorted ideal
    // source adds 0, and its path is traced through the unit flow instead.
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        at(inflow, src.positive) += at(out.sourceCurrent, s);
        at(inflow, src.negative) -= at(out.sourceCurrent, s);
    }

    // A failed factorisation in the zero-ohm stage keeps the voltages but marks the solution
    // unsolved.
    if (!distributeZeroOhmCurrents(nodeCount, branches, sources, inflow, out))
        out.solved = false;
}
