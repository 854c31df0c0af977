/*
 * Gives each new kind name the next whole number from 0 and finds the name again by that number,
 * through one registry shared by all callers.
 */
#include "runtime/kind.h"

#include <unordered_map>
#include <vector>

namespace rt {

namespace {
struct Registry {
    std::vector<std::string> names;
    std::unordered_map<std::string, KindId> ids;
};
// Built on first use, so kinds may be interned during static initialisation.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

KindId kindNamed(std::string_view name) {
    auto& r = registry();
    std::string key(name);
    if (auto it = r.ids.find(key); it != r.ids.end()) return it->second;
    const KindId id = KindId(r.names.size());
    r.names.push_back(key);
    r.ids.emplace(std::move(key), id);
    return id;
}

const std::string& kindName(KindId id) { return registry().names.at(std::size_t(id)); }

}  // namespace rt
