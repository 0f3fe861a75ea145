#include "view/table_names.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <algorithm>

#include "view/window_scale.h"

void TTableNames::paintEvent(QPaintEvent* event) {
    if (!scores_) return TLabel::paintEvent(event);
    const qreal scale = devicePixelRatioF();
    const QFont font = InDevicePixels(this->font());
    const QFontMetrics names(font), scores(InDevicePixels(scores_->font()));
    const QStringList lines = text().split('\n'), scoreLines = scores_->text().split('\n');
    const int column = qRound(column_ * ScaleOf(this) * scale);
    const int scoresEnd = qRound((scores_->x() + scores_->width() - x()) * scale);
    const QRect area(0, 0, qRound(width() * scale), qRound(height() * scale));
    const int line = names.lineSpacing();
    // The room beside the column on line i: up to a blank before its score.
    auto beside = [&](qsizetype i) {
        if (i < 0 || i >= lines.size()) return column;
        const QString score = i < scoreLines.size() ? scoreLines[i] : QString();
        return std::max(column,
                        scoresEnd - scores.horizontalAdvance(score) - names.horizontalAdvance(' '));
    };
    // Beside the column, the lines of names too wide for it, each with what
    // its glyphs reach into the lines above and below, as far as their room goes.
    QRegion wide;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (names.horizontalAdvance(lines[i]) <= column) continue;
        const int top = static_cast<int>(i) * line, room = beside(i);
        wide += QRect(column, top, room - column, line);
        wide += QRect(column, top - line / 2, std::min(room, beside(i - 1)) - column, line / 2);
        wide += QRect(column, top + line, std::min(room, beside(i + 1)) - column, line / 2);
    }
    QPainter painter(this);
    painter.scale(1 / scale, 1 / scale);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    // The whole text as one label draws it, so every name stands where it
    // always has: in the column, then beside it where a name is too wide.
    painter.setClipRect(QRect(0, 0, column, area.height()));
    painter.drawText(area, static_cast<int>(alignment()), text());
    if (wide.isEmpty()) return;
    painter.setClipRegion(wide);
    painter.drawText(area, static_cast<int>(alignment()), text());
}
