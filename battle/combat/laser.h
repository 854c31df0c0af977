#pragma once
#include <string>

#include "base/game.h"

namespace zeppik {

// The eight laser classes: single and double for player 1, player 2 and the computer, and
// the two reflected kinds a repulser field makes. A new kind goes before End, with its stem.
enum class LaserKind { Tri, DTri, Cir, DCir, AI, AID, R, DR, End };
inline constexpr int kLaserKinds = int(LaserKind::End);

// A laser flies a straight line at 15 px a frame, growing in length, and ends at the edge
// of the field, at an outcome or at what stops it. No laser reacts to a ship: the ships
// decide their own fate, so one shot can pass through a line of them.
class Laser final : public GameObject {
public:
    explicit Laser(LaserKind kind);
    static rt::KindId kindOf(LaserKind kind);

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDestroy() override;
    void traceFields(rt::FieldList& out) const override;

    LaserKind kind() const { return kind_; }
    bool reflected() const { return kind_ == LaserKind::R || kind_ == LaserKind::DR; }
    bool computer() const { return kind_ == LaserKind::AI || kind_ == LaserKind::AID; }
    // The double cannon's lasers and the reflected double: they take 2 from a shield and fly
    // through small meteors.
    bool twin() const {
        return kind_ == LaserKind::DTri || kind_ == LaserKind::DCir || kind_ == LaserKind::AID || kind_ == LaserKind::DR;
    }

    // The fleets whose ships and shields this laser strikes: the other side's, or both for a
    // reflected laser.
    static bool strikes(LaserKind kind, Side side) {
        if (kind == LaserKind::R || kind == LaserKind::DR) return true;
        const bool tri = kind == LaserKind::Tri || kind == LaserKind::DTri;
        return tri ? side == Side::Cir : side == Side::Tri;
    }
    bool strikes(Side side) const { return strikes(kind_, side); }
    // The red flash where a laser ends or bounces.
    void impactEffect();

    int powerdrop{};
    int timer{};         // reflected kinds: frames before their field contacts show an impact
    std::string target;  // computer kinds: the class aimed at

private:
    void aimAtMarker(Side side);
    void aimLikeTheComputer();
    bool insideImpactArea() const;

    LaserKind kind_;
};

}  // namespace zeppik
