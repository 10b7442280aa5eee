#pragma once
// The colour bar's picture, made in code. (The page label's triangles and
// the brush and delete pointers are embedded pictures: "page_down",
// "page_up", "cursor_brush", "cursor_delete".)
#include "platform/image.h"

// 130 x 24: black, a band of hues, white; full colours in the upper half,
// darker ones in the lower half.
const platform::Image& colorBarPicture();

// Hot spots of the embedded pointers.
inline constexpr int BrushHotSpotX = 11, BrushHotSpotY = 26;
inline constexpr int DeleteHotSpotX = 6, DeleteHotSpotY = 13;
