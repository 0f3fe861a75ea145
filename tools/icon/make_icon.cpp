// wispet-make-icon DIR NAME: writes the desktop icon, the will-o'-the-wisp of
// the sprite sheet, as DIR/SIZExSIZE/apps/NAME.png in every size the game's
// windows carry and at 256 pixels for the software centres, and as
// DIR/scalable/apps/NAME.svg, each of its pixels a square.
#include <QColor>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>

#include "view/icon.h"

namespace {

// The wisp's pixels as squares of a 16 x 16 drawing, a run of one colour
// along a row in one rectangle.
QByteArray Svg(const QImage& wisp) {
    QByteArray svg = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     QByteArray::number(wisp.width()) + "\" height=\"" +
                     QByteArray::number(wisp.height()) + "\" viewBox=\"0 0 " +
                     QByteArray::number(wisp.width()) + " " + QByteArray::number(wisp.height()) +
                     "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < wisp.height(); ++y)
        for (int x = 0; x < wisp.width();) {
            const QRgb colour = wisp.pixel(x, y);
            int end = x + 1;
            while (end < wisp.width() && wisp.pixel(end, y) == colour) ++end;
            if (qAlpha(colour) != 0)
                svg +=
                    QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                        .arg(x)
                        .arg(y)
                        .arg(end - x)
                        .arg(QColor(colour).name())
                        .toUtf8();
            x = end;
        }
    return svg + "</svg>\n";
}

int Fail(const QString& path) {
    std::fprintf(stderr, "wispet-make-icon: cannot write %s\n", qPrintable(path));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wispet-make-icon DIR NAME\n");
        return 2;
    }
    std::vector<int> sizes(IconSizes.begin(), IconSizes.end());
    sizes.push_back(256);
    for (int size : sizes) {
        const QImage icon = WispIcon(size);
        const QString dir = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        QDir().mkpath(dir);
        if (icon.isNull() || !icon.save(QString("%1/%2.png").arg(dir, argv[2]))) return Fail(dir);
    }
    const QString dir = QString("%1/scalable/apps").arg(argv[1]);
    QDir().mkpath(dir);
    QFile svg(QString("%1/%2.svg").arg(dir, argv[2]));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(Svg(WispIcon(16))) < 0 || !svg.flush())
        return Fail(svg.fileName());
    return 0;
}
