#include "app/u1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QThread>
#include <cstdio>
#include <utility>

#include "app/bindings_dialog.h"
#include "app/controls_box.h"
#include "app/game_menu.h"
#include "app/games_view.h"
#include "app/input/kept_bindings.h"
#include "app/input/pad_routing.h"
#include "app/key_prompts.h"
#include "app/new_game.h"
#include "app/startup/identity.h"
#include "app/startup/language.h"
#include "game/time_of_day.h"
#include "records/name.h"
#include "view/draglabel.h"
#include "view/error_box.h"
#include "view/picture.h"
#include "view/placement.h"
#include "view/renderer.h"
#include "view/speedbutton.h"
#include "view/window_scale.h"
#include "view/window_title.h"

Tmainform::Tmainform(const std::string& settingsFile, const std::string& recordingsFolder)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      MainControls(CreateMainControls(this)),
      table(settingsFile, recordingsFolder, game, this),
      optionsFile(settingsFile),
      bindingsFile(settingsFile) {
    setWindowTitle("gloamfeast");
    ShowApplicationTitle(this);
    setFont(DefaultFont());
    setFocusPolicy(Qt::StrongFocus);
    connect(SpeedButton6, &QToolButton::clicked, this, &QWidget::close);
    connect(Label1, &TDragLabel::mouseDown, this, &Tmainform::Label1MouseDown);

    Timer1.setInterval(100);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Tmainform::Timer1Timer);

    // The settings file is read once: the table at the end of the start, and
    // the options the player chose last time, the size as far as today's
    // screen allows.
    const std::string settings = table.ReadText();
    const PlayerOptions kept = ReadPlayerOptions(settings, LargestWindowScale());
    // A line of the player's keys that cannot be taken is told, and its
    // command keeps its defaults; the file stays as it is.
    std::vector<std::string> faults;
    bindings = ReadBindings(settings, settingsFile, &faults);
    for (const std::string& fault : faults) std::fprintf(stderr, "wispet: %s\n", fault.c_str());
    ShowKeyPrompts();
    SpeakLanguage(kept.language);  // before any box may open
    FormCreate();
    game.Start([&](HiScoreNames&, HiScoreValues&) { table.Load(settings); });
    PlayerOptions options = kept;
    const bool fullscreen = std::exchange(options.fullscreen, false);
    ApplyOptions(options);
    PlaceOnScreen(*this);
    SetFullscreen(fullscreen);  // left, the window comes back where it is placed now
    Timer1.start();
}

Tmainform::~Tmainform() = default;

void Tmainform::Quit() {
    EndErrorBoxes();
    close();
}

// The window's own part of the start, before the rules' own: its frame, the
// waves, and the pictures the first board is drawn with.
void Tmainform::FormCreate() {
    setFixedSize(Image1->size());
    Image1->setPicture(QImage(Image1->size(), QImage::Format_RGB32));
    PaintFrame(Image1->picture(), framePictures);
    sound.OpenWaves(this);
    deathbar->resize(Game::StartRiseThreshold * 2 + 2, deathbar->height());
    deathbarura = QImage(deathbar->size(), QImage::Format_RGB32);
    const QRect playfield(QPoint(0, 0), main->size());
    bk = bk.copy(playfield);
    ura = QImage(playfield.size(), QImage::Format_RGB32);
    ura.fill(Qt::black);
    main->setPicture(ura);
    sprites.PrepareSprites();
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
    watch.Stop();
    // A close while the name dialog is open (a signal, the session ending)
    // ends the dialog too; that game's score then goes into the table under
    // the name last handed back, and is saved with it.
    if (Nameform_ && Nameform_->isVisible()) Nameform_->done(QDialog::Rejected);
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    table.TakeWaitingScore();
    game.Close();
    for (int i = 0; i < 2; ++i) {
        Timer1.stop();
        ProcessMessages();
    }
    Pause(120);
    table.SaveAtClose();
    sound.FreeWaves();
    game.FreeWorkList();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    if (!closed_) FormClose();
    event->accept();
}

void Tmainform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sizes.Follow(windowHandle());
    firstFrame_.Watch(windowHandle());
}

void Tmainform::FirstFrameShown() {
    if (closed_ || sound.OutputStarted()) return;
    sound.StartOutput();
    QTimer::singleShot(Gamepads::StartDelay, &gamepads, [this] {
        if (!closed_) gamepads.Start();
    });
}

// One of the game's windows has the keyboard: the main window, the name
// dialog, the menu or a box.
bool Tmainform::InFront() const {
    return QApplication::activeWindow() || QApplication::activePopupWidget();
}

void Tmainform::PadPressed(PadPress press) {
    SetPadLast(true);
    if (!RoutePadPress(press, this, Nameform_.get()))
        Take(bindings.Of(press.button), press.repeat, true);
}

void Tmainform::keyPressEvent(QKeyEvent* event) {
    SetPadLast(false);
    Take(bindings.Of(*event), event->isAutoRepeat(), false);
}

void Tmainform::Take(const std::vector<Command>& bound, bool repeat, bool fromPad) {
    const Acts idle = watch.Watching() ? Acts::InPlay : Acts::Watching;
    std::optional<Command> taken;
    for (const Command command : bound) {
        if (RowOf(command).acts == idle) continue;
        if (CanAct(command)) {
            taken = command;
            break;
        }
        if (!taken) taken = command;
    }
    if (taken && (!repeat || RepeatsFor(RowOf(*taken).repeats, fromPad))) Do({*taken});
}

bool Tmainform::CanAct(Command command) const {
    if (RowOf(command).acts == Acts::Watching) return watch.CanAct(command);
    if (command == Command::Pause) return !game.Idle;
    if (command == Command::Start) return game.Idle;
    return true;
}

void Tmainform::Do(const Asked& asked) {
    const CommandRow& row = RowOf(asked.command);
    if (row.acts == Acts::Watching) return watch.Do(asked.command);
    if (row.gameKey) return game.FormKeyDown(row.gameKey);
    PlayerOptions options = Options();
    if (row.option) {
        options.*row.option = !(options.*row.option);
        return ChooseOptions(options);
    }
    switch (asked.command) {
        case Command::NewGame:
            return NewGameAsked(game, this);
        case Command::Pause:
            return SetPaused(!Paused());
        case Command::Watch:
            SetPaused(true);  // a running game waits, paused, until watching stops
            return watch.Watch(asked.recording);
        case Command::Games:
            return ShowGames();
        case Command::Larger:
            options.windowScale = WindowScale() + 1;
            return ChooseOptions(options);
        case Command::Smaller:
            options.windowScale = WindowScale() - 1;
            return ChooseOptions(options);
        case Command::Size1:
            options.windowScale = 1;
            return ChooseOptions(options);
        case Command::Sizes:
            options.windowScale = asked.item;
            return ChooseOptions(options);
        case Command::Language:
            options.language = LanguageChoice(asked.item);
            return ChooseOptions(options);
        case Command::Menu:
            return OpenMenu();
        case Command::Controls:
            return ShowControls();
        case Command::ChangeControls:
            return ChangeControls();
        case Command::Quit:
            close();
            return;
        default:  // the game's keys, the switches and watching, above
            return;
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
        cover->setVisible(paused && !watch.Watching());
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
    MenuOffer offer{!game.Idle, wasPaused, LargestWindowScale(), Options()};
    offer.padLast = padLast_;
    if (!watch.Watching()) {  // one recording at a time
        offer.recordings = table.Recordings();
        if (const std::optional<KeptGame> last = Games().History().Last())
            offer.lastGame = last->path;
    } else {
        offer.playFromHere = watch.CanAct(Command::PlayFromHere);
    }
    pausedAfterMenu_ = wasPaused;
    game.SetPaused(true);  // the game waits while the menu is open
    menuOpen_ = true;
    const std::optional<Asked> asked = RunGameMenu(this, globalPos, offer, bindings);
    menuOpen_ = false;
    if (closed_) return;
    if (asked && asked->command == Command::Quit) {
        close();
        return;
    }
    const bool pauseChosen = asked && asked->command == Command::Pause;
    if (pauseChosen) pausedAfterMenu_ = !wasPaused;
    game.SetPaused(pausedAfterMenu_);
    if (asked && !pauseChosen) Do(*asked);
}

PlayerOptions Tmainform::Options() const {
    return {WindowScale(), SoundOn(), Fullscreen(), ChosenLanguage(),
            CurrentLook() == Look::ColourSafe};
}

void Tmainform::ApplyOptions(const PlayerOptions& options) {
    SetWindowScale(options.windowScale);
    SetSoundOn(options.soundOn);
    SpeakLanguage(options.language);
    SetFullscreen(options.fullscreen);
    SetLook(options.colourSafe ? Look::ColourSafe : Look::Standard);
}

void Tmainform::SetPadLast(bool pad) {
    if (std::exchange(padLast_, pad) != pad) ShowKeyPrompts();
}

void Tmainform::ShowKeyPrompts() {
    ::ShowKeyPrompts(labels, Label4, bindings, padLast_);
}

void Tmainform::ChooseOptions(const PlayerOptions& options) {
    const PlayerOptions before = Options();
    ApplyOptions(options);
    // A failure is told on standard error: a box would only stop the game.
    optionsFile.SaveOrTell(before, Options());
}

void Tmainform::ShowControls() {
    game.SetPaused(true);
    TControlsBox box(this, bindings, watch.Watching() ? ControlsFor::Watching : ControlsFor::Play);
    if (ShowBox(box) && box.result() == TControlsBox::ChangeControls) ChangeControls();
}

void Tmainform::ChangeControls() {
    game.SetPaused(true);
    TBindingsDialog dialog(this, bindings);
    if (!ShowBox(dialog) || dialog.result() != QDialog::Accepted) return;
    const BoundWords before = WordsOf(bindings);
    bindings = dialog.Chosen();
    ShowKeyPrompts();
    bindingsFile.SaveOrTell(before, WordsOf(bindings));
}

void Tmainform::ShowGames() {
    game.SetPaused(true);
    TGamesView view(this, Games().History().List());
    if (ShowBox(view) && view.Chosen()) Do(*view.Chosen());
}

void Tmainform::LayOut(int scale, QPoint origin) {
    ScaleWindow(this, MainWindowPlaces, scale, origin);
    SetRightAnchoredText(Labelp, Labelp->text());  // at its right edge's new place
    ShowKeyPrompts();                              // fitted anew
    watch.LayOut(scale, origin);
    practice.LayOut(scale, origin);
}

const DrawnFrame& Tmainform::ShownFrame() const {
    const DrawnFrame* mode = watch.Shown();
    return mode ? *mode : frame_;
}

void Tmainform::ModeChanged() {
    PausedChanged();  // the pause cover stands over the window's own game alone
    practice.ShowMark(!watch.Watching());
    if (watch.Watching()) return;  // the watch room draws what it shows
    // The window's own game as it drew it last.
    DrawBoard();
    DrawPreviews();
    DrawLabels();
}

void Tmainform::PlayOnFrom(const GameState& moment) {
    if (!CanPlayOnFrom() || (!game.Idle && !EndAsked(this))) return;
    watch.Stop();
    practice.Start(moment);
}

// The window's own game's hooks: what it draws is kept, and shown unless a
// mode shows its own.
void Tmainform::RenderBoard() {
    frame_.BoardDrawn(game);
    if (!watch.Watching()) DrawBoard();
}

void Tmainform::ShowPreviewTile(int box, int32_t color) {
    frame_.PreviewShown(box, color);
    if (!watch.Watching()) DrawPreviews();
}

void Tmainform::LabelsChanged() {
    frame_.LabelsDrawn(game);
    if (!watch.Watching()) DrawLabels();
}

void Tmainform::DrawBoard() {
    const DrawnFrame& shown = ShownFrame();
    ComposePlayfield(ura, bk, shown.board, shown.PieceA, shown.PieceB, sprites);
    main->ShowAtOnce(ura);
    SetRightAnchoredText(Labelp, QString::fromStdString(shown.ScoreText()));
    DrawGauge(deathbarura, shown.RiseThreshold, shown.LandingCount);
    deathbar->ShowAtOnce(deathbarura);
}

void Tmainform::DrawPreviews() {
    for (int box : {1, 2})
        (box == 1 ? next1 : next2)
            ->ShowAtOnce(PreviewTile(sprites, ShownFrame().previews[box - 1]));
}

void Tmainform::SetLook(Look look) {
    if (std::exchange(look_, look) == look) return;
    sprites = PreparedSheet(look);
    DrawBoard();
    DrawPreviews();
}

void Tmainform::Label1MouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::LeftButton && !Fullscreen()) Label1->StartWindowMove(globalPos);
}

void Tmainform::DrawLabels() {
    const DrawnFrame& shown = ShownFrame();
    labels->setVisible(shown.labels.prompt);
    Labelhn->setVisible(shown.labels.table);
    Labelhs->setVisible(shown.labels.table);
    Label2->setVisible(shown.labels.gameOver);
    // The labels break their lines at each carriage return.
    Labelhn->setText(QString::fromStdString(shown.labels.names).replace('\r', '\n'));
    Labelhs->setText(QString::fromStdString(shown.labels.scores).replace('\r', '\n'));
    SetRightAnchoredText(Labelp, QString::fromStdString(shown.ScoreText()));
    practice.ShowMark(!watch.Watching());
}

void Tmainform::ProcessMessages() {
    LetTicksNest();
    // Until nothing is pending, so that a tick that has just come due runs too.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Tmainform::Pause(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

void Tmainform::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer1.start();  // afresh: its events are delivered even inside a tick
    else
        Timer1.stop();
    tickHoldsTimer_ = false;
}

TNameform& Tmainform::Nameform() {
    if (!Nameform_) Nameform_ = std::make_unique<TNameform>(*this, framePictures, HomePage());
    return *Nameform_;
}

std::optional<std::string> Tmainform::AskName() {
    LetTicksNest();
    gamepads.HoldUntilLetGo();
    return Nameform().AskName();
}

uint32_t Tmainform::TimeOfDayMs() {
    return UtcTimeOfDayMs();
}
