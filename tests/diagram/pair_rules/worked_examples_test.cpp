// Worked circuits: node texts in, the record and the node texts that the
// pass leaves behind out. Unless a case says otherwise the counter stands at
// 4 and every element is real, so the new component is 拟组件5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/text.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/checks/rule_text.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/reduce/lists/list_routines.h"

using namespace pairrules;

namespace {

// One worked circuit. runExample checks two things: the first catalogue rule that holds for the
// first two three-terminal elements in `before` must be `rule`, and one run of the pair pass must
// append record 5 with this formula, kind, width and height. Unless `after` is empty, the pass
// must also leave exactly these node texts.
struct Example {
    // Label that SCOPED_TRACE adds, with the rule number, to every failure message of the case.
    const char* what;
    int rule;  // the first rule that holds for the first pair of the list
    std::vector<std::string> before;
    // Expected formula of the new record, compared as an exact string: the members with their
    // terminal marks, joined by one repeated symbol, as in 变阻器1◎η变阻器2◎.
    const char* formula;
    // Expected kind, two halves joined by a plus such as 左+右. Rows of one rule may differ only
    // here, as η straight and η crossed do.
    const char* kind;
    // Expected size of the new record, compared with EXPECT_DOUBLE_EQ, so it must match within a
    // few units in the last place rather than bit for bit.
    double width;
    double height;
    std::vector<std::string> after;  // empty: the case does not look at the nodes
    // Record 2 of the table, where the case makes it a virtual component of
    // its own size.
    double record2Width = 1.0;
    double record2Height = 1.0;
};

// Builds the starting table: record 1 is 拟电源1 and records 2 to 4 are 拟组件2 to 拟组件4. All are 1 by 1
// except record 2, which takes the given size. With four records the counter starts at 4, so the
// new component becomes 拟组件5 at index 5. The ν row passes 3.0 and 1.125, so its virtual A, 拟组件2,
// is 3 wide.
VirtualComponentTable tableOfFour(double record2Width, double record2Height)
{
    VirtualComponentTable table;
    for (int i = 1; i <= 4; ++i) {
        VirtualComponent v;
        // Name is the prefix plus the number, so i = 1 gives 拟电源1 and i = 3 gives 拟组件3. Appended
        // in order, record i lands at index i, matching the 1-based table[5] that runExample
        // reads.
        v.name = (i == 1 ? "拟电源" : "拟组件") + text::fromInt(i);
        v.width = i == 2 ? record2Width : 1.0;
        v.height = i == 2 ? record2Height : 1.0;
        table.append(v);
    }
    return table;
}

// Copies the texts into a NodeList in order, empty strings included. Expected lists keep a ""
// wherever the pass emptied a node, so node positions line up with `before`.
NodeList listOf(const std::vector<std::string>& texts)
{
    NodeList nodes;
    for (const std::string& t : texts)
        nodes.append(t);
    return nodes;
}

// Cases beyond the two-wire rules, from rule 1 up to 560. They are built once, on the first call,
// as a function-local static and returned by reference.
const std::vector<Example>& examples()
{
    // A row's rule is the first one that holds, so meeting the pair in the other order can report
    // a later rule: the θ circuit of rule 4, met as (Y, X), reports 5 with the same formula. Rows
    // that share a rule test variations the formula must follow; ┤ with the tap's terminals
    // exchanged names 电阻1∨ instead of 电阻1∧. In the 〓 rows the new component keeps three posts, ○ ●
    // ◎, instead of ∧ and ∨.
    static const std::vector<Example> all = {
        {"all three posts wired post to post: the lowest rule wins", 1,
         {"变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"},
         "变阻器1◎η变阻器2◎", "左+右", 3.0, 1.25,
         {"", "拟组件5∧|拟组件5∨|", ""}},
        {"the θ circuit of rule 4 met as (Y, X) writes the same formula", 5,
         {"变阻器2●|拟电源1∨|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2○|", "变阻器1○|拟电源1∧|"},
         "变阻器1○θ变阻器2●", "左+左", 2.0, 1.125,
         {"拟组件5∨|拟电源1∨|", "", "", "拟组件5∧|拟电源1∧|"}},
        // The row builds the ν height from the widths of A and B.
        {"ν with a virtual A of width 3 and height 1.125", 18,
         {"拟组件2○|变阻器1○|", "拟组件2◎|电阻1∧|", "电阻1∨|变阻器1◎|", "拟组件2●|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         "拟组件2●ν电阻1∧ν变阻器1●", "右+左", 5.5, 4.0,
         {"", "", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}, 3.0, 1.125},
        {"A○ wired to B◎, a part from A◎ to B○", 45,
         {"变阻器1○|变阻器2◎|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2○|", "变阻器2●|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         "变阻器2●ξ电阻1∨ξ变阻器1●", "右+左", 3.5, 2.0,
         {"", "", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"parts from A● to B◎ and from A◎ to B●", 57,
         {"变阻器1●|电阻1∧|", "电阻1∨|变阻器2◎|", "变阻器1◎|电阻2∧|", "电阻2∨|变阻器2●|", "变阻器1○|拟电源1∧|",
          "变阻器2○|拟电源1∨|"},
         "变阻器1○τ电阻1∧τ电阻2∧τ变阻器2○", "左+右", 3.5, 2.0,
         {"", "", "", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"two straight parts between the side posts", 58,
         {"变阻器1○|电阻1∧|", "电阻1∨|变阻器2○|", "变阻器1●|电阻2∧|", "电阻2∨|变阻器2●|", "变阻器1◎|拟电源1∧|",
          "变阻器2◎|拟电源1∨|"},
         "变阻器1◎ρ电阻2∧ρ电阻1∧ρ变阻器2◎", "左+右", 4.0, 2.125,
         {"", "", "", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"two crossed parts: the same formula, the other kind", 59,
         {"变阻器1○|电阻1∧|", "电阻1∨|变阻器2●|", "变阻器1●|电阻2∧|", "电阻2∨|变阻器2○|", "变阻器1◎|拟电源1∧|",
          "变阻器2◎|拟电源1∨|"},
         "变阻器1◎ρ电阻2∧ρ电阻1∧ρ变阻器2◎", "左+左", 4.0, 2.125,
         {"", "", "", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"υ met as (X, Y)", 60,
         {"变阻器1○|电阻1∧|", "电阻1∨|变阻器2◎|", "变阻器1●|电阻2∧|", "电阻2∨|变阻器2●|", "变阻器1◎|拟电源1∧|",
          "变阻器2○|拟电源1∨|"},
         "变阻器1◎υ电阻1∧υ电阻2∧υ变阻器2○", "右+右", 3.75, 2.125, {}},
        {"the same υ circuit met as (Y, X)", 64,
         {"变阻器2◎|电阻1∨|", "变阻器1○|电阻1∧|", "变阻器1●|电阻2∧|", "电阻2∨|变阻器2●|", "变阻器1◎|拟电源1∧|",
          "变阻器2○|拟电源1∨|"},
         "变阻器1◎υ电阻1∧υ电阻2∧υ变阻器2○", "右+右", 3.75, 2.125, {}},
        {"м: A's side posts share nodes with B, A◎ wired to B○", 68,
         {"变阻器1○|变阻器2◎|拟电源1∧|", "变阻器1●|变阻器2●|拟电源1∨|", "变阻器1◎|变阻器2○|"},
         "变阻器1○м变阻器2●", "左+左", 2.5, 2.125,
         {"拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|", ""}},
        {"а: A◎ wired to B◎, a part from A○ to B○, A● with B●", 98,
         {"变阻器1◎|变阻器2◎|", "变阻器1○|电阻1∧|", "电阻1∨|变阻器2○|拟电源1∧|", "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○а电阻1∨а变阻器2●", "左+左", 2.5, 2.0,
         {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"з: two rheostats, three resistors", 122,
         {"变阻器1◎|电阻1∧|", "电阻1∨|变阻器2◎|", "变阻器1○|电阻2∧|", "电阻2∨|变阻器2○|拟电源1∧|", "变阻器1●|电阻3∧|",
          "电阻3∨|变阻器2●|拟电源1∨|"},
         "变阻器1○з电阻1∧з电阻2∨з电阻3∧з变阻器2●", "左+左", 4.5, 3.0,
         {"", "", "", "拟组件5∧|拟电源1∧|", "", "拟组件5∨|拟电源1∨|"}},
        {"н: two rheostats and a resistor across the source", 138,
         {"变阻器1◎|变阻器2○|", "变阻器1●|变阻器2●|拟电源1∧|", "变阻器1○|电阻1∧|", "电阻1∨|变阻器2◎|拟电源1∨|"},
         "变阻器1○н电阻1∨н变阻器2●", "左+左", 3.5, 2.125,
         {"", "拟组件5∨|拟电源1∧|", "", "拟组件5∧|拟电源1∨|"}},
        {"э", 198,
         {"变阻器1◎|电阻1∧|", "电阻1∨|变阻器2○|", "变阻器1○|电阻2∧|", "电阻2∨|变阻器2◎|拟电源1∧|",
          "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○э电阻1∧э电阻2∨э变阻器2●", "左+左", 4.5, 2.125,
         {"", "", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"ㄆ: five members", 254,
         {"变阻器1◎|电阻9∧|", "电阻9∨|变阻器2○|", "变阻器1○|电阻1∧|", "变阻器2◎|电阻2∧|", "电阻1∨|电阻2∨|拟电源1∧|",
          "变阻器1●|电阻3∧|", "变阻器2●|电阻4∧|", "电阻3∨|电阻4∨|拟电源1∨|"},
         "变阻器1○ㄆ电阻9∧ㄆ电阻1∨ㄆ电阻3∧ㄆ电阻2∨ㄆ电阻4∧ㄆ变阻器2●", "左+左", 5.5, 3.0,
         {"", "", "", "", "拟组件5∧|拟电源1∧|", "", "", "拟组件5∨|拟电源1∨|"}},
        {"ㄔ: the first rule with max5", 266,
         {"变阻器1●|变阻器2○|", "变阻器1○|电阻1∧|", "电阻1∨|变阻器2◎|拟电源1∧|", "变阻器1◎|电阻2∧|",
          "电阻2∨|变阻器2●|拟电源1∨|"},
         "变阻器1○ㄔ电阻1∨ㄔ电阻2∧ㄔ变阻器2●", "左+左", 3.5, 2.125,
         {"", "", "拟组件5∧|拟电源1∧|", "", "拟组件5∨|拟电源1∨|"}},
        {"ㄒ: reading a row", 330,
         {"变阻器1○|变阻器2○|", "拟电源1∧|变阻器1●|变阻器2●|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2◎|拟电源1∨|"},
         "变阻器1○ㄒ电阻1∨ㄒ变阻器2●", "左+左", 2.5, 3.125,
         {"", "拟电源1∧|拟组件5∨|", "", "拟组件5∧|拟电源1∨|"}},
        {"ㄩ: other members of a meeting node stay", 342,
         {"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|拟电源1∧|", "变阻器1◎|电阻1∧|", "变阻器2◎|电灯1∨|",
          "电阻1∨|电灯1∧|开关1∨|"},
         "变阻器1○ㄩ电阻1∨ㄩ电灯1∧ㄩ变阻器2●", "左+左", 2.5, 4.0,
         {"", "拟组件5∨|拟电源1∧|", "", "", "拟组件5∧|开关1∨|"}},
        {"└", 366,
         {"变阻器1○|电阻1∧|", "变阻器2○|电阻1∨|", "变阻器1●|变阻器2●|拟电源1∨|", "变阻器1◎|电灯1∧|",
          "变阻器2◎|电灯1∨|拟电源1∧|"},
         "变阻器1○└电阻1∧└电灯1∨└变阻器2●", "左+左", 3.5, 3.125,
         {"", "", "拟组件5∨|拟电源1∨|", "", "拟组件5∧|拟电源1∧|"}},
        {"┐: one tap element between two three-member nodes", 402,
         {"变阻器1○|变阻器2○|电阻1∧|", "变阻器1●|变阻器2●|电阻1∨|", "变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|"},
         "变阻器1○┐电阻1∧┐变阻器2●", "左+左", 2.0, 3.25,
         {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"┐ with the taps exchanged", 402,
         {"变阻器1○|变阻器2○|电阻1∨|", "变阻器1●|变阻器2●|电阻1∧|", "变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|"},
         "变阻器1○┐电阻1∨┐变阻器2●", "左+左", 2.0, 3.25,
         {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"┤", 414,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|电阻1∧|", "变阻器1●|变阻器2◎|电阻1∨|", "变阻器2●|拟电源1∨|"},
         "变阻器1○┤电阻1∧┤变阻器2●", "左+左", 2.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┤ names the tap by its terminal in the first tap node", 414,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|电阻1∨|", "变阻器1●|变阻器2◎|电阻1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1○┤电阻1∨┤变阻器2●", "左+左", 2.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┤ with a virtual tap element", 414,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|拟组件2∧|", "变阻器1●|变阻器2◎|拟组件2∨|", "变阻器2●|拟电源1∨|"},
         "变阻器1○┤拟组件2∧┤变阻器2●", "左+左", 4.25, 3.625,
         {"拟电源1∧|拟组件5∧|", "", "", "拟组件5∨|拟电源1∨|"}, 2.5, 1.5},
        {"┤ with B● in the first tap node", 415,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2●|电阻1∧|", "变阻器1●|变阻器2◎|电阻1∨|", "变阻器2○|拟电源1∨|"},
         "变阻器1○┤电阻1∧┤变阻器2○", "左+右", 2.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┥", 425,
         {"拟电源1∧|变阻器1◎|", "变阻器1●|变阻器2●|电阻1∧|", "变阻器1○|电阻2∧|", "电阻2∨|变阻器2◎|电阻1∨|",
          "变阻器2○|拟电源1∨|"},
         "变阻器1●┥电阻1∧┥电阻2∧┥变阻器2○", "右+右", 3.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┝", 428,
         {"拟电源1∧|变阻器1◎|", "变阻器2○|电阻2∧|", "变阻器1●|电阻2∨|电阻1∧|", "变阻器1○|变阻器2◎|电阻1∨|",
          "变阻器2●|拟电源1∨|"},
         "变阻器1●┝电阻1∧┝电阻2∨┝变阻器2●", "右+左", 2.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┨ removes both terminals of the tap element", 448,
         {"拟电源1∧|变阻器1◎|", "变阻器2○|电阻2∧|", "变阻器1●|电阻2∨|电阻1∧|", "变阻器1○|电阻3∧|",
          "电阻3∨|变阻器2◎|电阻1∨|", "变阻器2●|拟电源1∨|"},
         "变阻器1●┨电阻1∧┨电阻3∧┨电阻2∨┨变阻器2●", "右+左", 3.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┪", 463,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻2∧|", "电阻2∨|变阻器2●|电阻1∧|", "变阻器1●|电阻3∧|", "变阻器2◎|电阻4∧|",
          "电阻3∨|电阻4∨|电阻1∨|", "变阻器2○|拟电源1∨|"},
         "变阻器1○┪电阻1∧┪电阻2∨┪电阻3∧┪电阻4∨┪变阻器2○", "左+右", 5.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┪ with A○ and A● exchanged", 465,
         {"拟电源1∧|变阻器1◎|", "变阻器1●|电阻2∧|", "电阻2∨|变阻器2●|电阻1∧|", "变阻器1○|电阻3∧|", "变阻器2◎|电阻4∧|",
          "电阻3∨|电阻4∨|电阻1∨|", "变阻器2○|拟电源1∨|"},
         "变阻器1●┪电阻1∧┪电阻2∨┪电阻3∧┪电阻4∨┪变阻器2○", "右+右", 5.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┣: the elements on A○, B○ and B◎ by their far terminals", 474,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻2∧|", "变阻器2○|电阻3∧|", "电阻2∨|电阻3∨|电阻1∧|", "变阻器1●|电阻4∧|",
          "变阻器2◎|电阻5∧|", "电阻4∨|电阻5∨|电阻1∨|", "变阻器2●|拟电源1∨|"},
         "变阻器1○┣电阻1∧┣电阻2∨┣电阻4∧┣电阻3∨┣电阻5∨┣变阻器2●", "左+左", 5.75, 3.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┴", 478,
         {"拟电源1∧|变阻器1○|", "变阻器1●|变阻器2○|电阻1∧|", "变阻器1◎|变阻器2◎|电阻1∨|", "变阻器2●|拟电源1∨|"},
         "变阻器1○┴电阻1∨┴变阻器2●", "左+左", 3.5, 2.125,
         {"拟电源1∧|拟组件5∧|", "", "", "拟组件5∨|拟电源1∨|"}},
        {"┬", 485,
         {"拟电源1∧|变阻器1●|", "变阻器1○|电阻2∧|", "电阻2∨|变阻器2●|电阻1∧|", "变阻器1◎|变阻器2◎|电阻1∨|",
          "变阻器2○|拟电源1∨|"},
         "变阻器1●┬电阻1∨┬电阻2∧┬变阻器2○", "右+右", 4.5, 2.125,
         {"拟电源1∧|拟组件5∧|", "", "", "", "拟组件5∨|拟电源1∨|"}},
        {"〓: joined at all three posts, each joint with more members", 558,
         {"变阻器1○|变阻器2○|电阻1∧|", "变阻器1●|变阻器2◎|电阻2∧|", "变阻器1◎|变阻器2●|电阻3∧|"},
         "变阻器1○〓变阻器2●", "左+左", 1.75, 2.375,
         {"拟组件5○|电阻1∧|", "拟组件5●|电阻2∧|", "拟组件5◎|电阻3∧|"}},
        {"〓 with A● taking the new ○ post", 560,
         {"变阻器1●|变阻器2○|电阻1∧|", "变阻器1○|变阻器2◎|电阻2∧|", "变阻器1◎|变阻器2●|电阻3∧|"},
         "变阻器1●〓变阻器2●", "右+左", 1.75, 2.375,
         {"拟组件5○|电阻1∧|", "拟组件5●|电阻2∧|", "拟组件5◎|电阻3∧|"}},
    };
    return all;
}

// Rules 1 to 13: the two elements joined by two wires (nodes of exactly two
// posts), each case with the third posts on the virtual source.
const std::vector<Example>& wiredPairs()
{
    // The 18 two-wire rows. Each row puts the pair's third posts on the two virtual-source nodes,
    // so the pass empties the first two nodes and 拟组件5∧ and 拟组件5∨ take the pair's places on the
    // source. Rules 10 to 13 each appear twice, once for each side post that the ◎ post lands on,
    // and the two rows of a rule differ only in kind. Sizes follow the symbol: η 3 by 1.25, θ 2 by
    // 1.125, ι 2.5 by 2, κ 2.75 by 2.125.
    static const std::vector<Example> all = {
        {"η straight", 1,
         {"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|"},
         "变阻器1◎η变阻器2◎", "左+右", 3.0, 1.25, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"η crossed", 1,
         {"变阻器1○|变阻器2●|", "变阻器1●|变阻器2○|", "变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|"},
         "变阻器1◎η变阻器2◎", "左+左", 3.0, 1.25, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"θ ◎◎ and ●●", 2,
         {"变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|", "变阻器1○|拟电源1∧|", "变阻器2○|拟电源1∨|"},
         "变阻器1○θ变阻器2○", "左+右", 2.0, 1.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"θ ◎◎ and ○○", 3,
         {"变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2○|", "变阻器1●|拟电源1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1●θ变阻器2●", "右+左", 2.0, 1.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"θ ◎◎ and ●○", 4,
         {"变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2○|", "变阻器1○|拟电源1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1○θ变阻器2●", "左+左", 2.0, 1.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"θ ◎◎ and ○●: written from B", 5,
         {"变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2●|", "变阻器2○|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         "变阻器2○θ变阻器1●", "左+左", 2.0, 1.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"ι ◎● and ●◎", 6,
         {"变阻器1◎|变阻器2●|", "变阻器1●|变阻器2◎|", "变阻器1○|拟电源1∧|", "变阻器2○|拟电源1∨|"},
         "变阻器1○ι变阻器2○", "左+右", 2.5, 2.0, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"ι ◎○ and ○◎", 7,
         {"变阻器1◎|变阻器2○|", "变阻器1○|变阻器2◎|", "变阻器1●|拟电源1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1●ι变阻器2●", "右+左", 2.5, 2.0, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"ι ◎○ and ●◎", 8,
         {"变阻器1◎|变阻器2○|", "变阻器1●|变阻器2◎|", "变阻器1○|拟电源1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1○ι变阻器2●", "左+左", 2.5, 2.0, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"ι ◎● and ○◎: written from B", 9,
         {"变阻器1◎|变阻器2●|", "变阻器1○|变阻器2◎|", "变阻器2○|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         "变阻器2○ι变阻器1●", "左+左", 2.5, 2.0, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        // κ's kind says which side post of the "◎" member lies at its left:
        // the one wired to the second member's left post. Rule 10 follows
        // rules 11 to 13 (its literal rows had the two kinds swapped).
        {"κ B◎ on A●, A○ on B●", 10,
         {"变阻器1●|变阻器2◎|", "变阻器1○|变阻器2●|", "变阻器1◎|拟电源1∧|", "变阻器2○|拟电源1∨|"},
         "变阻器1◎κ变阻器2○", "左+右", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ B◎ on A○, A● on B●", 10,
         {"变阻器1○|变阻器2◎|", "变阻器1●|变阻器2●|", "变阻器1◎|拟电源1∧|", "变阻器2○|拟电源1∨|"},
         "变阻器1◎κ变阻器2○", "右+右", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ B◎ on A●, A○ on B○", 11,
         {"变阻器1●|变阻器2◎|", "变阻器1○|变阻器2○|", "变阻器1◎|拟电源1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1◎κ变阻器2●", "左+左", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ B◎ on A○, A● on B○", 11,
         {"变阻器1○|变阻器2◎|", "变阻器1●|变阻器2○|", "变阻器1◎|拟电源1∧|", "变阻器2●|拟电源1∨|"},
         "变阻器1◎κ变阻器2●", "右+左", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ A◎ on B●, B○ on A●", 12,
         {"变阻器1◎|变阻器2●|", "变阻器1●|变阻器2○|", "变阻器2◎|拟电源1∧|", "变阻器1○|拟电源1∨|"},
         "变阻器2◎κ变阻器1○", "左+右", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ A◎ on B○, B● on A●", 12,
         {"变阻器1◎|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器2◎|拟电源1∧|", "变阻器1○|拟电源1∨|"},
         "变阻器2◎κ变阻器1○", "右+右", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ A◎ on B●, B○ on A○", 13,
         {"变阻器1◎|变阻器2●|", "变阻器1○|变阻器2○|", "变阻器2◎|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         "变阻器2◎κ变阻器1●", "左+左", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {"κ A◎ on B○, B● on A○", 13,
         {"变阻器1◎|变阻器2○|", "变阻器1○|变阻器2●|", "变阻器2◎|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         "变阻器2◎κ变阻器1●", "右+左", 2.75, 2.125, {"", "", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
    };
    return all;
}

// Runs one case in two halves. The first half only asks the catalogue which rule holds and changes
// nothing; if it gets a different rule, describeRule prints the one that did hold. The second half
// runs the whole pair pass on the same nodes and checks what it leaves.
void runExample(const Example& ex)
{
    {
        // Every failure in this block carries the case label and rule number, so a failing row can
        // be found in the tables.
        SCOPED_TRACE(std::string(ex.what) + " (rule " + text::fromInt(ex.rule) + ")");
        NodeList nodes = listOf(ex.before);
        TextList elements;
        // The list is read at 1 and 2, so it is 1-based and the pair is the first two elements
        // found. With fewer than two, ASSERT_GE returns from runExample before indexing, and the
        // test's loop goes on with the next case.
        listThreeTerminalComponents(nodes, elements);
        ASSERT_GE(elements.size(), 2);
        // Facts for the pair come from the untouched nodes and are matched against the catalogue
        // in order; a null result means no rule holds and ends the case.
        const PairRule* first =
            findFirstRule(pairRuleCatalogue(), computePairFacts(nodes, elements[1], elements[2]));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->number, ex.rule) << describeRule(*first);

        VirtualComponentTable table = tableOfFour(ex.record2Width, ex.record2Height);
        int counter = 4;
        // The pass must return 1, bring the counter from 4 to exactly 5 and the table to exactly 5
        // records. That means exactly one record was made and index 5 holds it; the ASSERTs end
        // the case before table[5] is read if not.
        EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 1);
        ASSERT_EQ(counter, 5);
        ASSERT_EQ(table.size(), 5);
        const VirtualComponent& record = table[5];
        EXPECT_EQ(record.name, "拟组件5");
        EXPECT_EQ(record.formula, ex.formula);
        EXPECT_EQ(record.kind, ex.kind);
        EXPECT_DOUBLE_EQ(record.width, ex.width);
        EXPECT_DOUBLE_EQ(record.height, ex.height);
        // The value of the new record is compared exactly with 0.0.
        EXPECT_EQ(record.value, 0.0);
        // An empty `after` skips the node comparison, as in both υ rows.
        if (!ex.after.empty()) {
            EXPECT_EQ(nodes, listOf(ex.after));
        }
    }
}

}  // namespace

// Because runExample is a void helper, a failed ASSERT inside it ends only that example, and the
// loop still runs the remaining ones.
TEST(PairRuleExamples, GiveTheirRecordsAndNodes)
{
    for (const Example& ex : examples())
        runExample(ex);
}

// Same runner over the two-wire table, with the same counter and table setup.
TEST(PairRuleExamples, TwoWiresBetweenThePairGiveRulesOneToThirteen)
{
    for (const Example& ex : wiredPairs())
        runExample(ex);
}

// Record sizes with every element real, per family where the whole family
// shares one size, else per rule.
TEST(PairRuleExamples, RecordSizesWithRealElements)
{
    // An inclusive range of rule numbers that share one expected size: {198, 201, 4.5, 2.125}
    // checks rules 198, 199, 200 and 201.
    struct Size {
        int firstRule;
        int lastRule;
        double width;
        double height;
    };
    const Size sizes[] = {
        {1, 1, 3.0, 1.25},      {2, 5, 2.0, 1.125},     {14, 14, 3.0, 1.125},   {50, 50, 3.5, 2.0},
        {68, 75, 2.5, 2.125},   {98, 98, 2.5, 2.0},     {122, 122, 4.5, 3.0},   {136, 136, 5.5, 3.0},
        {138, 138, 3.5, 2.125}, {146, 146, 2.5, 3.0},   {194, 194, 4.5, 3.0},   {198, 201, 4.5, 2.125},
        {202, 205, 3.5, 2.125}, {206, 209, 3.5, 3.0},   {210, 213, 4.5, 2.125}, {214, 217, 4.5, 2.125},
        {218, 221, 4.5, 3.0},   {222, 225, 5.5, 2.125}, {226, 229, 3.5, 3.0},   {230, 233, 4.5, 2.125},
        {234, 237, 4.5, 3.0},   {238, 241, 4.5, 3.0},   {242, 245, 5.5, 2.125}, {246, 249, 5.5, 3.0},
        {250, 253, 4.5, 3.0},   {254, 257, 5.5, 3.0},   {258, 261, 3.5, 1.25},  {262, 265, 2.5, 2.125},
        {266, 269, 3.5, 2.125}, {486, 486, 4.5, 3.0},   {498, 498, 5.5, 2.125}, {518, 518, 3.5, 3.0},
        {558, 561, 1.75, 2.375},
    };
    for (const Size& s : sizes) {
        for (int n = s.firstRule; n <= s.lastRule; ++n) {
            // The catalogue is indexed from 0, so rule n is read at n - 1. The test therefore
            // assumes the catalogue is stored in rule-number order.
            const PairRule& rule = pairRuleCatalogue()[static_cast<std::size_t>(n - 1)];
            SCOPED_TRACE(describeRule(rule));
            // Builds the smallest network that satisfies the rule's own condition, with the pair
            // as net.a and net.b. The rule's width and height texts are then evaluated against
            // those facts and four 1-by-1 records, so every member counts as real.
            const auto net = fixtures::buildSmallestNetwork(rule, rule.condition);
            const PairFacts facts = computePairFacts(net.nodes, net.a, net.b);
            const VirtualComponentTable table = tableOfFour(1.0, 1.0);
            EXPECT_DOUBLE_EQ(evaluateExpression(rule.width, rule, net.a, net.b, facts, table), s.width);
            EXPECT_DOUBLE_EQ(evaluateExpression(rule.height, rule, net.a, net.b, facts, table), s.height);
        }
    }
}

// One member made a virtual component of its own size; everything else real.
TEST(PairRuleExamples, RecordSizesWithOneVirtualMember)
{
    // An inclusive rule range, the 1-based position in rule.members of the member made virtual,
    // that member's size, and the record size expected with it.
    struct Case {
        int firstRule;
        int lastRule;
        int member;  // 1 for m1, ...
        double memberWidth;
        double memberHeight;
        double width;
        double height;
    };
    // Compared with the real-element sizes, a member 3 wide instead of 1 adds 2 to the width.
    // Rules 206 to 209 go from 3.5 to 5.5, and rules 210 to 213 from 4.5 to 6.5. Heights stay 3.0
    // and 2.125 because the member's height is still 1.
    const Case cases[] = {
        {206, 209, 1, 3.0, 1.0, 5.5, 3.0},    // я: the part between A◎ and B's side post
        {210, 213, 2, 3.0, 1.0, 6.5, 2.125},  // ㄅ: the part on B's last post
        {534, 534, 1, 2.5, 1.0, 5.0, 3.0},    // ┻: max5 takes the widest of the three members
    };
    for (const Case& c : cases) {
        for (int n = c.firstRule; n <= c.lastRule; ++n) {
            const PairRule& rule = pairRuleCatalogue()[static_cast<std::size_t>(n - 1)];
            SCOPED_TRACE(describeRule(rule));
            const auto net = fixtures::buildSmallestNetwork(rule, rule.condition, fixtures::Naming{true, 2});
            const PairFacts facts = computePairFacts(net.nodes, net.a, net.b);
            VirtualComponentTable table;
            // Twelve 1-by-1 records, 拟电源1 then 拟组件2 to 拟组件12. The ASSERT below ends the rule,
            // printing the member text, when the index read from that member falls outside them.
            for (int i = 1; i <= 12; ++i) {
                VirtualComponent v;
                v.name = (i == 1 ? "拟电源" : "拟组件") + text::fromInt(i);
                v.width = 1.0;
                v.height = 1.0;
                table.append(v);
            }
            // The chosen member's text from the facts loses its last character, and the number
            // read from it picks the record. Only that record's size changes before both
            // expressions are evaluated.
            const std::string member = dropLastChar(factText(rule.members[static_cast<std::size_t>(c.member - 1)], facts));
            const int index = static_cast<int>(text::leadingNumber(text::midChars(member, 3)));
            ASSERT_TRUE(table.valid(index)) << member;
            table[index].width = c.memberWidth;
            table[index].height = c.memberHeight;
            EXPECT_DOUBLE_EQ(evaluateExpression(rule.width, rule, net.a, net.b, facts, table), c.width);
            EXPECT_DOUBLE_EQ(evaluateExpression(rule.height, rule, net.a, net.b, facts, table), c.height);
        }
    }
}
