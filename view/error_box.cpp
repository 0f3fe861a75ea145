#include "view/error_box.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <cstdio>

namespace {

bool ending = false;
QList<QMessageBox*> openBoxes;

void Tell(const QString& text) {
    std::fprintf(stderr, "wispet: %s\n", qPrintable(text));
}

}  // namespace

bool ShowErrorBox(QWidget* parent, const QString& text) {
    if (!ending) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                        QMessageBox::Ok, parent);
        openBoxes.append(&box);
        box.exec();
        openBoxes.removeOne(&box);
        if (!ending) return true;
    }
    Tell(text);
    return false;
}

void EndErrorBoxes() {
    ending = true;
    for (QMessageBox* box : openBoxes) box->done(QMessageBox::Ok);
}
