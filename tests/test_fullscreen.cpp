// The game fullscreen on real X servers, with a window manager and without
// one: by F11, by --fullscreen, as the player left it last time, and by
// itself under gamescope. The window covers the screen, the game shown at
// the largest whole size that fits, centred, every pixel of it its own
// pixel enlarged, the deep blue around it; the name dialog above it; and F11
// brings the window back at its size and place.
#include <QTemporaryDir>
#include <QtTest>

#include "support/file_bytes.h"
#include "support/game_copy.h"
#include "view/fullscreen_fit.h"
#include "view/places.h"
#include "view/skin.h"

namespace {

QRect Scaled(QRect rect, int by, QPoint origin = {}) {
    return QRect(origin + rect.topLeft() * by, rect.size() * by);
}

// The game's texts, drawn afresh at each size rather than enlarged: the
// title, the prompt and the score's line.
QList<QRect> Texts() {
    const QRect score = PlaceOf(MainWindowPlaces, "Labelp");
    const QRect well = PlaceOf(MainWindowPlaces, "main");
    return {PlaceOf(MainWindowPlaces, "Label1"), PlaceOf(MainWindowPlaces, "labels"),
            QRect(well.x(), score.y(), score.x() - well.x(), score.height())};
}

// Where the fullscreen picture is not what it should be: the deep blue
// around the game, and in `game` the 1x picture `own` enlarged whole but
// for its texts. Nothing where it is right.
std::optional<QPoint> Wrong(const QImage& shot, QRect game, int scale, const QImage& own) {
    const QRgb sky = qRgb(FullscreenSky[0], FullscreenSky[1], FullscreenSky[2]);
    QList<QRect> texts;
    for (const QRect& text : Texts()) texts << Scaled(text, scale, game.topLeft());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint at(x, y);
            if (!game.contains(at)) {
                if (shot.pixel(at) != sky) return at;
                continue;
            }
            if (std::any_of(texts.begin(), texts.end(), [&](QRect t) { return t.contains(at); }))
                continue;
            const QPoint own1x((x - game.x()) / scale, (y - game.y()) / scale);
            if (shot.pixel(at) != own.pixel(own1x)) return at;
        }
    return std::nullopt;
}

// Pixel for pixel, whatever the pictures keep in their unused alpha.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

QString Saved(const QImage& shot, const QString& name) {
    const QString path = QDir::temp().filePath("wispet-fullscreen-" + name + ".png");
    shot.save(path);
    return path;
}

}  // namespace

class TestFullscreen : public QObject {
    Q_OBJECT

  private slots:
    void fullscreen_data() {
        QTest::addColumn<QString>("how");  // F11, --fullscreen, remembered, gamescope
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("nameDialog");
        QTest::newRow("F11, 1280 x 800, no window manager")
            << "F11" << false << QSize(1280, 800) << true;
        QTest::newRow("F11, 1920 x 1080, openbox") << "F11" << true << QSize(1920, 1080) << true;
        QTest::newRow("--fullscreen, 1280 x 800, openbox")
            << "--fullscreen" << true << QSize(1280, 800) << false;
        QTest::newRow("remembered, 1920 x 1080, no window manager")
            << "remembered" << false << QSize(1920, 1080) << false;
        QTest::newRow("gamescope, over a remembered window, 1280 x 800, no window manager")
            << "gamescope" << false << QSize(1280, 800) << false;
    }
    void fullscreen() {
        QFETCH(QString, how);
        QFETCH(bool, openbox);
        QFETCH(QSize, screen);
        QFETCH(bool, nameDialog);
        const QString name = QString(QTest::currentDataTag()).section(',', 0, 0);
        PrivateDisplay x({.windowManager = openbox, .screen = screen});
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        GameCopy game(folder.path(), x.name());
        game.SetEnv("XDG_CONFIG_HOME", folder.path());
        game.UnsetEnv("SteamDeck");
        if (how == "remembered") WriteFileBytes(game.iniPath(), "[Options]\nfullscreen=on\n");
        if (how == "gamescope") {
            WriteFileBytes(game.iniPath(), "[Options]\nfullscreen=off\n");
            game.SetEnv("XDG_CURRENT_DESKTOP", "gamescope");
        } else {
            game.UnsetEnv("XDG_CURRENT_DESKTOP");
        }
        if (how == "--fullscreen") game.SetArguments({"--fullscreen"});
        QVERIFY(game.Start());
        const QString window = game.mainWindow();
        const QRect whole(QPoint(0, 0), screen);
        const QSize own = SizeOf(MainWindowPlaces);

        // The window at its own size, once its frame's bottom strip shows.
        QImage frame(own, QImage::Format_RGB32);
        PaintFrame(frame, LoadFramePictures());
        const QRect strip(0, own.height() - 6, own.width(), 6);
        const auto painted = [&](QRect at) {
            QImage small;
            const bool shown = QTest::qWaitFor(
                [&] {
                    small = game.Screenshot(at);
                    return SamePixels(small.copy(strip), frame.copy(strip));
                },
                10000);
            if (!shown) qWarning("the window at its own size was never painted");
            return small;
        };

        QRect before;
        QImage small;  // the game at 1x in the ready state
        if (how == "F11") {
            before = game.WaitForSize(window, own);
            QCOMPARE(before.size(), own);
            small = painted(before);
            game.Keys(window, {"F11"});
        }
        QCOMPARE(game.WaitForPlace(window, [&](QRect r) { return r == whole; }), whole);
        const FullscreenFit fit = FitWhole(screen, own, {SizeOf(NameDialogPlaces)});
        QCOMPARE(fit.scale, screen.height() / own.height());  // 2 on 1280 x 800, 4 on 1920 x 1080
        QCOMPARE(fit.game.center(), whole.center());
        // Until it is painted whole, the sky at the corner too, as the game at
        // 1x where that is known: the server may show the window's middle
        // before its edges on a busy machine.
        QImage shot;
        const bool paintedWhole = QTest::qWaitFor(
            [&] {
                shot = game.Screenshot(whole);
                return shot.pixel(fit.game.center()) != shot.pixel(0, 0) &&
                       (small.isNull() || !Wrong(shot, fit.game, fit.scale, small));
            },
            10000);
        QVERIFY(shot.pixel(fit.game.center()) != shot.pixel(0, 0));
        if (!paintedWhole) qWarning("the fullscreen window was never painted whole");
        const auto checkPicture = [&] {
            const std::optional<QPoint> wrong = Wrong(shot, fit.game, fit.scale, small);
            QVERIFY2(!wrong, qPrintable(QString("wrong at %1,%2: %3")
                                            .arg(wrong->x())
                                            .arg(wrong->y())
                                            .arg(Saved(shot, name))));
        };
        if (!small.isNull()) checkPicture();

        if (nameDialog) {
            const QString dialog = game.PlayToTheNameDialog();
            QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
            const QSize size = SizeOf(NameDialogPlaces) * fit.scale;
            const QRect at = game.WaitForSize(dialog, size);
            QCOMPARE(at.size(), size);
            QVERIFY(whole.contains(at));
            QVERIFY(std::abs(at.center().x() - whole.center().x()) <= fit.scale);
            // Its own frame shows there, above the game.
            QImage frame(SizeOf(NameDialogPlaces), QImage::Format_RGB32);
            PaintFrame(frame, LoadFramePictures());
            QImage seen;
            const bool above = QTest::qWaitFor(
                [&] {
                    seen = game.Screenshot(at);
                    for (int y = 0; y < seen.height(); y += fit.scale)
                        for (const int x : {0, seen.width() - 1})
                            if (seen.pixel(x, y) != frame.pixel(x / fit.scale, y / fit.scale))
                                return false;
                    return true;
                },
                10000);
            QVERIFY2(above, qPrintable("the dialog is not above the game: " +
                                       Saved(game.Screenshot(whole), name + "-dialog")));
            QVERIFY(game.EnterName(dialog, "Ful"));
        }
        if (how == "F11") QVERIFY(FileBytes(game.iniPath()).contains("fullscreen=on"));

        // Left by F11: the window as it was, or where the game first places it.
        game.Keys(window, {"F11"});
        const QRect left = game.WaitForPlace(
            window, [&](QRect r) { return r.size() == own && (before.isNull() || r == before); });
        QCOMPARE(left.size(), own);
        if (!before.isNull()) QCOMPARE(left, before);
        const QPoint offCentre = left.center() - whole.center();
        if (before.isNull())  // centred, as the game places its window at the start
            QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                     qPrintable(GameCopy::Text(left)));
        QVERIFY(whole.contains(left));
        const QImage back = painted(left);
        if (small.isNull()) {  // started fullscreen: the ready state, in both pictures
            small = back;
            checkPicture();
        }
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
        // Leaving by F11 is the player's choice, and kept.
        const QByteArray kept = FileBytes(game.iniPath());
        QVERIFY2(kept.contains("fullscreen=off"), kept.constData());
    }
};

QTEST_MAIN(TestFullscreen)
#include "test_fullscreen.moc"
