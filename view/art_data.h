#pragma once

#include <cstdint>

// The game's stored pictures, compiled into the program from view/art/*.xpm:
// opaque 32-bit RGB pixels, row by row.
struct StoredPicture {
    const char* name;  // the XPM's file name, "komasrc.xpm"
    int width;
    int height;
    const uint32_t* pixels;
};

extern const StoredPicture StoredPictures[];
extern const int StoredPictureCount;
