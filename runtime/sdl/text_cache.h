#pragma once
#include <list>
#include <string>
#include <unordered_map>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// Rendered lines of text by key, the least recently drawn dropped past the capacity, so
// a counter that changes every frame cannot fill the video memory.
class TextCache {
public:
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        int inset = 0;  // how far the text's own box lies inside the texture on every side (an outline)
    };
    explicit TextCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}
    const Entry* find(const std::string& key);  // and marks it as just drawn
    const Entry& insert(const std::string& key, Entry entry);
    std::size_t size() const { return index_.size(); }
    void clear();

private:
    using Order = std::list<std::pair<std::string, Entry>>;  // most recent first
    std::size_t capacity_;
    Order order_;
    std::unordered_map<std::string, Order::iterator> index_;
};

}  // namespace rt::sdl
