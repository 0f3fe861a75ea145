// The real game on a Wayland desktop: weston, natively with Qt's Wayland
// plugin and through XWayland where the plugin is missing, played with keys
// and clicks that weston hands on, as a player's.
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "support/game_copy.h"
#include "support/private_weston.h"
#include "view/fullscreen_fit.h"
#include "view/places.h"
#include "view/skin.h"

namespace {

using View = PrivateWeston::View;

// The window's own pixels in its view: weston draws a border and a shadow
// around an X11 window, evenly on every side.
QRect Content(const View& view, QSize size) {
    return QRect(view.rect.topLeft() + QPoint((view.rect.width() - size.width()) / 2,
                                              (view.rect.height() - size.height()) / 2),
                 size);
}

QString Describe(const QList<View>& windows) {
    QString text;
    for (const View& view : windows)
        text += QString("%1 at %2,%3, %4 x %5\n")
                    .arg(view.what)
                    .arg(view.rect.x())
                    .arg(view.rect.y())
                    .arg(view.rect.width())
                    .arg(view.rect.height());
    return text;
}

// A program in `folder` then finds Qt's plugins in `folder`/plugins: all the
// system's but the Wayland platform plugins, as where qt6-wayland is not installed.
bool WithoutWaylandPlugin(const QString& folder) {
    const QDir system(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    QDir plugins(folder + "/plugins");
    if (!plugins.mkpath("platforms")) return false;
    for (const QString& kind : system.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (kind != "platforms" && !QFile::link(system.filePath(kind), plugins.filePath(kind)))
            return false;
    const QDir platforms(system.filePath("platforms"));
    for (const QString& plugin : platforms.entryList(QDir::Files))
        if (!plugin.contains("wayland") &&
            !QFile::link(platforms.filePath(plugin), plugins.filePath("platforms/" + plugin)))
            return false;
    QFile conf(folder + "/qt.conf");
    return conf.open(QIODevice::WriteOnly) &&
           conf.write("[Paths]\nPlugins=" + plugins.path().toUtf8() + "\n") > 0;
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

    // Waits for `done` while the game runs.
    static bool WaitWhileRunning(GameCopy& game, const std::function<bool()>& done,
                                 int timeoutMs = 20000) {
        return QTest::qWaitFor([&] { return !game.running() || done(); }, timeoutMs) &&
               game.running();
    }

  private slots:
    // It opens, a game is played to the name dialog, the dialog stays above
    // the game with the keyboard when the game is clicked, and no on-screen
    // keyboard comes; the name is in the file, and the cross ends the game
    // with status 0. Nothing is written to standard error.
    void playedUnderWeston_data() {
        QTest::addColumn<bool>("native");
        QTest::newRow("natively") << true;
        QTest::newRow("through XWayland, without the Wayland plugin") << false;
    }
    void playedUnderWeston() {
        QFETCH(bool, native);
        PrivateWeston weston({.screen = {800, 600}});
        QVERIFY2(weston.running(),
                 qPrintable("no weston with XWayland (./build.sh test installs them): " +
                            weston.errors()));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!native) QVERIFY(WithoutWaylandPlugin(folder.path()));
        GameCopy game(folder.path(), weston.xwaylandDisplay());
        game.SetEnv(weston.ClientEnv());
        game.UnsetEnv("QT_QPA_PLATFORM");  // the toolkit chooses, as on a desktop
        QVERIFY(game.Launch());

        QList<View> windows;
        const auto shown = [&](int count) {
            return WaitWhileRunning(game,
                                    [&] { return (windows = weston.Windows()).size() == count; });
        };
        QVERIFY2(shown(1), qPrintable(game.standardError()));
        const View main = windows[0];
        const QRect mainArea = Content(main, {120, 267});
        if (native) {
            // The game's own Wayland window, named after its desktop entry.
            QCOMPARE(main.pid, game.processId());
            QVERIFY2(main.what.startsWith("role xdg_toplevel,"), qPrintable(main.what));
            const QString appId = QFileInfo(WISPET_DESKTOP_ENTRY).completeBaseName();
            QVERIFY2(main.what.contains("top-level window 'Wispet' of " + appId + ","),
                     qPrintable(main.what));
        } else {
            QVERIFY2(main.pid != game.processId(), qPrintable(main.what));
        }
        QVERIFY2(QRect(0, 0, 800, 600).contains(mainArea), qPrintable(main.what));

        // The keyboard goes to a new window when weston has mapped it; the
        // click makes sure it has, as a player's first click would.
        weston.Click(mainArea.topLeft() + QPoint(60, 150));
        weston.Keys({"Return"});
        const bool asked = WaitWhileRunning(
            game,
            [&] {
                weston.Keys({"Up", "Down"});  // upright, the pairs top out sooner
                return (windows = weston.Windows()).size() == 2;
            },
            90000);
        QVERIFY2(asked,
                 qPrintable("the name dialog never opened; on the screen:\n" + Describe(windows) +
                            "the game's standard error:\n" + game.standardError()));
        QCOMPARE(windows[1].rect, main.rect);  // the dialog on top
        const View dialog = windows[0];

        weston.Click(mainArea.topLeft() + QPoint(60, 150));
        weston.Keys({"End", "BackSpace", "BackSpace", "BackSpace"});  // "Foo"
        weston.Type("Wes");
        windows = weston.Windows();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows[0].rect, dialog.rect);
        // Typing into a box that asks for an input method brings up weston's keyboard.
        if (native) QVERIFY(!QTest::qWaitFor([&] { return weston.InputPanelShown(); }, 1000));
        weston.Keys({"Return"});
        QVERIFY2(shown(1), "the dialog did not close: it lost the keyboard");
        // Saved as soon as the dialog has handed the name to the game.
        QVERIFY2(WaitWhileRunning(game, [&] { return NamesIn(game.iniPath())[0] == "Wes"; }),
                 qPrintable("the names saved: " + NamesIn(game.iniPath()).join(", ")));

        weston.Click(mainArea.topLeft() + QPoint(108, 11));
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(game.standardError(), QString());
    }

    // F11 under weston: the game's window covers weston's whole screen, the
    // game at the largest whole size, centred in the deep blue; F11 again
    // brings back the window at its own size.
    void fullscreenUnderWeston_data() {
        QTest::addColumn<bool>("native");
        QTest::newRow("natively") << true;
        QTest::newRow("through XWayland, without the Wayland plugin") << false;
    }
    void fullscreenUnderWeston() {
        QFETCH(bool, native);
        const QSize screen(800, 600);
        PrivateWeston weston({.screen = screen});
        QVERIFY2(weston.running(), qPrintable("no weston with XWayland: " + weston.errors()));
        QTemporaryDir folder;
        if (!native) QVERIFY(WithoutWaylandPlugin(folder.path()));
        GameCopy game(folder.path(), weston.xwaylandDisplay());
        game.SetEnv(weston.ClientEnv());
        game.UnsetEnv("QT_QPA_PLATFORM");
        QVERIFY(game.Launch());
        QList<View> windows;
        // Weston puts a black surface of its own behind a fullscreen window.
        const auto shown = [&](const std::function<bool(const View&)>& wanted) {
            return WaitWhileRunning(game, [&] {
                windows = weston.Windows();
                windows.removeIf([](const View& v) { return v.what.contains("background"); });
                return windows.size() == 1 && wanted(windows[0]);
            });
        };
        const QSize own = SizeOf(MainWindowPlaces);
        QVERIFY2(shown([&](const View& v) { return v.rect.width() >= own.width(); }),
                 qPrintable(game.standardError()));
        const View small = windows[0];
        const QRect smallArea = Content(small, own);
        // Shown once its frame's bottom edge is there.
        QImage frame(own, QImage::Format_RGB32), before;
        PaintFrame(frame, LoadFramePictures());
        QVERIFY(QTest::qWaitFor(
            [&] {
                before = weston.Screenshot().copy(smallArea);
                for (int x = 0; x < own.width(); ++x)
                    if (before.pixel(x, own.height() - 2) != frame.pixel(x, own.height() - 2))
                        return false;
                return true;
            },
            10000));

        const QPoint pointer = smallArea.topLeft() + QPoint(60, 150);
        weston.Click(pointer);
        weston.Keys({"F11"});
        const QRect whole(QPoint(0, 0), screen);
        QVERIFY2(shown([&](const View& v) { return v.rect == whole; }),
                 qPrintable(Describe(windows)));
        const FullscreenFit fit = FitWhole(screen, own, {SizeOf(NameDialogPlaces)});
        QCOMPARE(fit.scale, 2);
        const QRgb sky = qRgb(FullscreenSky[0], FullscreenSky[1], FullscreenSky[2]);
        QImage shot;
        QPoint wrongAt;
        // The deep blue around the game; the game's frame its picture
        // enlarged, and every pixel of the game a whole block of the screen's
        // but where texts are drawn afresh at the size, and the pointer is.
        const QRect score = PlaceOf(MainWindowPlaces, "Labelp");
        const QList<QRect> texts = {PlaceOf(MainWindowPlaces, "Label1"),
                                    PlaceOf(MainWindowPlaces, "labels"),
                                    QRect(0, score.y(), own.width(), score.height())};
        // What lies over the frame's picture: the panel and the close button.
        const QList<QRect> over = {PlaceOf(MainWindowPlaces, "Image2"),
                                   PlaceOf(MainWindowPlaces, "SpeedButton6")};
        const auto right = [&] {
            shot = weston.Screenshot();
            if (shot.size() != screen) return false;
            for (const QPoint at :
                 {QPoint(0, 0), QPoint(799, 599), fit.game.topLeft() - QPoint(1, 1),
                  fit.game.bottomRight() + QPoint(1, 1)})
                if (shot.pixel(at) != sky) return wrongAt = at, false;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x) {
                    if (std::any_of(texts.begin(), texts.end(),
                                    [&](QRect t) { return t.contains(x, y); }))
                        continue;
                    const QPoint block = fit.game.topLeft() + QPoint(x, y) * fit.scale;
                    if (QRect(pointer - QPoint(4, 4), QSize(32, 32)).contains(block)) continue;
                    const bool covered = std::any_of(over.begin(), over.end(),
                                                     [&](QRect o) { return o.contains(x, y); });
                    const QRgb want = covered ? shot.pixel(block) : frame.pixel(x, y);
                    for (int d = 0; d < fit.scale * fit.scale; ++d) {
                        const QPoint at = block + QPoint(d % fit.scale, d / fit.scale);
                        if (shot.pixel(at) != want) return wrongAt = at, false;
                    }
                }
            return true;
        };
        QVERIFY2(QTest::qWaitFor(right, 10000),
                 qPrintable(QString("at %1,%2 ").arg(wrongAt.x()).arg(wrongAt.y()) +
                            "not the game enlarged in the deep blue: " + [&] {
                                const QString path =
                                    QDir::temp().filePath("wispet-weston-fullscreen.png");
                                shot.save(path);
                                return path;
                            }()));

        // The name dialog opens above the fullscreen game, at its size.
        weston.Keys({"Return"});
        const bool asked = WaitWhileRunning(
            game,
            [&] {
                weston.Keys({"Up", "Down"});
                windows = weston.Windows();
                windows.removeIf([](const View& v) { return v.what.contains("background"); });
                return windows.size() == 2;
            },
            90000);
        QVERIFY2(asked, qPrintable("no name dialog: " + Describe(windows)));
        QCOMPARE(windows[1].rect, whole);
        QVERIFY2(windows[0].rect.width() >= SizeOf(NameDialogPlaces).width() * fit.scale,
                 qPrintable(Describe(windows)));
        weston.Keys({"Return"});
        QVERIFY(shown([&](const View& v) { return v.rect == whole; }));

        weston.Click(pointer);  // the keyboard back to the game, as a player's click gives it
        weston.Keys({"F11"});
        QVERIFY2(shown([&](const View& v) { return v.rect.size() == small.rect.size(); }),
                 qPrintable(Describe(windows)));
        QVERIFY(game.Signal(SIGTERM));  // its cross is the other test's
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(game.standardError(), QString());
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
