#pragma once
#include <functional>
#include <memory>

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

using ProgramFactory = std::function<std::unique_ptr<Program>(const Services&)>;

}  // namespace rt
