#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// What a command-line tool wrote to its standard output, run with one
// variable of the environment set (DISPLAY for xdotool, PULSE_SERVER for pactl).
inline QByteArray ToolBytes(const QString& program, const QStringList& arguments,
                            const QString& variable, const QString& value) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    return tool.readAllStandardOutput();
}

// The same, as text.
inline QString ToolOutput(const QString& program, const QStringList& arguments,
                          const QString& variable, const QString& value) {
    return QString::fromLocal8Bit(ToolBytes(program, arguments, variable, value));
}
