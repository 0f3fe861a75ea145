#include "records/name_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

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

// The text as one line, if it fits in the three places.
std::optional<QString> Fitting(const QString& text, int* cursor = nullptr) {
    QString line = OneLineName(text, cursor);
    if (Characters(line) > MaxNameCharacters) return std::nullopt;
    return line;
}

// Where `held` became `text` with the cursor after what was put in: the
// start of what was put in, at the end of what both begin with, on the
// border of a character.
int StartOfPut(const QString& held, const QString& text, int cursor) {
    const QString heldBefore = held.left(held.size() - (text.size() - cursor));
    int start = 0;
    while (start < cursor && start < heldBefore.size() && heldBefore[start] == text[start]) ++start;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(start);
    if (!boundaries.isAtBoundary()) start = int(boundaries.toPreviousBoundary());
    return std::max(start, 0);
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
    if (std::optional<QString> line = Fitting(text, &cursor)) {
        text = held_ = *line;
        return Acceptable;
    }
    const QString after = text.mid(cursor);
    if (!held_.endsWith(after)) return Invalid;
    const int start = StartOfPut(held_, text, cursor);
    const QString before = text.left(start), put = text.mid(start, cursor - start);
    // The longest run of the put-in characters, from their first, that fits.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, put);
    std::optional<QString> kept;
    int keptCursor = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end > 0; end = boundaries.toNextBoundary()) {
        int at = start + int(end);
        std::optional<QString> line = Fitting(before + put.left(end) + after, &at);
        if (!line) break;
        kept = line;
        keptCursor = at;
    }
    if (!kept || *kept == held_) return Invalid;
    text = held_ = *kept;
    cursor = keptCursor;
    return Acceptable;
}
