// The real game on small screens at 1x, 2x and 3x, with a window manager and
// without: both windows open on the screen, the name dialog centred on the
// game; a game window taller than the screen keeps its whole title bar and
// its cross on it, so that it can still be dragged, and closed by its cross.
// The list of controls, frame and all, opens within the screen at every size.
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

    // F1 at the game's own sizes: the box, with the window manager's frame
    // around it, lies on the screen, in either language.
    void controlsBoxOnScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<QString>("lang");
        QTest::newRow("640 x 480 at 1x, no window manager")
            << QSize(640, 480) << 1 << false << "ja_JP.UTF-8";
        QTest::newRow("800 x 600 at 2x, openbox") << QSize(800, 600) << 2 << true << "ja_JP.UTF-8";
        QTest::newRow("1024 x 820 at 3x, openbox") << QSize(1024, 820) << 3 << true << "C";
    }
    void controlsBoxOnScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, size);
        QFETCH(bool, openbox);
        QFETCH(QString, lang);
        PrivateDisplay x({.windowManager = openbox, .screen = screen});
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile ini(folder.filePath("ini.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[Options]\nsize=%1\n").arg(size).toUtf8());
        ini.close();
        GameCopy game(folder.path(), x.name());
        game.SetEnv("LANG", lang);
        QVERIFY(game.Start());
        QCOMPARE(Geometry(x, game.mainWindow()).size(), QSize(120, 267) * size);
        game.Keys(game.mainWindow(), {"F1"});
        const QString box = game.WaitForAnotherWindow();
        QVERIFY2(!box.isEmpty(), "F1 opened no box");
        if (openbox) QVERIFY(x.SyncWindowManager());
        QRect frame = Geometry(x, box);
        // The frame the window manager put around it: left, right, top, bottom.
        const QStringList extents =
            QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                .match(ToolOutput("xprop", {"-id", box, "_NET_FRAME_EXTENTS"}, "DISPLAY", x.name()))
                .capturedTexts();
        if (openbox) QCOMPARE(extents.size(), 5);
        if (extents.size() == 5)
            frame.adjust(-extents[1].toInt(), -extents[3].toInt(), extents[2].toInt(),
                         extents[4].toInt());
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(frame),
                 qPrintable(QString("the box at %1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        game.Keys(box, {"Escape"});
        QVERIFY(game.WaitForWindows(1).size() == 1);
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
    }
};

QTEST_MAIN(TestSmallScreens)
#include "test_small_screens.moc"
