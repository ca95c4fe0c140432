#pragma once

namespace PelkoParade::QD {

// Declared here for the event records; the class is defined with the code that owns it.
class TempData_GalleryPicture;

}  // namespace PelkoParade::QD
