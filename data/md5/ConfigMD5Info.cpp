/*
 * Finds and adds table entries by name through hash maps that hold positions in the saved lists.
 * Organize has to run after the lists are filled from a file, or their entries stay invisible to
 * the lookups and GetOrAdd appends a second one; entries added through GetOrAdd are indexed at
 * once.
 */
#include "data/md5/ConfigMD5Info.h"

namespace PelkoParade::QD {

namespace {

// The key is a pointer to the member holding the name, so one template serves both lists. emplace
// keeps the position already stored when a name repeats.
template <class Entry, class Key>
void Index(const std::vector<Entry>& list, Key key, std::unordered_map<std::string, std::size_t>& map) {
    map.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        map.emplace(list[i].*key, i);
    }
}

template <class List>
auto* Find(List& list, const std::unordered_map<std::string, std::size_t>& map, const std::string& name) {
    auto found = map.find(name);
    return found == map.end() ? nullptr : &list[found->second];
}

// The returned reference points into the vector and holds only until the next entry is added,
// because growth may move the elements. The maps store positions for the same reason.
template <class Entry, class Key>
Entry& GetOrAdd(std::vector<Entry>& list, Key key, std::unordered_map<std::string, std::size_t>& map,
                const std::string& name) {
    if (Entry* found = Find(list, map, name)) {
        return *found;
    }
    Entry& added = list.emplace_back();
    added.*key = name;
    map.emplace(name, list.size() - 1);
    return added;
}

}  // namespace

void ConfigMD5Info::Organize() {
    Index(picMD5s, &PicMD5::picNameID, m_picMap);
    Index(uiImageMD5s, &UiImageMD5::nameID, m_uiImageMap);
}

PicMD5* ConfigMD5Info::FindPic(const std::string& name) {
    return Find(picMD5s, m_picMap, name);
}

UiImageMD5* ConfigMD5Info::FindUiImage(const std::string& name) {
    return Find(uiImageMD5s, m_uiImageMap, name);
}

const PicMD5* ConfigMD5Info::FindPic(const std::string& name) const {
    return Find(picMD5s, m_picMap, name);
}

const UiImageMD5* ConfigMD5Info::FindUiImage(const std::string& name) const {
    return Find(uiImageMD5s, m_uiImageMap, name);
}

PicMD5& ConfigMD5Info::GetOrAddPic(const std::string& name) {
    return GetOrAdd(picMD5s, &PicMD5::picNameID, m_picMap, name);
}

UiImageMD5& ConfigMD5Info::GetOrAddUiImage(const std::string& name) {
    return GetOrAdd(uiImageMD5s, &UiImageMD5::nameID, m_uiImageMap, name);
}

}  // namespace PelkoParade::QD
