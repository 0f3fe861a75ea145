#pragma once

#include <QDialog>
#include <QUrl>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class TImage;
class Tmainform;

// The name-entry dialog: asks for a name of up to three characters and hands
// it back in the game's EnteredName. It has no way to cancel.
class TNameform : public QDialog {
    Q_OBJECT

  public:
    explicit TNameform(Tmainform& mainform);

    // The game's home page, opened by the link button.
    static QUrl HomePage();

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
    void FormCreate();
    bool FormKeyUp(QKeyEvent* event);  // true if it confirmed the dialog
    void SpeedButton1Click();
    void SpeedButton2Click();

    Tmainform& mainform_;
};
