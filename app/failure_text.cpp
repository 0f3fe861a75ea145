#include "app/failure_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The lines the game's failures are made of, %1 and %2 standing for what
// the line names, and the system's reasons for a write that failed.
constexpr const char* Lines[] = {
    //: ja: 別ノプログラムガ フォルダ %1 ヲ押サエテイマス
    QT_TRANSLATE_NOOP("Failure", "another program holds the lock on the folder %1"),
    //: ja: ファイルデハナク フォルダデス
    QT_TRANSLATE_NOOP("Failure", "a folder, not a regular file"),
    //: ja: 普通ノファイルデハアリマセン
    QT_TRANSLATE_NOOP("Failure", "not a regular file"),
    //: ja: %1 MiB ヨリ大キイ
    QT_TRANSLATE_NOOP("Failure", "larger than %1 MiB"),
    //: ja: フォルダ %1 ヲ作レマセン: %2
    QT_TRANSLATE_NOOP("Failure", "cannot make the folder %1: %2"),
    //: ja: 音ヲ出セマセン: %1
    QT_TRANSLATE_NOOP("Failure", "Cannot open the sound output: %1"),
    //: ja: 音無シデ遊ブニハ SDL_AUDIODRIVER=dummy ヲ付ケテ起動シマス。
    QT_TRANSLATE_NOOP("Failure",
                      "To play without sound, start the game with SDL_AUDIODRIVER=dummy."),
    //: ja: 波形ヲ開ケマセン: %1
    QT_TRANSLATE_NOOP("Failure", "Cannot open the wave: %1"),
    //: ja: 許可ガアリマセン
    QT_TRANSLATE_NOOP("Failure", "Permission denied"),
    //: ja: 許サレナイ操作デス
    QT_TRANSLATE_NOOP("Failure", "Operation not permitted"),
    //: ja: 読ムダケノファイルシステムデス
    QT_TRANSLATE_NOOP("Failure", "Read-only file system"),
    //: ja: 装置ニ空キガアリマセン
    QT_TRANSLATE_NOOP("Failure", "No space left on device"),
    //: ja: ディスクノ割リ当テヲ超エマシタ
    QT_TRANSLATE_NOOP("Failure", "Disk quota exceeded"),
    //: ja: ファイルモフォルダモアリマセン
    QT_TRANSLATE_NOOP("Failure", "No such file or directory"),
    //: ja: フォルダデハアリマセン
    QT_TRANSLATE_NOOP("Failure", "Not a directory"),
    //: ja: フォルダデス
    QT_TRANSLATE_NOOP("Failure", "Is a directory"),
    //: ja: ファイル名ガ長過ギマス
    QT_TRANSLATE_NOOP("Failure", "File name too long"),
    //: ja: シンボリックリンクガ多過ギマス
    QT_TRANSLATE_NOOP("Failure", "Too many levels of symbolic links"),
    //: ja: 入出力ノ誤リデス
    QT_TRANSLATE_NOOP("Failure", "Input/output error"),
    //: ja: 開イタファイルガ多過ギマス
    QT_TRANSLATE_NOOP("Failure", "Too many open files"),
    //: ja: メモリガ足リマセン
    QT_TRANSLATE_NOOP("Failure", "Cannot allocate memory"),
    //: ja: ファイルガ大キ過ギマス
    QT_TRANSLATE_NOOP("Failure", "File too large"),
    //: ja: 装置ガ使ワレテイマス
    QT_TRANSLATE_NOOP("Failure", "Device or resource busy"),
};

// The line with what it names translated in turn: a folder's name stays as
// it is, since no line matches it.
QString Translated(const QString& line) {
    // Made afresh: a save at the process's exit may come after statics are gone.
    const QRegularExpression placeholder("%[12]");
    for (const char* source : Lines) {
        QString pattern;
        const QString english = QString::fromUtf8(source);
        qsizetype at = 0;
        for (const QRegularExpressionMatch& found : placeholder.globalMatch(english)) {
            pattern +=
                QRegularExpression::escape(english.mid(at, found.capturedStart() - at)) + "(.*)";
            at = found.capturedEnd();
        }
        pattern += QRegularExpression::escape(english.mid(at));
        const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(line);
        if (!match.hasMatch()) continue;
        const QString text = QCoreApplication::translate("Failure", source);
        if (match.lastCapturedIndex() == 2)
            return text.arg(Translated(match.captured(1)), Translated(match.captured(2)));
        if (match.lastCapturedIndex() == 1) return text.arg(Translated(match.captured(1)));
        return text;
    }
    return line;
}

}  // namespace

QString FailureText(const std::string& message) {
    QStringList lines = QString::fromStdString(message).split('\n');
    for (QString& line : lines) line = Translated(line);
    return lines.join('\n');
}
