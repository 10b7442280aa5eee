// The joined-post chains and the post stubs at the diagram's cell, all
// members real; what the forms without a row draw; and the members' side
// markers.
#include "post_layouts_calls.h"

#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"

namespace postcalls {

namespace {

// Each row gives a label, the element text, its third-lead value, its side, the record and the
// draw calls expected in order. The box starts at (30, 30) and is the record's size times 96 by
// 56. For the first row, 3.5 by 3.25 units gives 336 by 182 px, so the leads sit at y = 30 + 91 =
// 121 and the right edge is at 366. The third lead runs down from the top at x = 198 when its
// value is 0, and up from the bottom at 212 when it is 1.
TEST_F(PostLayoutCalls, JoinedPostChainsInEachForm)
{
    // In the two-member rows the record is 2.5 by 2.25 units (240 by 126 px), so the leads are at
    // y = 93 and end at 270. The "/" rows are 3.375 units high, 189 px, and their lead y of 30 +
    // 94.5 is truncated to 124. Every member is drawn as one 96 by 56 post box, and the dots calls
    // list the junctions.
    expectCalls({
        {"≡ third 0 左, three members", "拟组件2○", 0, "左", {"拟组件2", "变阻器1○≡变阻器2●≡变阻器3○", 0.0, 3.5, 3.25, "≡"},
         {ln(30, 121, 54, 121), ln(366, 121, 342, 121), ln(198, 30, 198, 44), ln(102, 44, 294, 44),
          ln(54, 72, 54, 184), ln(342, 72, 342, 184), post(54, 44, 96, 56, 0), ln(102, 44, 102, 44),
          ln(54, 72, 54, 72), ln(150, 72, 342, 72), post(150, 100, 96, 56, 0), ln(198, 100, 198, 44),
          ln(150, 128, 54, 128), ln(246, 128, 342, 128), dots({{198, 44}, {54, 128}, {342, 128}}), post(246, 156, 96, 56, 0),
          ln(294, 156, 294, 44), ln(246, 184, 54, 184), ln(342, 184, 342, 184), dots({{198, 44}, {54, 121}, {342, 121}})}},
        {"≡ third 1 右, three members", "拟组件2○", 1, "右", {"拟组件2", "变阻器1○≡变阻器2●≡变阻器3○", 0.0, 3.5, 3.25, "≡"},
         {ln(30, 121, 54, 121), ln(366, 121, 342, 121), ln(198, 212, 198, 198), ln(102, 198, 294, 198),
          ln(54, 58, 54, 170), ln(342, 58, 342, 170), post(54, 30, 96, 56, 1), ln(102, 86, 102, 198),
          ln(54, 58, 54, 58), ln(150, 58, 342, 58), post(150, 86, 96, 56, 1), ln(198, 142, 198, 198),
          ln(150, 114, 54, 114), ln(246, 114, 342, 114), dots({{198, 198}, {54, 114}, {342, 114}}), post(246, 142, 96, 56, 1),
          ln(294, 198, 294, 198), ln(246, 170, 54, 170), ln(342, 170, 342, 170), dots({{198, 198}, {54, 121}, {342, 121}})}},
        {"≡ third 0 左, two members: no inner dots", "拟组件2○", 0, "左", {"拟组件2", "变阻器1○≡变阻器2○", 0.0, 2.5, 2.25, "≡"},
         {ln(30, 93, 54, 93), ln(270, 93, 246, 93), ln(150, 30, 150, 44), ln(102, 44, 198, 44),
          ln(54, 72, 54, 128), ln(246, 72, 246, 128), post(54, 44, 96, 56, 0), ln(102, 44, 102, 44),
          ln(54, 72, 54, 72), ln(150, 72, 246, 72), post(150, 100, 96, 56, 0), ln(198, 100, 198, 44),
          ln(150, 128, 54, 128), ln(246, 128, 246, 128), dots({{150, 44}, {54, 93}, {246, 93}})}},
        {"\\ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○\\变阻器2○", 0.0, 2.5, 2.25, "左"},
         {ln(30, 93, 54, 93), ln(270, 93, 246, 93), ln(150, 30, 150, 44), ln(102, 44, 198, 44),
          ln(54, 72, 54, 128), ln(246, 72, 246, 128), post(54, 44, 96, 56, 0), ln(102, 44, 102, 44),
          ln(54, 72, 54, 72), ln(150, 72, 246, 72), post(150, 100, 96, 56, 0), ln(198, 100, 198, 44),
          ln(150, 128, 54, 128), ln(246, 128, 246, 128), dots({{150, 44}, {54, 93}, {246, 93}})}},
        {"\\ with a post marker", "拟组件2◎", 0, "", {"拟组件2", "变阻器1○\\变阻器2○", 0.0, 2.5, 2.25, "左"},
         {ln(30, 93, 54, 93), ln(270, 93, 246, 93), ln(150, 30, 150, 44), ln(102, 44, 198, 44),
          ln(54, 72, 54, 128), ln(246, 72, 246, 128), post(54, 44, 96, 56, 0), ln(102, 44, 102, 44),
          ln(54, 72, 54, 72), ln(150, 72, 246, 72), post(150, 100, 96, 56, 0), ln(198, 100, 198, 44),
          ln(150, 128, 54, 128), ln(246, 128, 246, 128), dots({{150, 44}, {54, 93}, {246, 93}})}},
        {"/ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○/变阻器2○/变阻器3●", 0.0, 3.75, 3.375, "左"},
         {ln(30, 124, 54, 124), ln(54, 124, 54, 37), ln(54, 37, 222, 37), ln(390, 124, 366, 124),
          ln(222, 37, 222, 51), ln(126, 51, 318, 51), ln(78, 79, 78, 191), ln(366, 79, 366, 191),
          post(78, 51, 96, 56, 0), ln(126, 51, 126, 51), ln(78, 79, 78, 79), ln(174, 79, 366, 79),
          post(174, 107, 96, 56, 0), ln(222, 107, 222, 51), ln(174, 135, 78, 135), ln(270, 135, 366, 135),
          dots({{222, 51}, {78, 135}, {366, 135}}), post(270, 163, 96, 56, 0), ln(318, 163, 318, 51), ln(270, 191, 78, 191),
          ln(366, 191, 366, 191), dots({{222, 51}, {366, 124}})}},
        {"/ ∨", "拟组件2∨", 0, "", {"拟组件2", "变阻器1○/变阻器2○/变阻器3●", 0.0, 3.75, 3.375, "左"},
         {ln(30, 124, 54, 124), ln(390, 124, 366, 124), ln(366, 124, 366, 37), ln(366, 37, 198, 37),
          ln(198, 37, 198, 51), ln(102, 51, 294, 51), ln(54, 79, 54, 191), ln(342, 79, 342, 191),
          post(54, 51, 96, 56, 0), ln(102, 51, 102, 51), ln(54, 79, 54, 79), ln(150, 79, 342, 79),
          post(150, 107, 96, 56, 0), ln(198, 107, 198, 51), ln(150, 135, 54, 135), ln(246, 135, 342, 135),
          dots({{198, 51}, {54, 135}, {342, 135}}), post(246, 163, 96, 56, 0), ln(294, 163, 294, 51), ln(246, 191, 54, 191),
          ln(342, 191, 342, 191), dots({{198, 51}, {54, 124}})}},
        {"∴ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○∴变阻器2○", 0.0, 2.5, 2.25, "左"},
         {ln(30, 93, 54, 93), ln(150, 30, 150, 44), ln(102, 44, 198, 44), ln(54, 72, 54, 128),
          ln(246, 72, 246, 128), post(54, 44, 96, 56, 0), ln(102, 44, 102, 44), ln(54, 72, 54, 72),
          ln(150, 72, 246, 72), post(150, 100, 96, 56, 0), ln(198, 100, 198, 44), ln(150, 128, 54, 128),
          ln(246, 128, 246, 128), dots({{150, 44}, {54, 93}})}},
        {"∵ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○∵变阻器2○", 0.0, 2.75, 2.625, "左"},
         {ln(30, 103, 54, 103), ln(54, 103, 54, 37), ln(54, 37, 174, 37), ln(174, 37, 174, 51),
          ln(126, 51, 222, 51), ln(78, 79, 78, 135), ln(270, 79, 270, 135), post(78, 51, 96, 56, 0),
          ln(126, 51, 126, 51), ln(78, 79, 78, 79), ln(174, 79, 270, 79), post(174, 107, 96, 56, 0),
          ln(222, 107, 222, 51), ln(174, 135, 78, 135), ln(270, 135, 270, 135), dots({{174, 51}})}}
    });
}

// "!" drawn with "∨" hangs its stub an eighth lower than with "∧" and
// joins it by a wire 1/16 below F1's box (3/16 + h1, F1's box ending at
// 1/8 + h1).
TEST_F(PostLayoutCalls, PostStubsInEachForm)
{
    // The same cell scale holds here. For "$", 2.75 by 2.0 units gives a 264 by 112 px box with
    // leads at y = 86. The "$" row with a post marker expects every call but the post one. In the
    // "~" row grown by a second stub, the record is 2.0 units wide and the parts are drawn 72 px
    // wide instead of 96.
    expectCalls({
        {"$ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○$电阻1∧", 0.0, 2.75, 2.0, "左"},
         {ln(30, 86, 54, 86), ln(294, 86, 270, 86), ln(54, 86, 54, 114), ln(270, 86, 270, 114),
          post(54, 86, 96, 56, 0), ln(102, 86, 102, 58), ln(102, 58, 150, 58), ln(150, 114, 270, 114),
          part(150, 30, 96, 56)}},
        {"$ ∨", "拟组件2∨", 0, "", {"拟组件2", "变阻器1○$电阻1∧", 0.0, 2.75, 2.0, "左"},
         {ln(30, 86, 54, 86), ln(294, 86, 270, 86), ln(54, 86, 54, 114), ln(270, 86, 270, 114),
          post(54, 86, 96, 56, 0), ln(102, 86, 102, 58), ln(102, 58, 150, 58), ln(150, 114, 270, 114),
          part(150, 30, 96, 56)}},
        {"$ with a post marker: no three-terminal part", "拟组件2◎", 0, "", {"拟组件2", "变阻器1○$电阻1∧", 0.0, 2.75, 2.0, "左"},
         {ln(30, 86, 54, 86), ln(294, 86, 270, 86), ln(54, 86, 54, 114), ln(270, 86, 270, 114),
          ln(102, 86, 102, 58), ln(102, 58, 150, 58), ln(150, 114, 270, 114), part(150, 30, 96, 56)}},
        {"! ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1◎!电阻1∧", 0.0, 2.0, 2.25, "左"},
         {ln(30, 93, 54, 93), ln(222, 93, 198, 93), ln(54, 93, 54, 37), ln(54, 37, 126, 37),
          post(78, 37, 96, 56, 0), ln(174, 65, 198, 65), ln(198, 65, 198, 93), part(78, 93, 96, 56),
          ln(78, 65, 78, 121)}},
        {"! ∨", "拟组件2∨", 0, "", {"拟组件2", "变阻器1◎!电阻1∧", 0.0, 2.0, 2.25, "左"},
         {ln(30, 93, 54, 93), ln(222, 93, 198, 93), ln(54, 93, 54, 65), ln(54, 65, 78, 65),
          post(78, 37, 96, 56, 0), ln(126, 37, 198, 37), ln(198, 37, 198, 93), part(78, 100, 96, 56),
          ln(174, 65, 174, 96), ln(78, 96, 174, 96), ln(78, 96, 78, 128)}},
        {"^ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1◎^电阻1∧^电阻2∧", 0.0, 2.5, 2.125, "左"},
         {ln(30, 89, 54, 89), ln(54, 89, 54, 37), ln(54, 37, 126, 37), post(78, 37, 96, 56, 0),
          part(174, 37, 96, 56), ln(78, 65, 78, 121), part(78, 93, 192, 56)}},
        {"~ ∧", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○~电阻1∧~电阻2∧", 0.0, 2.25, 2.0, "左"},
         {ln(30, 86, 54, 86), ln(54, 86, 54, 114), post(54, 86, 96, 56, 0), ln(102, 58, 102, 86),
          ln(102, 58, 150, 58), part(150, 30, 96, 56), part(150, 86, 96, 56)}},
        {"~ ∧ grown by a second stub", "拟组件2∧", 0, "", {"拟组件2", "变阻器1○~电阻1∧~电阻2∧", 0.0, 2.0, 2.0, "左"},
         {ln(30, 86, 54, 86), ln(54, 86, 54, 114), post(54, 86, 96, 56, 0), ln(102, 58, 102, 86),
          ln(102, 58, 150, 58), part(150, 30, 72, 56), part(150, 86, 72, 56)}}
    });
}

// A form the kind has no row for draws nothing, or for the across-post
// kinds and "〓" their two leads; so does a formula with fewer fields than
// its kind reads, where the kind draws leads unconditionally.
TEST_F(PostLayoutCalls, FormsWithoutARowDrawNothingOrOnlyTheirLeads)
{
    // These records are shared by several rows below. Each one's last field is the kind text that
    // the layout reads as its side.
    const VirtualComponent pair{"拟组件2", "变阻器1○≡变阻器2○", 0.0, 2.5, 2.25, "≡"};
    const VirtualComponent chain{"拟组件2", "变阻器1○/变阻器2○/变阻器3●", 0.0, 3.75, 3.375, "左"};
    const VirtualComponent oneSide{"拟组件2", "变阻器1○∴变阻器2○", 0.0, 2.5, 2.25, "左"};
    const VirtualComponent middle{"拟组件2", "变阻器1○∵变阻器2○", 0.0, 2.75, 2.625, "左"};
    const VirtualComponent bang{"拟组件2", "变阻器1◎!电阻1∧", 0.0, 2.0, 2.25, "左"};
    const VirtualComponent hat{"拟组件2", "变阻器1◎^电阻1∧^电阻2∧", 0.0, 2.5, 2.125, "左"};
    const VirtualComponent tilde{"拟组件2", "变阻器1○~电阻1∧~电阻2∧", 0.0, 2.25, 2.0, "左"};
    const VirtualComponent across{"拟组件2", "变阻器1○┾电阻2∨", 0.0, 2.5, 2.375, "左"};
    const VirtualComponent all{"拟组件2", "变阻器1○╂电阻1∧╂电阻2∨╂电阻3∧", 0.0, 3.5, 3.375, "左"};
    // This kind text, unlike the others, joins two sides with "+".
    const VirtualComponent triple{"拟组件2", "变阻器1○〓变阻器2●", 0.0, 1.75, 2.375, "左+左"};
    // An empty expected list means no draw call at all. The ┾, ╂ and 〓 rows, and the ╁, ^ and ≡
    // rows whose formulas have too few fields, expect only two leads, each 24 px (a quarter of a
    // 96 px unit) in from the box's left or right edge. For ┾ the height is 2.375 × 56 = 133, so
    // the leads are at y = 30 + 66 = 96 after truncation.
    expectCalls({
        {"≡ with thirdLeadDown 2", "拟组件2○", 2, "左", pair, {}},
        {"/ with a post marker", "拟组件2◎", 0, "", chain, {}},
        {"∴ with ∨", "拟组件2∨", 0, "", oneSide, {}},
        {"∵ with ∨", "拟组件2∨", 0, "", middle, {}},
        {"! with a post marker", "拟组件2◎", 0, "", bang, {}},
        {"^ with ∨", "拟组件2∨", 0, "", hat, {}},
        {"~ with ∨", "拟组件2∨", 0, "", tilde, {}},
        {"┾ with thirdLeadDown 2", "拟组件2○", 2, "左", across, {ln(30, 96, 54, 96), ln(270, 96, 246, 96)}},
        {"╂ without a side", "拟组件2○", 0, "", all, {ln(30, 124, 54, 124), ln(366, 124, 342, 124)}},
        {"〓 with thirdLeadDown 2", "拟组件2○", 2, "右", triple, {ln(30, 96, 54, 96), ln(198, 96, 174, 96)}},
        {"╁ with two fields", "拟组件2○", 0, "左", {"拟组件2", "变阻器1○╁电阻1∧", 0.0, 2.5, 3.375, "左"},
         {ln(30, 124, 54, 124), ln(270, 124, 246, 124)}},
        {"^ with two fields", "拟组件2∧", 0, "", {"拟组件2", "变阻器1◎^电阻1∧", 0.0, 2.5, 2.125, "左"},
         {ln(30, 89, 54, 89)}},
        {"≡ with one field", "拟组件2○", 1, "左", {"拟组件2", "变阻器1○≡", 0.0, 1.5, 1.25, "≡"},
         {ln(30, 65, 54, 65), ln(174, 65, 150, 65)}},
    });
}

// The side marker of each member of a chain, and the staircase itself, for
// one element drawn in different ways.
struct SideCase {
    // This label is streamed after a failed expectation to name the case.
    const char* what;
    // This record is the one laid out. It is added after the fixed first record in the table that
    // chainLayout builds.
    VirtualComponent record;
    // This is the element text with its marker, which decides how the record is drawn.
    std::string element;
    std::string side;                // the element's own
    std::vector<std::string> sides;  // of the members, in order
};

// The record is laid out at exactly its own size in pixels (width × 96 by height × 56), with
// thirdLeadDown 0 and the case's side. The layout function is chosen by the kind character that
// layoutInputFor reads from the record, then called on that same input.
layout::Layout chainLayout(const SideCase& c)
{
    // The first row is the table entry that always comes before the case's record.
    const VirtualComponentTable table{{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}, c.record};
    const layout::LayoutInput in = layout::layoutInputFor(c.record, c.element, table, c.record.width * 96,
                                                          c.record.height * 56, 0, c.side);
    return layout::layoutOf(in.kindChar)(in);
}

// Only Member steps count, and the order of the steps is kept. Wires, posts and dots add nothing
// to the list, so its length is the number of members.
std::vector<std::string> memberSides(const layout::Layout& l)
{
    std::vector<std::string> sides;
    for (const layout::Step& s : l.steps())
        if (s.type == layout::Step::Type::Member)
            sides.push_back(s.sideMarker);
    return sides;
}

// The steps with every member's side marker left out.
std::vector<layout::Step> withoutSides(const layout::Layout& l)
{
    // A copy is taken so that the layout being compared is left as it was.
    std::vector<layout::Step> steps = l.steps();
    for (layout::Step& s : steps)
        s.sideMarker.clear();
    return steps;
}

// Every Step field that this function reads is compared except sideMarker. Coordinates match only
// when their units, px and edge are all equal, so the same point written in different terms counts
// as different.
bool sameSteps(const std::vector<layout::Step>& a, const std::vector<layout::Step>& b)
{
    auto same = [](const layout::Coord& p, const layout::Coord& q) {
        return p.units == q.units && p.px == q.px && p.edge == q.edge;
    };
    auto samePoint = [&](const layout::Point& p, const layout::Point& q) { return same(p.x, q.x) && same(p.y, q.y); };
    // The lengths are checked before any indexing, so that b[k] cannot run past the end of the
    // shorter list.
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const layout::Step &s = a[k], &t = b[k];
        if (s.type != t.type || s.element != t.element || s.thirdLeadDown != t.thirdLeadDown ||
            s.box.x != t.box.x || s.box.y != t.box.y || s.box.w != t.box.w || s.box.h != t.box.h ||
            !samePoint(s.a, t.a) || !samePoint(s.b, t.b) || s.dots.size() != t.dots.size())
            return false;
        // Dots are compared in order, position by position. The same points listed in a different
        // order do not match.
        for (std::size_t d = 0; d < s.dots.size(); ++d)
            if (!samePoint(s.dots[d], t.dots[d]))
                return false;
    }
    return true;
}

// The ≡ members take the side given with the element. The "\" and "/" members take theirs from the
// record's kind text. In both cases a member written with "○" gets that side and a member written
// with "●" gets the other. For "\" with 左 and the members ○●○, that yields 左, 右, 左.
TEST(PostLayoutSides, ChainMembersTakeTheirSidesFromTheChainsSideByThePostTheyAreWrittenWith)
{
    const VirtualComponent joined{"拟组件2", "变阻器1○≡变阻器2●≡变阻器3○", 0.0, 3.5, 3.25, "≡"};
    const VirtualComponent open{"拟组件2", "变阻器1○\\变阻器2●\\变阻器3○", 0.0, 3.5, 3.25, "左"};
    VirtualComponent openRight = open;
    // Only this field differs from `open`. The case that uses it expects every member's side to be
    // empty.
    openRight.kind = "右";
    const VirtualComponent led{"拟组件2", "变阻器1○/变阻器2●/变阻器3○", 0.0, 3.75, 3.375, "右"};
    // The rows drawn with "∨" expect the side list of the matching "∧" row reversed member by
    // member. The ≡ row with no side expects every member's side to be empty.
    const SideCase cases[] = {
        {"≡ takes the element's own side", joined, "拟组件2○", "右", {"右", "左", "右"}},
        {"≡ without a side", joined, "拟组件2○", "", {"", "", ""}},
        {"\\ drawn ∧", open, "拟组件2∧", "", {"左", "右", "左"}},
        {"\\ drawn ∨ turns every member round", open, "拟组件2∨", "", {"右", "左", "右"}},
        {"\\ with a kind text other than 左", openRight, "拟组件2∧", "", {"", "", ""}},
        {"/ 右 drawn ∧", led, "拟组件2∧", "", {"右", "左", "右"}},
        {"/ 右 drawn ∨", led, "拟组件2∨", "", {"左", "右", "左"}},
    };
    for (const SideCase& c : cases)
        EXPECT_EQ(memberSides(chainLayout(c)), c.sides) << c.what;

    // "\" is drawn alike for both markers: only the members' sides differ.
    const layout::Layout up = chainLayout(cases[2]), down = chainLayout(cases[3]);
    // Once side markers are cleared, the two layouts must agree step for step in type, element,
    // box, end points and dots.
    EXPECT_TRUE(sameSteps(withoutSides(up), withoutSides(down)));
    // This check fails if both markers produce the same sides. That would mean the marker had no
    // effect at all.
    EXPECT_NE(memberSides(up), memberSides(down));
}

} // namespace

} // namespace postcalls
