#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

// The entities to which the Java half sends its answers, by name. All outlast scene changes.
namespace ember {

// Passes the text of the message "OnResult" on.
class StringCallback : public Component {
public:
    using Callback = std::function<void(const std::string&)>;
    static constexpr const char* METHOD = "OnResult";

    // For one answer, and for any number of them.
    static StringCallback& createCallback(const std::string& tag, Callback callback);
    static StringCallback& createDontDestoryCallback(const std::string& tag, Callback callback);

    explicit StringCallback(Callback callback);
    const std::string& Name() const;
    void OnResult(const std::string& msg);

private:
    Callback mCallback;
    bool needDestory = true;
};

namespace PAdModule {

// The ad module's one-shot receiver, which also logs its answer.
struct ADStringCallback {
    static StringCallback& newInstance(const std::string& tag, StringCallback::Callback callback);
};

}  // namespace PAdModule

enum class AppBundleDownloadStatus {
    UNKNOWN,
    PENDING,
    DOWNLOADING,
    TRANSFERRING,
    COMPLETED,
    FAILED,
    CANCELED,
    WAITING_FOR_WIFI,
    NOT_INSTALLED,
};

namespace AppBundle {

// For a caller that wants the download states of app bundles. The game has none.
class AppBundleUtilsListener : public Component {
public:
    using Callback = std::function<void(const std::string& pack, AppBundleDownloadStatus, const std::string& message)>;

    static AppBundleUtilsListener& newListener(Callback callback);

    explicit AppBundleUtilsListener(Callback callback);
    void OnMessage(const std::string& data);

private:
    Callback callback;
};

}  // namespace AppBundle
}  // namespace ember
