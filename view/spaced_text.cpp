#include "view/spaced_text.h"

#include <QFontMetrics>
#include <algorithm>

QString SpacedApart(const QFont& font, const QString& first, const QString& second, int gap) {
    const QFontMetrics metrics(font);
    const int blank = std::max(metrics.horizontalAdvance(' '), 1);
    // From the end of the first's glyphs to the start of the second's, with no blank.
    const int apart = metrics.horizontalAdvance(first) - metrics.boundingRect(first).right() - 1 +
                      metrics.boundingRect(second).left();
    const int blanks = std::max(1, (gap - apart + blank - 1) / blank);
    return first + QString(blanks, ' ') + second;
}
