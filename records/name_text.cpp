#include "records/name_text.h"

#include <QTextBoundaryFinder>

namespace {

constexpr int MaxNameCharacters = 3;

// What cannot stand in a one-line value: control characters, the line and
// paragraph separators, and halves of a surrogate pair without the other half.
bool Breaks(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Surrogate:
            return true;
        default:
            return false;
    }
}

int Characters(const QString& text) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (boundaries.toNextBoundary() > 0) ++count;
    return count;
}

}  // namespace

QString OneLineName(const QString& text, int* cursor) {
    QString line;
    line.reserve(text.size());
    int moved = -1;
    bool blank = false;  // a run of breaks after a character, not yet written
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (!pair && Breaks(c)) {
            blank = blank || !line.isEmpty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        if (cursor && moved < 0 && *cursor <= i) moved = int(line.size());
        line += c;
        if (pair) line += text[++i];
    }
    if (cursor) *cursor = moved < 0 ? int(line.size()) : moved;
    return line;
}

QValidator::State NameValidator::validate(QString& text, int& cursor) const {
    text = OneLineName(text, &cursor);
    return Characters(text) <= MaxNameCharacters ? Acceptable : Invalid;
}
