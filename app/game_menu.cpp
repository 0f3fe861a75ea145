#include "app/game_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>

#include "view/skin.h"

namespace {

// "2026-12-19 23:59", the end as the player's clock read it, from the
// recording's "2026-12-19T22:59:58.123Z +01:00".
QString LocalEndTime(const std::string& ended) {
    const QString text = QString::fromStdString(ended);
    QDateTime utc = QDateTime::fromString(text.section(' ', 0, 0), Qt::ISODateWithMs);
    const QString offset = text.section(' ', 1, 1);
    const int sign = offset.startsWith('-') ? -1 : 1;
    const int minutes = offset.mid(1, 2).toInt() * 60 + offset.mid(4, 2).toInt();
    return utc.addSecs(sign * minutes * 60).toUTC().toString("yyyy-MM-dd HH:mm");
}

}  // namespace

MenuAnswer RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer) {
    QMenu menu(owner);
    menu.setObjectName("gameMenu");
    // At the desktop's own size, as its other menus: the toolkit's style
    // cuts off words of larger fonts that mix Japanese and Latin letters.
    menu.setFont(DefaultFont());
    QAction* pause = menu.addAction(offer.paused ? "再開(&P)" : "一時停止(&P)");
    pause->setEnabled(offer.gameRuns);
    menu.addSeparator();
    QActionGroup sizes(&menu);
    for (int scale = 1; scale <= offer.largestScale; ++scale) {
        QAction* size =
            menu.addAction(QString("%1倍(&%1)").arg(scale) + (scale == 1 ? "\tCtrl+0" : ""));
        size->setData(scale);
        size->setCheckable(true);
        size->setChecked(scale == offer.options.windowScale);
        sizes.addAction(size);
    }
    menu.addSeparator();
    QAction* sound = menu.addAction("音(&M)");
    sound->setCheckable(true);
    sound->setChecked(offer.options.soundOn);
    menu.addSeparator();
    //: ja: 観ル(&W)
    QMenu* watch = menu.addMenu(QCoreApplication::translate("GameMenu", "&Watch"));
    watch->setFont(menu.font());
    for (int i = 0; i < HiScoreEntries; ++i) {
        if (!offer.recordings[i]) continue;
        const RecordingHeader& h = offer.recordings[i]->header;
        QAction* entry =
            watch->addAction(QString("&%1  %2  %3  %4")
                                 .arg(i + 1)
                                 .arg(QString::fromStdString(h.name).replace('&', "&&"))
                                 .arg(h.score)
                                 .arg(LocalEndTime(h.ended)));
        entry->setData(-1 - i);
    }
    watch->setEnabled(!watch->isEmpty());
    QAction* controls = menu.addAction("遊ビ方ト版(&H)…");
    QAction* close = menu.addAction("閉ジル(&C)");
    if (offer.gameRuns) menu.setActiveAction(pause);

    const QAction* chosen = menu.exec(at);
    if (!chosen) return {};
    if (chosen == pause) return {MenuChoice::PauseOrResume, offer.options};
    if (chosen == controls) return {MenuChoice::Controls, offer.options};
    if (chosen == close) return {MenuChoice::Close, offer.options};
    if (chosen->data().toInt() < 0)
        return {MenuChoice::Watch, offer.options, -1 - chosen->data().toInt()};
    PlayerOptions options = offer.options;
    if (chosen == sound)
        options.soundOn = !options.soundOn;
    else
        options.windowScale = chosen->data().toInt();
    return {MenuChoice::Options, options};
}
