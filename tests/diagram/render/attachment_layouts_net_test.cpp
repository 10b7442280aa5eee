// Every attachment shape read back as nets: for each of the 57 shapes the
// smallest network that the shape describes is built, reduced by the
// attachment pass with its parts sized (all 1, each part 3 wide, each 3
// high, random mixes of eighths up to 5), and the layout of the record it
// makes is drawn in units with both markers and compared with the nets the
// record joins; then the same shapes of real parts are drawn in pixels and
// read back from their symbols.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/network_text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/unit_check.h"
#include "diagram/reduce/attachments.h"
#include "diagram/render/layout_families.h"

namespace {

using diagramcheck::CheckResult;
using diagramcheck::NamedCase;

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The smallest network a shape describes, built from the shape's own
// words: T is a rheostat or a double-throw switch; L◎, L○, L● (the lone partners of the posts) are
// resistors and A, B (the two other members of the examined node) lamps,
// each with its near end "∧" and its far end "∨". The shape's node tests
// and reach flags say which terminals share a node; the source joins the
// two nodes that become the record's terminals.
struct ShapeNetwork {
    NodeList nodes;
    std::vector<std::string> parts;  // T first, then the members the shape uses
};

class NetworkBuilder {
public:
    NetworkBuilder(const AttachmentBlock& block, std::string three) : block_(block), three_(std::move(three)) {}

    ShapeNetwork build()
    {
        for (const char* post : {"◎", "○", "●"})
            slot("T" + std::string(post));
        // The lone partner of post P sits alone with it.
        for (const std::string& symbol : usedSymbols())
            if (startsWith(symbol, "L"))
                join("T" + symbol.substr(1), near(symbol));
        if (block_.scan == 1) {
            join(terminal(block_.test1), terminal(block_.test2));
        } else {
            const std::string anchor = anchorOfScan();
            join(anchor, near("A"));
            join(anchor, near("B"));
            for (const std::string& flag : {block_.test1, block_.test2})
                reach(flag);
        }
        // What becomes the record's "∧" and "∨" gets the source's terminals.
        for (const std::string& w : words(block_.posts))
            if (endsWith(w, "∧") || endsWith(w, "∨"))
                sourceAt("T" + w.substr(0, w.size() - 3), w.substr(w.size() - 3));
        for (const std::string& w : words(block_.renames))
            if (endsWith(w, "∧") || endsWith(w, "∨"))
                sourceAt(far(w.substr(0, w.size() - 3)), w.substr(w.size() - 3));
        ShapeNetwork out;
        out.parts.push_back(three_);
        for (const std::string& symbol : usedSymbols())
            out.parts.push_back(partName(symbol));
        std::map<std::string, std::string> nodeText;
        std::vector<std::string> order;
        for (const std::string& s : slots_) {
            const std::string root = find(s);
            if (!nodeText.count(root))
                order.push_back(root);
            nodeText[root] += name(s) + "|";
        }
        for (const std::string& root : order)
            out.nodes.append(nodeText[root]);
        return out;
    }

private:
    static bool endsWith(const std::string& s, const std::string& end)
    {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    // L◎, L○, L●, A and B as the shape's words name them.
    std::vector<std::string> usedSymbols() const
    {
        std::set<std::string> seen;
        std::vector<std::string> out;
        const std::string all = block_.test1 + " " + block_.test2 + " " + block_.members + " " + block_.renames;
        for (const char* symbol : {"L◎", "L○", "L●", "A", "B"})
            if (all.find(symbol) != std::string::npos && seen.insert(symbol).second)
                out.push_back(symbol);
        return out;
    }
    static std::string partName(const std::string& symbol)
    {
        static const std::map<std::string, std::string> names{
            {"L◎", "电阻1"}, {"L○", "电阻2"}, {"L●", "电阻3"}, {"A", "电灯1"}, {"B", "电灯2"}};
        return names.at(symbol);
    }
    static std::string near(const std::string& symbol) { return symbol + ".near"; }
    static std::string far(const std::string& symbol) { return symbol + ".far"; }
    // A word of a scan-1 node test: "T●" is the post, "~L○" the far end of
    // the lone partner.
    static std::string terminal(const std::string& word) { return startsWith(word, "~") ? far(word.substr(1)) : word; }
    std::string anchorOfScan() const
    {
        switch (block_.scan) {
        case 2: return "T◎";
        case 3: return far("L◎");
        case 4: return "T○";
        case 5: return far("L○");
        case 6: return "T●";
        default: return far("L●");
        }
    }
    // "X->P": X's far end at post P; "X=>LP": at the far end of L_P.
    void reach(const std::string& flag)
    {
        const std::size_t arrow = flag.find("->");
        if (arrow != std::string::npos) {
            join(far(flag.substr(0, arrow)), "T" + flag.substr(arrow + 2));
            return;
        }
        const std::size_t through = flag.find("=>");
        join(far(flag.substr(0, through)), far(flag.substr(through + 2)));
    }
    void sourceAt(const std::string& slotName, const std::string& marker)
    {
        const std::string s = "拟电源1" + marker;
        slot(s);
        join(s, slotName);
    }
    // A slot's terminal name in the network.
    std::string name(const std::string& s) const
    {
        if (startsWith(s, "T"))
            return three_ + s.substr(1);
        if (startsWith(s, "拟电源1"))
            return s;
        const std::size_t dot = s.find('.');
        return partName(s.substr(0, dot)) + (s.substr(dot + 1) == "near" ? "∧" : "∨");
    }
    void slot(const std::string& s)
    {
        if (parent_.emplace(s, s).second)
            slots_.push_back(s);
    }
    std::string find(const std::string& s)
    {
        std::string r = s;
        while (parent_[r] != r)
            r = parent_[r];
        return r;
    }
    void join(const std::string& a, const std::string& b)
    {
        slot(a);
        slot(b);
        parent_[find(b)] = find(a);
    }

    const AttachmentBlock& block_;
    std::string three_;  // the three-terminal part's name
    std::map<std::string, std::string> parent_;
    std::vector<std::string> slots_;
};

std::string blockTitle(const AttachmentBlock& b, int index)
{
    return "shape " + std::to_string(index) + " (scan " + std::to_string(b.scan) + ", " + b.code + ", " + b.test1 +
           " " + b.test2 + ")";
}

TEST(AttachmentLayoutNets, EveryShapeDrawsTheNetsOfItsRecordWithBothMarkersAndAllSizes)
{
    std::set<std::string> kindsChecked;
    int index = 0;
    for (const AttachmentBlock& block : attachmentBlocks()) {
        ++index;
        const ShapeNetwork network = NetworkBuilder(block, "变阻器1").build();
        const std::vector<NamedCase> cases =
            diagramcheck::reductionCases(network.nodes, network.parts, reduceThreeTerminalAttachments, static_cast<unsigned>(index));
        ASSERT_FALSE(cases.empty()) << blockTitle(block, index);
        for (const NamedCase& c : cases) {
            SCOPED_TRACE(blockTitle(block, index) + ", " + c.name);
            ASSERT_TRUE(c.c.problem.empty()) << c.c.problem;
            // The network must make this very shape, or the check would test
            // another one.
            const VirtualComponent& record = c.c.table.last();
            ASSERT_EQ(record.name, c.c.record);
            ASSERT_NE(record.formula.find(block.code), std::string::npos) << record.formula;
            kindsChecked.insert(std::string(layout::formulaKind(record.formula)));
            for (const char* marker : {"∧", "∨"}) {
                const CheckResult r = diagramcheck::checkRecordUnits(c.c, marker);
                EXPECT_TRUE(r.ok()) << marker << "\n" << r.text();
            }
        }
    }
    EXPECT_EQ(kindsChecked, (std::set<std::string>{"α", "ε", "γ", "ζ", "β", "☆", "△", "◇", "★", "▲", "◆", "≮", "∪",
                                                   "∝", "≌", "≯", "∩", "∞", "∽"}));
}

TEST(AttachmentLayoutNets, EveryShapeOfRealPartsReadsBackInPixels)
{
    // The real symbols: the three-terminal part's third lead meets its wire
    // at the top of its box, the leads end where the layout's wires begin,
    // in whole cells and in a box stretched off the grid.
    int index = 0;
    for (const AttachmentBlock& block : attachmentBlocks()) {
        ++index;
        for (const char* three : {"变阻器1", "双掷1"}) {
            SCOPED_TRACE(blockTitle(block, index) + " with " + three);
            const ShapeNetwork network = NetworkBuilder(block, three).build();
            resetProgramTables();
            diagramcheck::addBenchRecordsFor(network.nodes);
            VirtualComponentTable table;
            table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
            const diagramcheck::RecordCase c =
                diagramcheck::reduceToRecord(network.nodes, table, reduceThreeTerminalAttachments);
            ASSERT_EQ(c.problem, "");
            const VirtualComponent& record = c.table.last();
            ASSERT_NE(record.formula.find(block.code), std::string::npos) << record.formula;
            // Wider as the main element or a parallel branch is; higher as a
            // member of a series with a higher part is.
            for (const char* marker : {"∧", "∨"})
                for (double wider : {0.0, 37.3, 48.0})
                    for (double higher : {0.0, 0.75, 1.0}) {
                        const diagramcheck::ElementBox box{c.record + marker, 30, 30, record.width * 96 + wider,
                                                           (record.height + higher) * 56, 0, ""};
                        const CheckResult r = diagramcheck::drawAndCheckElement(c.table, box, c.nets);
                        EXPECT_TRUE(r.ok()) << marker << " in " << box.width << " x " << box.height << "\n"
                                            << r.text();
                    }
        }
    }
    resetProgramTables();
}

} // namespace
