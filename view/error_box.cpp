#include "view/error_box.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <cstdio>

#include "view/box_fit.h"

namespace {

bool ending = false;
QList<QDialog*> openBoxes;

void Tell(const QString& text) {
    std::fprintf(stderr, "wispet: %s\n", qPrintable(text));
}

}  // namespace

bool ShowBox(QDialog& box) {
    if (ending) return false;
    openBoxes.append(&box);
    box.exec();
    openBoxes.removeOne(&box);
    return !ending;
}

bool ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    OpenOverGame(box);
    if (ShowBox(box)) return true;
    Tell(text);
    return false;
}

void EndErrorBoxes() {
    ending = true;
    for (QDialog* box : openBoxes) box->done(QDialog::Rejected);
}
