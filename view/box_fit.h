#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

class QDialog;

// The rows of a box of the game's (a list of keys, a table, places to
// press), laid out in one column of rows or in several side by side, so
// that the box can take the shape the screen leaves it. Each row is a few
// cells side by side (labels, buttons), the cells of one column of rows
// aligned; a row's last cell spans the cells it leaves, so a row of one
// cell spans them all. The rows keep their order, down the first column,
// then the next; a column never ends with a heading, nor starts or ends
// with a gap. A row set in under its heading starts two letters in.
class BoxRows : public QWidget {
  public:
    explicit BoxRows(QWidget* parent = nullptr) : QWidget(parent) {}

    // A cell: a widget (none: the cell stays empty) as wide as `span`
    // cells of the other rows.
    struct Cell {
        Cell(QWidget* widget, int span = 1) : widget(widget), span(span) {}
        QWidget* widget;
        int span;
    };

    enum Kind {
        Plain,
        Heading,  // kept with the row under it
        SetIn,    // under a heading, its first cell set in
    };
    // A row of cells, which the rows take as their children.
    void AddRow(std::vector<Cell> cells, Kind kind = Plain);
    // Half a line of space between two groups of rows.
    void AddGap();
    // The room between two rows, as a share of a line of the rows' font;
    // the style's own room where it is not set. Rows of buttons, which
    // draw their own edges, stand closer than rows of words.
    void SetRowSpacing(double lines) { rowSpacing_ = lines; }

    // Lays the rows out in that many columns of rows (1 or more), each
    // about as tall as the others, in the rows' font as it is now.
    void LayOut(int columns);
    int Columns() const { return columns_; }

  private:
    struct Row {
        std::vector<Cell> cells;  // none: a gap
        Kind kind = Plain;
    };
    // Where each column of rows starts, for that many columns.
    std::vector<size_t> ColumnStarts(int columns) const;

    std::vector<Row> rows_;
    int columns_ = 0;
    double rowSpacing_ = -1;  // the style's
};

// The most columns of rows a box is laid out in.
inline constexpr int MostBoxColumns = 3;

// Fits `box`, whose layout holds `rows` (and whatever else it has, its
// buttons), whole into `room`: its words at the size of `font` where they
// fit, in as few columns of rows as they need; otherwise in the largest
// smaller size that fits, down to `smallest` pixels (and where not even
// that fits, at that size in the columns that reach least beyond the room).
// Sets the box's font and size.
void FitBox(QDialog& box, BoxRows& rows, const QFont& font, QSize room, int smallest);

// The room for a box on the available area of the screen that shows
// `owner`: what a window manager's frame takes around it left out.
QSize BoxRoom(const QWidget* owner);

// The centre of the game that `owner` shows, on the screen: that of its
// frame, the picture that covers the game (in fullscreen too, where the
// game lies in the middle of the window); that of the window otherwise.
QPoint GameCentre(const QWidget* owner);

// Opens `box` centred over the game its owner (its parent) shows, each
// time it is shown, at the size it takes as it is shown (a message box
// takes its size only then), and wholly on the screen.
void OpenOverGame(QDialog& box);
