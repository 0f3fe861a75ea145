// The window's sizes on a real X server, with a window manager and without
// one, as a player picks them by keys: what the screen shows, pixel for
// pixel, the size and place of the window, and the name dialog.
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <optional>

#include "records/settings/hiscore.h"
#include "support/file_bytes.h"
#include "support/game_copy.h"
#include "support/geometry.h"
#include "view/places.h"
#include "view/skin.h"

namespace {

// The main window's texts in the ready state: the title, the prompt and the
// score's line, which its label fills from the right.
QList<QRect> TextsShown() {
    const QRect score = PlaceOf(MainWindowPlaces, "Labelp");
    const int left = PlaceOf(MainWindowPlaces, "main").x();
    return {PlaceOf(MainWindowPlaces, "Label1"), PlaceOf(MainWindowPlaces, "labels"),
            QRect(left, score.y(), score.x() + score.width() - left, score.height())};
}

// The first pixel at which the pictures differ, none where they agree;
// pixels in `skipped` are not compared.
std::optional<QPoint> FirstDifference(const QImage& a, const QImage& b,
                                      const QList<QRect>& skipped = {}) {
    if (a.size() != b.size()) return QPoint(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            bool skip = false;
            for (const QRect& rect : skipped) skip = skip || rect.contains(x, y);
            if (!skip) return QPoint(x, y);
        }
    return std::nullopt;
}

// Whether some block of `block` x `block` pixels in `area`, counted from the
// picture's origin, is not of one colour: a text drawn at that size, not
// the pixels of a smaller one enlarged.
bool HasMixedBlock(const QImage& shot, QRect area, int block) {
    for (int y = area.top(); y + block <= area.bottom() + 1; y += block)
        for (int x = area.left(); x + block <= area.right() + 1; x += block)
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    if (shot.pixel(x + dx, y + dy) != shot.pixel(x, y)) return true;
    return false;
}

// The smallest rectangle around the near-white pixels in `area`: the ink of a
// white text.
QRect Ink(const QImage& shot, QRect area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) >= 192) ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

bool Near(QRect a, QRect b, int by) {
    return std::abs(a.left() - b.left()) <= by && std::abs(a.top() - b.top()) <= by &&
           std::abs(a.right() - b.right()) <= by && std::abs(a.bottom() - b.bottom()) <= by;
}

// The window's picture once it has been painted: its frame's bottom strip as
// the frame picture has it, each pixel `scale` times.
QImage PaintedShot(GameCopy& game, QRect at, ControlPlaces places, int scale) {
    QImage frame(SizeOf(places), QImage::Format_RGB32);
    PaintFrame(frame, LoadFramePictures());
    const QImage want = Enlarged(frame, scale);
    const QRect strip(0, want.height() - 6 * scale, want.width(), 6 * scale);
    QImage shot;
    const bool painted = QTest::qWaitFor(
        [&] {
            shot = game.Screenshot(at);
            return !FirstDifference(shot.copy(strip), want.copy(strip)) || !game.running();
        },
        10000);
    if (!painted) qWarning("the window's frame never showed");
    return shot;
}

// Waits until the screen shows the window as `want`, but in `skipped`;
// gives where it did not in the end, nothing once it does.
std::optional<QPoint> WaitForShot(GameCopy& game, QRect at, const QImage& want,
                                  const QList<QRect>& skipped, QImage& shot) {
    std::optional<QPoint> differs;
    const bool shown = QTest::qWaitFor(
        [&] {
            shot = game.Screenshot(at);
            differs = FirstDifference(shot, want, skipped);
            return !differs || !game.running();
        },
        5000);
    if (shown && !game.running()) qWarning("the game has ended");
    return differs;
}

QString Failure(const char* what, QPoint at, const QImage& shot, const QString& name) {
    const QString saved = QDir::temp().filePath("wispet-window-size-" + name + ".png");
    shot.save(saved);
    return QString("%1 at %2,%3; shown: %4").arg(what).arg(at.x()).arg(at.y()).arg(saved);
}

// A copy of the game on an X server of its own.
class OwnServer {
  public:
    OwnServer(bool openbox, QSize screen, int desktop)
        : x_({.windowManager = openbox, .screen = screen}), game(dir_.path(), x_.name()) {
        game.SetEnv("QT_SCALE_FACTOR", QString::number(desktop));
        game.SetEnv("XDG_CONFIG_HOME", dir_.path());
    }
    // Starts the game; nothing once its window is on the screen, else why not.
    QString Start() {
        if (x_.name().isEmpty()) return "no Xvfb, or no openbox: " + x_.errors();
        if (!dir_.isValid()) return "no folder for the game";
        if (!game.Start()) return "no window; X server: " + x_.errors();
        return {};
    }
    const QString& display() const { return x_.name(); }

  private:
    PrivateDisplay x_;
    QTemporaryDir dir_;

  public:
    GameCopy game;
};

}  // namespace

class TestWindowSize : public QObject {
    Q_OBJECT

  private slots:
    // Keys enlarge the window; every picture is its 1x picture enlarged by
    // whole pixels, each texts drawn afresh at the larger size, the centre
    // kept; the keys back show the window as it was, where it was.
    void enlarged_data() {
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<int>("desktop");  // QT_SCALE_FACTOR
        QTest::addColumn<QStringList>("up");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QStringList>("back");
        QTest::newRow("2x, no window manager")
            << false << 1 << QStringList{"ctrl+equal"} << 2 << QStringList{"ctrl+minus"};
        QTest::newRow("3x, openbox")
            << true << 1 << QStringList{"ctrl+equal", "ctrl+plus"} << 3 << QStringList{"ctrl+0"};
        QTest::newRow("4x by the keypad, no window manager")
            << false << 1 << QStringList{"ctrl+KP_Add", "ctrl+KP_Add", "ctrl+KP_Add"} << 4
            << QStringList{"ctrl+KP_Subtract", "ctrl+minus", "ctrl+KP_Subtract"};
        QTest::newRow("2x on a desktop at 2x, openbox")
            << true << 2 << QStringList{"ctrl+equal"} << 2 << QStringList{"ctrl+0"};
        QTest::newRow("2x on a desktop at 2x, no window manager")
            << false << 2 << QStringList{"ctrl+plus"} << 2 << QStringList{"ctrl+minus"};
    }
    void enlarged() {
        QFETCH(bool, openbox);
        QFETCH(int, desktop);
        QFETCH(QStringList, up);
        QFETCH(int, scale);
        QFETCH(QStringList, back);
        const QSize screen(1280, 1100);
        OwnServer copy(openbox, screen, desktop);
        const QString failed = copy.Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        GameCopy& game = copy.game;
        const QString window = game.mainWindow();
        const QSize own = SizeOf(MainWindowPlaces) * desktop;
        const QRect start = game.WaitForSize(window, own);
        QCOMPARE(start.size(), own);
        const QImage small = PaintedShot(game, start, MainWindowPlaces, desktop);
        const QString name = QTest::currentDataTag();

        game.Keys(window, up);
        const QRect enlarged = game.WaitForPlace(window, [&](QRect place) {
            return place.size() == own * scale && SameCentre(place, start, desktop);
        });
        QCOMPARE(enlarged.size(), own * scale);
        QVERIFY2(SameCentre(enlarged, start, desktop),
                 qPrintable(GameCopy::Text(start) + " became " + GameCopy::Text(enlarged)));
        QVERIFY(QRect(QPoint(0, 0), screen).contains(enlarged));
        const int block = scale * desktop;
        QList<QRect> texts;
        for (const QRect& text : TextsShown()) texts.append(Enlarged(text, block));
        QImage big;
        const std::optional<QPoint> differs =
            WaitForShot(game, enlarged, Enlarged(small, scale), texts, big);
        QVERIFY2(!differs, qPrintable(Failure("not the 1x picture enlarged", *differs, big, name)));
        for (const QRect& text : TextsShown()) {
            QVERIFY2(HasMixedBlock(big, Enlarged(text, block), scale),
                     qPrintable(Failure("a text enlarged by pixels",
                                        Enlarged(text, block).topLeft(), big, name)));
            const QRect ink = Ink(big, Enlarged(text, block));
            const QRect smallInk = Enlarged(Ink(small, Enlarged(text, desktop)), scale);
            QVERIFY2(!ink.isEmpty() && Near(ink, smallInk, block),
                     qPrintable(QString("text at %1 drawn over %2, at 1x over %3 enlarged")
                                    .arg(GameCopy::Text(text), GameCopy::Text(ink),
                                         GameCopy::Text(smallInk))));
        }

        game.Keys(window, back);
        QCOMPARE(game.WaitForPlace(window, [&](QRect place) { return place == start; }), start);
        QImage again;
        const std::optional<QPoint> changed = WaitForShot(game, start, small, {}, again);
        QVERIFY2(!changed, qPrintable(Failure("back at 1x, not as before", *changed, again, name)));
    }

    // Enlarged near the screen's corner, the window is moved onto the screen
    // no further than it takes, and is never larger than the screen's
    // available area allows, in the screen's own pixels; back at 1x it is
    // where it was.
    void largestThatFits_data() {
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("largest");
        QTest::newRow("1280 x 800, openbox") << true << 1 << QSize(1280, 800) << 2;
        QTest::newRow("1280 x 800, no window manager") << false << 1 << QSize(1280, 800) << 2;
        QTest::newRow("1280 x 1100 on a desktop at 2x") << false << 2 << QSize(1280, 1100) << 2;
    }
    void largestThatFits() {
        QFETCH(bool, openbox);
        QFETCH(int, desktop);
        QFETCH(QSize, screen);
        QFETCH(int, largest);
        OwnServer copy(openbox, screen, desktop);
        const QString failed = copy.Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        GameCopy& game = copy.game;
        const QString window = game.mainWindow();
        const QSize own = SizeOf(MainWindowPlaces) * desktop;
        QCOMPARE(game.WaitForSize(window, own).size(), own);

        const QPoint corner(screen.width() - own.width() - 4 * desktop,
                            screen.height() - own.height() - 2 * desktop);
        ToolOutput("xdotool",
                   {"windowmove", "--sync", window, QString::number(corner.x()),
                    QString::number(corner.y())},
                   "DISPLAY", copy.display());
        QRect moved;
        QVERIFY(QTest::qWaitFor([&] { return (moved = game.Geometry(window)).topLeft() == corner; },
                                10000));

        QStringList ups;
        for (int i = 0; i <= largest; ++i) ups << "ctrl+equal";
        game.Keys(window, ups);
        QCOMPARE(game.WaitForSize(window, own * largest).size(), own * largest);
        // One size down from there: had any of the keys made the window larger
        // still, this would not be the size below the largest.
        game.Keys(window, {"ctrl+minus"});
        QCOMPARE(game.WaitForSize(window, own * (largest - 1)).size(), own * (largest - 1));
        game.Keys(window, {"ctrl+equal"});
        const QPoint screenCorner(screen.width() - 1, screen.height() - 1);
        const QRect enlarged = game.WaitForPlace(window, [&](QRect place) {
            return place.size() == own * largest && place.bottomRight() == screenCorner;
        });
        QCOMPARE(enlarged.size(), own * largest);
        QCOMPARE(enlarged.bottomRight(), screenCorner);

        game.Keys(window, {"ctrl+0"});
        QCOMPARE(game.WaitForPlace(window, [&](QRect place) { return place == moved; }), moved);
    }

    // A size kept for a larger screen opens at the largest that fits this
    // one, not at the game's own; the file keeps the size for the larger
    // screen until the player chooses another.
    void keptSizeTooLarge_data() {
        QTest::addColumn<bool>("openbox");
        QTest::newRow("openbox") << true;
        QTest::newRow("no window manager") << false;
    }
    void keptSizeTooLarge() {
        QFETCH(bool, openbox);
        OwnServer copy(openbox, QSize(1280, 800), 1);
        WriteFileBytes(copy.game.iniPath(), "[Options]\nsize=4\nsound=on\n");
        const QString failed = copy.Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        GameCopy& game = copy.game;
        const QSize largest = SizeOf(MainWindowPlaces) * 2;
        const QRect at = game.WaitForSize(game.mainWindow(), largest);
        QCOMPARE(at.size(), largest);
        QVERIFY(QRect(0, 0, 1280, 800).contains(at));
        game.Keys(game.mainWindow(), {"m"});  // another option changed: the file is written
        QTRY_VERIFY(FileBytes(game.iniPath()).contains("sound=off"));
        game.ClickClose(2);
        QCOMPARE(game.WaitForExit(), 0);
        QVERIFY2(FileBytes(game.iniPath()).contains("size=4"), FileBytes(game.iniPath()).data());
    }

    // The name dialog opens at the main window's size, its frame enlarged by
    // whole pixels and its title drawn at that size; the name goes into the
    // table, and the cross of the enlarged window closes the game.
    void nameDialogAtTheSize_data() {
        QTest::addColumn<bool>("openbox");
        QTest::newRow("openbox") << true;
        QTest::newRow("no window manager") << false;
    }
    void nameDialogAtTheSize() {
        QFETCH(bool, openbox);
        const QSize screen(1280, 800);
        const int scale = 2;
        OwnServer copy(openbox, screen, 1);
        const QString failed = copy.Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        GameCopy& game = copy.game;
        const QString window = game.mainWindow();
        game.Keys(window, {"ctrl+equal"});
        const QSize size = SizeOf(MainWindowPlaces) * scale;
        QCOMPARE(game.WaitForSize(window, size).size(), size);

        const QString dialog = game.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        const QRect at = game.WaitForSize(dialog, SizeOf(NameDialogPlaces) * scale);
        QCOMPARE(at.size(), SizeOf(NameDialogPlaces) * scale);
        QVERIFY(QRect(QPoint(0, 0), screen).contains(at));
        QImage frame(SizeOf(NameDialogPlaces), QImage::Format_RGB32);
        PaintFrame(frame, LoadFramePictures());
        QList<QRect> controls;
        for (const ControlPlace& place : NameDialogPlaces)
            if (place.rect.topLeft() != QPoint(0, 0)) controls.append(Enlarged(place.rect, scale));
        QImage shot;
        const std::optional<QPoint> differs =
            WaitForShot(game, at, Enlarged(frame, scale), controls, shot);
        QVERIFY2(!differs,
                 qPrintable(Failure("not the dialog's frame enlarged", *differs, shot, "dialog")));
        const QRect title = Enlarged(PlaceOf(NameDialogPlaces, "Label2"), scale);
        QVERIFY2(
            HasMixedBlock(shot, title, scale),
            qPrintable(Failure("its title enlarged by pixels", title.topLeft(), shot, "dialog")));

        QVERIFY(game.EnterName(dialog, "Kim"));
        game.ClickClose(scale);
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(NamesIn(game.iniPath()).front(), QString("Kim"));
    }
};

QTEST_MAIN(TestWindowSize)
#include "test_window_size.moc"
