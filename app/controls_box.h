#pragma once

#include <QMessageBox>

// The box that lists the game's keys, with its version and a link to its
// home page, opened from the menu; its words as large as its owner's.
class TControlsBox : public QMessageBox {
  public:
    explicit TControlsBox(QWidget* owner);
};
