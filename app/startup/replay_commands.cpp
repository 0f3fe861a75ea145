#include "app/startup/replay_commands.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "app/startup/identity.h"
#include "app/startup/refusal_words.h"
#include "game/replay.h"
#include "records/recordings/game_history.h"
#include "records/recordings/recording_export.h"
#include "records/recordings/recording_shelf.h"
#include "records/recordings/recordings_place.h"
#include "records/recordings/share_code.h"
#include "records/settings/settings_place.h"

namespace {

void Say(std::FILE* stream, const QString& text) {
    std::fputs((text + "\n").toLocal8Bit().constData(), stream);
}

// The answers' texts, in the language the game speaks.
struct Recordings {
    Q_DECLARE_TR_FUNCTIONS(Recordings)
};

// A code is named by its first characters: the whole of it may fill screens.
constexpr int CodeShownAs = 16;

}  // namespace

QString RecordingShownAs(const QString& which) {
    if (!IsShareCode(which.toStdString()) || which.size() <= CodeShownAs) return which;
    return which.left(CodeShownAs) + QString::fromUtf8("…");
}

std::optional<std::string> RecordingPathNamed(const QString& which, std::string& why) {
    if (which == LastGameWord) {
        const std::optional<KeptGame> last =
            GameHistory(HistoryFolderOfThisProgram(DesktopEntryName()),
                        SettingsFileOfThisProgram(DesktopEntryName()))
                .Last();
        if (last) return last->path;
        //: ja: 残シタ遊戯ハアリマセン
        why = Recordings::tr("no games kept").toStdString();
        return std::nullopt;
    }
    bool number = false;
    const int place = which.toInt(&number);
    if (!number) return which.toStdString();
    if (place < 1 || place > HiScoreEntries) {
        //: ja: 順位ハ 1 カラ 6 マデ: %1
        why = Recordings::tr("a place in the table is 1 to 6: %1").arg(which).toStdString();
        return std::nullopt;
    }
    const RecordingShelf shelf(RecordingsFolderOfThisProgram(DesktopEntryName()),
                               SettingsFileOfThisProgram(DesktopEntryName()));
    const EntryRecordings kept = shelf.AssignToTheFile();
    if (!kept[place - 1]) {
        //: ja: %1 位ノ記録ハアリマセン
        why = Recordings::tr("entry %1 of the table has no recording").arg(place).toStdString();
        return std::nullopt;
    }
    return kept[place - 1]->path;
}

bool FindRecording(const QString& which, std::string& text, std::string& why) {
    std::string reason;
    RecordingRefusal refusal;
    RecordingHeader header;
    if (IsShareCode(which.toStdString())) {
        if (!ReadShareCode(which.toStdString(), text, reason))
            why = RecordingShownAs(which).toStdString() + ": " + reason;
        else if (ReadRecordingHeader(text, header, refusal))
            return true;
        else
            why =
                RecordingShownAs(which).toStdString() + ": " + RefusalWords(refusal).toStdString();
        return false;
    }
    const std::optional<std::string> path = RecordingPathNamed(which, why);
    if (!path) return false;
    if (!ReadRecordingFile(*path, text, reason))
        refusal = FileRefusal(reason);
    else if (ReadRecordingHeader(text, header, refusal))
        return true;
    why = *path + ": " + RefusalWords(refusal).toStdString();
    return false;
}

int CheckReplay(const QString& which) {
    std::string text, why;
    if (!FindRecording(which, text, why)) {
        Say(stderr, QString("%1: %2").arg(ProgramName, QString::fromStdString(why)));
        return 2;
    }
    Replay replay;
    RecordingRefusal refusal;
    if (!replay.Load(text, refusal) || !replay.Play(refusal)) {
        Say(stderr,
            QString("%1: %2: %3").arg(ProgramName, RecordingShownAs(which), RefusalWords(refusal)));
        return 2;
    }
    const RecordingHeader& header = replay.header();
    const Replay::Outcome outcome = OutcomeOf(replay, SummaryOf(text));
    //: ja: %1: 記録 %2 点、再生 %3 点
    QString line = Recordings::tr("%1: recorded %2, reached %3")
                       .arg(QString::fromStdString(header.name))
                       .arg(header.score)
                       .arg(outcome.scoreReached);
    Say(stdout, line + "; " + OutcomeWords(outcome, header.score));
    return outcome.AsRecorded(header.score) ? 0 : 1;
}

QString OutcomeWords(const Replay::Outcome& outcome, int32_t recordedScore) {
    if (outcome.AsRecorded(recordedScore))
        //: ja: 記録通リ
        return Recordings::tr("as recorded");
    if (outcome.astrayLine > 0)
        //: ja: %1 行目デ外レル
        return Recordings::tr("goes astray at line %1").arg(outcome.astrayLine);
    if (!outcome.ended)
        //: ja: 遊戯ガ終ワラナイ
        return Recordings::tr("the game does not end");
    //: ja: 終ワリノ井戸ガ違ウ
    return Recordings::tr("the score or the well at the end differs");
}

int ExportReplay(const QString& which, const QString& file) {
    std::string text, why;
    if (!FindRecording(which, text, why)) {
        Say(stderr, QString("%1: %2").arg(ProgramName, QString::fromStdString(why)));
        return 2;
    }
    if (!ExportRecordingFile(file.toStdString(), text, why)) {
        Say(stderr, QString("%1: %2: %3").arg(ProgramName, file, QString::fromStdString(why)));
        return 2;
    }
    return 0;
}

int PrintShareCode(const QString& which) {
    std::string text, why;
    if (!FindRecording(which, text, why)) {
        Say(stderr, QString("%1: %2").arg(ProgramName, QString::fromStdString(why)));
        return 2;
    }
    std::fputs((ShareCode(text) + "\n").c_str(), stdout);
    return 0;
}
