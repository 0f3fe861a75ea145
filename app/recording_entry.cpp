#include "app/recording_entry.h"

#include <QCoreApplication>

#include "app/startup/refusal_words.h"
#include "app/startup/replay_commands.h"
#include "records/recordings/recording_check.h"
#include "records/recordings/recording_shelf.h"

namespace {

struct Menu {
    Q_DECLARE_TR_FUNCTIONS(Menu)
};

}  // namespace

RecordingEntry RecordingEntryOf(const std::string& path, const QString& text) {
    const Asked watch{Command::Watch, 0, path};
    return {text,
            watch,
            {{QCoreApplication::translate("Menu", RowOf(Command::Watch).menu.text), watch},
             //: ja: 文字デ写ス(&T)
             {Menu::tr("Copy as &text"), {Command::CopyCode, 0, path}},
             //: ja: 動ク絵ニ書キ出ス(&E)…
             {Menu::tr("&Export animation…"), {Command::ExportAnimation, 0, path}}}};
}

QString RecordingMark(const std::string& path) {
    std::string text, why;
    RecordingCheck check;
    RecordingRefusal refusal;
    if (!ReadRecordingFile(path, text, why))
        refusal = FileRefusal(why);
    else if (CheckRecording(text, check, refusal))
        return check.AsRecorded()
                   ? QString::fromUtf8("✓")
                   : QString::fromUtf8("✗ ") + OutcomeWords(check.outcome, check.header.score);
    return QString::fromUtf8("✗ ") + RefusalWords(refusal);
}
