#pragma once

namespace AdsSdk {

// How the scripted consent flow ends.
enum class ConsentScript {
    // The update and the form succeed and ads may be requested.
    Allowed,
    // The consent information update fails.
    UpdateError,
    // The consent form is dismissed with an error.
    FormError,
    // The flow ends without errors, but ads may not be requested.
    AdsNotAllowed,
};

}  // namespace AdsSdk
