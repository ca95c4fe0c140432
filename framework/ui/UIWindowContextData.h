#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace KavoFramWork {

// The context of one show or hide: a name, one free data object, and values and actions by key.
// A window reads it in its before-show step; the window manager passes it through unread.
class UIWindowContextData {
public:
    using Map = std::map<std::string, std::any>;

    UIWindowContextData() = default;
    explicit UIWindowContextData(std::string name) : m_name(std::move(name)) {}
    UIWindowContextData(std::string name, std::any data) : m_name(std::move(name)), m_data(std::move(data)) {}
    // Named "hello", without data; the pairs are copied in (the map itself is not kept).
    explicit UIWindowContextData(const Map& map) : UIWindowContextData("hello", {}, map) {}
    // The pairs are copied in one by one as by Set, so empty keys are skipped.
    UIWindowContextData(std::string name, std::any data, const Map& map);

    const std::string& name() const { return m_name; }
    const std::any& data() const { return m_data; }
    void SetData(std::any data) { m_data = std::move(data); }

    // The stored value; empty for an empty key or a key never stored.
    std::any Get(const std::string& key) const;
    // Replaces or adds the value; ignored for an empty key.
    void Set(const std::string& key, std::any value);
    void Add(const std::string& key, std::any value) { Set(key, std::move(value)); }
    void Remove(const std::string& key);
    bool ContainsKey(const std::string& key) const;

    // Replaces or adds the action; ignored for an empty key or an empty action.
    void AddAction(const std::string& key, std::function<void()> action);
    void RemoveAction(const std::string& key);
    bool ContainsActionKey(const std::string& key) const;
    // The stored action; empty where Get would answer empty.
    std::function<void()> GetAction(const std::string& key) const;

    // The stored key/value pairs.
    Map::const_iterator begin() const { return m_DicDatas.begin(); }
    Map::const_iterator end() const { return m_DicDatas.end(); }

private:
    std::string m_name;
    std::any m_data;
    Map m_DicDatas;
    std::map<std::string, std::function<void()>> m_DicActions;
};

// A show or hide context as windows, animations and the popup queue hold it; null is none.
using UIWindowContextPtr = std::shared_ptr<UIWindowContextData>;

}  // namespace KavoFramWork
