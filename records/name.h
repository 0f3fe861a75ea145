#pragma once

#include <QDialog>
#include <QUrl>
#include <optional>
#include <string>

#include "records/name_arcade.h"
#include "view/skin.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class TImage;

// The name-entry dialog: asks for a name of up to three characters and hands
// it back. It has no way to cancel.
class TNameform : public QDialog {
    Q_OBJECT

  public:
    // A window of `owner`'s: the window system keeps it above the owner, with
    // the keyboard, while it is open. It is shown centred on the owner, and
    // its frame is painted with the owner's frame pictures. Its link button
    // opens homePage.
    TNameform(QWidget& owner, const FramePictures& frame, QUrl homePage);

    // Shows the dialog modally until it closes: the name confirmed with OK
    // or Enter, or nothing when it was closed otherwise. Its caption reads
    // "Game Over" meanwhile, and is empty afterwards.
    std::optional<std::string> AskName();

    // A game controller's key, the arcade way; Confirm does what OK does.
    void ArcadeKeyPressed(ArcadeKey key);

    TImage* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLineEdit* Edit1 = nullptr;

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate(const FramePictures& frame);
    bool FormKeyUp(QKeyEvent* event);  // true if it confirmed the dialog
    void SpeedButton1Click();
    void SpeedButton2Click();
    QUrl homePage_;
    std::string confirmed_;
};
