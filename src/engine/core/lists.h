/// Checked access to lists, and a map that keeps its insertion order.
#pragma once

#include <utility>
#include <vector>

namespace wenla {

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < Count(list);
}

/// -1 when absent.
template <class T, class Item>
int IndexOf(const std::vector<T>& list, const Item& item) {
    for (int index = 0; index < Count(list); ++index) {
        if (list[index] == item) {
            return index;
        }
    }
    return -1;
}

template <class T, class Item>
bool Contains(const std::vector<T>& list, const Item& item) {
    return IndexOf(list, item) >= 0;
}

/// Removes the first occurrence, and says whether there was one.
template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

/// For the handful of entries that game code keeps: lookups are linear.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    const Mapped* Find(const Key& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    bool Has(const Key& key) const { return Find(key) != nullptr; }

    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : entries_.emplace_back(key, Mapped{}).second;
    }

    /// Takes the key by value, since it is often the entry's own.
    bool Remove(Key key) {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries_.clear(); }

    int Count() const { return static_cast<int>(entries_.size()); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace wenla
