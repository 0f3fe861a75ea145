// Scaled by a whole factor, by the desktop (QT_SCALE_FACTOR, set by
// tests/CMakeLists.txt), by the game's own window size, or both, every
// picture of both windows is enlarged by whole pixels: each stored pixel
// becomes one uniform block of the screen, never a smoothed blend.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/u1.h"
#include "records/name.h"
#include "support/geometry.h"
#include "support/scratch_mainform.h"
#include "view/picture.h"
#include "view/places.h"
#include "view/skin.h"
#include "view/speedbutton.h"

namespace {

int DesktopScale() {
    return qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
}

// The first block, in window pixels, whose screen pixels are not all alike.
QString FirstMixedBlock(const QImage& shot, int scale) {
    for (int y = 0; y + scale <= shot.height(); y += scale)
        for (int x = 0; x + scale <= shot.width(); x += scale)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (shot.pixel(x + dx, y + dy) != shot.pixel(x, y))
                        return QString("%1,%2").arg(x / scale).arg(y / scale);
    return {};
}

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestCrisp : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchMainform> mainform_;
    TNameform* nameform_ = nullptr;

    // The window at the game's scale; the name dialog takes its size when it shows.
    QWidget* Window(const QString& name, int scale) {
        mainform_->SetWindowScale(scale);
        if (name == "main window") return mainform_.get();
        nameform_->show();
        nameform_->hide();
        return nameform_;
    }
    QWidget* Frame(const QString& name) {
        if (name == "main window") return mainform_->findChild<QWidget*>("Image1");
        return nameform_->Image1;
    }
    static QSize OwnSize(const QString& name) {
        return SizeOf(name == "main window" ? ControlPlaces(MainWindowPlaces)
                                            : ControlPlaces(NameDialogPlaces));
    }

  private slots:
    void initTestCase() {
        QVERIFY2(DesktopScale() >= 1, "QT_SCALE_FACTOR is not a whole factor");
        mainform_ = std::make_unique<ScratchMainform>();
        nameform_ = &mainform_->Nameform();
        QCOMPARE(mainform_->devicePixelRatio(), qreal(DesktopScale()));
        QCOMPARE(nameform_->devicePixelRatio(), qreal(DesktopScale()));
        QVERIFY2(DesktopScale() >= 2 || mainform_->LargestWindowScale() >= 2, "nothing enlarged");
    }
    void cleanupTestCase() { mainform_.reset(); }

    // Each window at each of the game's sizes that enlarges it on this screen.
    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("scale");
        for (int scale = 1; scale <= mainform_->LargestWindowScale(); ++scale) {
            if (scale * DesktopScale() < 2) continue;
            QTest::addRow("main window at %dx", scale) << "main window" << scale;
            QTest::addRow("name dialog at %dx", scale) << "name dialog" << scale;
        }
    }

    // The painted frame is the frame picture, each pixel a block of the screen.
    void windows() {
        QFETCH(QString, window);
        QFETCH(int, scale);
        const int block = scale * DesktopScale();
        QWidget* form = Window(window, scale);
        QCOMPARE(form->size(), OwnSize(window) * scale);
        QImage painted(OwnSize(window), QImage::Format_RGB32);
        PaintFrame(painted, LoadFramePictures());
        const QImage enlarged = Enlarged(painted, block);
        const QImage shown = Grab(Frame(window));
        QCOMPARE(shown.size(), enlarged.size());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != enlarged.pixel(x, y))
                    QFAIL(qPrintable(QString("frame differs at screen pixel %1,%2").arg(x).arg(y)));
    }

    // With the text hidden, all that is left are pictures: every block is uniform.
    void everyPicture_data() { windows_data(); }
    void everyPicture() {
        QFETCH(QString, window);
        QFETCH(int, scale);
        const int block = scale * DesktopScale();
        QWidget* form = Window(window, scale);
        QList<QWidget*> hidden;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const bool text =
                qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control) ||
                (qobject_cast<QAbstractButton*>(control) && !dynamic_cast<TSpeedButton*>(control));
            if (text && control->isVisibleTo(form)) {
                control->hide();
                hidden.append(control);
            }
        }
        const QImage shown = Grab(form);
        for (QWidget* control : hidden) control->show();
        QCOMPARE(shown.size(), OwnSize(window) * block);
        const QString mixed = FirstMixedBlock(shown, block);
        QVERIFY2(mixed.isEmpty(), qPrintable("smoothed at window pixel " + mixed));
    }
};

QTEST_MAIN(TestCrisp)
#include "test_crisp.moc"
