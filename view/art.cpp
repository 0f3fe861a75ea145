#include "view/art.h"

#include <cstring>

#include "view/art_data.h"

QImage LoadArt(const char* name) {
    for (int i = 0; i < StoredPictureCount; ++i) {
        const StoredPicture& p = StoredPictures[i];
        // The picture reads the compiled pixels in place; drawing into it copies them first.
        if (std::strcmp(p.name, name) == 0)
            return QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, p.width * 4,
                          QImage::Format_RGB32);
    }
    return {};
}

QImage WithTransparentKey(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull()) return result;
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}
