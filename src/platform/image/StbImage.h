#pragma once
// The one door to stb_image and stb_image_write (Debian's libstb-dev).
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
