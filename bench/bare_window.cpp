// The smallest comparable program: a frameless window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(120, 267);
    QLabel label("Wispet", &window);
    label.move(10, 3);
    window.show();
    return app.exec();
}
