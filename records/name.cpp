#include "records/name.h"

#include <QDesktopServices>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include "records/name_text.h"
#include "view/art.h"
#include "view/label.h"
#include "view/layout.h"
#include "view/picture.h"
#include "view/placement.h"
#include "view/skin.h"
#include "view/speedbutton.h"
#include "view/window_scale.h"
#include "view/window_system.h"
#include "view/window_title.h"

namespace {

// Selects its whole text whenever it gets the focus by other means than a
// click (coming back from its own context menu is not a new focus).
class NameEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // The box takes no input-method text. Under Wayland the input method is
    // the compositor's, and asking for it brings up its on-screen keyboard;
    // under X11 the toolkit's own composing of dead keys stays on.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled && OnWayland()) return false;
        return QLineEdit::inputMethodQuery(query);
    }

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
            selectAll();
    }
    // Text dropped on the box goes in as a paste does; a file dropped on it
    // (whose path comes as text too) is no name, and does nothing.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasUrls()) return event->ignore();
        QLineEdit::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (event->mimeData()->hasUrls()) return event->ignore();
        QLineEdit::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent* event) override {
        if (event->mimeData()->hasUrls()) return event->ignore();
        QLineEdit::dropEvent(event);
    }
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment align) {
    auto* label = PutInPlace(new QLabel(text, parent), name, NameDialogPlaces);
    label->setAlignment(align);
    return label;
}

QToolButton* MakeFlatButton(QWidget* parent, const char* name) {
    auto* button = PutInPlace(new QToolButton(parent), name, NameDialogPlaces);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TNameform::TNameform(QWidget& owner, const FramePictures& frame, QUrl homePage)
    : QDialog(&owner, Qt::Dialog | Qt::FramelessWindowHint), homePage_(std::move(homePage)) {
    setWindowTitle("Nameform");
    ShowApplicationTitle(this);
    setFont(DefaultFont());

    // From bottom to top.
    Image1 = PutInPlace(new TImage(this, QImage(), true), "Image1", NameDialogPlaces);

    SpeedButton1 = MakeFlatButton(this, "SpeedButton1");
    SpeedButton1->setText("OK");
    QFont bold = DefaultFont();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    connect(SpeedButton1, &QToolButton::clicked, this, &TNameform::SpeedButton1Click);

    Label1 = MakeLabel(this, "Label1", "Enter Your Name ", Qt::AlignLeft | Qt::AlignTop);

    Label2 = MakeGameLabel(this, "Label2", NameDialogPlaces, "HIGH SCORE!!",
                           Qt::AlignHCenter | Qt::AlignTop);

    SpeedButton2 =
        PutInPlace(new TSpeedButton(this, LoadArt("link.xpm")), "SpeedButton2", NameDialogPlaces);
    connect(SpeedButton2, &QToolButton::clicked, this, &TNameform::SpeedButton2Click);

    Edit1 = PutInPlace(new NameEdit("Foo", this), "Edit1", NameDialogPlaces);
    Edit1->setValidator(new NameValidator(Edit1->text(), Edit1));
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Edit1->setInputMethodHints(Qt::ImhNone);
    Edit1->installEventFilter(this);
    setFocusProxy(Edit1);

    FormCreate(frame);
}

void TNameform::FormCreate(const FramePictures& frame) {
    QImage painted(Image1->size(), QImage::Format_RGB32);
    PaintFrame(painted, frame);
    Image1->setPicture(painted);
    setFixedSize(Image1->width(), Image1->height());
}

void TNameform::setVisible(bool visible) {
    if (visible) {
        // At the size of the window it asks for, centred on it.
        ScaleWindow(this, NameDialogPlaces, ScaleOf(parentWidget()));
        setFixedSize(SizeOf(NameDialogPlaces) * ScaleOf(parentWidget()));
        PlaceOnScreen(*this, parentWidget()->frameGeometry().center());
    }
    QDialog::setVisible(visible);
}

void TNameform::keyPressEvent(QKeyEvent* event) {
    // There is no cancelling: Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TNameform::keyReleaseEvent(QKeyEvent* event) {
    if (!FormKeyUp(event)) QDialog::keyReleaseEvent(event);
}

// Key preview: the dialog sees the keys released in the edit box first.
bool TNameform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyRelease)
        return FormKeyUp(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool TNameform::FormKeyUp(QKeyEvent* event) {
    // On the release only, so a held Enter confirms nothing until it is let go.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->isAutoRepeat()) return false;
    SpeedButton1Click();
    return true;
}

std::optional<std::string> TNameform::AskName() {
    setWindowTitle("Game Over");
    const bool confirmed = exec() == Accepted;
    setWindowTitle(QString());
    if (!confirmed) return std::nullopt;
    return confirmed_;
}

void TNameform::ArcadeKeyPressed(ArcadeKey key) {
    if (key == ArcadeKey::Confirm)
        SpeedButton1Click();
    else
        ArcadeEdit(*Edit1, key);
}

void TNameform::SpeedButton1Click() {
    confirmed_ = Edit1->text().toStdString();
    accept();
}

void TNameform::SpeedButton2Click() {
    QDesktopServices::openUrl(homePage_);
}
