// The names of the high-score table: a name of wide characters is drawn
// whole at every size, a longer one stops before its score, and a table of
// names that fit their column looks exactly as it always has.
#include <QtTest>

#include "support/scratch_mainform.h"
#include "view/label.h"
#include "view/layout.h"
#include "view/places.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

int LargestOnThisScreen() {
    return LargestScale(QGuiApplication::primaryScreen()->availableGeometry().size(),
                        {SizeOf(MainWindowPlaces), SizeOf(NameDialogPlaces)});
}

// The window at `scale` showing the table of these names and scores.
struct TableWindow {
    ScratchMainform w;
    TableWindow(int scale, const QStringList& names, const QStringList& scores) {
        w.Timer1.stop();
        w.SetWindowScale(scale);
        w.game.labels = {false, true, true, (names.join('\r') + '\r').toStdString(),
                         (scores.join('\r') + '\r').toStdString()};
        w.LabelsChanged();
    }
    QImage Shown() { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QLabel* Label(const char* name) { return w.findChild<QLabel*>(name); }
    // The names as a plain label `width` wide (at 1x) draws them, in place of the table's own.
    QImage ShownAsLabelOf(int width) {
        const QRect place(PlaceOf(MainWindowPlaces, "Labelhn").topLeft(), QSize(width, 137));
        const ControlPlace places[] = {{"plainNames", place}};
        TLabel* plain = MakeGameLabel(&w, "plainNames", places, Label("Labelhn")->text(),
                                      Qt::AlignLeft | Qt::AlignTop);
        const int scale = w.WindowScale();
        plain->setGeometry(QRect(place.topLeft() * scale, place.size() * scale));
        plain->setFont(AtWindowScale(LabelFont(), &w));
        plain->stackUnder(Label("Labelhs"));
        plain->show();
        Label("Labelhn")->hide();
        const QImage shown = Shown();
        Label("Labelhn")->show();
        delete plain;
        return shown;
    }
};

}  // namespace

class TestTableNames : public QObject {
    Q_OBJECT

  private slots:
    void wideNameWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        for (const char* name : {"😀漢字", "😀😀😀", "漢字漢", "WWW"})
            for (int scale = 1; scale <= LargestOnThisScreen(); ++scale)
                QTest::addRow("%s at %dx", name, scale) << QString::fromUtf8(name) << scale;
    }
    // Drawn as a label wide enough for it draws it, beside the widest score,
    // at the top, between names that fit and at the bottom.
    void wideNameWhole() {
        QFETCH(QString, name);
        QFETCH(int, scale);
        TableWindow table(scale, {name, "Foo", name}, {"999999", "0", "999999"});
        const QFontMetrics metrics(table.Label("Labelhn")->font());
        QVERIFY2(metrics.horizontalAdvance(name) > NamesColumn * scale, "wider than its column");
        QCOMPARE(table.Shown(), table.ShownAsLabelOf(PlaceOf(MainWindowPlaces, "Labelhn").width()));
    }

    // A name longer than the room its score leaves stops before the score.
    void longNameStopsBeforeItsScore() {
        const int scale = 2;
        TableWindow table(scale, {"WWWWWWWWWWWW"}, {"999999"});
        const QImage shown = table.Shown();
        table.Label("Labelhn")->hide();
        const QImage withoutNames = table.Shown();
        const QFontMetrics metrics(table.Label("Labelhs")->font());
        const QRect scores = table.Label("Labelhs")->geometry();
        const int scoreStart = scores.right() + 1 - metrics.horizontalAdvance("999999");
        const QRect line(scoreStart - metrics.horizontalAdvance(' '), scores.top(),
                         scores.right() + 1, metrics.lineSpacing());
        QCOMPARE(shown.copy(line), withoutNames.copy(line));
        QVERIFY(shown.copy(0, line.y(), line.x(), line.height()) !=
                withoutNames.copy(0, line.y(), line.x(), line.height()));
    }

    // Names that fit their column: as a label as wide as the column draws them.
    void fittingNamesAsAlways_data() {
        QTest::addColumn<int>("scale");
        for (int scale = 1; scale <= LargestOnThisScreen(); ++scale)
            QTest::addRow("at %dx", scale) << scale;
    }
    void fittingNamesAsAlways() {
        QFETCH(int, scale);
        TableWindow table(scale, {"ABC", "Foo", "jy!", "", "1.2", "Foo"},
                          {"123456", "5800", "640", "64", "0", "-1"});
        QCOMPARE(table.Shown(), table.ShownAsLabelOf(NamesColumn));
    }
};

QTEST_MAIN(TestTableNames)
#include "test_table_names.moc"
