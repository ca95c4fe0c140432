#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// A demo of uploading a local file by HTTP PUT: the upload button sends the file named by the path
// label to http://ADDRESS/upload, ADDRESS being the setting "dev-upload-address" (127.0.0.1:6080 by
// default), and logs the reply. It sends only when the button is pressed with the developer
// switch on, and nothing for an empty path or a missing file.
class WebRequestPutManager_Demo final : public Engine::Behaviour {
public:
    static constexpr const char* kAddressSetting = "dev-upload-address";
    static constexpr const char* kDefaultAddress = "127.0.0.1:6080";

    Engine::Ref<Engine::Text> localPath;
    Engine::Ref<ScaleButton> selectPathBtn;
    Engine::Ref<ScaleButton> uploadBtn;

    // The address the uploads go to.
    static std::string Address();
    void OnBtnClicked_Upload();

protected:
    void Start() override;

private:
    Engine::Routine uploadTest(std::string url, std::string path);
};

}  // namespace KavoFramWork
