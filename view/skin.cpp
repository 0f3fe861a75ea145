#include "view/skin.h"

#include <QFontMetrics>
#include <QLabel>

#include "view/art.h"

namespace {

constexpr const char* Face = "IPAPGothic";
constexpr int CellHeight = 12;

// Enlarges `from` of `source` over `to` of `target`, each target pixel
// taking the source pixel nearest to its centre. Both pictures are 32-bit.
void Stretch(QImage& target, QRect to, const QImage& source, QRect from) {
    if (to.isEmpty() || from.isEmpty()) return;
    for (int y = 0; y < to.height(); ++y) {
        const int sy = from.y() + (2 * y + 1) * from.height() / (2 * to.height());
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(to.y() + y)) + to.x();
        for (int x = 0; x < to.width(); ++x)
            out[x] = in[from.x() + (2 * x + 1) * from.width() / (2 * to.width())];
    }
}

// Copies the whole of `source` to `target` with its top left corner at `at`.
void Blit(QImage& target, QPoint at, const QImage& source) {
    Stretch(target, QRect(at, source.size()), source, source.rect());
}

}  // namespace

FramePictures LoadFramePictures() {
    return {LoadArt("imagelt.xpm"), LoadArt("imagert.xpm"), LoadArt("imagelb.xpm"),
            LoadArt("imagerb.xpm"), LoadArt("imagel.xpm"),  LoadArt("imager.xpm")};
}

void PaintFrame(QImage& target, const FramePictures& f) {
    const int W = target.width();
    const int H = target.height();
    Q_ASSERT(target.depth() == 32);
    // Drawn pixel by pixel: a painter would start the drawing threads
    // before the first frame.
    target.fill(Qt::white);
    Blit(target, QPoint(0, 0), f.lt);
    Blit(target, QPoint(W - f.rt.width(), 0), f.rt);
    Blit(target, QPoint(0, H - f.lb.height()), f.lb);
    Blit(target, QPoint(W - f.rt.width(), H - f.lb.height()), f.rb);
    // The edges repeat the plain cross-section of the band: columns
    // W - 3 and W - 2 of the top and bottom corners, the top row of the sides.
    Stretch(target, QRect(f.lt.width(), 0, W - f.lt.width() - f.rt.width(), f.lt.height()), f.lt,
            QRect(f.lt.width() - 3, 0, 2, f.lt.height()));
    Stretch(target,
            QRect(f.lb.width(), H - f.lb.height(), W - f.lb.width() - f.rb.width(), f.lb.height()),
            f.lb, QRect(f.lb.width() - 3, 0, 2, f.lb.height()));
    const int sideHeight = H - f.lt.height() - f.lb.height();
    Stretch(target, QRect(0, f.lt.height(), f.l.width(), sideHeight), f.l,
            QRect(0, 0, f.l.width(), 1));
    Stretch(target, QRect(W - f.r.width(), f.lt.height(), f.r.width(), sideHeight), f.r,
            QRect(0, 0, f.r.width(), 1));
}

QFont LabelFont() {
    QFont font(Face);
    font.setBold(true);
    // The largest size whose cell (ascent and descent) fits 12 pixels.
    int size = CellHeight;
    for (; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= CellHeight) break;
    }
    font.setPixelSize(size);
    return font;
}

QFont DefaultFont() {
    QFont font(Face);
    font.setPixelSize(CellHeight);
    return font;
}

void SetRightAnchoredText(QLabel* label, const QString& text) {
    const int right = label->x() + label->width();
    label->setText(text);
    const int width = label->fontMetrics().horizontalAdvance(text);
    label->setGeometry(right - width, label->y(), width, label->height());
}
