#include "app/startup/no_display.h"

#include <unistd.h>

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler previous = nullptr;
bool holding = false;
std::vector<HeldMessage> held;

QString Quoted(const char* variable) {
    return "\"" + qEnvironmentVariable(variable) + "\" (" + variable + ")";
}

// The displays the toolkit was pointed at.
QString Tried() {
    QStringList displays;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        displays << "the Wayland display " + Quoted("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsSet("DISPLAY")) displays << "the X display " + Quoted("DISPLAY");
    QString tried = displays.isEmpty() ? "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"
                                       : "cannot open " + displays.join(" or ");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        tried += ", with QT_QPA_PLATFORM=" + qEnvironmentVariable("QT_QPA_PLATFORM");
    return tried;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "wispet: %s; the game needs a desktop session to show its window\n",
                     qPrintable(Tried()));
        ::_exit(1);
    }
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

DisplayCheck::DisplayCheck() {
    previous = qInstallMessageHandler(Hold);
    holding = true;
}

DisplayCheck::~DisplayCheck() {
    Opened();
}

void DisplayCheck::Opened() {
    if (!holding) return;
    holding = false;
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
