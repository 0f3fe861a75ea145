#pragma once

#include <QImage>

// A stored picture of the game by its file name ("komasrc.xpm", ...), as
// opaque 32-bit RGB so that its colours compare exactly.
QImage LoadArt(const char* name);

// The picture with every pixel of the colour of its bottom-left pixel made
// transparent (the key colour of glyphs and captions).
QImage WithTransparentKey(const QImage& picture);
