#pragma once
// The two pictures of "问对框" as rasters: values shown (a check mark) and
// values hidden (a question mark). They are the embedded pictures
// "values_shown" and "values_hidden".
#include "platform/image.h"

const platform::Image& valuesShownPicture();
const platform::Image& valuesHiddenPicture();
