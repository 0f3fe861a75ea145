#include "app/kept_table.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>

#include "app/failure_text.h"
#include "app/startup/identity.h"
#include "game/game.h"
#include "records/recordings/recordings_place.h"
#include "view/error_box.h"

namespace {

KeptTable* liveTable = nullptr;  // the one a process exit saves

}  // namespace

KeptTable::KeptTable(const std::string& settingsFile, const std::string& recordingsFolder,
                     Game& game, QWidget* window)
    : file_(settingsFile),
      shelf_(recordingsFolder.empty() ? RecordingsFolderBeside(settingsFile) : recordingsFolder,
             settingsFile),
      game_(game),
      window_(window),
      games_(GameHistory(HistoryFolderBeside(shelf_.Folder()), settingsFile), game) {
    static const bool saveAtExit = std::atexit([] {
                                       if (liveTable) liveTable->SaveBeforeExit();
                                   }) == 0;
    if (saveAtExit) liveTable = this;
    game_.recorder.on = true;
    game_.recorder.finished = [this] { RecordingFinished(); };
}

KeptTable::~KeptTable() {
    if (liveTable == this) liveTable = nullptr;
}

void KeptTable::Load(std::string_view text) {
    file_.Load(text, game_.HiNames, game_.HiScores);
}

void KeptTable::Changed() {
    games_.Entered();
    unsaved_ = true;
    entryWaits_ = true;
    Save();
}

void KeptTable::TakeWaitingScore() {
    if (!game_.RecordWaitingScore()) return;
    games_.Entered();
    unsaved_ = true;
    entryWaits_ = true;
}

void KeptTable::SaveAtClose() {
    HoldRecording();
    Save();  // when it fails, the old file is still whole; the game closes all the same
    closeHasSaved_ = true;
    games_.KeepAtClose();
}

EntryRecordings KeptTable::Recordings() const {
    return shelf_.Assign(game_.HiNames, game_.HiScores);
}

void KeptTable::Save() {
    if (writeNothing_) return;
    try {
        file_.Save(game_.HiNames, game_.HiScores);
        unsaved_ = false;
    } catch (const IniWriteError& error) {
        unsaved_ = true;
        QString text = FailureText(error.what());
        if (entryWaits_ || !waiting_.empty())
            //: ja: コノ点ノ記録モ残セマセン。
            text += "\n" + QCoreApplication::translate("KeptTable",
                                                       "The recording of this score was not kept "
                                                       "either.");
        ShowErrorBox(window_, text);
        return;
    }
    KeepRecordings();
}

void KeptTable::RecordingFinished() {
    games_.Finished();
    if (!entryWaits_) return;  // the game's score entered no table
    HoldRecording();
    if (!unsaved_) KeepRecordings();  // otherwise with the table, once it is saved
}

void KeptTable::HoldRecording() {
    if (!entryWaits_ || !game_.recorder.HasGame()) return;
    entryWaits_ = false;
    const Recording recording = game_.recorder.Current();
    waiting_.push_back({RecordingText(recording, ProgramVersion), recording.name, recording.score,
                        recording.endedUtcMs});
}

void KeptTable::KeepRecordings() {
    if (writeNothing_) return;
    const std::vector<std::string> failures = shelf_.Keep(waiting_);
    if (failures.empty()) return;
    //: ja: 点ハ残シマシタガ、ソノ記録ハ書キ込メマセン。遊戯ヲ閉ジル時ニモウ一度試シマス:
    const QString text =
        QCoreApplication::translate(
            "KeptTable",
            "The score is kept, but its recording could not be written. It will be "
            "tried again when the game closes:") +
        "\n" + FailureText(failures.front());
    ShowErrorBox(window_, text);
}

void KeptTable::SaveBeforeExit() {
    if (closeHasSaved_) return;
    closeHasSaved_ = true;
    EndErrorBoxes();  // the display may be gone: a failure goes to standard error
    TakeWaitingScore();
    HoldRecording();
    if (unsaved_ || !waiting_.empty()) Save();
    games_.KeepAtClose();
}
