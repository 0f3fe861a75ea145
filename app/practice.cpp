#include "app/practice.h"

#include <QCoreApplication>
#include <QEvent>

#include "game/game.h"
#include "view/label.h"
#include "view/layout.h"
#include "view/places.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

constexpr ControlPlace Places[] = {{"practiceMark", MarkPlace}};

// The mark's texts, in the language the game speaks.
struct PracticeText {
    Q_DECLARE_TR_FUNCTIONS(Practice)
};

}  // namespace

Practice::Practice(QWidget& window, Game& game) : window_(window), game_(game) {}

void Practice::Say() {
    //: ja: 練習
    mark_->setText(PracticeText::tr("Practice"));
}

bool Practice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mark_ && event->type() == QEvent::LanguageChange) Say();
    return false;
}

bool Practice::CanStart() const {
    return !game_.Closing && !game_.Resolving;
}

void Practice::Start(const GameState& moment) {
    if (!CanStart()) return;
    if (!game_.Idle) {
        game_.SetPaused(false);
        game_.EndEarly();
    }
    // A quit while the name dialog asked ends it all.
    if (game_.Closing || !game_.Idle) return;
    game_.GoOnFrom(moment);
}

void Practice::ShowMark(bool ownGameShown) {
    const bool shown = ownGameShown && game_.Practice;
    if (!mark_ && !shown) return;
    if (!mark_) {
        mark_ = MakeGameLabel(&window_, Places[0].name, Places, QString(),
                              Qt::AlignRight | Qt::AlignTop);
        mark_->installEventFilter(this);
        Say();
        PlaceMark();
    }
    mark_->setVisible(shown);
    if (shown) mark_->raise();
}

void Practice::LayOut(int scale, QPoint origin) {
    scale_ = scale;
    origin_ = origin;
    if (mark_) PlaceMark();
}

void Practice::PlaceMark() {
    const QRect place = Places[0].rect;
    mark_->setGeometry(QRect(origin_ + place.topLeft() * scale_, place.size() * scale_));
    mark_->setFont(AtWindowScale(LabelFont(), &window_));
}
