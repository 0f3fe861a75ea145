// wispet-make-icon DIR: writes the desktop icon, the will-o'-the-wisp of the
// sprite sheet on a transparent background, enlarged by whole pixels, as
// DIR/SIZExSIZE/wispet.png for 16, 32, 48, 64 and 128 pixels.
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wispet-make-icon DIR\n");
        return 2;
    }
    const QImage sheet(":/art/komasrc.xpm");
    if (sheet.isNull()) {
        std::fprintf(stderr, "wispet-make-icon: no sprite sheet\n");
        return 1;
    }
    QImage wisp = sheet.copy(48, 0, 16, 16).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (wisp.pixel(x, y) == qRgb(255, 0, 255)) wisp.setPixel(x, y, qRgba(0, 0, 0, 0));
    for (int scale : {1, 2, 3, 4, 8}) {
        const int size = 16 * scale;
        const QString dir = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        QDir().mkpath(dir);
        if (!wisp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .save(dir + "/wispet.png")) {
            std::fprintf(stderr, "wispet-make-icon: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
