#include "app/SaveReportPipe.h"

#ifdef PARLUNE_DEVTOOLS

#include <cerrno>
#include <csignal>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Parlune::App {

SaveReportPipe::SaveReportPipe(int fd) : _fd(fd) {
    // A reader that has gone must not end the game: the write then fails, and the game plays on.
    std::signal(SIGPIPE, SIG_IGN);
    Save::SaveObserver::Install(this);
}

SaveReportPipe::~SaveReportPipe() {
    Save::SaveObserver::Install(nullptr);
}

void SaveReportPipe::SaveBegan(std::string_view file) {
    Send(nlohmann::json::array({"began", std::string(file)}).dump());
}

void SaveReportPipe::SaveReturned(std::string_view file, std::string_view key, std::string_view digest) {
    Send(nlohmann::json::array({"returned", std::string(file), std::string(key), std::string(digest)})
             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SaveReportPipe::Send(const std::string& line) {
    const std::string whole = line + "\n";
    // A report that cannot be written is dropped: the reader is gone, and nobody else listens.
    ssize_t written = 0;
    do {
        written = ::write(_fd, whole.data(), whole.size());
    } while (written < 0 && errno == EINTR);
}

} // namespace Parlune::App

#endif
