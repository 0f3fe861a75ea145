#include "app/games_view.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/startup/identity.h"
#include "view/box_fit.h"
#include "view/score_chart.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

// The view's texts, in the language the game speaks.
struct GamesView {
    Q_DECLARE_TR_FUNCTIONS(GamesView)
};

enum Column { Ended, Score, Length, Mark, Checked, Columns };

// "2026-12-19 23:59" on the player's clock, from "2026-12-19T22:59:58.123Z".
QString LocalTime(const std::string& utc) {
    return QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs)
        .toLocalTime()
        .toString("yyyy-MM-dd HH:mm");
}

// "4:05", or "1:02:03" from an hour on.
QString Duration(int64_t seconds) {
    const auto two = [](int64_t n) { return QString("%1").arg(n, 2, 10, QChar('0')); };
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    if (hours > 0) return QString("%1:%2:%3").arg(hours).arg(two(minutes), two(seconds % 60));
    return QString("%1:%2").arg(minutes).arg(two(seconds % 60));
}

QString MarkOf(const GameSummary& game) {
    //: ja: 練習
    if (game.practice) return GamesView::tr("practice");
    if (game.tablePlace > 0) return QString::fromUtf8("★%1").arg(game.tablePlace);
    return {};
}

// The list of games: as wide as its columns, with a blank before each but
// the first and a scroll bar's room beside them, and VisibleGames rows
// high, in whatever size of words it is given.
class GamesList : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

    QSize sizeHint() const override { return fits_; }
    QSize minimumSizeHint() const override { return fits_; }

    void Fit() {
        const int blank = fontMetrics().height() / 2;
        int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int column = 0; column < Columns; ++column) {
            resizeColumnToContents(column);
            if (column != Ended) header()->resizeSection(column, columnWidth(column) + blank);
            width += columnWidth(column);
        }
        const int row = topLevelItemCount() > 0 ? sizeHintForRow(0) : fontMetrics().height();
        fits_ = QSize(width, 2 * frameWidth() + header()->sizeHint().height() +
                                 TGamesView::VisibleGames * row);
        updateGeometry();
    }

  protected:
    void changeEvent(QEvent* event) override {
        QTreeWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange) Fit();
    }

  private:
    QSize fits_;
};

QLabel* Label(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A figure's value, at the right of its column.
QLabel* Value(const QString& text, const char* name) {
    QLabel* label = Label(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

TGamesView::TGamesView(QWidget* owner, const std::vector<KeptGame>& newestFirst) : QDialog(owner) {
    setObjectName("gamesView");
    setWindowTitle(ProgramName);
    const QFont words = AtWindowScale(DefaultFont(), owner);
    setFont(words);

    auto* list = new GamesList(this);
    list_ = list;
    list_->setObjectName("gamesList");
    FillList(newestFirst);
    list->Fit();

    const HistoryStats stats = StatsOf(newestFirst);
    auto* figures = new BoxRows;
    AddFigures(*figures, stats);
    auto* side = new QVBoxLayout;
    side->setSpacing(fontMetrics().height() / 2);
    side->addWidget(figures);
    side->addStretch();
    //: ja: 最近 50 遊戯ノ点
    side->addWidget(new TScoreChart(this, stats.lastScores, GamesView::tr("The last 50 games")));

    // What a game offers, the first (watching it) the default: Enter or a double click.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    const std::vector<RecordingOffer> offers = RecordingEntryOf({}, {}).offers;
    for (size_t k = 0; k < offers.size(); ++k) {
        QPushButton* button = buttons->addButton(offers[k].text, QDialogButtonBox::ActionRole);
        button->setDefault(k == 0);
        button->setEnabled(list_->currentItem());
        connect(button, &QPushButton::clicked, this, [this, k] { ChooseForCurrent(k); });
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseForCurrent(0); });

    // Under the list, the chosen game's mark in full.
    mark_ = new QLabel(this);
    mark_->setObjectName("gameMark");
    mark_->setTextFormat(Qt::PlainText);
    // As wide as the list, on one line: a longer mark is cut short, whole in its tooltip.
    mark_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(list_, &QTreeWidget::currentItemChanged, this, &TGamesView::ShowMark);
    ShowMark();
    auto* listAndMark = new QVBoxLayout;
    listAndMark->addWidget(list_);
    listAndMark->addWidget(mark_);
    listAndMark->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(fontMetrics().height() / 2);
    columns->addLayout(listAndMark);
    columns->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    list_->setFocus();
    // As large as the window's words where it fits; never smaller than two
    // thirds of the window's own size.
    FitBox(*this, *figures, words, BoxRoom(owner), DefaultFont().pixelSize() * 2 / 3);
    OpenOverGame(*this);

    // The games below the first screenful are checked one at a time while the view is open.
    checker_.setInterval(0);
    checker_.callOnTimeout(this, [this] {
        if (!CheckNext()) checker_.stop();
    });
    checker_.start();
}

void TGamesView::FillList(const std::vector<KeptGame>& newestFirst) {
    list_->setColumnCount(Columns);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    list_->header()->setSectionsMovable(false);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::Fixed);
    //: ja: 終ワリ
    list_->setHeaderLabels({GamesView::tr("Ended"),
                            //: ja: 点
                            GamesView::tr("Score"),
                            //: ja: 長サ
                            GamesView::tr("Length"),
                            //: ja: 表
                            GamesView::tr("Table"),
                            //: ja: 記録通リ
                            GamesView::tr("As recorded")});
    for (const int column : {Score, Length})
        list_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    for (const int column : {Mark, Checked})
        list_->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    for (const KeptGame& game : newestFirst) {
        const GameSummary& s = game.summary;
        entries_.push_back(RecordingEntryOf(game.path, LocalTime(game.ended)));
        auto* item = new QTreeWidgetItem(list_, {entries_.back().text, QString::number(s.score),
                                                 Duration(s.Seconds()), MarkOf(s)});
        for (const int column : {Score, Length})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        for (const int column : {Mark, Checked}) item->setTextAlignment(column, Qt::AlignCenter);
    }
    marks_.resize(entries_.size());
    // The first screenful checked as the view opens.
    while (checked_ < std::min<size_t>(entries_.size(), VisibleGames)) CheckNext();
    if (!entries_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
}

bool TGamesView::CheckNext() {
    if (checked_ >= entries_.size()) return false;
    const size_t row = checked_++;
    marks_[row] = RecordingMark(entries_[row].asked.recording);
    QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(row));
    item->setText(Checked, marks_[row].left(1));
    item->setToolTip(Checked, marks_[row]);
    if (item == list_->currentItem()) ShowMark();
    return checked_ < entries_.size();
}

void TGamesView::ShowMark() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    const QString mark = row >= 0 ? marks_[static_cast<size_t>(row)] : QString();
    // In full: a genuine game's says so.
    const QString full = mark.size() == 1
                             ? mark + " " + QCoreApplication::translate("Recordings", "as recorded")
                             : mark;
    mark_->setToolTip(full);
    mark_->setText(
        mark_->fontMetrics().elidedText(full, Qt::ElideRight, list_->sizeHint().width()));
}

void TGamesView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The list has taken its new width already: its words changed before the view's.
    if (event->type() == QEvent::FontChange && mark_) ShowMark();
}

void TGamesView::AddFigures(BoxRows& rows, const HistoryStats& stats) {
    const auto add = [&](const QString& name, const QString& value, const char* objectName) {
        rows.AddRow({Label(name), Value(value, objectName)});
    };
    //: ja: 遊ンダ数
    add(GamesView::tr("Games played"), QString::number(stats.games), "gamesPlayed");
    //: ja: 遊ンダ時間
    add(GamesView::tr("Time played"), Duration(stats.seconds), "timePlayed");
    //: ja: 最高点
    add(GamesView::tr("Best score"), QString::number(stats.bestScore), "bestScore");
    //: ja: 最長ノ連鎖
    add(GamesView::tr("Best chain"), QString::number(stats.bestChain), "bestChain");
    //: ja: 最近 10 遊戯ノ平均
    add(GamesView::tr("Mean of the last 10"), QString::number(stats.meanLast10), "meanLast10");
    //: ja: 全テノ平均
    add(GamesView::tr("Mean of all"), QString::number(stats.meanAll), "meanAll");
    //: ja: 練習ハ数ニ入ラナイ
    rows.AddRow({Label(GamesView::tr("Practice not counted"))});
}

void TGamesView::ChooseForCurrent(size_t offer) {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0) return;
    chosen_ = entries_[static_cast<size_t>(row)].offers[offer].asked;
    accept();
}
