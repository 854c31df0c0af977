#include "runtime/once.h"

#include "runtime/caught.h"

namespace rt {

const std::string& Once::run() {
    std::call_once(flag_, [this] {
        try {
            work_();
        } catch (...) {
            fault_ = caughtMessage();
        }
        work_ = nullptr;  // what it captured is no longer needed
        done_.store(true, std::memory_order_release);
    });
    return fault_;
}

}  // namespace rt
