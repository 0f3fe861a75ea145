#include "app/input/gamepads.h"

#include <QGuiApplication>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "records/libraries/sdl_library.h"

namespace {

std::optional<PadButton> ButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        default:
            return std::nullopt;
    }
}

bool IsDirection(PadButton button) {
    return button == PadButton::Left || button == PadButton::Right || button == PadButton::Up ||
           button == PadButton::Down || button == PadButton::StickUp;
}

// How far the stick at (x, y) leans toward `direction`; SDL's up is negative.
int Along(int x, int y, PadButton direction) {
    switch (direction) {
        case PadButton::Left:
            return -x;
        case PadButton::Right:
            return x;
        case PadButton::StickUp:
            return -y;
        default:
            return y;
    }
}

// The direction the stick is pushed: one stays pushed until the stick is back
// in the dead zone on its axis; a new one takes the axis leaning further,
// once it is past the push.
std::optional<PadButton> StickDirection(int x, int y, std::optional<PadButton> pushed) {
    if (pushed && Along(x, y, *pushed) > Gamepads::StickDeadZone) return pushed;
    if (std::abs(x) >= std::abs(y)) {
        if (std::abs(x) < Gamepads::StickPushed) return std::nullopt;
        return x < 0 ? PadButton::Left : PadButton::Right;
    }
    if (std::abs(y) < Gamepads::StickPushed) return std::nullopt;
    return y < 0 ? PadButton::StickUp : PadButton::Down;
}

}  // namespace

Gamepads::Gamepads(Handlers handlers) : handlers_(std::move(handlers)) {
    reading_.setInterval(ReadInterval);
    reading_.setTimerType(Qt::PreciseTimer);
    connect(&reading_, &QTimer::timeout, this, &Gamepads::Read);
    unread_.setSingleShot(true);
    unread_.setInterval(ReadAtLeastEvery);
    connect(&unread_, &QTimer::timeout, this, &Gamepads::Read);
}

Gamepads::~Gamepads() {
    if (!sdl_) return;
    for (auto& [id, pad] : pads_) sdl_->GameControllerClose(pad.controller);
    // A device still opening for a window gone already holds SDL up anyway.
    const std::unique_lock turn(SdlTurn(), std::try_to_lock);
    if (turn) sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Start() {
    if (tried_) return;
    // Without SDL, or where it cannot start (no permission on the input
    // devices shows as no controllers at all), the keyboard plays alone.
    std::string why;
    const SdlApi* sdl = LoadSdl(why);
    if (!sdl) {
        tried_ = true;
        return;
    }
    // The window never waits for the sound output opening its SDL device.
    std::unique_lock turn(SdlTurn(), std::try_to_lock);
    if (!turn) {
        QTimer::singleShot(RetryStart, this, &Gamepads::Start);
        return;
    }
    tried_ = true;
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    sdl_ = sdl;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Gamepads::ReadOftenOrNot);
    Read();  // the controllers connected already
}

void Gamepads::Read() {
    if (!sdl_) return;
    if (padSeen_) unread_.start();  // put off again: costs no wakeup while others read
    sdl_->PumpEvents();
    SDL_Event event;
    // One at a time: a press may run a chain or the name dialog, which read in turn.
    while (sdl_->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        Handle(event);
    SteerSticks();
    RepeatHeld();
}

void Gamepads::Tick() {
    // The ticks read in turn: the reading for where they stop is put off.
    if (padSeen_) unread_.start();
    if (pads_.empty() && ++ticksUnread_ < TicksPerReadWithoutPads) return;
    ticksUnread_ = 0;
    Read();
}

void Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(event.cbutton.which, event.cbutton.button,
                   event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default:  // the joysticks beneath the controllers, and what else SDL tells
            break;
    }
}

void Gamepads::Open(int deviceIndex) {
    _SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (!controller) return;
    const PadId id = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {
        sdl_->GameControllerClose(controller);  // announced twice, opened once
        return;
    }
    pads_[id].controller = controller;
    padSeen_ = true;
    unread_.start();
    ReadOftenOrNot();
}

void Gamepads::Close(PadId id) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    if (held_ && held_->pad == id) held_.reset();
    sdl_->GameControllerClose(pad->second.controller);
    pads_.erase(pad);
    ReadOftenOrNot();
    if (handlers_.unplugged) handlers_.unplugged();
}

void Gamepads::Button(PadId id, int button, bool down) {
    const std::optional<PadButton> pressed = ButtonOf(button);
    if (!pressed || !pads_.contains(id)) return;
    if (down)
        Push(id, false, *pressed);
    else
        LetGo(id, false, *pressed);
}

void Gamepads::Axis(PadId id, int axis, int value) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad->second.x = value;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad->second.y = value;
}

// Once all of a read is in: a pad reports both axes of its stick at once, and
// a stick let go from a diagonal must not pass through one of its directions.
void Gamepads::SteerSticks() {
    struct Turn {
        PadId pad;
        std::optional<PadButton> was, now;
    };
    std::vector<Turn> turns;
    for (auto& [id, pad] : pads_) {
        const std::optional<PadButton> now = StickDirection(pad.x, pad.y, pad.stick);
        if (now != pad.stick) turns.push_back({id, pad.stick, now});
        pad.stick = now;
    }
    // A push may run a chain or the name dialog, where controllers come and go.
    for (const Turn& turn : turns) {
        if (turn.was) LetGo(turn.pad, true, *turn.was);
        if (turn.now && pads_.contains(turn.pad)) Push(turn.pad, true, *turn.now);
    }
}

void Gamepads::Push(PadId id, bool stick, PadButton button) {
    if (!handlers_.inFront()) return;
    if (IsDirection(button)) held_ = Held{id, stick, button, Clock::now() + RepeatDelay};
    Dispatch({button, false});
}

void Gamepads::LetGo(PadId id, bool stick, PadButton button) {
    if (held_ && held_->pad == id && held_->stick == stick && held_->button == button)
        held_.reset();
}

void Gamepads::RepeatHeld() {
    if (!held_) return;
    if (!handlers_.inFront()) {
        held_.reset();  // pushed anew once the game is in front again
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now < held_->next) return;
    // One repeat a read; after a long pause of the game no burst follows.
    held_->next += RepeatInterval;
    if (held_->next < now) held_->next = now + RepeatInterval;
    Dispatch({held_->button, true});
}

// A press may run a chain or open the name dialog, in event loops of their
// own inside this very reading. Started afresh, the timer goes on reading
// there; Qt holds back a timer's next event while its handler runs.
void Gamepads::Dispatch(PadPress press) {
    if (reading_.isActive()) reading_.start();
    handlers_.pressed(press);
}

void Gamepads::ReadOftenOrNot() {
    const bool often =
        !pads_.empty() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (often && !reading_.isActive())
        reading_.start();
    else if (!often)
        reading_.stop();
}
