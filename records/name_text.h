#pragma once

#include <QString>
#include <QValidator>

// What the name box holds: at most three characters as the player sees them
// (an emoji, a kana or an accented letter typed as two code points each count
// as one), on one line, so that the high-score file keeps the name exactly as
// the table holds it. Line breaks, tabs and the other control characters,
// which a pasted text may bring, become one blank between words and go at
// either end: a pasted "a", line break, "b" reads "a b".
class NameValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override;
};

// The text as one line, as above; cursor, if given, is moved along with it.
QString OneLineName(const QString& text, int* cursor = nullptr);
