#pragma once

#include <QString>
#include <QValidator>

// What the name box holds: at most three characters as the player sees them
// (an emoji, a kana or an accented letter typed as two code points each count
// as one), on one line, so that the high-score file keeps the name exactly as
// the table holds it. Line breaks, tabs and the other control characters,
// which a pasted text may bring, become one blank between words and go at
// either end: a pasted "a", line break, "b" reads "a b".
//
// What is put in at once (a paste, a drop) replaces the selection, and of it
// the first whole characters that fit in the three places are kept; typing a
// character that does not fit has no effect. A validator keeps what its one
// box holds, to tell what was put in: made with the text the box holds.
class NameValidator : public QValidator {
  public:
    NameValidator(const QString& held, QObject* parent) : QValidator(parent), held_(held) {}
    State validate(QString& text, int& cursor) const override;

  private:
    mutable QString held_;  // the text last let in
};

// The text as one line, as above; cursor, if given, is moved along with it.
QString OneLineName(const QString& text, int* cursor = nullptr);
