#include "app/input/controls.h"

#include <QCoreApplication>

QString ControlText(const char* text) {
    return QCoreApplication::translate("Controls", text);
}
