#include "app/animation_export.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/startup/animation_command.h"
#include "app/startup/replay_commands.h"
#include "game/replay.h"
#include "view/box_fit.h"
#include "view/error_box.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

struct Export {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

// How often the writing lets the window's events run.
constexpr int EventsEveryMs = 30;

// How far the writing is, over the game, with the button that stops it.
class ProgressBox : public QDialog {
  public:
    ProgressBox(QWidget* owner, const QString& file) : QDialog(owner) {
        setObjectName("animationProgress");
        setWindowTitle(QApplication::applicationDisplayName());
        setWindowModality(Qt::WindowModal);
        auto* rows = new BoxRows(this);
        //: ja: %1 ヲ書イテ居マス…
        auto* label = new QLabel(Export::tr("Writing %1…").arg(QFileInfo(file).fileName()));
        label->setTextFormat(Qt::PlainText);
        rows->AddRow({label});
        bar_ = new QProgressBar(this);
        bar_->setRange(0, 100);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::rejected, this, [this] { stopped_ = true; });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(rows);
        layout->addWidget(bar_);
        layout->addWidget(buttons);
        FitBox(*this, *rows, AtWindowScale(DefaultFont(), owner), BoxRoom(owner),
               DefaultFont().pixelSize() * 2 / 3);
        OpenOverGame(*this);
    }
    void SetPercent(int percent) { bar_->setValue(percent); }
    // The player asked it to stop: the button, Escape or the window's cross.
    bool stopped() const { return stopped_; }

  protected:
    void reject() override { stopped_ = true; }

  private:
    QProgressBar* bar_ = nullptr;
    bool stopped_ = false;
};

// Where to write it, as the player chooses in the desktop's file dialog;
// nothing when the player leaves it.
std::optional<QString> ChosenFile(QWidget* window, const QString& suggested) {
    //: ja: 動ク絵ヲ書キ出ス
    QFileDialog dialog(window, Export::tr("Export animation"), suggested,
                       //: ja: 動ク絵 (*.gif)
                       Export::tr("Animated pictures (*.gif)"));
    dialog.setObjectName("animationFile");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("gif");
    if (!ShowBox(dialog) || dialog.result() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

}  // namespace

QString SuggestedAnimationFile(const std::string& name, int score) {
    QString shown = QString::fromStdString(name).simplified();
    // No folders and no odd characters in a file's name.
    for (QChar& c : shown)
        if (c == '/' || c == '\\' || !c.isPrint()) c = '_';
    const QString file = shown.isEmpty() ? QString("Wispet %1.gif").arg(score)
                                         : QString("Wispet %1 %2.gif").arg(shown).arg(score);
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/" + file;
}

bool ExportAnimationFrom(QWidget* window, const AnimationExport& asked) {
    const QString which = QString::fromStdString(asked.which);
    std::string text, found;
    RecordingHeader header;
    if (!FindRecording(which, text, found) || !ReadRecordingHeader(text, header, found)) {
        ShowErrorBox(window, QString::fromStdString(found));
        return false;
    }
    const std::optional<QString> file =
        ChosenFile(window, SuggestedAnimationFile(header.name, header.score));
    if (!file || (asked.goOn && !asked.goOn())) return false;
    ProgressBox progress(window, *file);
    progress.show();
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    QString why;
    const bool written = WriteAnimation(
        text, RecordingShownAs(which), *file, {asked.scale, 1, asked.look}, why, [&](int percent) {
            progress.SetPercent(percent);
            if (sinceEvents.elapsed() >= EventsEveryMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
            return !progress.stopped() && (!asked.goOn || asked.goOn());
        });
    progress.hide();
    if (!written && !why.isEmpty() && (!asked.goOn || asked.goOn())) ShowErrorBox(window, why);
    return written;
}
