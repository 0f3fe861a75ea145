#include "app/input/handed_recordings.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

#include "records/recordings/share_code.h"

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
