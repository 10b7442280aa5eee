#pragma once
// Two-terminal parts hanging on the posts of one three-terminal element
// (rheostat, double-throw switch or a three-terminal virtual component) in
// one of 57 fixed shapes fold with it into one two-terminal component. The
// shapes are data: one table of blocks read by one pass frame.
#include <functional>
#include <string>
#include <vector>

#include "app/tables/records.h"

// One shape. Symbols: T (the element, by name), A and B (the two other
// members of the examined three-member node), L◎, L○, L● (the lone partners
// of the posts); "~X" is the opposite terminal of X.
struct AttachmentBlock {
    int scan;             // 1 to 7
    std::string code;     // post marker and shape letter, written after T
    std::string test1;    // scan 1: a text node j must hold; else a reach
    std::string test2;    // flag "X->P" (to post P) or "X=>LP" (to L_P's far end)
    std::string members;  // the formula's members after the code, joined by the letter
    std::string width;    // size expressions: sums of w(x), h(x), max(a, b), numbers
    std::string height;
    std::string kind;
    std::string posts;    // what T◎, T○, T● become: ∧ (n∧), ∨ (n∨), - (deleted)
    std::string renames;  // per absorbed member X: X deleted, ~X becomes ∧, ∨ or -
};

// All 57 blocks in the order the pass tries them: scan by scan, and within
// a scan in table order. Scans 6 and 7 are the mirror twins of scans 4 and 5.
const std::vector<AttachmentBlock>& attachmentBlocks();

// The value of a size expression; `size(symbol, wide)` gives the width (wide)
// or height of a symbol's element. A malformed expression gives NaN.
double evaluateSizeExpression(const std::string& expression,
                              const std::function<double(const std::string& symbol, bool wide)>& size);

// 1 when the call merged at least once, else 0.
int reduceThreeTerminalAttachments(NodeList& nodes, VirtualComponentTable& table, int& counter);
