#include "view/score_chart.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "view/art.h"
#include "view/label.h"
#include "view/layout.h"
#include "view/skin.h"

namespace {

// The colours of the game's pictures: the background's sky, the round
// creature's orange and the moon's yellow, each lit on the left and shaded
// on the right.
constexpr QRgb Night = qRgb(0, 25, 80);
constexpr QRgb Orange = qRgb(0xff, 0xb2, 0x18), OrangeShade = qRgb(0xe0, 0x70, 0x00);
constexpr QRgb Moon = qRgb(0xff, 0xe2, 0x60), MoonShade = qRgb(0xff, 0xc8, 0x28);

// One brick of each of the side panel's two courses: the ledge repeats it.
constexpr QRect LedgeBricks(5, 224, 8, 15);

constexpr ControlPlace ChartPlaces[] = {{"chartCaption", ScoreChart::Caption}};

}  // namespace

QImage DrawScoreChart(const std::vector<int32_t>& scores) {
    QImage chart(ScoreChart::Size, QImage::Format_RGB32);
    chart.fill(Qt::black);
    QPainter painter(&chart);
    painter.fillRect(ScoreChart::Sky, QColor(Night));
    const QImage bricks = LoadArt("image2.xpm").copy(LedgeBricks);
    const QRect ledge = ScoreChart::Ledge;
    for (int x = 0; x < ledge.width(); x += bricks.width())
        painter.drawImage(QPoint(ledge.x() + x, ledge.y()), bricks,
                          QRect(0, 0, std::min(bricks.width(), ledge.width() - x), ledge.height()));

    const size_t shown = std::min(scores.size(), size_t{ScoreChart::Bars});
    const std::vector<int32_t> last(scores.end() - static_cast<ptrdiff_t>(shown), scores.end());
    int64_t best = 0;
    for (const int32_t score : last) best = std::max<int64_t>(best, score);
    if (best == 0) return chart;
    for (size_t i = 0; i < last.size(); ++i) {
        const int64_t score = std::max<int32_t>(last[i], 0);
        const QRect slot = ScoreChart::BarSlot(static_cast<int>(i));
        // Rounded up: a game that scored at all shows.
        const int height = static_cast<int>((score * slot.height() + best - 1) / best);
        const QRect bar(slot.x(), slot.bottom() + 1 - height, slot.width(), height);
        const bool top = score == best;
        painter.fillRect(bar, QColor(top ? MoonShade : OrangeShade));
        painter.fillRect(bar.adjusted(0, 0, -1, 0), QColor(top ? Moon : Orange));
    }
    return chart;
}

TScoreChart::TScoreChart(QWidget* parent, const std::vector<int32_t>& scores,
                         const QString& caption)
    : QWidget(parent), picture_(DrawScoreChart(scores)) {
    setObjectName("scoreChart");
    setAttribute(Qt::WA_OpaquePaintEvent);
    caption_ =
        MakeGameLabel(this, "chartCaption", ChartPlaces, caption, Qt::AlignLeft | Qt::AlignVCenter);
    Fit();
}

void TScoreChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
}

void TScoreChart::Fit() {
    scale_ = std::max(1, font().pixelSize() / DefaultFont().pixelSize());
    setFixedSize(ScoreChart::Size * scale_);
    caption_->setGeometry(
        QRect(ScoreChart::Caption.topLeft() * scale_, ScoreChart::Caption.size() * scale_));
    QFont words = LabelFont();
    words.setPixelSize(words.pixelSize() * scale_);
    caption_->setFont(words);
}

void TScoreChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(scale_, scale_);
    painter.drawImage(0, 0, picture_);
}
