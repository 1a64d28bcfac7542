#pragma once

#ifdef PARLUNE_DEVTOOLS

#include "platform/save/SaveObserver.h"

namespace Parlune::App {

// Developer builds (--save-report FD): tells whoever holds the other end of the descriptor about every save,
// one JSON array a line, each written whole with one write so that a process killed at any moment leaves only
// whole lines:
//   ["began", FILE]                 the file's replacement starts
//   ["returned", FILE, KEY, DIGEST] the file was replaced and holds KEY with the value of DIGEST
//                                   (Save::SaveObserver::Digest of its encoded form)
// The kill test reads them to know what each file must hold after a kill. Installed while it lives.
class SaveReportPipe : public Save::SaveObserver {
public:
    explicit SaveReportPipe(int fd);
    ~SaveReportPipe() override;
    SaveReportPipe(const SaveReportPipe&) = delete;
    SaveReportPipe& operator=(const SaveReportPipe&) = delete;

    void SaveBegan(std::string_view file) override;
    void SaveReturned(std::string_view file, std::string_view key, std::string_view digest) override;

private:
    void Send(const std::string& line);

    int _fd;
};

} // namespace Parlune::App

#endif
