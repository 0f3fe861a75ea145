#include "app/new_game.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "game/game.h"
#include "view/box_fit.h"
#include "view/error_box.h"

namespace {

// The question's texts, in the language the game speaks.
struct NewGame {
    Q_DECLARE_TR_FUNCTIONS(NewGame)
};

}  // namespace

bool EndAsked(QWidget* owner) {
    //: ja: 此ノ遊戯ヲ終エマスカ？
    const QString question = NewGame::tr("End the game under way?");
    //: ja: 点ハ表ニ入ル程ナラ残リマス。
    const QString score = NewGame::tr("Its score goes into the table if it earns a place.");
    // One sentence a line, so that neither breaks.
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    question + "\n" + score, QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName("newGameBox");
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    OpenOverGame(box);
    return ShowBox(box) && box.clickedButton() == box.button(QMessageBox::Yes);
}

void NewGameAsked(Game& game, QWidget* owner) {
    if (game.Closing) return;
    if (game.Idle) {
        if (game.labels.table) game.FormKeyDown(VK_RETURN);  // the fresh board
        game.FormKeyDown(VK_RETURN);
        return;
    }
    const bool wasPaused = game.Paused();
    game.SetPaused(true);
    const bool end = EndAsked(owner);
    if (game.Closing) return;
    // A chain held by the pause runs to its end before the game ends.
    game.SetPaused(wasPaused && !end);
    if (end) game.EndEarly();
}
