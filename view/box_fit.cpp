#include "view/box_fit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <limits>

#include "view/placement.h"
#include "view/places.h"

namespace {

// What a window manager's frame may take around a box: its title bar and edges.
constexpr QSize FrameAllowance(16, 48);

// Places the box it watches over its owner's game each time the box is
// shown, once the box itself has taken the show (and its size) and before
// it is on the screen.
class OverGame : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        watched->event(event);  // the box's own handling
        auto* box = static_cast<QWidget*>(watched);
        if (const QWidget* owner = box->parentWidget()) PlaceOnScreen(*box, GameCentre(owner));
        return true;
    }
};

}  // namespace

void BoxRows::AddRow(std::vector<Cell> cells, Kind kind) {
    for (const Cell& cell : cells)
        if (cell.widget) cell.widget->setParent(this);
    rows_.push_back({std::move(cells), kind});
}

void BoxRows::AddGap() {
    rows_.push_back({});
}

std::vector<size_t> BoxRows::ColumnStarts(int columns) const {
    // Each row's height, a gap half a line; the columns cut where the
    // tallest of them is lowest (by the rows' heights, gaps at a cut left out).
    const int line = fontMetrics().height();
    const size_t n = rows_.size();
    std::vector<int> height(n);
    for (size_t i = 0; i < n; ++i) {
        height[i] = rows_[i].cells.empty() ? line / 2 : 0;
        for (const Cell& cell : rows_[i].cells)
            if (cell.widget) height[i] = std::max(height[i], cell.widget->sizeHint().height());
    }
    auto tall = [&](size_t from, size_t to) {  // rows [from, to) as a column
        while (from < to && rows_[from].cells.empty()) ++from;
        while (to > from && rows_[to - 1].cells.empty()) --to;
        int sum = 0;
        for (size_t i = from; i < to; ++i) sum += height[i];
        return sum;
    };
    auto cutAllowed = [&](size_t at, bool atGaps) {  // a column may end before row `at`
        if (at == 0 || at >= n || rows_[at - 1].kind == Heading) return false;
        return !atGaps || rows_[at].cells.empty() || rows_[at - 1].cells.empty();
    };
    constexpr int None = std::numeric_limits<int>::max();
    struct Cuts {
        int tallest = None;
        std::vector<size_t> starts;
    };
    auto cuts = [&](bool atGaps) {
        // best[c][i]: the lowest tallest column of rows [0, i) in c columns.
        std::vector<std::vector<int>> best(columns + 1, std::vector<int>(n + 1, None));
        std::vector<std::vector<size_t>> cut(columns + 1, std::vector<size_t>(n + 1, 0));
        for (size_t i = 1; i <= n; ++i) best[1][i] = tall(0, i);
        for (int c = 2; c <= columns; ++c)
            for (size_t i = 1; i <= n; ++i)
                for (size_t j = 1; j < i; ++j) {
                    if (best[c - 1][j] == None || !cutAllowed(j, atGaps)) continue;
                    const int tallest = std::max(best[c - 1][j], tall(j, i));
                    if (tallest < best[c][i]) best[c][i] = tallest, cut[c][i] = j;
                }
        int c = columns;
        while (c > 1 && best[c][n] == None) --c;  // fewer places to cut than columns
        Cuts found{best[c][n], std::vector<size_t>(c)};
        for (size_t end = n; c > 1; --c) found.starts[c - 1] = end = cut[c][end];
        return found;
    };
    // Cut between groups of rows where that makes the box at most a quarter taller.
    const Cuts anywhere = cuts(false), atGaps = cuts(true);
    const bool groupsWhole = atGaps.starts.size() == anywhere.starts.size() &&
                             atGaps.tallest <= anywhere.tallest + anywhere.tallest / 4;
    return groupsWhole ? atGaps.starts : anywhere.starts;
}

void BoxRows::LayOut(int columns) {
    columns_ = columns;
    delete layout();  // its cells stay the rows' children
    auto* side = new QHBoxLayout(this);
    side->setContentsMargins(0, 0, 0, 0);
    const int line = fontMetrics().height();
    const int setIn = fontMetrics().horizontalAdvance("MM");
    for (const Row& row : rows_)
        if (row.kind == SetIn && row.cells.front().widget)
            row.cells.front().widget->setContentsMargins(setIn, 0, 0, 0);
    std::vector<size_t> starts = ColumnStarts(columns);
    starts.push_back(rows_.size());
    int cells = 1;  // across a column of rows
    for (const Row& row : rows_) {
        int across = 0;
        for (const Cell& cell : row.cells) across += cell.span;
        cells = std::max(cells, across);
    }
    for (size_t c = 0; c + 1 < starts.size(); ++c) {
        if (c > 0) side->addSpacing(2 * line);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(line);
        if (rowSpacing_ >= 0)
            grid->setVerticalSpacing(static_cast<int>(std::lround(rowSpacing_ * line)));
        size_t from = starts[c], to = starts[c + 1];
        while (from < to && rows_[from].cells.empty()) ++from;
        while (to > from && rows_[to - 1].cells.empty()) --to;
        int r = 0;
        for (size_t i = from; i < to; ++i, ++r) {
            const Row& row = rows_[i];
            if (row.cells.empty()) grid->setRowMinimumHeight(r, line / 2);
            int at = 0;
            for (size_t k = 0; k < row.cells.size(); ++k) {
                const Cell& cell = row.cells[k];
                const int span = k + 1 == row.cells.size() ? cells - at : cell.span;
                if (cell.widget) grid->addWidget(cell.widget, r, at, 1, span);
                at += cell.span;
            }
        }
        grid->setRowStretch(r, 1);  // the rows at the top of a shorter column
        side->addLayout(grid);
    }
    layout()->activate();
}

void FitBox(QDialog& box, BoxRows& rows, const QFont& font, QSize room, int smallest) {
    const int largest = std::max(font.pixelSize(), 1);
    smallest = std::clamp(smallest, 1, largest);
    // How far the box at that size in that many columns reaches beyond the room.
    auto beyond = [&](int size, int columns) {
        QFont sized = font;
        sized.setPixelSize(size);
        box.setFont(sized);
        // The buttons' icons (OK's, Close's) grow with their words, never below the style's.
        const int icon = std::max(box.style()->pixelMetric(QStyle::PM_ButtonIconSize),
                                  QFontMetrics(sized).height() - 2);
        for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
            if (!button->icon().isNull()) button->setIconSize({icon, icon});
        rows.LayOut(columns);
        box.layout()->activate();
        const QSize wanted = box.sizeHint().expandedTo(box.minimumSizeHint());
        return std::max(wanted.width() - room.width(), 0) +
               std::max(wanted.height() - room.height(), 0);
    };
    // The largest size at which the rows fit in some number of columns, and
    // the fewest columns at that size; where none fits, the smallest size in
    // the columns that reach least beyond the room.
    int bestSize = 0, bestColumns = 1, leastBeyond = std::numeric_limits<int>::max();
    for (int columns = 1; columns <= MostBoxColumns && bestSize < largest; ++columns) {
        int found = 0;
        for (int size = largest; size > std::max(bestSize, smallest - 1) && !found; --size)
            if (beyond(size, columns) == 0) found = size;
        if (found > bestSize) bestSize = found, bestColumns = columns;
        if (bestSize == 0) {
            const int reach = beyond(smallest, columns);
            if (reach < leastBeyond) leastBeyond = reach, bestColumns = columns;
        }
    }
    beyond(bestSize > 0 ? bestSize : smallest, bestColumns);
    box.setFixedSize(box.sizeHint().expandedTo(box.minimumSizeHint()));
}

QSize BoxRoom(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - FrameAllowance;
}

QPoint GameCentre(const QWidget* owner) {
    const QWidget* window = owner->window();
    const auto* frame = window->findChild<const QWidget*>(MainWindowPlaces.front().name,
                                                          Qt::FindDirectChildrenOnly);
    if (!frame) return window->frameGeometry().center();
    return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size()).center();
}

void OpenOverGame(QDialog& box) {
    box.installEventFilter(new OverGame(&box));
}
