/* The implementations of the stb headers the game and its tools use. */
#include <stdlib.h>

/* No buffer of the image decoder may pass this: a small damaged PNG could otherwise inflate to
   gigabytes. It leaves room for the largest atlas the loader takes (256 MB of pixels, see
   src/runtime/asset_format.hpp) and the filter byte of each of its rows. */
#define QV_STBI_MAX_BYTES ((size_t)320 << 20)
#define STBI_MALLOC(size) ((size_t)(size) > QV_STBI_MAX_BYTES ? NULL : malloc(size))
#define STBI_REALLOC(p, size) ((size_t)(size) > QV_STBI_MAX_BYTES ? NULL : realloc(p, size))
#define STBI_FREE(p) free(p)

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
