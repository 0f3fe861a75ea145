#include "app/shared_recordings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "app/startup/replay_commands.h"
#include "records/recordings/share_code.h"
#include "view/error_box.h"

namespace {

struct Handed {
    Q_DECLARE_TR_FUNCTIONS(Handed)
};

}  // namespace

std::optional<std::string> DroppedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) return url.toLocalFile().toStdString();
    return std::nullopt;
}

std::optional<std::string> PastedCode(const QString& text, QString& why) {
    const std::string code = text.trimmed().toStdString();
    if (IsShareCode(code)) return code;
    //: ja: クリップボード ニ記録ノ符号 (wispet: デ始マル一行) ガアリマセン
    why = Handed::tr("The clipboard holds no recording's code (a line that starts with wispet:).");
    return std::nullopt;
}

bool CopyCode(QWidget* window, const std::string& which) {
    std::string text, why;
    if (!FindRecording(QString::fromStdString(which), text, why)) {
        ShowErrorBox(window, QString::fromStdString(why));
        return false;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(ShareCode(text)));
    return true;
}
