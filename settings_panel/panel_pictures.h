#pragma once
// The two 12 x 12 pictures of "问对框", made in code: a green check mark on
// white while the values are shown, an olive-and-yellow question mark on
// white while they are hidden.
#include "platform/image.h"

const platform::Image& valuesShownPicture();
const platform::Image& valuesHiddenPicture();
