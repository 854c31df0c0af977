/*
 * Keeps entries in a list ordered by use, with a map from each key to its place in the list; both
 * must change together. A hit in find moves to the front, and insert drops from the back.
 */
#include "runtime/sdl/text_cache.h"

namespace rt::sdl {

const TextCache::Entry* TextCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving the entry, so the iterators in index_ stay valid.
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
}

const TextCache::Entry& TextCache::insert(const std::string& key, Entry entry) {
    if (auto it = index_.find(key); it != index_.end()) {
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.emplace_front(key, std::move(entry));
    index_[key] = order_.begin();
    while (index_.size() > capacity_) {
        // The key is read from the last node, so the map entry goes first.
        index_.erase(order_.back().first);
        order_.pop_back();
    }
    return order_.front().second;
}

void TextCache::clear() {
    index_.clear();
    order_.clear();
}

}  // namespace rt::sdl
