#include "records/name.h"

#include "app/u1.h"

TNameform::TNameform(Tmainform& mainform)
    : QDialog(nullptr, Qt::FramelessWindowHint), mainform_(mainform) {
    setWindowTitle("Nameform");
    setFixedSize(161, 129);
}
