#include "records/sound/pulse.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>

#include "records/libraries/shared_library.h"

namespace {

#define WISPET_PULSE_FUNCTIONS(X) \
    X(threaded_mainloop_new)      \
    X(threaded_mainloop_free)     \
    X(threaded_mainloop_start)    \
    X(threaded_mainloop_stop)     \
    X(threaded_mainloop_lock)     \
    X(threaded_mainloop_unlock)   \
    X(threaded_mainloop_get_api)  \
    X(context_new)                \
    X(context_unref)              \
    X(context_connect)            \
    X(context_disconnect)         \
    X(context_get_state)          \
    X(context_set_state_callback) \
    X(context_errno)              \
    X(strerror)                   \
    X(stream_new)                 \
    X(stream_unref)               \
    X(stream_connect_playback)    \
    X(stream_disconnect)          \
    X(stream_get_state)           \
    X(stream_set_state_callback)  \
    X(stream_set_write_callback)  \
    X(stream_begin_write)         \
    X(stream_write)               \
    X(stream_writable_size)       \
    X(stream_cork)                \
    X(stream_flush)               \
    X(operation_unref)

// The few functions of libpulse the output calls.
struct PulseApi {
#define WISPET_FIELD(name) decltype(&pa_##name) name = nullptr;
    WISPET_PULSE_FUNCTIONS(WISPET_FIELD)
#undef WISPET_FIELD
};

// Loaded once, on the first call; nullptr if the library or one of its
// functions is missing.
const PulseApi* LoadPulse(std::string& error) {
    static PulseApi api;
    static std::string failure = [] {
        SharedLibrary library("libpulse.so.0");
        bool all = true;
#define WISPET_RESOLVE(name) all = library.Resolve("pa_" #name, api.name) && all;
        WISPET_PULSE_FUNCTIONS(WISPET_RESOLVE)
#undef WISPET_RESOLVE
        return all ? std::string() : library.error();
    }();
    error = failure;
    return failure.empty() ? &api : nullptr;
}

#undef WISPET_PULSE_FUNCTIONS

using Clock = std::chrono::steady_clock;

// One second of silence before the stream is corked.
constexpr size_t CorkAfterSamples = WaveMix::SampleRate;
constexpr uint32_t BufferBytes = SoundOutput::BufferSamples * sizeof(int16_t);
// Sound that waited longer than this for the server is dropped, not heard late.
constexpr auto MaxLate = std::chrono::seconds(1);

class PulseOutput final : public SoundOutput {
  public:
    PulseOutput(const PulseApi& pa, WaveMix& mix,
                std::function<void(PulseStart, const std::string&)> started)
        : pa_(pa), mix_(mix), started_(std::move(started)) {}
    ~PulseOutput() override;

    // Starts pulse's thread, which connects; false, with the reason in `error`, if it cannot.
    bool Start(std::string& error);

  private:
    static void OnWake(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self);
    static void OnContextState(pa_context*, void* self);
    static void OnStreamState(pa_stream*, void* self);
    static void OnWrite(pa_stream*, size_t bytes, void* self);

    // Everything below runs on pulse's thread, or with its loop locked.

    // Asks pulse's thread to look at the state of things again.
    void WakeSoon();
    // Called after every play and every switch on or off, and whenever the
    // connection changes: connects, corks or uncorks as the mixer needs.
    void Wake();
    void Connect();
    void ConnectStream();
    // The connection failed or was closed: forgets it.
    void Lost();
    void Disconnect();
    bool Broken();
    // Renders the mixer into the server's buffer.
    void Fill(size_t bytes);
    void Cork(bool cork);
    void Started(PulseStart how, const std::string& why);
    void Unref(pa_operation* operation) {
        if (operation) pa_.operation_unref(operation);
    }

    const PulseApi& pa_;
    WaveMix& mix_;
    std::function<void(PulseStart, const std::string&)> started_;
    int wakeFd_ = -1;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_io_event* wakeEvent_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool firstAttempt_ = true;  // until the first connection has played or failed
    bool gaveUp_ = false;       // no server at start: another output takes over
    bool corked_ = false;
    size_t silentSamples_ = 0;
    Clock::time_point lastRender_;  // or when the output began to wait for the server
};

PulseOutput::~PulseOutput() {
    mix_.SetListener(nullptr);
    if (loop_) {
        pa_.threaded_mainloop_lock(loop_);
        if (wakeEvent_) pa_.threaded_mainloop_get_api(loop_)->io_free(wakeEvent_);
        Disconnect();
        pa_.threaded_mainloop_unlock(loop_);
        pa_.threaded_mainloop_stop(loop_);
        pa_.threaded_mainloop_free(loop_);
    }
    if (wakeFd_ >= 0) close(wakeFd_);
}

bool PulseOutput::Start(std::string& error) {
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    loop_ = pa_.threaded_mainloop_new();
    if (wakeFd_ >= 0 && loop_) {
        pa_mainloop_api* api = pa_.threaded_mainloop_get_api(loop_);
        wakeEvent_ = api->io_new(api, wakeFd_, PA_IO_EVENT_INPUT, OnWake, this);
    }
    if (!wakeEvent_ || pa_.threaded_mainloop_start(loop_) < 0) {
        error = "no PulseAudio main loop";
        return false;
    }
    mix_.SetListener([this] { WakeSoon(); });  // called at once: the first connection
    return true;
}

void PulseOutput::WakeSoon() {
    // Never blocks: the counter only adds up until pulse's thread reads it.
    eventfd_write(wakeFd_, 1);
}

void PulseOutput::OnWake(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    eventfd_t count;
    eventfd_read(output->wakeFd_, &count);
    output->Wake();
}

void PulseOutput::Wake() {
    if (Broken()) Lost();
    if (gaveUp_) return;
    if (!context_) {
        // The first connection is made whatever the mixer holds; after that, only a cue asks for
        // one.
        if (firstAttempt_ || (mix_.On() && !mix_.Silent())) Connect();
        return;
    }
    if (!stream_ || pa_.stream_get_state(stream_) != PA_STREAM_READY) return;  // plays once ready
    if (!mix_.On()) {
        if (!corked_) Cork(true);
    } else if (corked_ && !mix_.Silent()) {
        // The silence still buffered would only delay the cue.
        Unref(pa_.stream_flush(stream_, nullptr, nullptr));
        Cork(false);
        lastRender_ = Clock::now();
        const size_t writable = pa_.stream_writable_size(stream_);
        if (writable != static_cast<size_t>(-1)) Fill(writable);
    }
}

void PulseOutput::Connect() {
    lastRender_ = Clock::now();
    context_ = pa_.context_new(pa_.threaded_mainloop_get_api(loop_), "Wispet");
    if (!context_) {
        Started(PulseStart::NoServer, "no PulseAudio context");
        if (!gaveUp_) mix_.Drop();
        return;
    }
    pa_.context_set_state_callback(context_, OnContextState, this);
    // A failure shows in the context's state, and the wake that follows forgets it.
    if (pa_.context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) WakeSoon();
}

void PulseOutput::OnContextState(pa_context* context, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    const pa_context_state_t state = output->pa_.context_get_state(context);
    if (state == PA_CONTEXT_READY)
        output->ConnectStream();
    else if (!PA_CONTEXT_IS_GOOD(state))
        output->WakeSoon();
}

void PulseOutput::ConnectStream() {
    const pa_sample_spec format{PA_SAMPLE_S16NE, WaveMix::SampleRate, 1};
    stream_ = pa_.stream_new(context_, "Wispet", &format, nullptr);
    if (!stream_) {
        WakeSoon();
        return;
    }
    pa_.stream_set_state_callback(stream_, OnStreamState, this);
    pa_.stream_set_write_callback(stream_, OnWrite, this);
    // One buffer in the server, topped up a quarter at a time: a cue
    // waits behind at most one buffer of what was mixed before it.
    const pa_buffer_attr attr{static_cast<uint32_t>(-1), BufferBytes, BufferBytes, BufferBytes / 4,
                              static_cast<uint32_t>(-1)};
    corked_ = !mix_.On();
    silentSamples_ = 0;
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY |
                                                      (corked_ ? PA_STREAM_START_CORKED : 0));
    if (pa_.stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        WakeSoon();
}

void PulseOutput::OnStreamState(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    const pa_stream_state_t state = output->pa_.stream_get_state(stream);
    if (state == PA_STREAM_READY)
        output->Started(PulseStart::Playing, "");
    else if (!PA_STREAM_IS_GOOD(state))
        output->WakeSoon();
}

bool PulseOutput::Broken() {
    if (!context_) return false;
    if (!PA_CONTEXT_IS_GOOD(pa_.context_get_state(context_))) return true;
    if (pa_.context_get_state(context_) != PA_CONTEXT_READY) return false;
    return !stream_ || !PA_STREAM_IS_GOOD(pa_.stream_get_state(stream_));
}

void PulseOutput::Lost() {
    const int error = pa_.context_errno(context_);
    Disconnect();
    if (firstAttempt_) {
        Started(error == PA_ERR_TIMEOUT ? PulseStart::NoAnswer : PulseStart::NoServer,
                pa_.strerror(error));
        // With no server there at all, another output plays what was given meanwhile.
        if (gaveUp_) return;
    }
    mix_.Drop();
}

void PulseOutput::Disconnect() {
    if (stream_) {
        pa_.stream_set_state_callback(stream_, nullptr, nullptr);
        pa_.stream_set_write_callback(stream_, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_.stream_get_state(stream_))) pa_.stream_disconnect(stream_);
        pa_.stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_.context_set_state_callback(context_, nullptr, nullptr);
        pa_.context_disconnect(context_);
        pa_.context_unref(context_);
        context_ = nullptr;
    }
}

void PulseOutput::Started(PulseStart how, const std::string& why) {
    if (!firstAttempt_) return;
    firstAttempt_ = false;
    gaveUp_ = how == PulseStart::NoServer;
    if (started_) started_(how, why);
}

void PulseOutput::OnWrite(pa_stream*, size_t bytes, void* self) {
    static_cast<PulseOutput*>(self)->Fill(bytes);
}

void PulseOutput::Fill(size_t bytes) {
    if (corked_) return;
    if (!mix_.On()) {
        Cork(true);
        return;
    }
    // The server stalled, or took long to answer: what was given meanwhile is stale.
    const Clock::time_point now = Clock::now();
    if (now - lastRender_ > MaxLate) mix_.Drop();
    lastRender_ = now;
    while (bytes >= sizeof(int16_t)) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_.stream_begin_write(stream_, &data, &size) < 0 || !data) return;
        size -= size % sizeof(int16_t);
        if (size == 0) return;
        const size_t samples = size / sizeof(int16_t);
        mix_.Render(static_cast<int16_t*>(data), samples);
        if (pa_.stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= size;
        silentSamples_ = mix_.Silent() ? silentSamples_ + samples : 0;
    }
    // Only silence is left in the server's buffer by now: stopping cannot click.
    if (silentSamples_ >= CorkAfterSamples) Cork(true);
}

void PulseOutput::Cork(bool cork) {
    Unref(pa_.stream_cork(stream_, cork, nullptr, nullptr));
    corked_ = cork;
    silentSamples_ = 0;
}

}  // namespace

std::unique_ptr<SoundOutput> OpenPulseOutput(
    WaveMix& mix, std::string& error, std::function<void(PulseStart, const std::string&)> started) {
    const PulseApi* pa = LoadPulse(error);
    if (!pa) return nullptr;
    auto output = std::make_unique<PulseOutput>(*pa, mix, std::move(started));
    if (!output->Start(error)) return nullptr;
    return output;
}
