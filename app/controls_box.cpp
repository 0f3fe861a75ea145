#include "app/controls_box.h"

#include "app/input/controls.h"
#include "app/startup/identity.h"
#include "view/skin.h"
#include "view/window_scale.h"

TControlsBox::TControlsBox(QWidget* owner) : QMessageBox(owner) {
    setObjectName("controlsBox");
    setFont(AtWindowScale(DefaultFont(), owner));
    setWindowTitle(ProgramName);
    setTextFormat(Qt::RichText);
    QString rows;
    const auto add = [&rows](const ControlHelp& control) {
        rows +=
            QString(
                "<tr><td style=\"white-space:pre\"><b>%1</b>  </td>"
                "<td style=\"white-space:pre\">%2</td></tr>")
                .arg(QString(control.keys).toHtmlEscaped(), QString(control.does).toHtmlEscaped());
    };
    for (const ControlHelp& control : Controls) add(control);
    rows += "<tr><td colspan=\"2\"><br><b>A game controller</b></td></tr>";
    for (const ControlHelp& control : PadControls) add(control);
    const QString home = HomePage().toString();
    setText(
        QString("<p><b>%1 %2</b></p><table>%3</table><p><a href=\"%4\">%5</a></p>")
            .arg(ProgramName, ProgramVersion, rows, home.toHtmlEscaped(), home.toHtmlEscaped()));
    setStandardButtons(QMessageBox::Ok);
}
