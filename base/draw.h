#pragma once
#include <initializer_list>
#include <vector>

#include "runtime/random.h"

namespace zeppik {

// A value the rules draw from the gameplay generator, or a fixed one: the tables of levels,
// meteors and streams are written with these. A plain number is a fixed value.
class Draw {
public:
    enum class Kind { Fixed, Pick, Uniform };

    Draw(double v = 0) : kind_(Kind::Fixed), values_{v} {}  // NOLINT: a number is a fixed draw
    static Draw pick(std::initializer_list<double> values) { return Draw(Kind::Pick, values); }
    static Draw uniform(double lo, double hi) { return Draw(Kind::Uniform, {lo, hi}); }

    double from(rt::Random& r) const {
        switch (kind_) {
            case Kind::Pick: return values_[std::size_t(r.whole(0, int(values_.size()) - 1))];
            case Kind::Uniform: return r.real(values_[0], values_[1]);
            case Kind::Fixed: break;
        }
        return values_[0];
    }
    Kind kind() const { return kind_; }
    const std::vector<double>& values() const { return values_; }

private:
    Draw(Kind kind, std::initializer_list<double> values) : kind_(kind), values_(values) {}
    Kind kind_;
    std::vector<double> values_;
};

// A uniform pick; a value listed twice has twice the weight.
inline Draw pick(std::initializer_list<double> values) { return Draw::pick(values); }
// A uniform real between the bounds: U(lo, hi).
inline Draw uniform(double lo, double hi) { return Draw::uniform(lo, hi); }

}  // namespace zeppik
