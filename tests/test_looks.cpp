// The looks of the figures. The colour-safe look keeps every two figures
// apart for eyes with colour blindness and in grey, measured on the
// pictures the window draws; it keeps their shapes and outlines; the
// window switches to it, and back, at once.
#include <QtTest>
#include <array>

#include "support/colour_vision.h"
#include "support/file_bytes.h"
#include "support/menu_watch.h"
#include "support/scratch_mainform.h"
#include "view/art.h"
#include "view/looks.h"
#include "view/picture.h"

namespace {

constexpr int T = SpriteSheet::TileSize;
constexpr int Figures = 5;  // the four colours and the stone
const std::array<const char*, Figures> FigureNames{"ball", "ghost", "pink", "wisp", "stone"};

// The well as the window draws it with every figure side by side in its
// bottom row, and the two preview boxes.
struct Drawn {
    QImage well, next1, next2;
    bool operator==(const Drawn&) const = default;
};

Drawn DrawFigures(ScratchMainform& w) {
    ClearWell(w.game);
    for (int t = 0; t < Figures; ++t)
        w.game.board.set(t, Board::BottomVisibleRow, t == SpriteSheet::StoneTile ? Stone : t);
    w.game.PieceA.Falling = w.game.PieceB.Falling = false;
    w.game.NextColorA = 3;
    w.game.NextColorB = 1;
    w.RenderBoard();
    w.game.ShowQueue();
    auto picture = [&](const char* name) { return w.findChild<TImage*>(name)->picture(); };
    return {picture("main"), picture("next1"), picture("next2")};
}

// Each figure's mean colour over its pixels, those that are not the mask's
// key colour, as the well shows them.
std::array<Rgb, Figures> MeanColours(const QImage& well, const SpriteSheet& sheet) {
    std::array<Rgb, Figures> means{};
    const int top = T * Board::BottomVisibleRow;
    for (int t = 0; t < Figures; ++t) {
        int count = 0;
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                if (sheet.km.pixel(T * t + x, y) != 0xff000000) continue;  // the key colour
                const QRgb p = well.pixel(T * t + x, top + y);
                means[t][0] += qRed(p), means[t][1] += qGreen(p), means[t][2] += qBlue(p);
                ++count;
            }
        for (double& channel : means[t]) channel /= count;
    }
    return means;
}

}  // namespace

class TestLooks : public QObject {
    Q_OBJECT

  private slots:
    // Every two figures, as the window draws them: the differences of
    // their mean colours under each colour blindness and in grey. The
    // standard look's are only told; the colour-safe look's are at least
    // 15 for each colour blindness and 10 in grey.
    void figuresApart_data() {
        QTest::addColumn<Look>("look");
        QTest::newRow("standard") << Look::Standard;
        QTest::newRow("colour-safe") << Look::ColourSafe;
    }
    void figuresApart() {
        QFETCH(Look, look);
        ScratchMainform w;
        w.Timer1.stop();
        w.SetLook(look);
        const Drawn drawn = DrawFigures(w);
        const SpriteSheet sheet = PreparedSheet(look);
        // The preview boxes show the same figures as the well.
        for (const auto& [box, tile] : {std::pair(drawn.next1, 1), std::pair(drawn.next2, 3)})
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x)
                    if (sheet.km.pixel(T * tile + x, y) == 0xff000000)
                        QCOMPARE(box.pixel(x, y),
                                 drawn.well.pixel(T * tile + x, T * Board::BottomVisibleRow + y));

        const std::array<Rgb, Figures> means = MeanColours(drawn.well, sheet);
        QString table = QString("%1 look, ΔE (CIE76) of the figures' mean colours\n%2")
                            .arg(QTest::currentDataTag())
                            .arg("pair", -12);
        for (Vision vision : Visions) table += QString("%1").arg(NameOf(vision), 14);
        table += QString("%1\n").arg("grey (ΔL*)", 12);
        for (int p = 0; p < Figures; ++p)
            for (int q = p + 1; q < Figures; ++q) {
                const QString pair = QString("%1-%2").arg(FigureNames[p], FigureNames[q]);
                table += QString("%1").arg(pair, -12);
                for (Vision vision : Visions) {
                    const double apart =
                        DeltaE76(SeenAs(means[p], vision), SeenAs(means[q], vision));
                    table += QString("%1").arg(apart, 14, 'f', 1);
                    if (look == Look::ColourSafe && vision != Vision::Normal)
                        QVERIFY2(apart >= 15, qPrintable(pair + " under " + NameOf(vision)));
                }
                const double grey = GreyDifference(means[p], means[q]);
                table += QString("%1\n").arg(grey, 12, 'f', 1);
                if (look == Look::ColourSafe) QVERIFY2(grey >= 10, qPrintable(pair + " in grey"));
            }
        qInfo().noquote() << table;
    }

    // The colour-safe figures are the standard ones recoloured: the same
    // pixels are the key colour, the outline (every pixel beside the key
    // colour) keeps its colour, and pixels of one colour in a standard
    // figure share one colour in the safe one, so every shape stays.
    void sameFiguresAndOutlines() {
        const QImage standard = LoadArt("komasrc.xpm"), safe = LoadArt("komasrc_safe.xpm");
        QCOMPARE(safe.size(), standard.size());
        QVERIFY(safe != standard);
        const QRgb key = SpriteSheet::Key;
        for (int t = 0; t < standard.width() / T; ++t) {
            QHash<QRgb, QRgb> recoloured;
            for (int y = 0; y < T; ++y)
                for (int x = T * t; x < T * t + T; ++x) {
                    const QString at = QString("tile %1 at %2,%3").arg(t).arg(x).arg(y);
                    const QRgb was = standard.pixel(x, y), is = safe.pixel(x, y);
                    QVERIFY2((was == key) == (is == key), qPrintable(at));
                    QVERIFY2(recoloured.value(was, is) == is, qPrintable(at));
                    recoloured.insert(was, is);
                    bool edge = false;
                    for (const QPoint d :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint n(x + d.x(), y + d.y());
                        edge |= standard.rect().contains(n) && n.x() / T == t &&
                                standard.pixel(n) == key;
                    }
                    if (edge && was != key) QVERIFY2(is == was, qPrintable(at));
                }
        }
    }

    // The window draws the well and the boxes in the new look at once, and
    // the standard look again exactly as before.
    void switchesAtOnce() {
        ScratchMainform w;
        w.Timer1.stop();
        const Drawn standard = DrawFigures(w);
        w.SetLook(Look::ColourSafe);
        QCOMPARE(w.CurrentLook(), Look::ColourSafe);
        auto picture = [&](const char* name) { return w.findChild<TImage*>(name)->picture(); };
        const Drawn safe{picture("main"), picture("next1"), picture("next2")};
        QVERIFY(safe.well != standard.well);
        QVERIFY(safe.next1 != standard.next1);
        QVERIFY(safe.next2 != standard.next2);
        QVERIFY(DrawFigures(w) == safe);
        w.SetLook(Look::Standard);
        QVERIFY((Drawn{picture("main"), picture("next1"), picture("next2")}) == standard);
    }

    // The menu's entry switches the look, checked while it is on; the choice
    // is kept in the settings file, and the next run starts with it.
    void chosenInTheMenu() {
        ScratchSettings settings;
        const QString ini = settings.folder() + "/ini.ini";
        WriteFileBytes(ini, "[HiScore]\nname0=Foo\nscore0=0\n");
        for (const bool on : {true, false}) {
            Tmainform w(settings.file());
            QVERIFY(w.CurrentLook() == (on ? Look::Standard : Look::ColourSafe));
            QString before;
            MenuWatch watch([&](QMenu& menu) {
                for (QAction* action : menu.actions())
                    if (action->text().startsWith("C&olour-safe")) {
                        before = action->isChecked() ? "checked" : "unchecked";
                        menu.setActiveAction(action);
                        QTest::keyClick(&menu, Qt::Key_Return);
                        return;
                    }
                menu.close();
            });
            w.OpenMenu();
            QVERIFY(watch.opened());
            QCOMPARE(before, QString(on ? "unchecked" : "checked"));
            QCOMPARE(w.CurrentLook(), on ? Look::ColourSafe : Look::Standard);
            QCOMPARE(FileBytes(ini), QByteArray("[HiScore]\nname0=Foo\nscore0=0\n[Options]\n") +
                                         (on ? "colours=safe\n" : "colours=standard\n"));
        }
    }
};

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
