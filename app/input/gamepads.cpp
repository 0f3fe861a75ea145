#include "app/input/gamepads.h"

#include <QString>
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
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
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

// Steam Input's virtual controller, as SDL sees it.
constexpr uint16_t ValveVendor = 0x28de;
constexpr uint16_t SteamVirtualPad = 0x11ff;

// Nodes that report only when something changes, and so can wake the game.
bool WakesByItself(const char* path) {
    return path && QString::fromLocal8Bit(path).startsWith("/dev/input/event");
}

}  // namespace

Gamepads::Gamepads(Handlers handlers)
    : handlers_(std::move(handlers)),
      nodes_([this] { ReadNow(false); }, [this] { FolderChanged(); }) {
    next_.setSingleShot(true);
    next_.setTimerType(Qt::PreciseTimer);
    connect(&next_, &QTimer::timeout, this, [this] { ReadNow(false); });
    settle_.setSingleShot(true);
    settle_.setInterval(500);
    connect(&settle_, &QTimer::timeout, this, [this] { ReadNow(false); });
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
    // Controllers plugged in later: where the folder cannot be watched,
    // only the ticks see them.
    nodes_.WatchFolder("/dev/input");
    Read();  // the controllers connected already
}

void Gamepads::Read() {
    ReadNow(false);
}

void Gamepads::Tick() {
    if (pads_.empty() && ++ticksUnread_ < TicksPerReadWithoutPads) {
        Schedule(true);  // put off: the ticks read meanwhile
        return;
    }
    ticksUnread_ = 0;
    ReadNow(true);
}

// SDL learns of the new node in its own time (from udev, once the node's
// permissions are set): it is asked now and once more a little later.
void Gamepads::FolderChanged() {
    ReadNow(false);
    settle_.start();
}

void Gamepads::HoldUntilLetGo() {
    holding_ = true;
    held_.reset();
    ReadNow(false);  // what came before is taken in as held, not as pressed
}

void Gamepads::ReadNow(bool atTick) {
    if (!sdl_) return;
    sdl_->PumpEvents();
    SDL_Event event;
    // One at a time: a press may run a chain or the name dialog, which read in turn.
    while (sdl_->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        Handle(event);
    SteerSticks();
    RepeatHeld();
    if (holding_ && AllLetGo()) holding_ = false;
    Schedule(atTick);
}

void Gamepads::Schedule(bool atTick) {
    if (!sdl_) return;
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> at;
    if (askedSeen_) {
        bool asked = false;
        for (const auto& [id, pad] : pads_) asked = asked || !nodes_.Watched(id);
        if (asked && handlers_.inPlay && handlers_.inPlay()) {
            if (frame_ <= now) frame_ += PlayReadInterval;
            if (frame_ <= now) frame_ = now + PlayReadInterval;
            at = frame_;
        } else {
            // The ticks, 100 ms apart, read before this comes due.
            at = now + ReadInterval + (atTick ? ReadInterval / 10 : ReadInterval * 0);
        }
    }
    if (held_ && (!at || held_->next < *at)) at = held_->next;
    if (!at) {
        next_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*at - now);
    next_.start(std::max(wait, std::chrono::milliseconds(0)));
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
    Pad& pad = pads_[id];
    pad.controller = controller;
    pad.steamCopy = sdl_->GameControllerGetVendor(controller) == ValveVendor &&
                    sdl_->GameControllerGetProduct(controller) == SteamVirtualPad;
    const char* path = sdl_->GameControllerPath(controller);
    if (!WakesByItself(path) || !nodes_.Watch(id, QString::fromLocal8Bit(path))) askedSeen_ = true;
}

void Gamepads::Close(PadId id) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    if (held_ && held_->pad == id) held_.reset();
    if (speaker_ == id) speaker_.reset();
    const bool pushedLast = pushedLast_ == id;
    if (pushedLast) pushedLast_.reset();
    nodes_.Forget(id);
    sdl_->GameControllerClose(pad->second.controller);
    pads_.erase(pad);
    if (handlers_.unplugged) handlers_.unplugged(pushedLast);
}

void Gamepads::Button(PadId id, int button, bool down) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    if (button >= 0 && button < 32) {
        const uint32_t bit = 1u << button;
        pad->second.buttons = down ? pad->second.buttons | bit : pad->second.buttons & ~bit;
    }
    const std::optional<PadButton> pressed = ButtonOf(button);
    if (!pressed) return;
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

bool Gamepads::AllLetGo() const {
    for (const auto& [id, pad] : pads_)
        if (pad.buttons != 0 || pad.stick) return false;
    return true;
}

bool Gamepads::Heard(PadId id) {
    bool paired = false;
    for (const auto& [other, pad] : pads_) paired = paired || pad.steamCopy;
    if (!paired || pads_.size() < 2) return true;
    const Clock::time_point now = Clock::now();
    if (speaker_ && *speaker_ != id && now - spokeAt_ < PairQuiet) return false;
    speaker_ = id;
    spokeAt_ = now;
    return true;
}

void Gamepads::Push(PadId id, bool stick, PadButton button) {
    if (holding_ || !handlers_.inFront() || !Heard(id)) return;
    if (IsDirection(button)) held_ = Held{id, stick, button, Clock::now() + RepeatDelay};
    pushedLast_ = id;
    Dispatch({button, false});
}

void Gamepads::LetGo(PadId id, bool stick, PadButton button) {
    if (speaker_ == id) spokeAt_ = Clock::now();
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
    if (speaker_ == held_->pad) spokeAt_ = now;
    Dispatch({held_->button, true});
}

// A press may run a chain or open the name dialog, in event loops of their
// own inside this very reading: the next reading is set before, so that it
// comes there too. Qt holds back a timer's next event while its handler runs,
// but not that of a timer started afresh.
void Gamepads::Dispatch(PadPress press) {
    Schedule(false);
    handlers_.pressed(press);
}
