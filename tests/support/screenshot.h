#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

// What a window of an X server shows now, as ImageMagick's import grabs it
// off the screen; a null image if it could not.
inline QImage Screenshot(const QString& display, const QString& window) {
    QProcess import;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    import.setProcessEnvironment(env);
    import.start("import", {"-window", window, "png:-"});
    if (!import.waitForFinished(10000)) return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}
