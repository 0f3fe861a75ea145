#include "app/input/pad_routing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "app/input/pad_controls.h"
#include "records/name.h"

namespace {

// A key pressed and let go on `target`, as the keyboard would.
void PressKey(QWidget* target, int key) {
    const QPointer<QWidget> still(target);  // a box the press closes may go
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (still) QCoreApplication::sendEvent(still, &release);
}

}  // namespace

bool RoutePadPress(PadPress press, QWidget* mainWindow, TNameform* nameDialog) {
    const bool naming = nameDialog && nameDialog->isVisible();
    QWidget* box = QApplication::activePopupWidget();
    if (!box && QApplication::activeWindow() != mainWindow && !naming)
        box = QApplication::activeWindow();
    if (box) {
        if (auto* taker = dynamic_cast<PadTaker*>(box); taker && taker->TakePadPress(press))
            return true;
        if (const int key = MenuKeyOf(press))
            PressKey(box->focusWidget() ? box->focusWidget() : box, key);
        return true;
    }
    if (!naming) return false;
    if (const std::optional<ArcadeKey> key = ArcadeKeyOf(press)) nameDialog->ArcadeKeyPressed(*key);
    return true;
}
