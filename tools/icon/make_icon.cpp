// wispet-make-icon DIR NAME: writes the desktop icon, the will-o'-the-wisp of
// the sprite sheet, as DIR/SIZExSIZE/apps/NAME.png in every size the game's
// windows carry.
#include <QDir>
#include <cstdio>

#include "view/icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wispet-make-icon DIR NAME\n");
        return 2;
    }
    for (int size : IconSizes) {
        const QImage icon = WispIcon(size);
        const QString dir = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        QDir().mkpath(dir);
        if (icon.isNull() || !icon.save(QString("%1/%2.png").arg(dir, argv[2]))) {
            std::fprintf(stderr, "wispet-make-icon: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
