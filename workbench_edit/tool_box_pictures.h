#pragma once
// The pictures of the tool box made in code: the colour bar, the page
// label's two triangles and the brush and delete pointers.
#include "platform/image.h"

// 130 x 24: black, a band of hues, white; full colours in the upper half,
// darker ones in the lower half.
const platform::Image& colorBarPicture();

// 12 x 12: a white triangle on grey-green (128, 160, 128).
const platform::Image& pageDownTrianglePicture();
const platform::Image& pageUpTrianglePicture();

// 32 x 32 pointers; white marks transparent pixels. Hot spots: brush tip at
// (11, 26), delete block at (6, 13).
const platform::Image& brushPointerPicture();
const platform::Image& deletePointerPicture();
inline constexpr int BrushHotSpotX = 11, BrushHotSpotY = 26;
inline constexpr int DeleteHotSpotX = 6, DeleteHotSpotY = 13;
