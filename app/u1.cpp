#include "app/u1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/controls_box.h"
#include "app/game_menu.h"
#include "app/input/pad_controls.h"
#include "app/input/window_size_keys.h"
#include "records/name.h"
#include "records/settings/hiscore.h"
#include "records/sound/cues.h"
#include "view/draglabel.h"
#include "view/error_box.h"
#include "view/picture.h"
#include "view/placement.h"
#include "view/renderer.h"
#include "view/speedbutton.h"
#include "view/window_scale.h"
#include "view/window_title.h"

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

namespace {

Tmainform* liveWindow = nullptr;  // the one whose table a process exit saves

// A key pressed and let go on `target`, as the keyboard would.
void PressKey(QWidget* target, int key) {
    const QPointer<QWidget> still(target);  // a box the press closes may go
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (still) QCoreApplication::sendEvent(still, &release);
}

}  // namespace

Tmainform::Tmainform(const std::string& settingsFile)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      MainControls(CreateMainControls(this)),
      IniFile(settingsFile),
      OptionsIniFile(settingsFile) {
    setWindowTitle("gloamfeast");
    ShowApplicationTitle(this);
    setFont(DefaultFont());
    setFocusPolicy(Qt::StrongFocus);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tmainform::SpeedButton6Click);
    connect(Label1, &TDragLabel::mouseDown, this, &Tmainform::Label1MouseDown);

    Timer1.setInterval(100);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Tmainform::Timer1Timer);

    FormCreate();
    // The options the player chose last time, the size as far as today's screen allows.
    const PlayerOptions options = OptionsIniFile.Load(LargestWindowScale());
    SetWindowScale(options.windowScale);
    SetSoundOn(options.soundOn);
    PlaceOnScreen(*this);
    Timer1.start();

    static const bool saveAtExit = std::atexit([] {
                                       if (liveWindow) liveWindow->SaveBeforeExit();
                                   }) == 0;
    if (saveAtExit) liveWindow = this;
}

Tmainform::~Tmainform() {
    if (liveWindow == this) liveWindow = nullptr;
}

void Tmainform::Quit() {
    EndErrorBoxes();
    close();
}

void Tmainform::FormCreate() {
    game.SetStartCounters();
    setFixedSize(Image1->size());
    Image1->setPicture(QImage(Image1->size(), QImage::Format_RGB32));
    PaintFrame(Image1->picture(), framePictures);
    SoundLandA = OpenWaveOrReport(WaveMix1, "XS", this);
    SoundLandB = OpenWaveOrReport(WaveMix1, "XS", this);
    SoundClear = OpenWaveOrReport(WaveMix1, "XD", this);
    SoundRise = OpenWaveOrReport(WaveMix1, "XR", this);
    PlayCue(Cue::Start);  // heard from the output's first buffer on
    deathbar->resize(game.RiseThreshold * 2 + 2, deathbar->height());
    deathbarura = QImage(deathbar->size(), QImage::Format_RGB32);
    game.CreateWorkList();
    game.Idle = true;
    const QRect playfield(QPoint(0, 0), main->size());
    bk = bk.copy(playfield);
    ura = QImage(playfield.size(), QImage::Format_RGB32);
    ura.fill(Qt::black);
    main->setPicture(ura);
    sprites.PrepareSprites();
    game.NewGame();
    IniFile.Load(game.HiNames, game.HiScores);
}

// The tick runs inside the timer's own event, and Qt delivers no further
// event of a timer while its handler runs. The rules expect ticks to run
// nested wherever messages run, inside a chain resolution or the name dialog
// that a tick itself started: there the timer is started afresh, on the same
// interval, and its new events are delivered.
void Tmainform::Timer1Timer() {
    const bool outer = std::exchange(tickHoldsTimer_, true);
    gamepads.Tick();
    game.Timer1Timer();
    tickHoldsTimer_ = outer;
}

void Tmainform::LetTicksNest() {
    if (tickHoldsTimer_ && Timer1.isActive()) Timer1.start();
    tickHoldsTimer_ = false;
}

void Tmainform::FormClose() {
    closed_ = true;
    // A close while the name dialog is open (a signal, the session ending)
    // ends the dialog too; that game's score then goes into the table under
    // the name last handed back, and is saved with it.
    if (Nameform_ && Nameform_->isVisible()) Nameform_->done(QDialog::Rejected);
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    if (game.RecordWaitingScore()) tableUnsaved_ = true;
    game.Closing = true;
    game.Idle = true;
    for (int i = 0; i < 2; ++i) {
        Timer1.stop();
        ProcessMessages();
    }
    Pause(120);
    SaveHiScores();  // when it fails, the old file is still whole; the game closes all the same
    closeHasSaved_ = true;
    // The handles are cleared, so a chain resolution ending after the close plays nothing.
    for (WaveHandle* wave : {&SoundRise, &SoundClear, &SoundLandB, &SoundLandA}) {
        if (*wave) WaveMix1.FreeWave(*wave);
        *wave = nullptr;
    }
    game.FreeWorkList();
}

void Tmainform::SaveHiScores() {
    try {
        IniFile.Save(game.HiNames, game.HiScores);
        tableUnsaved_ = false;
    } catch (const IniWriteError& error) {
        tableUnsaved_ = true;
        ShowErrorBox(this, QString::fromStdString(error.what()));
    }
}

void Tmainform::SaveBeforeExit() {
    if (closeHasSaved_) return;
    closeHasSaved_ = true;
    EndErrorBoxes();  // the display may be gone: a failure goes to standard error
    if (game.RecordWaitingScore()) tableUnsaved_ = true;
    if (tableUnsaved_) SaveHiScores();
}

void Tmainform::HighScoresChanged() {
    tableUnsaved_ = true;
    SaveHiScores();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    if (!closed_) FormClose();
    event->accept();
}

void Tmainform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!WaveMix1Output && windowHandle()) windowHandle()->installEventFilter(this);
}

bool Tmainform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // Posted, so that it runs once this expose has painted and shown the frame.
        QTimer::singleShot(0, this, &Tmainform::FirstFrameShown);
    }
    return QWidget::eventFilter(watched, event);
}

void Tmainform::FirstFrameShown() {
    if (closed_ || WaveMix1Output) return;
    // The output tells of no output at all on a thread of its own: the slot
    // is queued by its name, and runs on the window's thread.
    WaveMix1Output = std::make_unique<SoundDevice>(WaveMix1, [this] {
        QMetaObject::invokeMethod(this, "NoSoundOutput", Qt::QueuedConnection);
    });
    QTimer::singleShot(Gamepads::StartDelay, &gamepads, [this] {
        if (!closed_) gamepads.Start();
    });
}

void Tmainform::NoSoundOutput() {
    const std::string why = WaveMix1Output->NoOutputReason();
    WaveMix1Output.reset();  // joins its thread, whose work is done
    QuitForNoSoundOutput(why);
}

// One of the game's windows has the keyboard: the main window, the name
// dialog, the menu or a box.
bool Tmainform::InFront() const {
    return QApplication::activeWindow() || QApplication::activePopupWidget();
}

// A controller's press goes where a key would: to the menu or a box of the
// game's while one is open, as the keys that work it; to the name dialog the
// arcade way; otherwise to the game, where Back opens the menu and Start,
// during a game, pauses and resumes it.
void Tmainform::PadPressed(PadPress press) {
    QWidget* box = QApplication::activePopupWidget();
    if (!box && QApplication::activeWindow() != this && !(Nameform_ && Nameform_->isVisible()))
        box = QApplication::activeWindow();
    if (box) {
        if (const int key = MenuKeyOf(press))
            PressKey(box->focusWidget() ? box->focusWidget() : box, key);
        return;
    }
    if (Nameform_ && Nameform_->isVisible()) {
        if (const std::optional<ArcadeKey> key = ArcadeKeyOf(press))
            Nameform_->ArcadeKeyPressed(*key);
        return;
    }
    if (press.button == PadButton::Back) {
        OpenMenu();
        return;
    }
    if (press.button == PadButton::Start && !game.Idle) {
        SetPaused(!Paused());
        return;
    }
    if (const int key = GameKeyOf(press)) game.FormKeyDown(key);
}

void Tmainform::keyPressEvent(QKeyEvent* event) {
    if (HandleShortcut(*event)) return;
    // With Ctrl or Alt held a key is the desktop's or a shortcut, never a move.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
    game.FormKeyDown(VirtualKey(event->key()));
}

bool Tmainform::HandleShortcut(const QKeyEvent& event) {
    if (const std::optional<int> scale = ScaleAskedBy(event, WindowScale())) {
        ChooseWindowScale(*scale);
        return true;
    }
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(held & (Qt::ControlModifier | Qt::AltModifier));
    switch (event.key()) {
        case Qt::Key_P:
        case Qt::Key_Pause:  // a held key toggles once
            if (!plain) return false;
            if (!event.isAutoRepeat()) SetPaused(!Paused());
            return true;
        case Qt::Key_M:
            if (!plain) return false;
            if (!event.isAutoRepeat()) ChooseSoundOn(!SoundOn());
            return true;
        case Qt::Key_Menu:
            if (!plain) return false;
            if (!event.isAutoRepeat()) OpenMenu();
            return true;
        case Qt::Key_F10:
            if (held != Qt::ShiftModifier) return false;
            if (!event.isAutoRepeat()) OpenMenu();
            return true;
        default:
            return false;
    }
}

void Tmainform::SetPaused(bool paused) {
    if (menuOpen_)
        pausedAfterMenu_ = paused && !game.Idle;
    else
        game.SetPaused(paused);
}

void Tmainform::PausedChanged() {
    const bool paused = game.Paused();
    for (QWidget* cover : {static_cast<QWidget*>(Image4), static_cast<QWidget*>(Label3),
                           static_cast<QWidget*>(Label4)})
        cover->setVisible(paused);
    if (paused)
        Timer1.stop();
    else
        Timer1.start();  // afresh, as after a nested tick
    tickHoldsTimer_ = false;
}

void Tmainform::WaitWhilePaused() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Tmainform::PauseByItself() {
    if (closed_) return;
    SetPaused(true);
}

void Tmainform::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    PauseByItself();
}

void Tmainform::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        PauseByItself();
    else if (event->type() == QEvent::WindowStateChange && isMinimized())
        PauseByItself();
}

void Tmainform::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse)
        OpenMenuAt(event->globalPos());
    else
        OpenMenu();
}

void Tmainform::OpenMenu() {
    OpenMenuAt(main->mapToGlobal(QPoint(0, 0)));
}

void Tmainform::OpenMenuAt(QPoint globalPos) {
    if (closed_ || menuOpen_) return;
    const bool wasPaused = game.Paused();
    const MenuOffer offer{!game.Idle, wasPaused, WindowScale(), LargestWindowScale(), SoundOn()};
    pausedAfterMenu_ = wasPaused;
    game.SetPaused(true);  // the game waits while the menu is open
    menuOpen_ = true;
    const MenuAnswer answer = RunGameMenu(this, globalPos, offer);
    menuOpen_ = false;
    if (closed_) return;
    switch (answer.choice) {
        case MenuChoice::PauseOrResume:
            pausedAfterMenu_ = !wasPaused;
            break;
        case MenuChoice::Scale:
            ChooseWindowScale(answer.scale);
            break;
        case MenuChoice::Sound:
            ChooseSoundOn(!SoundOn());
            break;
        case MenuChoice::Close:
            close();
            return;
        default:
            break;
    }
    game.SetPaused(pausedAfterMenu_);
    if (answer.choice == MenuChoice::Controls) ShowControls();
}

void Tmainform::ChooseWindowScale(int scale) {
    const int before = WindowScale();
    SetWindowScale(scale);
    if (WindowScale() != before) SaveOption([&] { OptionsIniFile.SaveWindowScale(WindowScale()); });
}

void Tmainform::ChooseSoundOn(bool on) {
    SetSoundOn(on);
    SaveOption([&] { OptionsIniFile.SaveSoundOn(on); });
}

void Tmainform::SaveOption(const std::function<void()>& save) {
    try {
        save();
    } catch (const IniWriteError& error) {
        // The option holds for this run all the same; a box would only stop the game.
        std::fprintf(stderr, "wispet: %s\n",
                     QString::fromStdString(error.what()).replace('\n', ": ").toLocal8Bit().data());
    }
}

void Tmainform::ShowControls() {
    game.SetPaused(true);
    TControlsBox box(this);
    ShowBox(box);
}

int Tmainform::WindowScale() const {
    return ScaleOf(this);
}

int Tmainform::LargestWindowScale() const {
    if (!screen()) return 1;
    return LargestScale(screen()->availableGeometry().size(),
                        {SizeOf(MainWindowPlaces), SizeOf(NameDialogPlaces)});
}

void Tmainform::SetWindowScale(int scale) {
    scale = std::clamp(scale, 1, LargestWindowScale());
    if (scale == WindowScale()) return;
    if (geometry() != placed_) placedCentreTwice_ = 2 * pos() + QPoint(width(), height());
    ScaleWindow(this, MainWindowPlaces, scale);
    SetRightAnchoredText(Labelp, Labelp->text());  // at its right edge's new place
    const QSize size = SizeOf(MainWindowPlaces) * scale;
    const QPoint topLeftTwice = placedCentreTwice_ - QPoint(size.width(), size.height());
    const QPoint topLeft(static_cast<int>(std::floor(topLeftTwice.x() / 2.0)),
                         static_cast<int>(std::floor(topLeftTwice.y() / 2.0)));
    const QRect wanted(topLeft, size);
    placed_ = screen()
                  ? QRect(PlacedOnArea(size, screen()->availableGeometry(), wanted.center()), size)
                  : wanted;
    SetFixedGeometry(this, placed_);
}

void Tmainform::RenderBoard() {
    ComposePlayfield(ura, bk, game.board, game.PieceA, game.PieceB, sprites);
    main->setPicture(ura);
    main->repaint();
    SetRightAnchoredText(Labelp, QString::fromStdString(game.ScoreText()));
    DrawGauge(deathbarura, game.RiseThreshold, game.LandingCount);
    deathbar->setPicture(deathbarura);
    deathbar->repaint();
}

void Tmainform::ShowPreviewTile(int box, int32_t color) {
    TImage* preview = box == 1 ? next1 : next2;
    preview->setPicture(PreviewTile(sprites, color));
    preview->repaint();
}

void Tmainform::Label1MouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::LeftButton) Label1->StartWindowMove(globalPos);
}

void Tmainform::LabelsChanged() {
    labels->setVisible(game.labels.prompt);
    Labelhn->setVisible(game.labels.table);
    Labelhs->setVisible(game.labels.table);
    Label2->setVisible(game.labels.gameOver);
    // The labels break their lines at each carriage return.
    Labelhn->setText(QString::fromStdString(game.labels.names).replace('\r', '\n'));
    Labelhs->setText(QString::fromStdString(game.labels.scores).replace('\r', '\n'));
    SetRightAnchoredText(Labelp, QString::fromStdString(game.ScoreText()));
}

void Tmainform::ProcessMessages() {
    LetTicksNest();
    // Until nothing is pending, so that a tick that has just come due runs too.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Tmainform::Pause(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

void Tmainform::PlayCue(Cue cue) {
    GiveCue(WaveMix1, {SoundLandA, SoundLandB, SoundClear, SoundRise}, cue);
}

void Tmainform::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1.start();  // afresh: its events are delivered even inside a tick
    else
        Timer1.stop();
    tickHoldsTimer_ = false;
}

TNameform& Tmainform::Nameform() {
    if (!Nameform_) Nameform_ = std::make_unique<TNameform>(*this, framePictures);
    return *Nameform_;
}

std::string Tmainform::NameformCaption() {
    return Nameform().windowTitle().toStdString();
}

void Tmainform::SetNameformCaption(const std::string& caption) {
    Nameform().setWindowTitle(QString::fromStdString(caption));
}

std::optional<std::string> Tmainform::ShowNameformModal() {
    LetTicksNest();
    return Nameform().AskName();
}

uint32_t Tmainform::TimeOfDayMs() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms % 86400000);
}
