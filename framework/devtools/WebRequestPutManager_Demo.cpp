/*
 * Connects the upload button to an HTTP PUT: Start registers the click listener, the click reads
 * the path label and builds the URL, and the uploadTest coroutine reads the file, sends it and
 * resumes with the reply.
 */
#include "framework/devtools/WebRequestPutManager_Demo.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/devtools/DevSwitch.h"

namespace KavoFramWork {

std::string WebRequestPutManager_Demo::Address() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->GetSettings().GetString(kAddressSetting, kDefaultAddress)
                              : kDefaultAddress;
}

void WebRequestPutManager_Demo::Start() {
    if (ScaleButton* button = selectPathBtn.Get()) {
        button->GetOnClick().AddListener([] {});
    }
    if (ScaleButton* button = uploadBtn.Get()) {
        Engine::Ref<WebRequestPutManager_Demo> self(this);
        button->GetOnClick().AddListener([self] {
            // The listener tests a Ref on each click because a captured this would dangle if the
            // button outlived this object.
            if (self) {
                self->OnBtnClicked_Upload();
            }
        });
    }
}

void WebRequestPutManager_Demo::OnBtnClicked_Upload() {
    if (!DevSwitch::IsOn()) {
        return;
    }
    std::string path = localPath ? localPath->GetText() : std::string();
    StartRoutine(uploadTest("http://" + Address() + "/upload", path));
}

// Both strings come in by value, so the coroutine frame owns them; references to the caller's
// temporaries would dangle after the first suspension.
Engine::Routine WebRequestPutManager_Demo::uploadTest(std::string url, std::string path) {
    if (path.empty() || !FileUtil::Exists(path)) {
        co_return;
    }
    std::optional<Bytes> body = FileUtil::ReadAllBytes(path);
    if (!body) {
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Put(url, std::move(*body));
    request->Send();
    std::shared_ptr<Engine::IAsyncOperation> operation = request;
    co_await operation;
    Engine::Log::Info(request->GetText());
}

}  // namespace KavoFramWork
