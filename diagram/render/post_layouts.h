#pragma once
// The builders of the post family, shared by its source files: the
// joined-post chains, the post stubs, the across-post kinds and "〓". The
// family's table of kinds is in post_layouts.cpp.
#include "diagram/render/layout.h"

namespace layout::post {

// Where a wire meets a member's lead, measured as the member draws it: from
// its own box's truncated edge. In a box whose unit is not a whole number of
// pixels a coordinate counted from the element's edge can land a pixel
// beside the member's lead; at whole-pixel units the two are the same.
inline Coord middleOf(const Box& b) { return fromEdge(b.y, b.h / 2); } // height of its side leads
inline Coord centreOf(const Box& b) { return fromEdge(b.x, b.w / 2); } // its third lead
inline Coord bottomOf(const Box& b) { return fromEdge(b.y, b.h); }     // where a third lead down ends

// Joined-post chains (post_chain_layouts.cpp).
Layout joinedPosts(const LayoutInput& in);       // "≡"
Layout openMiddlePosts(const LayoutInput& in);   // "\"
Layout ledOutMiddlePosts(const LayoutInput& in); // "/"
Layout oneSidePosts(const LayoutInput& in);      // "∴"
Layout middlePostsOnly(const LayoutInput& in);   // "∵"

// Parts hanging from the posts of one three-terminal part
// (post_stub_layouts.cpp).
Layout middleStub(const LayoutInput& in);        // "$"
Layout sideStub(const LayoutInput& in);          // "!"
Layout twoSideStubs(const LayoutInput& in);      // "^"
Layout middleAndSideStubs(const LayoutInput& in); // "~"

// Two-terminal parts across the posts of one three-terminal part
// (post_across_layouts.cpp).
Layout acrossLeftPost(const LayoutInput& in);    // "┾"
Layout acrossRightPost(const LayoutInput& in);   // "╆"
Layout acrossSidePosts(const LayoutInput& in);   // "┿"
Layout acrossSidesAndLeft(const LayoutInput& in);  // "╁"
Layout acrossSidesAndRight(const LayoutInput& in); // "╉"
Layout acrossBothToMiddle(const LayoutInput& in);  // "╀"
Layout acrossAllThree(const LayoutInput& in);      // "╂"

// Two three-terminal parts joined at all three posts (post_pair_layouts.cpp).
Layout joinedAtThreePosts(const LayoutInput& in); // "〓"

} // namespace layout::post
