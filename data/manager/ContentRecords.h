#pragma once

// The content layer's records that the facade passes through without reading them; the content
// proxies define them.

namespace PelkoParade::QD {

class GalleryItemData;
class NetBannerConfig;
class TempData_FeatureConfig;

}  // namespace PelkoParade::QD
