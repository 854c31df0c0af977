/*
 * Runs the stored work under std::call_once and keeps what it throws as text.
 */
#include "runtime/once.h"

#include <exception>

namespace rt {

const std::string& Once::run() {
    std::call_once(flag_, [this] {
        // An exception that escaped call_once would let the next caller run the work again.
        try {
            work_();
        } catch (const std::exception& e) {
            fault_ = *e.what() ? e.what() : "failed without saying why";
        } catch (...) {
            fault_ = "failed without saying why";
        }
        work_ = nullptr;  // what it captured is no longer needed
        done_.store(true, std::memory_order_release);
    });
    return fault_;
}

}  // namespace rt
