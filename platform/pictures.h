#pragma once
// Loaded pictures, named by number. Numbers start at 1 and are never given
// twice, so a released number can never name a later picture.
#include "platform/bytes.h"
#include "platform/image.h"

namespace platform {

// A BMP, JPEG or GIF file held in memory; 0 when the bytes are empty or
// cannot be decoded (nothing is reported).
int loadPicture(BytesView bytes);

// An already decoded raster (a canvas snapshot, a picture made in code).
int addPicture(Image image);

// Ignores 0 and numbers that name no loaded picture.
void releasePicture(int picture);

// Nullptr for 0 and unknown numbers. Valid until the picture is released.
const Image* pictureImage(int picture);

struct PictureSize {
    int width = 0;
    int height = 0;
};
// 0 x 0 for 0 and unknown numbers.
PictureSize pictureSize(int picture);

} // namespace platform
