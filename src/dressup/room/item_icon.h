/// Shows an item's icon in an image, and keeps it loaded for as long as it is shown.
#pragma once

#include "engine/content/load_handle.h"

namespace wenla {

class EquippableItem;
class UiImage;

class ItemIcon {
public:
    ~ItemIcon() { Release(); }

    /// True when the icon has to be loaded first; the image is empty until then.
    bool Show(const EquippableItem& item, UiImage& image);
    void Release() const { load_.Release(); }

private:
    LoadHandle load_;
};

} // namespace wenla
