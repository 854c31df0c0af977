#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/instance.h"
#include "runtime/world.h"

namespace rt {

// A game as the platforms see it: a world to run, and its globals for the trace.
class Program {
public:
    virtual ~Program() = default;
    virtual World& world() = 0;
    virtual void globals(FieldList&) const {}
};

// Every asset a program may ask for by name.
struct AssetNames {
    std::vector<std::string> sprites, sounds, fonts;
};

// How a platform makes the program from its services. It also carries the names of every
// asset its programs ask for, which the platform holds against the loaded tables before it
// makes one: a line missing from a table stops the start, not a match on the frame that
// first wants it.
class ProgramFactory {
public:
    using Make = std::function<std::unique_ptr<Program>(const Services&)>;

    ProgramFactory() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, ProgramFactory> &&
                 std::is_invocable_r_v<std::unique_ptr<Program>, F&, const Services&>)
    ProgramFactory(F make, AssetNames named = {})  // NOLINT: a plain maker names nothing
        : make_(std::move(make)), named_(std::move(named)) {}

    std::unique_ptr<Program> operator()(const Services& services) const { return make_(services); }
    const AssetNames& named() const { return named_; }

private:
    Make make_;
    AssetNames named_;
};

}  // namespace rt
