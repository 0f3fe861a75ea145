#include "records/name_arcade.h"

#include <QLineEdit>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace {

constexpr int NameLength = 3;
const QString Characters = QString::fromLatin1(ArcadeCharacters);

// The characters as the player sees them: an emoji or an accented letter
// made of several code points is one.
QStringList CharactersOf(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = boundaries.toNextBoundary(); to > 0; to = boundaries.toNextBoundary()) {
        characters.append(text.mid(from, to - from));
        from = to;
    }
    return characters;
}

// The character the cursor stands on: the start of the selection, or of the
// character after the text cursor; at most the free place after the name.
int CursorOf(const QLineEdit& edit, const QStringList& characters) {
    const int at = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    int index = 0;
    for (qsizetype start = 0; index < characters.size(); ++index) {
        if (start >= at) break;
        start += characters[index].size();
    }
    return std::min(index, std::min<int>(characters.size(), NameLength - 1));
}

bool Accepted(const QLineEdit& edit, QString text) {
    int position = 0;
    return !edit.validator() || edit.validator()->validate(text, position) != QValidator::Invalid;
}

// The character `steps` places on from `character` in the arcade's order;
// one outside it stands before the first (a small letter at its capital's place).
QString Stepped(const QString& character, int steps) {
    const int count = static_cast<int>(Characters.size());
    qsizetype at = character.size() == 1 ? Characters.indexOf(character.toUpper()) : -1;
    if (at < 0) at = steps > 0 ? -1 : 0;
    return Characters.at((at + steps % count + count) % count);
}

// Puts the new name in the box, the cursor on `cursor`.
void Show(QLineEdit& edit, const QStringList& characters, int cursor) {
    edit.setText(characters.join(QString()));
    qsizetype start = 0;
    for (int i = 0; i < cursor; ++i) start += characters[i].size();
    if (cursor < characters.size())
        edit.setSelection(static_cast<int>(start), static_cast<int>(characters[cursor].size()));
    else
        edit.setCursorPosition(static_cast<int>(start));
}

}  // namespace

void ArcadeEdit(QLineEdit& edit, ArcadeKey key) {
    QStringList characters = CharactersOf(edit.text());
    int cursor = CursorOf(edit, characters);
    const int free = std::min<int>(characters.size(), NameLength - 1);
    switch (key) {
        case ArcadeKey::Left:
            cursor = std::max(cursor - 1, 0);
            break;
        case ArcadeKey::Right:
            cursor = std::min(cursor + 1, free);
            break;
        case ArcadeKey::Up:
        case ArcadeKey::Down: {
            const int step = key == ArcadeKey::Up ? 1 : -1;
            const bool adding = cursor == characters.size();
            if (adding) characters.append(QString());
            QStringList tried = characters;
            for (int i = 1; i <= Characters.size(); ++i) {
                // From a free place, the first step gives the first or the last character.
                tried[cursor] = Stepped(characters[cursor], i * step);
                if (Accepted(edit, tried.join(QString()))) break;
                tried[cursor] = characters[cursor];
            }
            if (adding && tried[cursor].isEmpty()) tried.removeLast();
            characters = tried;
            break;
        }
        case ArcadeKey::Delete:
            if (cursor < characters.size())
                characters.removeAt(cursor);
            else if (cursor > 0)
                characters.removeAt(--cursor);
            break;
        case ArcadeKey::Confirm:
            return;
    }
    if (Accepted(edit, characters.join(QString()))) Show(edit, characters, cursor);
}
