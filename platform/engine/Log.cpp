/*
 * Fans each log line out to the live captures, then the sinks, then stderr, all under one mutex.
 * The level-named calls end in Write, which builds a single LogEntry and hands it round. The
 * shared routing table holds raw pointers: captures enter and leave it in their constructor and
 * destructor, sinks through AddSink and RemoveSink. Captures also read their own entries under
 * that mutex, because Write may be filling them from another thread.
 */
#include "platform/engine/Log.h"

#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

// Mutex guards the three fields below and the _entries of every registered capture.
struct LogRouting {
    std::mutex Mutex;
    std::vector<LogCapture*> Captures;
    std::vector<ILogSink*> Sinks;
    bool Echo = true;
};

LogRouting& Routing() {
    static LogRouting routing;
    // The captures belong to their scopes and stay; the echo choice goes back to its default.
    static const bool registered = ProcessState::Register("Engine::Log", [] {
        std::lock_guard lock(routing.Mutex);
        routing.Echo = true;
    });
    (void)registered;
    return routing;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& routing = Routing();
    // Held for the whole delivery, so all listeners see lines from several threads in the same
    // order. The mutex is not recursive, so logging from a sink would block on it.
    std::lock_guard lock(routing.Mutex);
    const LogEntry entry{level, std::string(message)};
    bool silenced = false;
    for (LogCapture* capture : routing.Captures) {
        capture->Add(entry);
        // One silencing capture is enough: an outer one keeps stderr quiet even while a nested one
        // was made with false.
        silenced = silenced || capture->_silenceStderr;
    }
    for (ILogSink* sink : routing.Sinks) {
        sink->Write(entry);
    }
    if (routing.Echo && !silenced) {
        // A string_view need not end in a null character, so the length is passed as the
        // precision, which printf expects as an int.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}
void Log::Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}

void Log::SetEchoToStderr(bool echo) {
    auto& routing = Routing();
    std::lock_guard lock(routing.Mutex);
    routing.Echo = echo;
}

void Log::AddSink(ILogSink* sink) {
    auto& routing = Routing();
    std::lock_guard lock(routing.Mutex);
    if (std::find(routing.Sinks.begin(), routing.Sinks.end(), sink) == routing.Sinks.end()) {
        routing.Sinks.push_back(sink);
    }
}

void Log::RemoveSink(ILogSink* sink) {
    auto& routing = Routing();
    std::lock_guard lock(routing.Mutex);
    std::erase(routing.Sinks, sink);
}

LogCapture::LogCapture(bool silenceStderr) : _silenceStderr(silenceStderr) {
    auto& routing = Routing();
    std::lock_guard lock(routing.Mutex);
    routing.Captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& routing = Routing();
    std::lock_guard lock(routing.Mutex);
    // Taking the lock first waits for a Write in progress, so no thread is still adding to
    // _entries when they are freed.
    std::erase(routing.Captures, this);
}

// Runs with the mutex already held by Write; locking here would deadlock.
void LogCapture::Add(const LogEntry& entry) {
    _entries.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(Routing().Mutex);
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // log.
    return _entries;
}

size_t LogCapture::Count(LogLevel level, std::string_view contains) const {
    std::lock_guard lock(Routing().Mutex);
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.Level == level && e.Message.find(contains) != std::string::npos;
    }));
}

size_t LogCapture::CountAny(std::string_view contains) const {
    std::lock_guard lock(Routing().Mutex);
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.Message.find(contains) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(Routing().Mutex);
    _entries.clear();
}

} // namespace Engine
