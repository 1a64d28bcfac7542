#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Severity of one log line. Exception lines carry the text of a caught exception.
enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// Receives every log line as it is written, on the writing thread and under the log's lock: it must not write
// to the log itself, and it must stay alive until it is removed. Test mains use one to fail a test on an error.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The process-wide engine log. Lines go to stderr ("[info] ...", "[warning] ...") and to every
// live LogCapture. Safe to call from any thread: worker threads (HTTP) log too.
// Never pass a secret (pass phrase, token, receipt) to the log.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& exception);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // When false, lines reach the captures only (tests that provoke errors on purpose keep stderr quiet).
    static void SetEchoToStderr(bool echo);
    // Sinks see every line, whether stderr is silenced or not. Adding a sink twice adds it once.
    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
    static const char* LevelName(LogLevel level);
};

// Captures every log line written while it lives, on any thread. Captures nest: each sees all lines
// written during its own lifetime. By default a capture also silences stderr while it lives.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of lines of the level whose message contains the text.
    size_t Count(LogLevel level, std::string_view contains = {}) const;
    bool Contains(LogLevel level, std::string_view contains) const { return Count(level, contains) > 0; }
    // Lines of any level whose message contains the text.
    size_t CountAny(std::string_view contains) const;
    void Clear();

private:
    friend class Log;
    void Add(const LogEntry& entry);

    std::vector<LogEntry> _entries;
    bool _silenceStderr;
};

} // namespace Engine
