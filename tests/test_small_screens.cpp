// The real game on small screens at 1x, 2x and 3x, with a window manager and
// without: both windows open on the screen, the name dialog centred on the
// game; a game window taller than the screen keeps its whole title bar and
// its cross on it, so that it can still be dragged, and closed by its cross.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "support/game_copy.h"

namespace {

// A window's place on the screen, as xwininfo gives it.
QRect Geometry(const PrivateDisplay& x, const QString& window) {
    const QString info = ToolOutput("xwininfo", {"-id", window}, "DISPLAY", x.name());
    const auto value = [&](const QString& name) {
        return QRegularExpression(name + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

}  // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT

  private slots:
    void onScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("openbox");
        for (const bool openbox : {false, true}) {
            const char* wm = openbox ? ", openbox" : ", no window manager";
            QTest::addRow("640 x 480 at 1x%s", wm) << QSize(640, 480) << 1 << openbox;
            QTest::addRow("640 x 480 at 2x%s", wm) << QSize(640, 480) << 2 << openbox;
            QTest::addRow("800 x 600 at 3x%s", wm) << QSize(800, 600) << 3 << openbox;
        }
    }
    void onScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        QFETCH(bool, openbox);
        PrivateDisplay x({.windowManager = openbox, .screen = screen});
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        GameCopy game(folder.path(), x.name());
        game.SetEnv("QT_SCALE_FACTOR", QString::number(scale));
        QVERIFY(game.Start());
        const QRect onScreen(QPoint(0, 0), screen);

        const QRect main = Geometry(x, game.mainWindow());
        QCOMPARE(main.size(), QSize(120, 267) * scale);
        const QRect titleBar(main.topLeft(), QSize(120, 21) * scale);
        const QRect cross(main.topLeft() + QPoint(100, 3) * scale, QSize(16, 16) * scale);
        QVERIFY2(onScreen.contains(titleBar),
                 qPrintable(QString("the window at %1,%2").arg(main.x()).arg(main.y())));
        QVERIFY(onScreen.contains(cross));
        if (main.height() <= screen.height()) QVERIFY(onScreen.contains(main));

        const QString dialog = game.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        const QRect box = Geometry(x, dialog);
        QCOMPARE(box.size(), QSize(161, 129) * scale);
        QVERIFY(onScreen.contains(box));
        // Centred on the game's window, to the pixel of the unscaled window.
        const QPoint offCentre = box.center() - main.center();
        QVERIFY2(std::abs(offCentre.x()) < scale && std::abs(offCentre.y()) < scale,
                 qPrintable(
                     QString("%1,%2 off the game's centre").arg(offCentre.x()).arg(offCentre.y())));
        QVERIFY(game.EnterName(dialog, "Sml"));

        game.Click(game.mainWindow(), 108 * scale, 11 * scale);
        QCOMPARE(game.WaitForExit(), 0);
    }
};

QTEST_MAIN(TestSmallScreens)
#include "test_small_screens.moc"
