// The stb implementations for the browser build (the desktop links Debian's compiled libstb).
// stb_rect_pack comes first: stb_truetype packs its font atlases with it when it is there, and
// falls back to a crude packer that cannot fit the game's atlases otherwise.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
