#include "analysis/nodal_solver.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cmath>
#include <numeric>

namespace {

struct DisjointSets {
    std::vector<int> parent;
    void reset(int n)
    {
        parent.resize(static_cast<std::size_t>(n));
        std::iota(parent.begin(), parent.end(), 0);
    }
    int find(int x)
    {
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

}  // namespace

void solveNetwork(int nodeCount, const std::vector<Branch>& branches,
                  const std::vector<SourceBranch>& sources, NetworkSolution& out)
{
    const int nb = static_cast<int>(branches.size());
    const int ns = static_cast<int>(sources.size());
    out.solved = true;
    out.voltage.assign(static_cast<std::size_t>(nodeCount), 0.0);
    out.current.assign(static_cast<std::size_t>(nb), 0.0);
    out.unbounded.assign(static_cast<std::size_t>(nb), 0);
    out.sourceCurrent.assign(static_cast<std::size_t>(ns), 0.0);
    out.sourceShorted.assign(static_cast<std::size_t>(ns), 0);
    out.part.assign(static_cast<std::size_t>(nodeCount), -1);

    // Ideal conductors join nodes into super-nodes.
    DisjointSets joined;
    joined.reset(nodeCount);
    for (const Branch& br : branches)
        if (br.resistance == 0.0)
            joined.join(br.a, br.b);
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        at(out.sourceShorted, s) = joined.find(src.positive) == joined.find(src.negative);
    }
    auto active = [&](int s) {  // a source that takes part in the nodal equations
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        return !(at(out.sourceShorted, s) && src.resistance == 0.0);
    };

    // Parts of the network held together by resistors and sources.
    DisjointSets parts;
    parts.reset(nodeCount);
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
        if (at(reference, part) < 0 || v == at(reference, part) || v == at(fixedNode, part))
            continue;
        at(unknown, v) = unknowns++;
    }
    auto known = [&](int v, double& value) {  // value of a super-node that is not an unknown
        int part = parts.find(v);
        value = v == at(fixedNode, part) ? at(fixedVoltage, part) : 0.0;
    };

    Triplets triplets;
    triplets.reserve(static_cast<std::size_t>(4 * nb + 4 * ns));
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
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
        if (u != v)
            stamp(u, v, 1.0 / br.resistance);
    }
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        if (src.resistance <= 0.0 || !active(s))
            continue;
        int p = joined.find(src.positive), n = joined.find(src.negative);
        if (p == n)
            continue;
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
        double leaving = 0.0;
        for (int v = 0; v < nodeCount; ++v)
            if (joined.find(v) == p)
                leaving -= at(inflow, v);
        for (int t = 0; t < ns; ++t) {
            const SourceBranch& other = sources[static_cast<std::size_t>(t)];
            if (t == s || other.resistance <= 0.0)
                continue;
            if (joined.find(other.positive) == p)
                leaving -= at(out.sourceCurrent, t);
            if (joined.find(other.negative) == p)
                leaving += at(out.sourceCurrent, t);
        }
        at(out.sourceCurrent, s) = leaving;
    }
    for (int s = 0; s < ns; ++s) {
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        at(inflow, src.positive) += at(out.sourceCurrent, s);
        at(inflow, src.negative) -= at(out.sourceCurrent, s);
    }

    // Currents of the ideal conductors: the flow over the conductors of each
    // super-node that balances the inflows, spread as over equal resistances
    // where the conductors form loops.
    std::vector<int> conductorNode(static_cast<std::size_t>(nodeCount), -1);
    int conductorNodes = 0;
    for (const Branch& br : branches) {
        if (br.resistance != 0.0)
            continue;
        for (int v : {br.a, br.b})
            if (at(conductorNode, v) < 0)
                at(conductorNode, v) = conductorNodes++;
    }
    if (conductorNodes == 0)
        return;
    // Ground the first node of each super-node's conductor group.
    std::vector<char> grounded(static_cast<std::size_t>(nodeCount), 0);
    std::vector<int> row(static_cast<std::size_t>(conductorNodes), -1);
    int rows = 0;
    for (int v = 0; v < nodeCount; ++v) {
        int c = at(conductorNode, v);
        if (c < 0)
            continue;
        int root = joined.find(v);
        if (!at(grounded, root))
            at(grounded, root) = 1;
        else
            at(row, c) = rows++;
    }
    if (rows == 0)
        return;
    triplets.clear();
    for (const Branch& br : branches) {
        if (br.resistance != 0.0 || br.a == br.b)
            continue;
        int ra = at(row, at(conductorNode, br.a)), rb = at(row, at(conductorNode, br.b));
        if (ra >= 0)
            triplets.emplace_back(ra, ra, 1.0);
        if (rb >= 0)
            triplets.emplace_back(rb, rb, 1.0);
        if (ra >= 0 && rb >= 0) {
            triplets.emplace_back(ra, rb, -1.0);
            triplets.emplace_back(rb, ra, -1.0);
        }
    }
    Eigen::VectorXd balance = Eigen::VectorXd::Zero(rows);
    Eigen::VectorXd shortFlow = Eigen::VectorXd::Zero(rows);
    bool anyShort = false;
    for (int v = 0; v < nodeCount; ++v) {
        int c = at(conductorNode, v);
        if (c >= 0 && at(row, c) >= 0)
            balance[at(row, c)] = at(inflow, v);
    }
    for (int s = 0; s < ns; ++s) {
        if (active(s))
            continue;
        const SourceBranch& src = sources[static_cast<std::size_t>(s)];
        int cp = at(conductorNode, src.positive), cn = at(conductorNode, src.negative);
        if (cp >= 0 && at(row, cp) >= 0)
            shortFlow[at(row, cp)] += 1.0;
        if (cn >= 0 && at(row, cn) >= 0)
            shortFlow[at(row, cn)] -= 1.0;
        anyShort = true;
    }
    SparseMatrix laplacian(rows, rows);
    laplacian.setFromTriplets(triplets.begin(), triplets.end());
    Eigen::SimplicialLDLT<SparseMatrix> solver(laplacian);
    if (solver.info() != Eigen::Success) {
        out.solved = false;
        return;
    }
    Eigen::VectorXd potential = solver.solve(balance);
    Eigen::VectorXd shortPotential;
    if (anyShort)
        shortPotential = solver.solve(shortFlow);
    auto valueAt = [&](const Eigen::VectorXd& vec, int v) {
        int r = at(row, at(conductorNode, v));
        return r >= 0 ? vec[r] : 0.0;
    };
    for (int k = 0; k < nb; ++k) {
        const Branch& br = branches[static_cast<std::size_t>(k)];
        if (br.resistance != 0.0 || br.a == br.b)
            continue;
        at(out.current, k) = valueAt(potential, br.a) - valueAt(potential, br.b);
        if (anyShort && std::fabs(valueAt(shortPotential, br.a) - valueAt(shortPotential, br.b)) > 1e-9)
            at(out.unbounded, k) = 1;
    }
}
