#include "app/game_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "view/skin.h"

MenuAnswer RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer) {
    QMenu menu(owner);
    menu.setObjectName("gameMenu");
    // At the desktop's own size, as its other menus: the toolkit's style
    // cuts off words of larger fonts that mix Japanese and Latin letters.
    menu.setFont(DefaultFont());
    QAction* pause = menu.addAction(QString(offer.paused ? "再開(&P)" : "一時停止(&P)") +
                                    (offer.padLast ? "\tStart" : ""));
    pause->setEnabled(offer.gameRuns);
    menu.addSeparator();
    QActionGroup sizes(&menu);
    for (int scale = 1; scale <= offer.largestScale; ++scale) {
        QAction* size = menu.addAction(QString("%1倍(&%1)").arg(scale) +
                                       (scale == 1 && !offer.padLast ? "\tCtrl+0" : ""));
        size->setData(scale);
        size->setCheckable(true);
        size->setChecked(scale == offer.options.windowScale);
        sizes.addAction(size);
    }
    //: ja: 全画面(&F)
    QAction* fullscreen = menu.addAction(QCoreApplication::translate("GameMenu", "&Fullscreen") +
                                         (offer.padLast ? "" : "\tF11"));
    fullscreen->setCheckable(true);
    fullscreen->setChecked(offer.options.fullscreen);
    menu.addSeparator();
    QAction* sound = menu.addAction("音(&M)");
    sound->setCheckable(true);
    sound->setChecked(offer.options.soundOn);
    menu.addSeparator();
    QAction* controls = menu.addAction("遊ビ方ト版(&H)…");
    QAction* close = menu.addAction("閉ジル(&C)");
    if (offer.gameRuns) menu.setActiveAction(pause);

    const QAction* chosen = menu.exec(at);
    if (!chosen) return {};
    if (chosen == pause) return {MenuChoice::PauseOrResume, {}};
    if (chosen == controls) return {MenuChoice::Controls, {}};
    if (chosen == close) return {MenuChoice::Close, {}};
    PlayerOptions options = offer.options;
    if (chosen == sound)
        options.soundOn = !options.soundOn;
    else if (chosen == fullscreen)
        options.fullscreen = !options.fullscreen;
    else
        options.windowScale = chosen->data().toInt();
    return {MenuChoice::Options, options};
}
