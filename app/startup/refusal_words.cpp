#include "app/startup/refusal_words.h"

#include <QCoreApplication>

#include "game/recorder.h"
#include "game/replay.h"

namespace {

struct Refusals {
    Q_DECLARE_TR_FUNCTIONS(Refusals)
};

QString What(const RecordingRefusal& refusal) {
    using Kind = RecordingRefusal::Kind;
    const QString detail = QString::fromStdString(refusal.detail);
    switch (refusal.kind) {
        case Kind::FileMissing:
            //: ja: ファイルガアリマセン
            return Refusals::tr("no such file");
        // The file reader's own words, translated as where the settings file fails.
        case Kind::FileIsFolder:
            //: ja: ファイルデハナク フォルダデス
            return QCoreApplication::translate("Failure", "a folder, not a regular file");
        case Kind::FileNotRegular:
            //: ja: 普通ノファイルデハアリマセン
            return QCoreApplication::translate("Failure", "not a regular file");
        case Kind::FileUnreadable:
            return detail;  // the system's own words
        case Kind::TooLarge:
            //: ja: %1 MiB ヨリ大キイ
            return QCoreApplication::translate("Failure", "larger than %1 MiB")
                .arg(LargestRecording >> 20);
        case Kind::NotARecording:
            //: ja: Wispet ノ記録デハナイ
            return Refusals::tr("not a recording of Wispet's");
        case Kind::NewerFormat:
            //: ja: 此ノ遊戯ガ読ム形式 (%2) ヨリ新シイ形式 (%1) ノ記録
            return Refusals::tr("a recording of a newer format (%1) than this game reads (%2)")
                .arg(detail, QString::number(RecordingFormat));
        case Kind::NameUnreadable:
            //: ja: 読メナイ名前
            return Refusals::tr("a name that cannot be read");
        case Kind::ScoreUnreadable:
            //: ja: 読メナイ点
            return Refusals::tr("a score that cannot be read");
        case Kind::WellRowUnreadable:
            //: ja: 読メナイ井戸ノ段
            return Refusals::tr("a row of the well that cannot be read");
        case Kind::HeaderCutShort:
            //: ja: 頭書キガ途切レテイル: 名前、点、井戸ノ何レカガ無イ
            return Refusals::tr(
                "the header is cut short: it lacks the name, the score or the well");
        case Kind::LineTooLong:
            //: ja: %1 バイトヨリ長イ行
            return Refusals::tr("a line longer than %1 bytes").arg(LongestRecordingLine);
        case Kind::TimeUnreadable:
            //: ja: 読メナイ時刻
            return Refusals::tr("a time that cannot be read");
        case Kind::TooManyTicks:
            //: ja: 遊戯ニ収マラナイ程多クノ刻ミ
            return Refusals::tr("more ticks than a game can hold");
        case Kind::TimeOutOfRange:
            //: ja: 範囲外ノ時刻
            return Refusals::tr("a time out of range");
        case Kind::EmptyLine:
            //: ja: 空ノ行
            return Refusals::tr("an empty line");
        case Kind::NotALine:
            //: ja: 記録ノ行デハナイ: %1
            return Refusals::tr("not a line of a recording: %1").arg(detail);
        case Kind::TickCannotRun:
            //: ja: 進メナイ刻ミ
            return Refusals::tr("a tick that cannot run");
    }
    return detail;
}

}  // namespace

QString RefusalWords(const RecordingRefusal& refusal) {
    //: ja: %1 行目: %2
    return refusal.line > 0
               ? Refusals::tr("line %1: %2").arg(QString::number(refusal.line), What(refusal))
               : What(refusal);
}
