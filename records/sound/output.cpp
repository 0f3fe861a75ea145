#include "records/sound/output.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "records/sound/pulse.h"
#include "records/sound/sdl.h"

// What the device and the thread that opens its output share.
struct SoundDevice::Opening {
    Opening(WaveMix& mix, std::function<void()> noOutput)
        : mix(mix), noOutput(std::move(noOutput)) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        sdlAsked = driver && *driver;
    }

    void Open();
    void OpenSdl();

    WaveMix& mix;
    const std::function<void()> noOutput;
    bool sdlAsked;  // SDL_AUDIODRIVER is set

    std::mutex mutex;
    std::condition_variable changed;
    bool closing = false;
    // SDL is being opened, which may wait on a sound server for long: a device
    // that ends meanwhile lets the feed and the thread go, and the thread
    // closes what it opened.
    std::shared_ptr<SdlFeed> sdlFeed;
    std::optional<PulseStart> pulseStart;  // how the server's first connection went
    std::unique_ptr<SoundOutput> pulse;
    std::unique_ptr<SoundOutput> sdl;
    std::string noOutputReason;
};

void SoundDevice::Opening::Open() {
    if (sdlAsked) return OpenSdl();
    std::string why;
    auto output = OpenPulseOutput(mix, why, [this](PulseStart how, const std::string&) {
        std::lock_guard lock(mutex);
        pulseStart = how;
        changed.notify_all();
    });
    if (!output) return OpenSdl();  // no libpulse
    std::unique_lock lock(mutex);
    if (closing) {
        lock.unlock();
        return;  // the output ends here, with the device
    }
    pulse = std::move(output);
    changed.wait(lock, [&] { return closing || pulseStart; });
    if (closing || pulseStart != PulseStart::NoServer) return;
    output = std::move(pulse);
    lock.unlock();
    output.reset();  // no server at start: SDL takes its place
    OpenSdl();
}

void SoundDevice::Opening::OpenSdl() {
    auto feed = std::make_shared<SdlFeed>(mix);
    {
        std::lock_guard lock(mutex);
        if (closing) return;
        sdlFeed = feed;
    }
    auto turn = SdlOutput::TakeTurn();
    std::unique_ptr<SdlOutput> output;
    std::string failure;
    try {
        output = std::make_unique<SdlOutput>(feed);
    } catch (const EWaveMixError& error) {
        failure = error.what();
    }
    std::unique_lock lock(mutex);
    sdlFeed = nullptr;
    if (closing) {
        lock.unlock();
        output.reset();  // closed here, in this turn
    } else if (output) {
        output->FollowOnOff();
        sdl = std::move(output);
    } else {
        noOutputReason = failure;
        noOutput();
    }
    SdlOutput::ThreadEnds();
}

SoundDevice::SoundDevice(WaveMix& mix, std::function<void()> noOutput)
    : opening_(std::make_shared<Opening>(mix, std::move(noOutput))),
      thread_([opening = opening_] { opening->Open(); }) {}

SoundDevice::~SoundDevice() {
    std::unique_lock lock(opening_->mutex);
    opening_->closing = true;
    opening_->changed.notify_all();
    std::unique_ptr<SoundOutput> pulse = std::move(opening_->pulse);
    std::unique_ptr<SoundOutput> sdl = std::move(opening_->sdl);
    const std::shared_ptr<SdlFeed> sdlFeed = std::move(opening_->sdlFeed);
    lock.unlock();
    pulse.reset();
    sdl.reset();
    if (sdlFeed) {
        sdlFeed->LetGo();
        thread_.detach();
    } else {
        thread_.join();
    }
}

std::string SoundDevice::NoOutputReason() {
    std::lock_guard lock(opening_->mutex);
    return opening_->noOutputReason;
}
