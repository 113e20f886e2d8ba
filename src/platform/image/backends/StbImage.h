#pragma once
// The one door to stb_image, stb_image_resize and stb_image_write (Debian's libstb-dev).
#ifndef RUBBLEX_INSIDE_platform_image
#error "platform/image/backends is the image module's own; use platform/image/Texture2D.h"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
