/*
 * Builds a random school circuit from a seed and returns a snapshot of the program-wide tables it
 * produces. The seed picks the shape and also seeds the one Rng that every later choice draws
 * from, so the same seed always repeats the same sequence of draws and the same circuit. A Builder
 * turns the shape into a Sketch. Each shape method first calls source() to fix the nodes p_ and
 * n_, then hangs blocks and parts on nodes. After every join, wireUp stores the wires. Along the
 * way the Builder fills the circuit's roles map and its comma-separated variant text.
 */
#include "diagram/end_to_end/circuit_generator.h"

#include <array>
#include <utility>
#include <vector>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"

namespace circuitgen {

namespace {

// Indexed by the Shape value in shapeName, so the names must stay in the enum's order.
constexpr std::array<std::string_view, ShapeCount> ShapeNames = {
    "SeriesParallel", "Bridge",     "VariableResistor", "PotentialDivider", "DoubleThrowChoice", "TwoWaySwitching",
    "FloatingParts",  "JoinedPosts", "PostStubs",       "AcrossPosts",      "PostToPost",        "RandomThreeTerminal",
};

// Posts of a three-terminal part as the user wires them.
enum Post { Left, Middle, Right };

// One entry of a mix: a kind is drawn with probability weight divided by the sum of the mix's
// weights.
struct Weighted {
    std::string_view kind;
    int weight;
};

// The two-terminal parts of school circuits and how often they come.
const std::vector<Weighted> LoadMix = {
    {kind::Lamp, 30},     {kind::Resistor, 18},     {kind::Bell, 5},         {kind::Motor, 5},
    {kind::Switch, 8},    {kind::ResistorBox, 5},   {kind::DualAmmeter, 9},  {kind::Ammeter, 3},
    {kind::Galvanometer, 3}, {kind::Diode, 3},
};
// Mix for the part across the bridge's two middle nodes; galvanometers come 40 times in 100.
const std::vector<Weighted> BridgeMix = {
    {kind::Galvanometer, 40}, {kind::Lamp, 25}, {kind::Resistor, 20}, {kind::DualAmmeter, 15},
};
// Mix for parts hung from a post with their far end left free.
const std::vector<Weighted> StubMix = {
    {kind::Lamp, 50}, {kind::Resistor, 30}, {kind::Bell, 10}, {kind::DualVoltmeter, 10},
};

// Builds one circuit. Constructing it constructs the Sketch, which empties the program-wide
// tables, so only one Builder should be live at a time.
class Builder {
public:
    // The Sketch gets the same Rng, so its wiring choices continue the builder's sequence of
    // draws.
    Builder(GeneratedCircuit& out, Rng& rng) : out_(out), rng_(rng), s_(rng) {}

    // Each shape only places parts and joins terminals to nodes; nothing is stored as a wire until
    // the switch ends.
    void build(Shape shape)
    {
        switch (shape) {
        case Shape::SeriesParallel: seriesParallelShape(); break;
        case Shape::Bridge: bridgeShape(); break;
        case Shape::VariableResistor: variableResistorShape(); break;
        case Shape::PotentialDivider: dividerShape(); break;
        case Shape::DoubleThrowChoice: choiceShape(); break;
        case Shape::TwoWaySwitching: twoWayShape(); break;
        case Shape::FloatingParts: floatingShape(); break;
        case Shape::JoinedPosts: joinedPostsShape(); break;
        case Shape::PostStubs: postStubsShape(); break;
        case Shape::AcrossPosts: acrossPostsShape(); break;
        case Shape::PostToPost: postToPostShape(); break;
        case Shape::RandomThreeTerminal: randomThreeTerminalShape(); break;
        }
        // Called once, after the shape's last join, as Sketch requires.
        s_.wireUp();
    }

private:
    // ---- parts --------------------------------------------------------

    std::string placeFrom(const std::vector<Weighted>& mix)
    {
        // Weighted pick: r is uniform in 0 .. total-1, and each entry's weight is subtracted until
        // r falls inside one. With LoadMix (total 89), r = 50 passes Lamp (50-30 = 20) and
        // Resistor (20-18 = 2), then lands on Bell since 2 < 5.
        int total = 0;
        for (const Weighted& w : mix)
            total += w.weight;
        int r = rng_.below(total);
        // Kept only if no entry is reached, which happens when every weight is zero.
        std::string_view kind = mix.front().kind;
        for (const Weighted& w : mix) {
            if (r < w.weight) {
                kind = w.kind;
                break;
            }
            r -= w.weight;
        }
        // At most one diode per circuit; later diode draws become lamps.
        if (kind == kind::Diode && diodePlaced_)
            kind = kind::Lamp;
        // Returns before diodePlaced_ is updated, which is harmless because the kind here is never
        // a diode.
        if (kind == kind::Ammeter) {
            // A single-range ammeter is a dual-range one converted by a
            // double-click before it is wired.
            const std::string name = s_.place(kind::DualAmmeter);
            ComponentRecord& c = s_.record(name);
            c.kind = std::string(kind::Ammeter);
            c.ratedCurrent = 1.0;
            return name;
        }
        diodePlaced_ = diodePlaced_ || kind == kind::Diode;
        const std::string name = s_.place(kind);
        ComponentRecord& c = s_.record(name);
        // Drawn switches are closed 85 times in 100.
        if (kind == kind::Switch)
            c.state = rng_.chance(85) ? Closed : Open;
        return name;
    }

    // A part between a and b; meters and the diode mostly point from a to b.
    std::string leaf(int a, int b, const std::vector<Weighted>& mix = LoadMix)
    {
        // The kind is read back from the record, so an ammeter drawn from the mix is seen here as
        // Ammeter.
        const std::string name = placeFrom(mix);
        const std::string& kind = s_.record(name).kind;
        // Polar means any kind outside this list: the meters, the galvanometer and the diode.
        // Those get the a-to-b orientation 80 times in 100, the others half the time.
        const bool polar = kind != kind::Lamp && kind != kind::Resistor && kind != kind::Bell &&
                           kind != kind::Switch && kind != kind::ResistorBox && kind != kind::Motor;
        if (rng_.chance(polar ? 80 : 50))
            s_.between(name, a, b);
        else
            s_.between(name, b, a);
        // The node pair is recorded unordered with respect to orientation; maybeVoltmeterAcross
        // picks from these pairs.
        leaves_.push_back({a, b});
        return name;
    }

    // Always a lamp, bypassing the mix and the diode rule, but still recorded as a leaf.
    std::string lamp(int a, int b)
    {
        const std::string name = s_.place(kind::Lamp);
        if (rng_.chance(50))
            s_.between(name, a, b);
        else
            s_.between(name, b, a);
        leaves_.push_back({a, b});
        return name;
    }

    // doubleThrowPercent 0 always gives a rheostat and 100 always a double-throw. The state is
    // 0..3 for a double-throw and 0..100 for a rheostat.
    std::string threeTerminal(int doubleThrowPercent)
    {
        const bool dt = rng_.chance(doubleThrowPercent);
        const std::string name = s_.place(dt ? kind::DoubleThrow : kind::Rheostat);
        ComponentRecord& c = s_.record(name);
        c.state = dt ? rng_.below(4) : rng_.between(0, 100);
        return name;
    }

    // Left and Right map to fixed suffixes. Middle is "左∨" except on a rheostat, where
    // Sketch::slider picks the spelling.
    std::string post(const std::string& part, Post p)
    {
        if (p == Left)
            return part + "左∧";
        if (p == Right)
            return part + "右∨";
        return s_.record(part).kind == kind::Rheostat ? s_.slider(part) : part + "左∨";
    }

    void joinPost(int node, const std::string& part, Post p) { s_.join(node, post(part, p)); }

    // Scans every node's terminals. Middle matches either spelling because a rheostat's slider may
    // have been joined as "左∨" or "右∧".
    bool isJoined(const std::string& part, Post p) const
    {
        for (int k = 0; k < s_.nodeCount(); ++k) {
            for (const std::string& m : s_.terminalsOf(k)) {
                if (p == Left && m == part + "左∧")
                    return true;
                if (p == Right && m == part + "右∨")
                    return true;
                if (p == Middle && (m == part + "左∨" || m == part + "右∧"))
                    return true;
            }
        }
        return false;
    }

    // ---- the source -----------------------------------------------------

    // The source with a random sub-type, flip and diagram direction, and at
    // times a switch or an ammeter in series; sets p_ and n_.
    void source()
    {
        // The source's sub-type (0..7), flip (0..1) and the diagram direction (0..2) are drawn
        // here and copied into the program-wide source variables.
        const std::string name = s_.place(kind::Source);
        ComponentRecord& c = s_.record(name);
        c.state = rng_.below(8);
        c.flipped = rng_.below(2);
        sourceSubtype = c.state;
        sourceFlipped = c.flipped;
        diagramSourceDirection = rng_.below(3);
        const int plus = s_.node(), minus = s_.node();
        // The source's ∧ terminal goes on plus and its ∨ terminal on minus.
        s_.between(name, plus, minus);
        p_ = plus;
        n_ = minus;
        // 30 times in 100, a closed switch is put in series on the plus side, and p_ moves to the
        // switch's far node so every block hangs after it.
        if (rng_.chance(30)) {
            p_ = s_.node();
            const std::string sw = s_.place(kind::Switch);
            s_.record(sw).state = Closed;
            s_.between(sw, plus, p_);
        }
        // 15 times in 100, an ammeter goes in series on the minus side, and n_ becomes its far
        // node.
        if (rng_.chance(15)) {
            n_ = s_.node();
            s_.between(s_.place(kind::DualAmmeter), n_, minus);
        }
    }

    // ---- blocks -----------------------------------------------------------

    void seriesParallel(int a, int b, int budget)
    {
        // A budget of 1 or less, or a 25 percent early stop, ends the recursion in a single part.
        if (budget <= 1 || rng_.chance(25)) {
            leaf(a, b);
            return;
        }
        // k is 2 or 3 but never more than the budget. Each child gets budget / k rounded down.
        // With budget 7 and k = 3, each child has 2, so each child splits into at most two single
        // parts.
        const int k = std::min(budget, rng_.between(2, 3));
        // 55 percent series chain: k-1 new inner nodes, with the last child ending on b. Otherwise
        // k parallel children all span a to b.
        if (rng_.chance(55)) {
            int from = a;
            for (int i = 0; i < k; ++i) {
                const int to = i + 1 == k ? b : s_.node();
                seriesParallel(from, to, budget / k);
                from = to;
            }
        } else {
            for (int i = 0; i < k; ++i)
                seriesParallel(a, b, budget / k);
        }
    }

    // Needs at least one recorded leaf. The voltmeter spans the same two nodes as a random earlier
    // part, in no particular orientation.
    void maybeVoltmeterAcross(int percent)
    {
        if (leaves_.empty() || !rng_.chance(percent))
            return;
        const std::pair<int, int> across = rng_.pick(leaves_);
        s_.between(s_.place(kind::DualVoltmeter), across.first, across.second);
        out_.variant += out_.variant.empty() ? "voltmeter across" : ", voltmeter across";
    }

    // Appends to the variant, comma-separated after the first entry.
    void note(const std::string& text)
    {
        out_.variant += out_.variant.empty() ? text : ", " + text;
    }

    // ---- shapes -------------------------------------------------------------

    void seriesParallelShape()
    {
        source();
        // A budget from 2 to 7, recorded in the variant so a failing seed's description shows it.
        const int budget = rng_.between(2, 7);
        note("budget " + text::fromInt(budget));
        seriesParallel(p_, n_, budget);
        maybeVoltmeterAcross(40);
    }

    // Four arms, each a block of budget 1 or 2, run from a through c or d to b. The part from
    // BridgeMix across c and d is stored as the "bridge" role.
    void bridgeShape()
    {
        source();
        int a = p_, b = n_;
        // Each side has a 30 percent chance of a single part between the source node and the
        // bridge's outer node.
        if (rng_.chance(30)) {
            a = s_.node();
            leaf(p_, a);
        }
        if (rng_.chance(30)) {
            b = s_.node();
            leaf(b, n_);
        }
        const int c = s_.node(), d = s_.node();
        seriesParallel(a, c, rng_.between(1, 2));
        seriesParallel(c, b, rng_.between(1, 2));
        seriesParallel(a, d, rng_.between(1, 2));
        seriesParallel(d, b, rng_.between(1, 2));
        out_.roles["bridge"] = leaf(c, d, BridgeMix);
    }

    // A rheostat on two posts between a and b (the third post free or
    // joined to one of them).
    void rheostatOnTwoPosts(int a, int b)
    {
        // With 0 percent double-throw this is always a rheostat.
        const std::string r = threeTerminal(0);
        out_.roles["rheostat"] = r;
        static const char* const Modes[] = {"○◎", "◎●", "○●", "○=◎ ●", "◎=● ○"};
        const int mode = rng_.below(5);
        note(std::string("posts ") + Modes[mode]);
        // A random swap, so each mode can face either way round.
        if (rng_.chance(50))
            std::swap(a, b);
        // Modes 0-2 join two posts and leave the third free. Modes 3 and 4 join two posts to the
        // same node a and the third to b.
        switch (mode) {
        case 0: joinPost(a, r, Left); joinPost(b, r, Middle); break;
        case 1: joinPost(a, r, Middle); joinPost(b, r, Right); break;
        case 2: joinPost(a, r, Left); joinPost(b, r, Right); break;
        case 3: joinPost(a, r, Left); joinPost(a, r, Middle); joinPost(b, r, Right); break;
        default: joinPost(a, r, Middle); joinPost(a, r, Right); joinPost(b, r, Left); break;
        }
    }

    void variableResistorShape()
    {
        source();
        // The rheostat and one or two blocks in series, in any order; at
        // times a double-throw switch used on two posts as a plain switch.
        int pieces = rng_.between(2, 3);
        // With the switch the piece count is 3 or 4, so there are always one or two
        // series-parallel blocks besides the rheostat.
        const bool withSwitch = rng_.chance(25);
        if (withSwitch)
            ++pieces;
        std::vector<int> order(static_cast<std::size_t>(pieces));
        for (int i = 0; i < pieces; ++i)
            order[static_cast<std::size_t>(i)] = i;
        // Shuffled indices choose the order of pieces. Index 0 is the rheostat, and the highest
        // index is the switch when withSwitch is set.
        rng_.shuffle(order);
        int from = p_;
        for (int i = 0; i < pieces; ++i) {
            // Inner boundaries get new nodes; the last piece ends on n_.
            const int to = i + 1 == pieces ? n_ : s_.node();
            const int what = order[static_cast<std::size_t>(i)];
            if (what == 0) {
                rheostatOnTwoPosts(from, to);
            } else if (withSwitch && what == pieces - 1) {
                // Always a double-throw. Its Middle post and one randomly chosen outer post are
                // joined, and the other outer post stays free.
                const std::string dt = threeTerminal(100);
                note("double-throw on two posts");
                joinPost(from, dt, Middle);
                joinPost(to, dt, rng_.chance(50) ? Left : Right);
            } else {
                seriesParallel(from, to, rng_.between(1, 3));
            }
            from = to;
        }
        maybeVoltmeterAcross(25);
    }

    // A rheostat across a and b with a lamp from its slider to b (or a),
    // sometimes with a meter or a resistor; returns the slider's node.
    int divider(int a, int b)
    {
        // Always a rheostat. mirrored swaps which end post lands on a.
        const std::string r = threeTerminal(0);
        out_.roles["rheostat"] = r;
        const bool mirrored = rng_.chance(40);
        joinPost(a, r, mirrored ? Right : Left);
        joinPost(b, r, mirrored ? Left : Right);
        const int slider = s_.node();
        joinPost(slider, r, Middle);
        const bool toB = rng_.chance(75);
        const int end = toB ? b : a;
        // The label depends on whether the lamp's end matches the rheostat's end on that node, as
        // given by toB and mirrored together.
        note(std::string("load ◎–") + ((toB != mirrored) ? "●" : "○"));
        int lampEnd = end;
        // 30 times in 100 a meter (60 percent) or resistor sits between the lamp and the end, and
        // the lamp ends on the new node between them.
        if (rng_.chance(30)) {
            lampEnd = s_.node();
            const bool meter = rng_.chance(60);
            note(meter ? "ammeter in series" : "resistor in series");
            s_.between(s_.place(meter ? kind::DualAmmeter : kind::Resistor), lampEnd, end);
        }
        const std::string l = s_.place(kind::Lamp);
        s_.between(l, slider, lampEnd);
        out_.roles["lamp"] = l;
        if (rng_.chance(40)) {
            note("voltmeter across the lamp");
            s_.between(s_.place(kind::DualVoltmeter), slider, lampEnd);
        }
        // The callers in this file ignore the returned node.
        return slider;
    }

    void dividerShape()
    {
        source();
        divider(p_, n_);
    }

    void choiceShape()
    {
        source();
        const std::string dt = threeTerminal(100);
        out_.roles["switch"] = dt;
        // The double-throw's Middle post goes on + 70 times in 100, and each outer post leads
        // through its own load back to the other pole.
        const bool commonOnPlus = rng_.chance(70);
        note(commonOnPlus ? "common post on +" : "common post on −");
        const int common = commonOnPlus ? p_ : n_, back = commonOnPlus ? n_ : p_;
        joinPost(common, dt, Middle);
        const int c1 = s_.node(), c2 = s_.node();
        joinPost(c1, dt, Left);
        joinPost(c2, dt, Right);
        out_.roles["load1"] = lamp(c1, back);
        // Otherwise load2 is a lamp followed by a series-parallel block to the pole.
        if (rng_.chance(70)) {
            out_.roles["load2"] = lamp(c2, back);
        } else {
            note("second load a block");
            const int mid = s_.node();
            out_.roles["load2"] = lamp(c2, mid);
            seriesParallel(mid, back, rng_.between(1, 2));
        }
    }

    void twoWayShape()
    {
        source();
        const std::string s1 = threeTerminal(100), s2 = threeTerminal(100);
        out_.roles["switch1"] = s1;
        out_.roles["switch2"] = s2;
        // The lamp sits at the + end 30 times in 100, and start or end moves to its far node so
        // the switches fill the rest of the loop.
        const bool lampFirst = rng_.chance(30);
        const bool crossed = rng_.chance(30);
        note(std::string(lampFirst ? "lamp on +" : "lamp on −") + (crossed ? ", crossed travellers" : ""));
        int start = p_, end = n_;
        const int lampNode = s_.node();
        if (lampFirst) {
            out_.roles["lamp"] = lamp(p_, lampNode);
            start = lampNode;
        } else {
            out_.roles["lamp"] = lamp(lampNode, n_);
            end = lampNode;
        }
        joinPost(start, s1, Middle);
        joinPost(end, s2, Middle);
        const int t1 = s_.node(), t2 = s_.node();
        joinPost(t1, s1, Left);
        joinPost(t2, s1, Right);
        // Crossed swaps which traveller node each of s2's outer posts meets.
        joinPost(crossed ? t2 : t1, s2, Left);
        joinPost(crossed ? t1 : t2, s2, Right);
    }

    void floatingShape()
    {
        source();
        if (rng_.chance(25)) {
            note("on a divider");
            divider(p_, n_);
        } else {
            seriesParallel(p_, n_, rng_.between(1, 4));
        }
        // Nodes of the circuit where at least two parts meet (a part hung on
        // a post alone would be a stub of the post, another shape).
        std::vector<int> anchors;
        // Computed before any group is added, so groups hang only on the original circuit. p_
        // always holds at least two terminals here, so the pick never meets an empty list.
        for (int k = 0; k < s_.nodeCount(); ++k)
            if (s_.terminalsOf(k).size() >= 2)
                anchors.push_back(k);
        const int groups = rng_.between(1, 3);
        for (int g = 1; g <= groups; ++g) {
            const int at = rng_.pick(anchors);
            const int form = rng_.below(3);
            // A fresh node, so each group's far end stays free.
            const int far = s_.node();
            std::string first;
            if (form == 0) {
                first = leaf(at, far);
                note("one part hanging");
            } else if (form == 1) {
                const int mid = s_.node();
                first = leaf(at, mid);
                leaf(mid, far);
                note("two in series hanging");
            } else {
                first = leaf(at, far);
                leaf(at, far);
                note("two in parallel hanging");
            }
            // Only the group's first part gets a role, numbered from 1.
            out_.roles["hanging" + text::fromInt(g)] = first;
        }
    }

    // Joins the posts p of a and q of b in one new node, or in `node`.
    int pair(const std::string& a, Post p, const std::string& b, Post q, int node = -1)
    {
        // A negative node asks for a new one; the node used is returned so callers can keep it.
        if (node < 0)
            node = s_.node();
        joinPost(node, a, p);
        joinPost(node, b, q);
        return node;
    }

    // A node reached from `end` directly or through a part.
    int reach(int end)
    {
        // 60 times in 100 the end node itself; otherwise a part leads to a new node, which is
        // returned.
        if (rng_.chance(60))
            return end;
        const int n = s_.node();
        leaf(end, n);
        return n;
    }

    void joinedPostsShape()
    {
        source();
        // Each of the two parts is a double-throw 20 times in 100, otherwise a rheostat.
        const std::string t1 = threeTerminal(20), t2 = threeTerminal(20);
        out_.roles["first"] = t1;
        out_.roles["second"] = t2;
        const bool crossed = rng_.chance(30);
        // Without crossing, t1's Left meets t2's Left; crossed, it meets t2's Right.
        const Post q1 = crossed ? Right : Left, q2 = crossed ? Left : Right;
        static const char* const Forms[] = {"\\", "≡", "/ 左", "/ 右", "∴ 左", "∴ 右", "∵"};
        const int form = rng_.below(7);
        note(std::string("form ") + Forms[form] + (crossed ? ", crossed" : ""));
        // Where the three joints go: the source's + side, its − side, alone.
        int left = -1, middle = -1, right = -1;
        // Joints left at -1 are given new, otherwise unused nodes by pair below. Forms 4-6 put
        // only one joint on the source side.
        switch (form) {
        case 0:
        case 1: left = reach(p_); right = reach(n_); break;
        case 2: middle = reach(p_); right = reach(n_); break;
        case 3: middle = reach(p_); left = reach(n_); break;
        case 4: left = reach(p_); break;
        case 5: right = reach(p_); break;
        default: middle = reach(p_); break;
        }
        left = pair(t1, Left, t2, q1, left);
        middle = pair(t1, Middle, t2, Middle, middle);
        right = pair(t1, Right, t2, q2, right);
        // In form 1 the middle joint is led back to n_ through a lamp.
        if (form == 1)
            out_.roles["lamp"] = lamp(middle, n_);
        // With only the + side reached in forms 4-6, this lamp gives the source a closed path.
        if (form >= 4)
            out_.roles["lamp"] = lamp(p_, n_);  // closes the source
    }

    // A part on the post alone, its far end free.
    void stub(const std::string& part, Post p)
    {
        // A new node holds only this post and the part, and the part's other end goes to another
        // new node.
        const int at = s_.node();
        joinPost(at, part, p);
        leaf(at, s_.node(), StubMix);
    }

    void postStubsShape()
    {
        source();
        // A double-throw 20 times in 100, otherwise a rheostat, even though the role is named
        // "rheostat".
        const std::string t = threeTerminal(20);
        out_.roles["rheostat"] = t;
        static const char* const Forms[] = {"$", "! 左", "! 右", "^", "~ 左", "~ 右", "$ then ^", "! then ^"};
        const int form = rng_.below(8);
        note(std::string("form ") + Forms[form]);
        // Forms 0-2 reach both poles with two posts and stub the third. Forms 3-5 reach only + and
        // stub the other two posts.
        switch (form) {
        case 0: joinPost(reach(p_), t, Left); joinPost(reach(n_), t, Right); stub(t, Middle); break;
        case 1: joinPost(reach(p_), t, Middle); joinPost(reach(n_), t, Right); stub(t, Left); break;
        case 2: joinPost(reach(p_), t, Middle); joinPost(reach(n_), t, Left); stub(t, Right); break;
        case 3: joinPost(reach(p_), t, Middle); stub(t, Left); stub(t, Right); break;
        case 4: joinPost(reach(p_), t, Left); stub(t, Middle); stub(t, Right); break;
        case 5: joinPost(reach(p_), t, Right); stub(t, Middle); stub(t, Left); break;
        default: {
            // A second rheostat hanging from a post, with parts on its two
            // other posts: it folds first, and the first one's form grows.
            const std::string u = threeTerminal(0);
            out_.roles["second"] = u;
            const int joint = s_.node();
            // Form 6 reaches only n_ and form 7 only p_. In both, the second rheostat hangs from
            // the joint node.
            if (form == 6) {
                joinPost(reach(n_), t, Right);
                stub(t, Middle);
                joinPost(joint, t, Left);
            } else {
                joinPost(reach(p_), t, Middle);
                stub(t, Left);
                joinPost(joint, t, Right);
            }
            joinPost(joint, u, Middle);
            stub(u, Left);
            stub(u, Right);
            break;
        }
        }
        // Forms 3 and up reach only one pole, so a lamp across the source gives it a closed path.
        if (form >= 3)
            out_.roles["lamp"] = lamp(p_, n_);  // closes the source
    }

    void acrossPostsShape()
    {
        source();
        const std::string r = threeTerminal(0);
        out_.roles["rheostat"] = r;
        // Which posts get a resistor across them: ○–◎, ●–◎, ○–●.
        static const char* const Forms[] = {"┾ ○–◎", "╆ ●–◎", "╀ both to ◎", "┿ ○–●", "╁ ○–● ○–◎",
                                            "╉ ○–● ●–◎", "╂ all three"};
        // Row per form. The columns say whether a resistor goes across Left–Middle, Right–Middle
        // and Left–Right, in the order of the leaf calls below.
        static const bool Across[7][3] = {{true, false, false}, {false, true, false}, {true, true, false},
                                          {false, false, true}, {true, false, true},  {false, true, true},
                                          {true, true, true}};
        const int form = rng_.below(7);
        note(std::string("form ") + Forms[form]);
        // In a star, each post led through a resistor to one junction, the
        // posts' nodes are too busy for a part hanging from a post or
        // attached to one: the parts across the posts are folded with the
        // rheostat first. The source is then across ○–● (across ○–◎ when a
        // part is across ○–●, which it would otherwise short).
        const bool star = rng_.chance(50);
        const int left = p_;
        // In a star with a Left–Right resistor, the source spans Left and Middle. Otherwise Left
        // and Right are on the poles and Middle gets its own node.
        const int middle = star && Across[form][2] ? n_ : s_.node();
        const int right = star && Across[form][2] ? s_.node() : n_;
        joinPost(left, r, Left);
        joinPost(right, r, Right);
        joinPost(middle, r, Middle);
        if (Across[form][0])
            leaf(left, middle, {{kind::Resistor, 1}});
        if (Across[form][1])
            leaf(right, middle, {{kind::Resistor, 1}});
        if (Across[form][2])
            leaf(left, right, {{kind::Resistor, 1}});
        if (star) {
            note("in a star");
            const int junction = s_.node();
            // One resistor from each post to a shared junction.
            for (int post : {left, middle, right})
                leaf(post, junction, {{kind::Resistor, 1}});
            if (rng_.chance(40)) {
                note("lamp on the slider");
                out_.roles["lamp"] = lamp(middle, junction);
            }
        } else if (rng_.chance(60)) {
            note("lamp on the slider");
            // Outside a star, Middle is always a new node here, so the lamp never spans a single
            // node.
            out_.roles["lamp"] = lamp(middle, rng_.chance(75) ? n_ : p_);
        }
    }

    void postToPostShape()
    {
        source();
        // Each of the two parts is a double-throw 25 times in 100.
        const std::string t1 = threeTerminal(25), t2 = threeTerminal(25);
        out_.roles["first"] = t1;
        out_.roles["second"] = t2;
        std::vector<Post> posts1{Left, Middle, Right}, posts2{Left, Middle, Right};
        rng_.shuffle(posts1);
        rng_.shuffle(posts2);
        // Indexed by the Post value: Left 0, Middle 1, Right 2.
        static const char* const Names[] = {"○", "◎", "●"};
        note(std::string("joint ") + Names[posts1[0]] + "–" + Names[posts2[0]]);
        // The shuffled order assigns roles to posts: first the shared joint, second a source side
        // (t1 toward +, t2 toward −), third a node of its own.
        const int joint = pair(t1, posts1[0], t2, posts2[0]);
        joinPost(reach(p_), t1, posts1[1]);
        joinPost(reach(n_), t2, posts2[1]);
        const int x1 = s_.node(), x2 = s_.node();
        joinPost(x1, t1, posts1[2]);
        joinPost(x2, t2, posts2[2]);
        // Each part's own node leads through a part to the opposite pole or back to the joint.
        leaf(x1, rng_.chance(50) ? n_ : joint);
        leaf(x2, rng_.chance(50) ? p_ : joint);
        if (rng_.chance(40))
            leaf(joint, rng_.chance(50) ? n_ : p_);
    }

    void randomThreeTerminalShape()
    {
        source();
        const int count = rng_.between(2, 5);
        std::vector<int> pool{p_, n_};
        // Between 1 and count+1 extra nodes, so the pool holds 3 to count+3 nodes.
        const int extra = rng_.between(1, count + 1);
        for (int i = 0; i < extra; ++i)
            pool.push_back(s_.node());
        std::vector<std::string> parts;
        for (int i = 0; i < count; ++i)
            parts.push_back(threeTerminal(40));
        note(text::fromInt(count) + " three-terminal parts, " + text::fromInt(extra + 2) + " nodes");
        // The first two share a node: post to post.
        pair(parts[0], static_cast<Post>(rng_.below(3)), parts[1], static_cast<Post>(rng_.below(3)),
             rng_.pick(pool));
        for (const std::string& part : parts) {
            for (Post p : {Left, Middle, Right}) {
                // Already-joined posts are skipped, so each post is joined at most once. 10 times
                // in 100 a post is left free.
                if (isJoined(part, p) || rng_.chance(10))
                    continue;
                joinPost(rng_.pick(pool), part, p);
            }
        }
        const int loads = rng_.between(1, 4);
        for (int i = 0; i < loads; ++i) {
            const int a = rng_.pick(pool);
            int b = rng_.pick(pool);
            // A part never spans one node: a repeat becomes the opposite pole, or p_ when a is an
            // extra node.
            if (a == b)
                b = a == p_ ? n_ : p_;
            leaf(a, b, {{kind::Lamp, 40}, {kind::Resistor, 30}, {kind::DualAmmeter, 15}, {kind::DualVoltmeter, 15}});
        }
        // A school circuit closes the source: both of its poles lead on.
        for (int pole : {p_, n_}) {
            // A pole with only the source's terminal gets a lamp to another pool node.
            if (s_.terminalsOf(pole).size() >= 2)
                continue;
            int other = rng_.pick(pool);
            if (other == pole)
                other = pole == p_ ? n_ : p_;
            leaf(pole, other, {{kind::Lamp, 1}});
        }
    }

    GeneratedCircuit& out_;
    Rng& rng_;
    Sketch s_;
    int p_ = 0, n_ = 0;
    bool diodePlaced_ = false;
    std::vector<std::pair<int, int>> leaves_;
};

}  // namespace

std::string_view shapeName(Shape shape)
{
    // Assumes the shape is within the ShapeCount names.
    return ShapeNames[static_cast<std::size_t>(shape)];
}

Shape shapeOfSeed(std::uint32_t seed)
{
    // Seeds wrap every ShapeCount values, so seed s and seed s + ShapeCount give the same shape
    // but differ in every random draw.
    return static_cast<Shape>(seed % ShapeCount);
}

GeneratedCircuit generateCircuit(std::uint32_t seed)
{
    // The same seed picks the shape and seeds the Rng, so the pair fully determines the circuit.
    GeneratedCircuit out;
    out.seed = seed;
    out.shape = shapeOfSeed(seed);
    Rng rng(seed);
    // The temporary Builder empties and refills the program-wide tables, and captureBench
    // snapshots them before anything else can change them.
    Builder(out, rng).build(out.shape);
    out.bench = captureBench();
    return out;
}

std::string describe(const GeneratedCircuit& circuit)
{
    // For seed 0 with variant "budget 3" this gives "seed 0 SeriesParallel (budget 3)"; an empty
    // variant drops the parentheses.
    return "seed " + text::fromInt(circuit.seed) + " " + std::string(shapeName(circuit.shape)) +
           (circuit.variant.empty() ? "" : " (" + circuit.variant + ")");
}

}  // namespace circuitgen
