// The animated picture of a recording, decoded with giflib: each picture it
// shows is the main window's drawing of the recorded game at that moment (its
// first, one inside a chain, its last), at 1x and at 2x; its pictures show at
// the game's times, none shorter than 20 ms, the whole as long as the game
// and the last picture's hold.
#include <gif_lib.h>

#include <QtTest>
#include <optional>
#include <set>

#include "app/startup/animation_command.h"
#include "game/replay.h"
#include "records/recordings/recording_shelf.h"
#include "support/scratch_mainform.h"

namespace {

// The recorded game's states as watching shows them: after every drawing of
// an instant, with the time it begins to show, at 1x, in ms.
struct Moment {
    int64_t at = 0;
    GameState state;
    bool inChain = false;  // the second step of a chain or later
};

class MomentsHost : public ScenarioHost {
  public:
    MomentsHost() : ScenarioHost(nullptr) {}
    const Game* game = nullptr;
    std::vector<Moment> moments;
    int64_t now = 0;

    void RenderBoard() override { Drawn(); }
    void ShowPreviewTile(int, int32_t) override { Drawn(); }
    void LabelsChanged() override { Drawn(); }
    void Pause(int ms) override { now += ms; }

  private:
    void Drawn() {
        if (!game) return;
        if (moments.empty() || moments.back().at != now) moments.push_back({now, {}, false});
        moments.back().state = *game;
        moments.back().inChain = game->Resolving && game->ChainCount >= 2;
    }
};

struct Moments {
    std::vector<Moment> moments;
    int64_t endMs = 0;  // when the last event has run
};

Moments MomentsOf(const std::string& text) {
    MomentsHost host;
    Replay replay(host);
    std::string why;
    if (!replay.Load(text, why)) qFatal("%s", why.c_str());
    host.game = &replay.game();  // the game Load made
    while (!replay.AtEnd()) {
        const int64_t due = replay.NextTime().value_or(host.now);
        if (due - host.now > 5000) qFatal("a gap watching would shorten: not this test's");
        host.now = std::max(host.now, due);
        if (!replay.Step(why)) qFatal("%s", why.c_str());
    }
    return {host.moments, host.now};
}

// A decoded GIF: the picture it shows after each image, and when each begins.
struct Decoded {
    QSize size;
    std::vector<QImage> canvases;  // after image i
    std::vector<int> starts;       // of image i, in hundredths of a second
    std::vector<int> delays;
    int total = 0;
    bool loops = false;

    // The picture shown at `cs` hundredths of a second.
    QImage At(int cs) const {
        QImage shown;
        for (size_t i = 0; i < starts.size() && starts[i] <= cs; ++i) shown = canvases[i];
        return shown;
    }
};

std::optional<Decoded> Decode(const QString& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif) return std::nullopt;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    Decoded d;
    d.size = QSize(gif->SWidth, gif->SHeight);
    QImage canvas(d.size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        for (int e = 0; e < image.ExtensionBlockCount; ++e)
            d.loops = d.loops || image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE;
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y)
            for (int x = 0; x < at.Width; ++x) {
                const int index = image.RasterBits[y * at.Width + x];
                if (index == control.TransparentColor) continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(at.Left + x, at.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        d.canvases.push_back(canvas);
        d.starts.push_back(d.total);
        d.delays.push_back(control.DelayTime);
        d.total += control.DelayTime;
    }
    // The loop is an extension block before the first image, kept with it.
    DGifCloseFile(gif, &error);
    return d;
}

// The main window's own drawing of a state of the game, at a scale.
QImage WindowDrawing(ScratchMainform& w, const GameState& state) {
    static_cast<GameState&>(w.game) = state;
    w.RenderBoard();
    w.game.ShowQueue();
    w.LabelsChanged();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestAnimation : public QObject {
    Q_OBJECT

  private slots:
    void framesAreTheWatchedFrames_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("speed");
        QTest::newRow("1x") << 1 << 1;
        QTest::newRow("2x, at twice the pace") << 2 << 2;
        QTest::newRow("1x, at 8 times the pace") << 1 << 8;
    }
    void framesAreTheWatchedFrames() {
        QFETCH(int, scale);
        QFETCH(int, speed);
        const QString recording = WISPET_SOURCE_DIR "/tools/fuzz/replays/chain-bot-game.replay";
        std::string text, why;
        QVERIFY(ReadRecordingFile(recording.toStdString(), text, why));
        const auto [moments, endMs] = MomentsOf(text);
        QTemporaryDir dir;
        const QString out = dir.filePath("game.gif");
        QCOMPARE(ExportAnimation(recording, out, {QString::number(scale), QString::number(speed)}),
                 0);
        const std::optional<Decoded> gif = Decode(out);
        QVERIFY(gif);
        QVERIFY(gif->loops);

        // As long as the game and the last picture's three seconds, to the
        // hundredth; no picture shorter than 20 ms.
        const auto hundredths = [&](int64_t ms) { return int((ms * 1000 / speed + 5000) / 10000); };
        const int end = hundredths(endMs) + 300;
        QCOMPARE(gif->total, end);
        QVERIFY(*std::min_element(gif->delays.begin(), gif->delays.end()) >= 2);

        // What the window draws at each moment; a picture that would show
        // for less than 20 ms gives way to the next, and one like the picture
        // before shows on.
        ScratchMainform w;
        w.SetWindowScale(scale);
        QCOMPARE(w.WindowScale(), scale);
        QCOMPARE(gif->size, w.size());
        struct Frame {
            int start;
            QImage picture;
            bool inChain;
        };
        std::vector<Frame> frames;
        for (const Moment& moment : moments) {
            const int at = frames.empty() ? 0 : hundredths(moment.at);
            QImage picture = WindowDrawing(w, moment.state);
            if (!frames.empty() && picture == frames.back().picture) continue;
            if (!frames.empty() && at - frames.back().start < 2) {
                frames.back().picture = picture;
                frames.back().inChain = moment.inChain;
                continue;
            }
            frames.push_back({at, picture, moment.inChain});
        }
        // Each shows at the end of its time; one too short for the images
        // it takes (more colours than a palette holds) may give way to the next.
        // The first, the last and those inside a chain are all there.
        int chainFrames = 0, givenWay = 0;
        std::set<int> starts(gif->starts.begin(), gif->starts.end());
        for (size_t k = 0; k < frames.size(); ++k) {
            const int until = k + 1 < frames.size() ? frames[k + 1].start : end;
            const QString where = QString("frame %1 of %2, %3 to %4 cs")
                                      .arg(k)
                                      .arg(frames.size())
                                      .arg(frames[k].start)
                                      .arg(until);
            // The first, taking more images than its time holds, shows whole
            // once they are all there, the pictures after it giving way.
            if (k == 0) {
                bool whole = false;
                for (size_t i = 0; i < gif->canvases.size() && gif->starts[i] < 10; ++i)
                    whole = whole || gif->canvases[i] == frames[0].picture;
                QVERIFY2(whole, qPrintable(where));
                starts.erase(0);
                continue;
            }
            if (gif->At(until - 1) != frames[k].picture) {
                QVERIFY2(k + 1 < frames.size() && until - frames[k].start < 8 &&
                             (gif->At(until - 1) == frames[k + 1].picture ||
                              gif->At(until - 1) == frames[k - 1].picture),
                         qPrintable(where));
                ++givenWay;
                continue;
            }
            QVERIFY2(starts.erase(frames[k].start) == 1,
                     qPrintable(where + ": no image begins it"));
            chainFrames += frames[k].inChain;
        }
        QVERIFY(chainFrames > 0);
        QVERIFY2(givenWay <= int(frames.size()) / 50, qPrintable(QString::number(givenWay)));
        // The images between are parts of a picture, 20 ms each.
        for (const int part : starts)
            QVERIFY2(std::any_of(frames.begin(), frames.end(),
                                 [&](const Frame& f) {
                                     return part > f.start && part <= f.start + 8 &&
                                            (part - f.start) % 2 == 0;
                                 }),
                     qPrintable(QString("an image at %1 cs").arg(part)));
    }

    // A recording that cannot be played writes nothing.
    void aDamagedRecordingWritesNothing() {
        QTemporaryDir dir;
        QFile damaged(dir.filePath("damaged.replay"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("# wispet recording 2\n# name X\nrow 0 ......\n");
        damaged.close();
        QCOMPARE(ExportAnimation(damaged.fileName(), dir.filePath("out.gif"), {}), 2);
        QVERIFY(!QFile::exists(dir.filePath("out.gif")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"damaged.replay"});
    }
};

QTEST_MAIN(TestAnimation)
#include "test_animation.moc"
