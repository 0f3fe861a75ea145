#pragma once

#include "view/label.h"

// The names of the high-score table, one a line, beside their scores (a
// right-aligned label of its own). Each name stands in its column, as wide
// as the column; only a name wider than that takes, besides, the room its
// score leaves on its line, up to a blank before the score.
class TTableNames : public TLabel {
  public:
    TTableNames(const QString& text, QWidget* parent) : TLabel(text, parent) {}
    // The scores beside the names; `column`, the names' column, in the
    // window's pixels at 1x from the label's left.
    void KeepClearOf(const QLabel* scores, int column) {
        scores_ = scores;
        column_ = column;
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QLabel* scores_ = nullptr;
    int column_ = 0;
};
