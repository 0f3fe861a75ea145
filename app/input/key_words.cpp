#include "app/input/key_words.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

struct ButtonWords {
    PadButton button;
    const char* word;  // SDL's name
    const char* name;
};
constexpr ButtonWords Buttons[] = {
    //: ja: 十字キー左
    {PadButton::Left, "dpleft", QT_TRANSLATE_NOOP("Controls", "D-pad left")},
    //: ja: 十字キー右
    {PadButton::Right, "dpright", QT_TRANSLATE_NOOP("Controls", "D-pad right")},
    //: ja: 十字キー上
    {PadButton::Up, "dpup", QT_TRANSLATE_NOOP("Controls", "D-pad up")},
    //: ja: 十字キー下
    {PadButton::Down, "dpdown", QT_TRANSLATE_NOOP("Controls", "D-pad down")},
    //: ja: スティック上
    {PadButton::StickUp, nullptr, QT_TRANSLATE_NOOP("Controls", "Stick up")},
    //: ja: A
    {PadButton::A, "a", QT_TRANSLATE_NOOP("Controls", "A")},
    //: ja: B
    {PadButton::B, "b", QT_TRANSLATE_NOOP("Controls", "B")},
    //: ja: X
    {PadButton::X, "x", QT_TRANSLATE_NOOP("Controls", "X")},
    //: ja: Y
    {PadButton::Y, "y", QT_TRANSLATE_NOOP("Controls", "Y")},
    //: ja: Start
    {PadButton::Start, "start", QT_TRANSLATE_NOOP("Controls", "Start")},
    //: ja: Back
    {PadButton::Back, "back", QT_TRANSLATE_NOOP("Controls", "Back")},
    //: ja: 左ショルダー
    {PadButton::LeftShoulder, "leftshoulder", QT_TRANSLATE_NOOP("Controls", "Left shoulder")},
    //: ja: 右ショルダー
    {PadButton::RightShoulder, "rightshoulder", QT_TRANSLATE_NOOP("Controls", "Right shoulder")},
};

const ButtonWords& WordsOf(PadButton button) {
    for (const ButtonWords& words : Buttons)
        if (words.button == button) return words;
    return Buttons[0];
}

QString PortableText(QKeyCombination chord) {
    return QKeySequence(chord).toString(QKeySequence::PortableText);
}

// The file can keep the key: its text reads back as that key. A dead key's does not.
bool Keepable(QKeyCombination chord) {
    if (chord.key() == Qt::Key_unknown || IsModifierKey(chord.key())) return false;
    const QString text = PortableText(chord);
    const QKeySequence back = QKeySequence::fromString(text, QKeySequence::PortableText);
    return !text.isEmpty() && back.count() == 1 && back[0] == chord;
}

KeyChord AsCommandsTakeIt(QKeyCombination chord) {
    for (const CommandRow& row : CommandRows)
        for (const KeyChord& key : row.keys)
            if (row.binding && !key.None() && key.chord == chord) return key;
    if (chord.keyboardModifiers() == Qt::NoModifier) return KeyChord::Plain(chord.key());
    return KeyChord::Only(chord);
}

QKeyCombination WithoutKeypad(QKeyCombination chord) {
    return QKeyCombination(chord.keyboardModifiers() & ~Qt::KeypadModifier, chord.key());
}

}  // namespace

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

std::optional<KeyChord> KeyOfWord(std::string_view word) {
    const QKeySequence read = QKeySequence::fromString(
        QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())),
        QKeySequence::PortableText);
    if (read.count() != 1) return std::nullopt;
    const QKeyCombination chord = WithoutKeypad(read[0]);
    if (!Keepable(chord)) return std::nullopt;
    return AsCommandsTakeIt(chord);
}

std::string WordOf(const KeyChord& key) {
    return PortableText(key.chord).toStdString();
}

std::optional<KeyChord> KeyOfPress(QKeyCombination pressed, const QString& typed) {
    QKeyCombination chord = WithoutKeypad(pressed);
    const Qt::KeyboardModifiers held = chord.keyboardModifiers();
    const bool typesACharacter = !typed.isEmpty() && typed.front().isPrint();
    if (held == Qt::ShiftModifier && typesACharacter) chord = QKeyCombination(chord.key());
    if (!Keepable(chord)) return std::nullopt;
    return AsCommandsTakeIt(chord);
}

std::optional<PadButton> ButtonOfWord(std::string_view word) {
    const QString asked = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    for (const ButtonWords& words : Buttons)
        if (words.word && asked.compare(words.word, Qt::CaseInsensitive) == 0) return words.button;
    return std::nullopt;
}

const char* WordOf(PadButton button) {
    return WordsOf(button).word;
}

QString KeyName(const KeyChord& key) {
    return PortableText(key.chord);
}

QString ButtonName(PadButton button) {
    return WordsOf(button).name;
}

QString ButtonText(PadButton button) {
    return QCoreApplication::translate("Controls", WordsOf(button).name);
}
