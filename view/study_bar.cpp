#include "view/study_bar.h"

#include <QPainter>
#include <algorithm>

#include "view/label.h"
#include "view/layout.h"
#include "view/picture.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

// The moon's yellow, where a chain was.
const QColor ChainColour(255, 216, 0);

constexpr ControlPlace Places[] = {{"studyTime", StudyTimePlace}};

void PlaceAt(QWidget* control, QRect place, int scale, QPoint origin) {
    control->setGeometry(QRect(origin + place.topLeft() * scale, place.size() * scale));
}

}  // namespace

QImage StudyBarPicture(int64_t length, int64_t time, std::span<const StudyChain> chains) {
    QImage bar(StudyBarPlace.size(), QImage::Format_RGB32);
    bar.fill(Qt::white);
    const QRect inside = bar.rect().adjusted(1, 1, -1, -1);
    QPainter painter(&bar);
    painter.fillRect(inside, Qt::black);
    // The column of a time: the first at the start, the last at the end.
    const auto column = [&](int64_t t) {
        if (length <= 0) return inside.left();
        const int64_t within = std::clamp<int64_t>(t, 0, length);
        return inside.left() + static_cast<int>(within * (inside.width() - 1) / length);
    };
    if (time > 0)
        painter.fillRect(
            QRect(QPoint(inside.left(), inside.top()), QPoint(column(time), inside.bottom())),
            Qt::red);
    // From the bottom up, a row for each group past the first, as far as the bar reaches.
    for (const StudyChain& chain : chains) {
        const int rows = std::clamp(chain.groups - 1, 1, inside.height());
        painter.fillRect(QRect(column(chain.time), inside.bottom() + 1 - rows, 1, rows),
                         ChainColour);
    }
    return bar;
}

QString StudyTimeText(int64_t ms) {
    ms = std::max<int64_t>(ms, 0);
    const int64_t tenths = ms / 100;
    return QString("%1:%2.%3")
        .arg(tenths / 600)
        .arg(tenths / 10 % 60, 2, 10, QChar('0'))
        .arg(tenths % 10);
}

StudyBar::StudyBar(QWidget& window)
    : window_(window),
      bar_(new TImage(&window, StudyBarPicture(0, 0, {}), true)),
      time_(MakeGameLabel(&window, "studyTime", Places, QString(), Qt::AlignLeft | Qt::AlignTop)) {
    bar_->setObjectName("studyBar");
    LayOut(1, {});
    SetVisible(false);
}

void StudyBar::SetGame(int64_t length, std::vector<StudyChain> chains) {
    length_ = length;
    chains_ = std::move(chains);
}

void StudyBar::ShowTime(int64_t time) {
    bar_->ShowAtOnce(StudyBarPicture(length_, time, chains_));
    time_->setText(StudyTimeText(time));
}

void StudyBar::SetVisible(bool visible) {
    for (QWidget* control : {static_cast<QWidget*>(bar_), static_cast<QWidget*>(time_)}) {
        control->setVisible(visible);
        if (visible) control->raise();
    }
}

void StudyBar::LayOut(int scale, QPoint origin) {
    PlaceAt(bar_, StudyBarPlace, scale, origin);
    PlaceAt(time_, StudyTimePlace, scale, origin);
    time_->setFont(AtWindowScale(LabelFont(), &window_));
}
