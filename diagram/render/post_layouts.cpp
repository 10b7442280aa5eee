// The post family: kinds built around three-terminal parts whose posts are
// joined to each other, carry hanging parts, have parts across them, or
// (with "〓") are joined to another three-terminal part at all three posts.
// The builders live in post_*_layouts.cpp.
#include "diagram/render/layout_families.h"
#include "diagram/render/post_layouts.h"

namespace layout {

namespace {

const KindLayout PostKinds[] = {
    {"┾", post::acrossLeftPost},     {"╆", post::acrossRightPost},     {"┿", post::acrossSidePosts},
    {"╁", post::acrossSidesAndLeft}, {"╉", post::acrossSidesAndRight}, {"╀", post::acrossBothToMiddle},
    {"╂", post::acrossAllThree},     {"〓", post::joinedAtThreePosts},  {"≡", post::joinedPosts},
    {"\\", post::openMiddlePosts},   {"/", post::ledOutMiddlePosts},   {"∴", post::oneSidePosts},
    {"∵", post::middlePostsOnly},    {"$", post::middleStub},          {"!", post::sideStub},
    {"^", post::twoSideStubs},       {"~", post::middleAndSideStubs},
};

} // namespace

std::span<const KindLayout> postLayouts() { return PostKinds; }

} // namespace layout
