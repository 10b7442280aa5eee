// The attachment shapes as data. Scans 6 and 7 are not written here: they
// are scans 4 and 5 with "○" and "●" exchanged and the kind "左".
#include <string>

#include "diagram/reduce/attachments.h"

namespace {

// One written shape. Rows of the same scan are tried as a group under one node analysis, and
// `code` is a post marker of T followed by the letter that joins the members in the formula.
struct Row {
    // Scan 1 tests membership in the examined node; later scans test where A and B lead, after the
    // node was found to hold the scan's anchor and two branches.
    int scan;
    const char* code;
    // In scan 1 these are symbols the node must hold, such as "~L○" (the far end of the ○ partner)
    // or "T●"; in other scans they are reach tests such as "A->○" or "A=>L○".
    const char* test1;
    const char* test2;
    // Space-separated symbols whose texts are joined into the formula after T and the code.
    const char* members;
    // Size expressions in the syntax of ExpressionReader: terms w(x), h(x), max(a, b) or a decimal
    // constant, joined by " + ", with ", " inside max, spelled exactly so.
    const char* width;
    const char* height;
    const char* kind;
    // For each post of T, the marker it becomes on the new component, or "-" to delete it: "◎∧ ○-
    // ●∨" turns T◎ into n∧, deletes T○ and turns T● into n∨.
    const char* posts;
    // For each symbol, its end is erased and its opposite end becomes the marked terminal of the
    // new component, or is erased too under "-"; "A∧" leaves A's far end as n∧.
    const char* renames;
};

// clang-format off
const Row WrittenRows[] = {
    {1, "◎α", "~L○", "T●", "L○", "w(L○) + w(T) + 0.75", "max(h(L○), h(T)) + 0.25", "右", "◎∧ ○- ●∨", "L○-"},
    {1, "◎α", "~L●", "T○", "L●", "w(L●) + w(T) + 0.75", "max(h(L●), h(T)) + 0.25", "左", "◎∧ ○∨ ●-", "L●-"},
    {1, "○ε", "~L◎", "T●", "L◎", "w(L◎) + w(T) + 0.5", "h(L◎) + h(T)", "左", "◎- ○∧ ●∨", "L◎-"},
    {1, "●ε", "~L◎", "T○", "L◎", "w(L◎) + w(T) + 0.5", "h(L◎) + h(T)", "右", "◎- ○∨ ●∧", "L◎-"},
    {1, "●γ", "~L○", "T◎", "L○", "w(L○) + w(T) + 0.25", "max(h(L○), h(T)) + 0.25", "右", "◎∨ ○- ●∧", "L○-"},
    {1, "○γ", "~L●", "T◎", "L●", "w(L●) + w(T) + 0.25", "max(h(L●), h(T)) + 0.25", "左", "◎∨ ○∧ ●-", "L●-"},
    {1, "◎β", "~L○", "~L●", "~L○ L●", "w(T) + w(L○) + w(L●) + 0.75", "max(h(T), max(h(L○), h(L●))) + 0.25", "左", "◎∧ ○- ●-", "L○∨ L●-"},
    {1, "●ζ", "~L○", "~L◎", "L○ L◎", "max(w(L○), w(L◎)) + w(T) + 0.5", "max(h(L○), h(T)) + h(L◎)", "右", "◎- ○- ●∧", "L◎∨ L○-"},
    {1, "○ζ", "~L●", "~L◎", "L● L◎", "max(w(L●), w(L◎)) + w(T) + 0.5", "max(h(L●), h(T)) + h(L◎)", "左", "◎- ○∧ ●-", "L◎∨ L●-"},
    {2, "○☆", "A->○", "B->●", "~A B", "w(A) + w(B) + w(T) + 0.5", "max(h(A), h(B)) + h(T)", "左", "◎- ○- ●-", "A∧ B∨"},
    {2, "○☆", "B->○", "A->●", "~B A", "w(A) + w(B) + w(T) + 0.5", "max(h(A), h(B)) + h(T)", "左", "◎- ○- ●-", "A∨ B∧"},
    {2, "○△", "A=>L○", "B->●", "~L○ ~A B", "max(w(A), w(L○)) + w(B) + w(T) + 0.5", "max(h(A), h(B)) + max(h(T), h(L○))", "左", "◎- ○- ●-", "A∧ B∨ L○-"},
    {2, "○△", "B=>L○", "A->●", "~L○ ~B A", "max(w(B), w(L○)) + w(A) + w(T) + 0.5", "max(h(B), h(A)) + max(h(T), h(L○))", "左", "◎- ○- ●-", "B∧ A∨ L○-"},
    {2, "●△", "A=>L●", "B->○", "~L● ~A B", "max(w(A), w(L●)) + w(B) + w(T) + 0.5", "max(h(A), h(B)) + max(h(T), h(L●))", "右", "◎- ○- ●-", "A∧ B∨ L●-"},
    {2, "●△", "B=>L●", "A->○", "~L● ~B A", "max(w(B), w(L●)) + w(A) + w(T) + 0.5", "max(h(B), h(A)) + max(h(T), h(L●))", "右", "◎- ○- ●-", "B∧ A∨ L●-"},
    {2, "○◇", "A=>L○", "B=>L●", "~L○ L● ~A B", "max(w(A), w(L○)) + max(w(B), w(L●)) + w(T) + 0.5", "max(h(A), h(B)) + max(max(h(T), h(L○)), h(L●))", "左", "◎- ○- ●-", "A∧ B∨ L○- L●-"},
    {2, "○◇", "B=>L○", "A=>L●", "~L○ L● ~B A", "max(w(B), w(L○)) + max(w(A), w(L●)) + w(T) + 0.5", "max(h(B), h(A)) + max(max(h(T), h(L○)), h(L●))", "左", "◎- ○- ●-", "B∧ A∨ L○- L●-"},
    {3, "○★", "A->○", "B->●", "~L◎ ~A B", "w(A) + w(B) + w(T) + w(L◎) + 0.5", "max(h(A), h(B)) + h(T) + h(L◎)", "左", "◎- ○- ●-", "A∧ B∨ L◎-"},
    {3, "○★", "B->○", "A->●", "~L◎ ~B A", "w(A) + w(B) + w(T) + w(L◎) + 0.5", "max(h(A), h(B)) + h(T) + h(L◎)", "左", "◎- ○- ●-", "A∨ B∧ L◎-"},
    {3, "○▲", "A=>L○", "B->●", "~L◎ ~L○ ~A B", "max(w(A), w(L○)) + w(B) + w(T) + w(L◎) + 0.5", "max(h(A), h(B)) + max(h(T), h(L○)) + h(L◎)", "左", "◎- ○- ●-", "A∧ B∨ L○- L◎-"},
    {3, "○▲", "B=>L○", "A->●", "~L◎ ~L○ ~B A", "max(w(B), w(L○)) + w(A) + w(T) + w(L◎) + 0.5", "max(h(B), h(A)) + max(h(T), h(L○)) + h(L◎)", "左", "◎- ○- ●-", "B∧ A∨ L○- L◎-"},
    {3, "●▲", "A=>L●", "B->○", "~L◎ ~L● ~A B", "max(w(A), w(L●)) + w(B) + w(T) + w(L◎) + 0.5", "max(h(A), h(B)) + max(h(T), h(L●)) + h(L◎)", "右", "◎- ○- ●-", "A∧ B∨ L●- L◎-"},
    {3, "●▲", "B=>L●", "A->○", "~L◎ ~L● ~B A", "max(w(B), w(L●)) + w(A) + w(T) + w(L◎) + 0.5", "max(h(B), h(A)) + max(h(T), h(L●)) + h(L◎)", "右", "◎- ○- ●-", "B∧ A∨ L●- L◎-"},
    {3, "○◆", "A=>L○", "B=>L●", "~L◎ ~L○ L● ~A B", "max(w(A), w(L○)) + max(w(B), w(L●)) + w(T) + w(L◎) + 0.5", "max(h(A), h(B)) + max(max(h(T), h(L○)), h(L●)) + h(L◎)", "左", "◎- ○- ●-", "A∧ B∨ L○- L●- L◎-"},
    {3, "○◆", "B=>L○", "A=>L●", "~L◎ ~L○ L● ~B A", "max(w(B), w(L○)) + max(w(A), w(L●)) + w(T) + w(L◎) + 0.5", "max(h(B), h(A)) + max(max(h(T), h(L○)), h(L●)) + h(L◎)", "左", "◎- ○- ●-", "B∧ A∨ L○- L●- L◎-"},
    {4, "●≮", "A->◎", "B->●", "~B A", "w(A) + max(w(B), w(T)) + 0.5", "max(h(A), h(B)) + h(T) + 0.125", "右", "◎- ○- ●-", "A∨ B∧"},
    {4, "●≮", "B->◎", "A->●", "~A B", "w(B) + max(w(A), w(T)) + 0.5", "max(h(A), h(B)) + h(T) + 0.125", "右", "◎- ○- ●-", "A∧ B∨"},
    {4, "●∝", "A=>L◎", "B->●", "L◎ ~B A", "max(w(A), w(L◎)) + max(w(B), w(T)) + 0.5", "max(h(A), h(B)) + h(T) + h(L◎)", "右", "◎- ○- ●-", "A∨ B∧ L◎-"},
    {4, "●∝", "B=>L◎", "A->●", "L◎ ~A B", "max(w(B), w(L◎)) + max(w(A), w(T)) + 0.5", "max(h(B), h(A)) + h(T) + h(L◎)", "右", "◎- ○- ●-", "B∨ A∧ L◎-"},
    {4, "●∪", "A=>L●", "B->◎", "~L● ~A B", "max(w(A), w(L●)) + w(B) + w(T) + 0.5", "max(h(A), h(B)) + max(h(T), h(L●)) + 0.125", "右", "◎- ○- ●-", "A∧ B∨ L●-"},
    {4, "●∪", "B=>L●", "A->◎", "~L● ~B A", "max(w(B), w(L●)) + w(A) + w(T) + 0.5", "max(h(B), h(A)) + max(h(T), h(L●)) + 0.125", "右", "◎- ○- ●-", "B∧ A∨ L●-"},
    {4, "●≌", "A=>L◎", "B=>L●", "~L● L◎ ~B A", "max(w(A), w(L◎)) + max(w(B), w(L●)) + w(T) + 0.5", "max(h(A), h(B)) + max(h(T), h(L●)) + h(L◎)", "右", "◎- ○- ●-", "A∨ B∧ L◎- L●-"},
    {4, "●≌", "B=>L◎", "A=>L●", "~L● L◎ ~A B", "max(w(B), w(L◎)) + max(w(A), w(L●)) + w(T) + 0.5", "max(h(B), h(A)) + max(h(T), h(L●)) + h(L◎)", "右", "◎- ○- ●-", "B∨ A∧ L◎- L●-"},
    {5, "●≯", "A->◎", "B->●", "~L○ ~B A", "w(A) + w(B) + max(w(T), w(L○)) + 0.5", "max(h(A), h(B)) + h(T) + h(L○) + 0.125", "右", "◎- ○- ●-", "A∨ B∧ L○-"},
    {5, "●≯", "B->◎", "A->●", "~L○ ~A B", "w(A) + w(B) + max(w(T), w(L○)) + 0.5", "max(h(A), h(B)) + h(T) + h(L○) + 0.125", "右", "◎- ○- ●-", "A∧ B∨ L○-"},
    {5, "●∞", "A=>L◎", "B->●", "~L○ L◎ ~B A", "max(w(A), w(L◎)) + w(B) + max(w(T), w(L○)) + 0.5", "max(h(A), h(B)) + h(T) + h(L◎) + h(L○)", "右", "◎- ○- ●-", "A∨ B∧ L◎- L○-"},
    {5, "●∞", "B=>L◎", "A->●", "~L○ L◎ ~A B", "max(w(B), w(L◎)) + w(A) + max(w(T), w(L○)) + 0.5", "max(h(B), h(A)) + h(T) + h(L◎) + h(L○)", "右", "◎- ○- ●-", "B∨ A∧ L◎- L○-"},
    {5, "●∩", "A=>L●", "B->◎", "~L○ ~L● ~A B", "max(w(A), w(L●)) + w(B) + max(w(T), w(L○)) + 0.5", "max(h(A), h(B)) + max(h(T), h(L●)) + h(L○) + 0.125", "右", "◎- ○- ●-", "A∧ B∨ L●- L○-"},
    {5, "●∩", "B=>L●", "A->◎", "~L○ ~L● ~B A", "max(w(B), w(L●)) + w(A) + max(w(T), w(L○)) + 0.5", "max(h(B), h(A)) + max(h(T), h(L●)) + h(L○) + 0.125", "右", "◎- ○- ●-", "B∧ A∨ L●- L○-"},
    {5, "●∽", "A=>L◎", "B=>L●", "~L○ ~L● L◎ ~B A", "max(w(A), w(L◎)) + max(w(B), w(L●)) + max(w(T), w(L○)) + 0.5", "max(h(A), h(B)) + max(h(T), h(L●)) + h(L○) + h(L◎)", "右", "◎- ○- ●-", "A∨ B∧ L◎- L●- L○-"},
    {5, "●∽", "B=>L◎", "A=>L●", "~L○ ~L● L◎ ~A B", "max(w(B), w(L◎)) + max(w(A), w(L●)) + max(w(T), w(L○)) + 0.5", "max(h(B), h(A)) + max(h(T), h(L●)) + h(L○) + h(L◎)", "右", "◎- ○- ●-", "B∨ A∧ L◎- L●- L○-"},
};
// clang-format on

std::string exchangeEnds(const std::string& s)
{
    // Walks the text by whole marker sequences, since ○ and ● each take several bytes in UTF-8,
    // and copies every other byte as it is; "~L○ L●" becomes "~L● L○", and ◎ stays.
    std::string out;
    const std::string left = "○", right = "●";
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, left.size(), left) == 0) {
            out += right;
            i += left.size();
        } else if (s.compare(i, right.size(), right) == 0) {
            out += left;
            i += right.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Copies the row's texts into a block field by field, in the same order.
AttachmentBlock fromRow(const Row& r)
{
    return {r.scan, r.code, r.test1, r.test2, r.members, r.width, r.height, r.kind, r.posts, r.renames};
}

// Scan 4 becomes 6 and scan 5 becomes 7, and every text has ○ and ● exchanged, so code "●≮"
// becomes "○≮" and test "B->●" becomes "B->○". A kind of 右 turns into 左 and any other kind is
// kept; all the written scan 4 and 5 rows are 右, so every mirrored block is 左.
AttachmentBlock mirrored(const AttachmentBlock& b)
{
    return {b.scan + 2,
            exchangeEnds(b.code),
            exchangeEnds(b.test1),
            exchangeEnds(b.test2),
            exchangeEnds(b.members),
            exchangeEnds(b.width),
            exchangeEnds(b.height),
            b.kind == "右" ? "左" : b.kind,
            exchangeEnds(b.posts),
            exchangeEnds(b.renames)};
}

// The 41 written rows come first, then the 16 mirrored ones in written order, so scan 6 precedes
// scan 7 and each scan number forms one contiguous run. mergeFirstShape needs that, because it
// redoes the node analysis whenever the scan changes.
std::vector<AttachmentBlock> buildBlocks()
{
    std::vector<AttachmentBlock> blocks;
    for (const Row& r : WrittenRows)
        blocks.push_back(fromRow(r));
    for (const Row& r : WrittenRows)
        if (r.scan == 4 || r.scan == 5)
            blocks.push_back(mirrored(fromRow(r)));
    return blocks;
}

}  // namespace

// A function-local static builds the 57 blocks once, on the first call, and C++ makes that
// initialisation thread-safe; later calls return the same vector.
const std::vector<AttachmentBlock>& attachmentBlocks()
{
    static const std::vector<AttachmentBlock> blocks = buildBlocks();
    return blocks;
}
