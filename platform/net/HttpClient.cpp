/*
 * Runs each accepted GET or file read on a detached thread and hands the result to
 * HttpOperation::PostCompletion. Get checks the request, registers a worker and starts Run, which
 * picks the HTTP or file path, posts the response and then signs the worker off. The Workers
 * record, guarded by its mutex, is what lets Shutdown abort the running operations and wait for
 * the count to reach 0. Refused requests and ready-made answers are posted without a worker.
 */
#include "platform/net/HttpClient.h"

#include "platform/files/RegularFile.h"
#include "platform/net/RequestPolicy.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <thread>
#include <vector>

namespace Net {
namespace {

using Clock = std::chrono::steady_clock;

// Book-keeping of live workers, so that Shutdown can abort them and wait.
struct Workers {
    std::mutex Mutex;
    std::condition_variable Stopped;
    // Weak, so this list does not keep an operation alive; the worker's own shared pointer does
    // that while it runs.
    std::vector<std::weak_ptr<HttpOperation>> Running;
    size_t Count = 0;
};

Workers& AllWorkers() {
    static Workers* workers = new Workers(); // never destroyed: detached workers may outlive static teardown
    return *workers;
}

// Get calls this before it starts a worker, so libcurl's global set-up is finished before any
// thread creates a handle.
void EnsureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::shared_ptr<HttpOperation> Operation;
    size_t MaxBytes = 0;
    std::string Body;
    bool TooLarge = false;
};

// libcurl may deliver the body in many pieces. Returning fewer bytes than offered makes it stop
// with CURLE_WRITE_ERROR, and TooLarge tells that case from other write errors. With a limit of
// 1000 and 900 held, a piece of 100 is accepted and one of 101 is refused whole.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->Body.size() + bytes > transfer->MaxBytes) {
        transfer->TooLarge = true;
        return 0;
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

// A non-zero result ends the transfer. libcurl also calls this while no data arrives, so an abort
// is noticed on a stalled connection.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->Operation->IsAborted() ? 1 : 0;
}

HttpResponse RunHttp(const HttpRequest& request, const std::shared_ptr<HttpOperation>& operation) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.Error = HttpError::Transfer;
        response.ErrorMessage = "The HTTP client could not start a transfer";
        return response;
    }
    Transfer transfer{operation, request.MaxBodyBytes, {}, false};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.Headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers = curl_slist_append(headers, line.c_str());
    }
    // libcurl writes into this buffer and into transfer through plain pointers, so both must live
    // until the handle is cleaned up.
    char errorText[CURL_ERROR_SIZE] = {};
    const long timeoutMs = static_cast<long>(request.Timeout.count());

    curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore comes back as an ordinary reply with its 3xx status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate matches the host name, beyond the chain check in the line
    // above.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which is not workable with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // The progress callback is called only when this is switched off; without it, Abort would not
    // reach a running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    // The status is read before this call frees the handle, and the header list is freed after it,
    // because libcurl uses the list without copying it.
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    // CURLE_OK means the exchange finished, not that the server was content: a 404 also lands
    // here, with its status and body and no Error set.
    if (code == CURLE_OK) {
        response.Body = std::move(transfer.Body);
        return response;
    }
    // What arrived before a time-out, a size cut or a broken connection is a fragment: a caller that parsed
    // it could take half a reply (or the start of an endless one) for the answer.
    response.StatusCode = 0;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        response.Error = HttpError::TimedOut;
        break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        response.Error = HttpError::CouldNotConnect;
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        response.Error = HttpError::InvalidRequest;
        break;
    // WriteBody returns short on purpose only for an oversized body, so the flag decides which
    // error the caller sees.
    case CURLE_WRITE_ERROR:
        response.Error = transfer.TooLarge ? HttpError::TooLarge : HttpError::Transfer;
        break;
    default:
        response.Error = HttpError::Transfer;
        break;
    }
    // curl's own text names the host and the failure, never a header.
    response.ErrorMessage = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    // libcurl's text would only speak of a failed write, so the real reason replaces it.
    if (response.Error == HttpError::TooLarge) {
        response.ErrorMessage = "The reply is larger than the client accepts";
    }
    return response;
}

HttpResponse ReadFile(const std::string& path, const HttpRequest& request, const HttpOperation& operation) {
    HttpResponse response;
    // Opened without blocking and checked through the open descriptor: a FIFO put at the path, even after a
    // first look, must not hold the worker (and the game waiting on it) for ever.
    Files::RegularFile::Result read = Files::RegularFile::Read(path, request.MaxBodyBytes);
    // The abort is looked at only after the read, so Shutdown waits for the read to finish. The
    // response returned here carries neither text nor an error.
    if (operation.IsAborted()) {
        return response;
    }
    switch (read.Why) {
    case Files::RegularFile::Failure::None:
        response.Body = std::move(*read.Text);
        return response;
    case Files::RegularFile::Failure::Missing:
        response.Error = HttpError::FileNotFound;
        response.ErrorMessage = "No file at " + path;
        return response;
    case Files::RegularFile::Failure::NotRegular:
        response.Error = HttpError::InvalidRequest;
        response.ErrorMessage = path + " is not a regular file";
        return response;
    case Files::RegularFile::Failure::TooLarge:
        response.Error = HttpError::TooLarge;
        response.ErrorMessage = path + " is larger than the client accepts";
        return response;
    case Files::RegularFile::Failure::Unreadable:
        break;
    }
    response.Error = HttpError::Transfer;
    response.ErrorMessage = read.Error;
    return response;
}

// Takes its arguments by value because the thread is detached and goes on after Get has returned.
void Run(HttpRequest request, RequestTarget target, std::shared_ptr<HttpOperation> operation) {
    HttpResponse response = target.TargetKind == RequestTarget::Kind::File
                                ? ReadFile(target.FilePath, request, *operation)
                                : RunHttp(request, operation);
    // Posted before the worker signs off, so once Shutdown sees a count of 0, every worker has
    // handed over its response.
    HttpOperation::PostCompletion(operation, std::move(response));

    Workers& workers = AllWorkers();
    std::lock_guard lock(workers.Mutex);
    std::erase_if(workers.Running, [&](const std::weak_ptr<HttpOperation>& entry) {
        const auto live = entry.lock();
        // Entries whose operation is already gone are swept out along with this worker's own.
        return !live || live == operation;
    });
    --workers.Count;
    workers.Stopped.notify_all();
}

} // namespace

std::shared_ptr<HttpOperation> HttpClient::Get(HttpRequest request, HttpOperation::Callback onComplete) {
    auto operation = std::make_shared<HttpOperation>(std::move(onComplete));
    EnsureCurlReady();

    std::string error;
    bool insecure = false;
    auto target = RequestPolicy::Check(request, error, insecure);
    if (!target) {
        HttpResponse refused;
        // The check reports credentials that would travel insecurely through its own flag, so
        // callers can tell them from a malformed request.
        refused.Error = insecure ? HttpError::InsecureCredentials : HttpError::InvalidRequest;
        refused.ErrorMessage = std::move(error);
        HttpOperation::PostCompletion(operation, std::move(refused));
        return operation;
    }

    Workers& workers = AllWorkers();
    {
        // Registered before the thread starts: a fast worker could otherwise decrement Count first
        // and wrap it below 0, and a Shutdown in between would miss the worker.
        std::lock_guard lock(workers.Mutex);
        workers.Running.push_back(operation);
        ++workers.Count;
    }
    std::thread(Run, std::move(request), std::move(*target), operation).detach();
    return operation;
}

// No worker is registered, so such an answer is not counted by RunningWorkers and Shutdown does
// not abort it.
std::shared_ptr<HttpOperation> HttpClient::Answer(HttpResponse response, HttpOperation::Callback onComplete) {
    auto operation = std::make_shared<HttpOperation>(std::move(onComplete));
    HttpOperation::PostCompletion(operation, std::move(response));
    return operation;
}

void HttpClient::Shutdown() {
    Workers& workers = AllWorkers();
    std::unique_lock lock(workers.Mutex);
    for (const auto& entry : workers.Running) {
        if (const auto live = entry.lock()) {
            // Runs with the mutex held, so Abort must not lead back into a call here that locks
            // it.
            live->Abort();
        }
    }
    // Waiting releases the mutex, which the workers need to lower Count. The test on Count also
    // covers workers that finished before the wait began.
    workers.Stopped.wait(lock, [&] { return workers.Count == 0; });
}

size_t HttpClient::RunningWorkers() {
    Workers& workers = AllWorkers();
    std::lock_guard lock(workers.Mutex);
    return workers.Count;
}

} // namespace Net
