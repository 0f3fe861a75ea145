#include "app/u1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QThread>
#include <chrono>

#include "records/name.h"
#include "records/sound_cues.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet("color: white; font-weight: bold;");
    return label;
}

}  // namespace

int VirtualKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return 0;
    }
}

Tmainform::Tmainform() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setWindowTitle("gloamfeast");
    setFocusPolicy(Qt::StrongFocus);

    Label1 = MakeLabel(this, "Wispet", QRect(10, 3, 79, 16), Qt::AlignLeft | Qt::AlignVCenter);
    Labelp = MakeLabel(this, "0 点", QRect(60, 248, 49, 12), Qt::AlignRight | Qt::AlignTop);
    labels = MakeLabel(this, PromptText, QRect(10, 128, 99, 12), Qt::AlignHCenter | Qt::AlignTop);
    Labelhn = MakeLabel(this, "FOO", QRect(12, 104, 28, 137), Qt::AlignLeft | Qt::AlignTop);
    Labelhs = MakeLabel(this, "5800", QRect(44, 104, 65, 137), Qt::AlignRight | Qt::AlignTop);
    Label2 = MakeLabel(this, GameOverText, QRect(8, 72, 105, 12), Qt::AlignHCenter | Qt::AlignTop);

    Timer1.setInterval(100);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Tmainform::Timer1Timer);

    FormCreate();
    Timer1.start();
}

Tmainform::~Tmainform() = default;

void Tmainform::FormCreate() {
    game.SetStartCounters();
    setFixedSize(120, 267);
    SoundLandA = OpenWaveOrReport(WaveMix1, "XS", this);
    SoundLandB = OpenWaveOrReport(WaveMix1, "XS", this);
    SoundClear = OpenWaveOrReport(WaveMix1, "XD", this);
    SoundRise = OpenWaveOrReport(WaveMix1, "XR", this);
    PlayCue(Cue::Start);
    StartSoundOutputOrQuit(*WaveMix1Output);  // the start cue is in its first buffer
    game.CreateWorkList();
    game.Idle = true;
    game.NewGame();
    game.SetDefaultHighScores();
}

void Tmainform::FormClose() {
    closed_ = true;
    game.Closing = true;
    game.Idle = true;
    for (int i = 0; i < 2; ++i) {
        Timer1.stop();
        QCoreApplication::processEvents();
    }
    Pause(120);
    // The handles are cleared, so a chain resolution ending after the close plays nothing.
    for (WaveHandle* wave : {&SoundRise, &SoundClear, &SoundLandB, &SoundLandA}) {
        if (*wave) WaveMix1.FreeWave(*wave);
        *wave = nullptr;
    }
    game.FreeWorkList();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    if (!closed_) FormClose();
    event->accept();
}

void Tmainform::keyPressEvent(QKeyEvent* event) { game.FormKeyDown(VirtualKey(event->key())); }

void Tmainform::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(QRect(12, 37, 96, 208), QColor(0, 25, 80));
    static const QColor colors[] = {QColor(240, 170, 30), QColor(220, 220, 220),
                                    QColor(240, 120, 170), QColor(60, 110, 240)};
    auto tile = [&](int x, int y, int32_t code) {
        QRect r(12 + x, 37 + y, 16, 16);
        r = r.intersected(QRect(12, 37, 96, 208));
        if (IsColor(code)) p.fillRect(r.adjusted(1, 1, -1, -1), colors[code]);
        if (code == Stone) p.fillRect(r.adjusted(1, 1, -1, -1), Qt::gray);
    };
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c < 6; ++c) tile(16 * c, 16 * r, game.board.code(c, r));
    if (game.PieceA.Falling) tile(game.PieceA.X, game.PieceA.Y, game.PieceA.Color);
    if (game.PieceB.Falling) tile(game.PieceB.X, game.PieceB.Y, game.PieceB.Color);
}

void Tmainform::PaintFrame(QImage& target) { target.fill(Qt::white); }

void Tmainform::RenderBoard() {
    Labelp->setText(QString::fromStdString(game.ScoreText()));
    repaint();
}

void Tmainform::ShowPreviewTile(int, int32_t) {}

void Tmainform::LabelsChanged() {
    labels->setVisible(game.labels.prompt);
    Labelhn->setVisible(game.labels.table);
    Labelhs->setVisible(game.labels.table);
    Label2->setVisible(game.labels.gameOver);
    // The labels break their lines at each carriage return.
    Labelhn->setText(QString::fromStdString(game.labels.names).replace('\r', '\n'));
    Labelhs->setText(QString::fromStdString(game.labels.scores).replace('\r', '\n'));
    Labelp->setText(QString::fromStdString(game.ScoreText()));
}

void Tmainform::ProcessMessages() { QCoreApplication::processEvents(); }

void Tmainform::Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void Tmainform::PlayCue(Cue cue) {
    GiveCue(WaveMix1, {SoundLandA, SoundLandB, SoundClear, SoundRise}, cue);
}

void Tmainform::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1.start();
    else
        Timer1.stop();
}

std::string Tmainform::NameformCaption() {
    return Nameform ? Nameform->windowTitle().toStdString() : std::string();
}

void Tmainform::SetNameformCaption(const std::string& caption) {
    if (Nameform) Nameform->setWindowTitle(QString::fromStdString(caption));
}

void Tmainform::ShowNameformModal() {
    if (Nameform) Nameform->exec();
}

uint32_t Tmainform::TimeOfDayMs() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms % 86400000);
}
