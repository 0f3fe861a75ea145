#include "app/game_menu.h"

#include <QMenu>

#include "view/skin.h"

MenuChoice RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer) {
    QMenu menu(owner);
    menu.setObjectName("gameMenu");
    menu.setFont(DefaultFont());
    QAction* pause = menu.addAction(offer.paused ? "再開(&P)" : "一時停止(&P)");
    pause->setEnabled(offer.gameRuns);
    menu.addSeparator();
    QAction* controls = menu.addAction("遊ビ方ト版(&H)…");
    QAction* close = menu.addAction("閉ジル(&C)");
    if (offer.gameRuns) menu.setActiveAction(pause);

    const QAction* chosen = menu.exec(at);
    if (chosen == pause) return MenuChoice::PauseOrResume;
    if (chosen == controls) return MenuChoice::Controls;
    if (chosen == close) return MenuChoice::Close;
    return MenuChoice::Nothing;
}
