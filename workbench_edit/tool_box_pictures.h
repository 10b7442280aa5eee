#pragma once
// The pictures of the tool box as rasters: the colour bar, made in code,
// and the page label's triangles and the two pointers, which are the
// embedded pictures "page_down", "page_up", "cursor_brush" and
// "cursor_delete".
#include "platform/image.h"

// 130 x 24: black, a band of hues, white; full colours in the upper half,
// darker ones in the lower half.
const platform::Image& colorBarPicture();

// 12 x 12: a white triangle on grey-green.
const platform::Image& pageDownTrianglePicture();
const platform::Image& pageUpTrianglePicture();

// 32 x 32 pointers; PointerTransparentColor marks see-through pixels.
// (the embedded pictures' key colour, magenta; pass it to makePointer).
inline constexpr int PointerTransparentColor = 0xFF00FF;
const platform::Image& brushPointerPicture();
const platform::Image& deletePointerPicture();

// Hot spots of the pointers.
inline constexpr int BrushHotSpotX = 11, BrushHotSpotY = 26;
inline constexpr int DeleteHotSpotX = 6, DeleteHotSpotY = 13;
