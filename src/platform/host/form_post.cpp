/*
 * Sends form posts through libcurl's multi interface, which lets transfers progress a little in
 * each input phase without blocking. PostForm checks the address and hands it to the PostOffice,
 * which keeps a Request alive for as long as its transfer runs. Poll advances the transfers and
 * passes finished ones to Finish, which queues the answer with Later and drops the request.
 */
#include "platform/host/form_post.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>

#include "platform/core/log.h"
#include "platform/host/answers.h"
#include "platform/scene/world.h"

namespace ember::host {
namespace {

constexpr long kTimeoutSeconds = 10;
constexpr size_t kLongestReply = 4096;

using Answer = std::function<void(const std::optional<std::string>&)>;

// Must stay at one address while its transfer runs, since libcurl writes into `reply` through a
// raw pointer.
struct Request {
    Answer answer;
    std::string reply;
    std::unique_ptr<CURL, void (*)(CURL*)> transfer{curl_easy_init(), curl_easy_cleanup};
};

// Taking fewer bytes than offered makes the transfer fail.
size_t Receive(char* bytes, size_t, size_t count, void* into) {
    auto& reply = *static_cast<std::string*>(into);
    // The limit covers the whole reply, not one block: with 4000 bytes held, 96 more fit, but 97
    // end the transfer with a write error and so with no answer text.
    if (reply.size() + count > kLongestReply) return 0;
    reply.append(bytes, count);
    return count;
}

class PostOffice {
public:
    PostOffice() {
        World::Attach(Phase::Input, [this] { Poll(); });
    }
    // libcurl wants an easy handle taken out of its multi handle before it is cleaned up. The
    // members then go in reverse order, the requests before `transfers`.
    ~PostOffice() {
        for (const Request& request : requests) curl_multi_remove_handle(transfers.get(), request.transfer.get());
    }

    void Send(const std::string& address, const std::string& field, const std::string& value, Answer answer) {
        Request& request = requests.emplace_back(std::move(answer));
        CURL* transfer = request.transfer.get();
        // The value is percent-encoded, so that an "&" or "=" in it cannot split the form; the
        // field name goes out as it is. The result belongs to libcurl and is released with
        // curl_free.
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(transfer, value.c_str(), static_cast<int>(value.size())), curl_free);
        curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
        // The copying option is needed because the joined string is gone at the end of this
        // statement.
        curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, (field + "=" + escaped.get()).c_str());
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps libcurl from using signals for its timeouts, which would reach the whole process.
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Servers on this machine are reached directly, even where the environment sets a proxy.
        curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request.reply);
        curl_multi_add_handle(transfers.get(), transfer);
    }

private:
    void Poll() {
        if (requests.empty()) return;
        int count = 0;
        curl_multi_perform(transfers.get(), &count);
        // Several transfers may end in one poll, so the messages are read until none is left.
        // Finish gets copies of the handle and the result, as `news` is no longer valid once the
        // handle is removed.
        while (const CURLMsg* news = curl_multi_info_read(transfers.get(), &count))
            Finish(news->easy_handle, news->data.result);
    }

    void Finish(CURL* transfer, CURLcode result) {
        const auto request =
            std::ranges::find_if(requests, [transfer](const Request& r) { return r.transfer.get() == transfer; });
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        // Redirections are not followed, so a 302 counts as a failure, as does a 404. A 204 counts
        // as answered, with an empty text instead of none.
        const bool answered = result == CURLE_OK && status / 100 == 2;
        if (!answered) Log::Warning("A request failed: {}, status {}", curl_easy_strerror(result), status);
        // The answer and the reply are copied into the queued call, because the request is erased
        // below, before that call runs.
        Later([answer = request->answer, reply = answered ? std::optional(request->reply) : std::nullopt] {
            answer(reply);
        });
        // This order matters: erasing the request cleans up its easy handle, which must have left
        // the multi handle by then.
        curl_multi_remove_handle(transfers.get(), transfer);
        requests.erase(request);
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> transfers{curl_multi_init(), curl_multi_cleanup};
    // A list, because its elements do not move when others are added or erased; `Send` gives
    // libcurl the address of `reply`.
    std::list<Request> requests;
};

}  // namespace

void PostForm(const std::string& server, const std::string& page, const std::string& field, const std::string& value,
              Answer answer) {
    // An empty server name ends here too. The refusal also goes through Later, so the caller sees
    // the same timing as for a real request.
    if (!server.starts_with("https://") && !server.starts_with("http://"))
        return Later([answer] { answer(std::nullopt); });
    Global<PostOffice>().Send(server + (server.ends_with('/') ? "" : "/") + page, field, value, std::move(answer));
}

}  // namespace ember::host
